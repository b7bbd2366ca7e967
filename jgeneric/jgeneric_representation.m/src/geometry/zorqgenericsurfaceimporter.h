// Makes one kernel surface from one surface of a source format, read through the source's geometry exporter,
// and tells whether the face that carries it runs with the new surface. The import transform carries the
// surface into the target's space and units; its scale factor scales radii, distances and tolerances.
// Analytic kinds are made directly; B-spline surfaces are mended (degenerate nets, poles, tangent breaks);
// swept and spun surfaces import their profile through the curve importer, offset surfaces their base
// through a second surface importer.
//
// One object per surface: construct, set the exporter when default-constructed, SetTransform, SetSense,
// Import, GetSurface, GetSense. The kernel surface is the caller's.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "gk_span.h"
#include "zoriresult.h"
#include "zorqgeometryhandles.h"
#include "zorqmorph.h"

class ZORQGeometryExporter;
class ZORQIdentifier;
class ZORQBSplineNetDef3D;

class ZORQGenericSurfaceImporter {
 public:
  ZORQGenericSurfaceImporter();
  ZORQGenericSurfaceImporter(ZORQGeometryExporter* exporter, bool faceSense, const Gk_Span& span);
  ~ZORQGenericSurfaceImporter();
  ZORQGenericSurfaceImporter(const ZORQGenericSurfaceImporter&) = delete;
  ZORQGenericSurfaceImporter& operator=(const ZORQGenericSurfaceImporter&) = delete;

  void SetTransform(const ZORQMorph3D& transform) { transform_ = transform; }
  void SetSense(bool faceSense) { faceSense_ = faceSense; }
  ZORIResult Import(const ZORQIdentifier& surface);
  int GetSurface() const { return surface_; }
  // True when the face runs with the created surface.
  bool GetSense() const { return resultSense_; }
  // The source's parameterisation composed into the importer's map, and the approximation info, for the sheet
  // builder that seeds parameter curves on the surface.
  const Gk_BiLinMap& GetParameterMap() const { return map_; }
  Gk_SurfApproxInfoHandle GetApproxInfo() const { return approxInfo_; }

  // The source's geometry exporter; not owned. The B-rep creator assigns it after default construction.
  ZORQGeometryExporter* geometryExporter = nullptr;

  // Whether the kernel finds a tangent-plane break on a B-surface in u or v.
  static bool HasG1Discontinuity(int surface);
  // A copy of the B-surface whose full-multiplicity interior knots in a broken direction are split a
  // millionth of their span apart, when that copy is smooth and sound; otherwise the surface itself.
  static int SpreadFullMultiplicityKnots(int surface);

 private:
  ZORIResult ImportPlane(const ZORQIdentifier& id);
  ZORIResult ImportCylinder(const ZORQIdentifier& id);
  ZORIResult ImportCone(const ZORQIdentifier& id);
  ZORIResult ImportSphere(const ZORQIdentifier& id);
  ZORIResult ImportTorus(const ZORQIdentifier& id);
  ZORIResult ImportBSpline(const ZORQIdentifier& id);
  ZORIResult ImportSwept(const ZORQIdentifier& id);
  ZORIResult ImportSpun(const ZORQIdentifier& id);
  ZORIResult ImportOffset(const ZORQIdentifier& id);

  // The opening of every kind: refuses a missing exporter, and turns the sense over when the composed map's
  // orientation disagrees with the source's forward flag.
  bool open();
  // Step by step through the pole repair and the tangent-break repairs of a B-spline surface just made.
  void setPoles(ZORQBSplineNetDef3D& net);
  void removeTangentBreaks(ZORQBSplineNetDef3D& net);
  // Makes the spun surface of the profile by spinning it between its crossings with the axis.
  int spinAboutAxis(int profile, const double point[3], const double axis[3]);

  ZORQGeometryExporter*& exporter() { return geometryExporter; }

  bool faceSense_ = true;
  bool reserved_ = false;
  bool sourceForward_ = true;
  bool resultSense_ = true;
  Gk_Domain uDomain_, vDomain_;
  Gk_BiLinMap map_{Gk_LinMapExt(true), Gk_LinMapExt(false)};
  Gk_SurfApproxInfoHandle approxInfo_;
  int surface_ = 0;
  ZORQMorph3D transform_{0.0};
};
