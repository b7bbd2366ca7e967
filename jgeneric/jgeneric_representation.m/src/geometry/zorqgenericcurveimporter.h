// Makes one kernel curve from one 3D curve of a source format, read through the source's geometry exporter.
// The source's parameterisation is composed into the importer's parameter map, the import transform carries
// the curve into the target's space and units, and lines and conics convert the caller's domain into the
// kernel curve's parameters (B-spline curves keep theirs). B-splines are mended on the way: coincident
// vertices, closed smooth curves re-made periodic, rejected degree-1 curves replaced by lines, tangent breaks.
//
// One object per curve: SetTransform, optionally SetDomain and SetParameterMap, Import, GetCurve. The kernel
// curve is the caller's.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "zoriresult.h"
#include "zorqmorph.h"

class ZORQBSplineDef3D;
class ZORQGeometryExporter;
class ZORQIdentifier;

class ZORQGenericCurveImporter {
 public:
  ZORQGenericCurveImporter();

  void SetTransform(const ZORQMorph3D& transform) { transform_ = transform; }
  void SetDomain(const Gk_Domain& domain) { domain_ = domain; }
  Gk_Domain GetDomain() const { return domain_; }
  void SetParameterMap(const Gk_LinMap& map) { map_ = map; }
  int GetCurve() const { return curve_; }

  // expectedForward: whether the caller's use of the curve runs with the source's parameter (an edge's
  // orientation); the curve is reversed when the source reports otherwise.
  ZORIResult Import(const ZORQIdentifier& curve, ZORQGeometryExporter*& exporter, bool* expectedForward);

  // The kernel curve of a framework B-spline under the transform, re-made periodic where it closes smoothly
  // and replaced by a line where a degree-1 curve is rejected; 0 when none is made.
  static int kernelCurveFromBSplineDef(const ZORQBSplineDef3D& def, const ZORQMorph3D& transform);
  // Re-makes a closed, non-periodic kernel B-spline whose ends agree as periodic, unless only the old one
  // passes the check. 157 for tag 0; nothing done when healing is off.
  static int MakePeriodic(int& curve);
  static bool IsClosedAndSmooth(int curve);
  static bool CheckCurve(int curve);

 private:
  ZORIResult ImportLine(const ZORQIdentifier& id, ZORQGeometryExporter& exporter);
  ZORIResult ImportConic(const ZORQIdentifier& id, ZORQGeometryExporter& exporter);
  ZORIResult ImportBSpline(const ZORQIdentifier& id, ZORQGeometryExporter& exporter);

  int curve_ = 0;
  Gk_Domain domain_;
  ZORQMorph3D transform_;
  Gk_LinMap map_;
};
