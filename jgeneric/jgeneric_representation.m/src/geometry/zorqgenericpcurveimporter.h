// Makes one kernel curve in a kernel surface's parameter plane from a source's NURBS parameter curve. The
// control points pass from the source surface's parameters into the kernel surface's through the inverse of
// the surface parameter map; the source's own curve parameterisation is undone. One object per curve.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "zoriresult.h"
#include "zorqmorph.h"

class ZORQGeometryExporter;
class ZORQIdentifier;

class ZORQGenericPCurveImporter {
 public:
  ZORQGenericPCurveImporter();

  // Kept with the object; a parameter-plane curve takes no transform.
  void SetTransform(const ZORQMorph3D& transform) { transform_ = transform; }
  void SetDomain(const Gk_Domain& domain) { domain_ = domain; }
  Gk_Domain GetDomain() const { return domain_; }
  void SetSurfaceParameterMap(const Gk_BiLinMap& map) { surfaceMap_ = map; }
  // The sense of the coedge's use against the source curve; true by default.
  void SetExpectedForward(bool forward) { expectedForward_ = forward; }
  int GetPCurve() const { return curve_; }

  // 1 once a NURBS curve was read, whether or not the kernel made it (judge by GetPCurve); the exporter's
  // failure or Failure for other kinds.
  ZORIResult Import(const ZORQIdentifier& pcurve, ZORQGeometryExporter*& exporter);

 private:
  ZORIResult ImportNurbsPCurve(const ZORQIdentifier& id, ZORQGeometryExporter& exporter, Gk_LinMap map);

  int curve_ = 0;
  Gk_Domain domain_;
  ZORQMorph3D transform_;
  bool expectedForward_ = true;
  Gk_BiLinMap surfaceMap_{Gk_LinMapExt(true), Gk_LinMapExt(false)};
};
