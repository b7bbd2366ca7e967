// Writes framework 3D curves into the kernel. Ps_CurveTranslator is the curve callback that a framework
// curve's traverse calls: lines, ellipses (circles among them) and B-splines become kernel curves under the
// translator's morph, the framework's parameter map carried into the kernel curve, and B-splines are mended
// on the way (coincident vertices, tangent breaks, closed curves that should be periodic, degree-1 curves the
// kernel rejects). Ps_CurveCreator also attaches each created curve to an edge.
//
// After traverse, getCurve() is the new kernel curve (0 when none; it is the caller's) and getDomain() the
// domain in its parameters: lines and ellipses map it, B-splines keep it.
#pragma once

#include "gk_domain.h"
#include "jmil/types.h"
#include "zorqcurvecallback.h"
#include "zorqgeometryhandles.h"
#include "zorqmorph.h"

class ZORQBSplineDef3D;

class Ps_CurveTranslator : public ZORQCurveCallback3D {
 public:
  // knotRemoval chooses the tangent-break repair by knot removal rather than by aligning legs.
  Ps_CurveTranslator(const ZORQMorph3D& morph, const Gk_Domain& domain, bool knotRemoval);
  Ps_CurveTranslator(const Ps_CurveTranslator&) = default;
  Ps_CurveTranslator& operator=(const Ps_CurveTranslator&) = default;

  void doCallback(const ZORQBSCurveDef3D& def) override;
  void doCallback(const ZORQEllipseDef3D& def) override;
  void doCallback(const ZORQLineDef3D& def) override;
  using ZORQCurveCallback3D::doCallback;

  int getCurve() const { return curve_; }
  // A wrapper of the created curve that reads it whole; the kernel curve stays the caller's.
  ZORQBaseCurve3DHandle getData();

  // Re-makes a closed, non-periodic B-spline curve whose ends agree in point and first derivative as a
  // periodic one, replacing the tag; 157 for tag 0, 0 and nothing done when healing is off.
  static ZORQMILResult setPsPeriodicCurveFlag(int& curve);

 protected:
  // The map taken from the framework's parameters to the definition's.
  void preProcessMap() { map_ = map_.inverse(); }

 private:
  int curve_ = ZORQMIL_NO_TAG;
  bool knotRemoval_;
};

// The kernel curve of a framework B-spline moved by the morph, repaired where it must be; 0 when none.
int CreatePsBSplineCurve(const ZORQBSplineDef3D& def, const ZORQMorph3D& morph);

class Ps_CurveCreator : public Ps_CurveTranslator {
 public:
  Ps_CurveCreator(int edge, const ZORQMorph3D& morph, const Gk_Domain& domain)
      : Ps_CurveTranslator(morph, domain, false), edge_(edge) {}
  Ps_CurveCreator(const Ps_CurveCreator&) = default;
  Ps_CurveCreator& operator=(const Ps_CurveCreator&) = default;

  void doCallback(const ZORQBSCurveDef3D& def) override;
  void doCallback(const ZORQEllipseDef3D& def) override;
  void doCallback(const ZORQLineDef3D& def) override;
  using ZORQCurveCallback3D::doCallback;

 private:
  // Attaches the curve to the edge unless the kernel would reject it as degenerate.
  void setPsCrv(int curve);

  int edge_;
};
