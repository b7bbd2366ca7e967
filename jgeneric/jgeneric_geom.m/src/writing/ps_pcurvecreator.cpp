/*
 * Writes lines and B-splines of a surface's parameter plane as kernel curves. Each callback first
 * inverts map_ to carry the curve's own parameter, then takes the geometry through the inverse of
 * surfaceMap_ into the kernel surface's parameters. Control points may be adjusted by
 * approximation_ before that second step. A B-spline is finally offered to the curve translator's
 * periodic re-make, which may exchange the tag in curve_.
 */
#include "writing/ps_pcurvecreator.h"

#include <vector>

#include "conversion/ps_point.h"
#include "gk_def.h"
#include "gk_errmgr.h"
#include "gk_surface3.h"
#include "jmil/curve.h"
#include "ps_pcurve.h"
#include "session/ps_guardedcall.h"
#include "writing/ps_curvexltr.h"
#include "zorqcurvedef2d.h"

namespace {

constexpr double kCoincidence = 1e-8;

// A direction of the (u, v) plane through the linear part of the map.
ZORQPoint2D mapDirection(const Gk_BiLinMap& map, const ZORQPoint2D& v) {
  // Entries 2 and 5 of the map are left out, because a shift of the plane must not change a
  // direction.
  return {map[0] * v[0] + map[1] * v[1], map[3] * v[0] + map[4] * v[1]};
}

bool coincide(const ZORQWeightPoint2D& a, const ZORQWeightPoint2D& b) {
  return Gk_Func::equal((a - b).Length(), 0.0, kCoincidence);
}

// Whether a periodic definition's polygon really wraps: its ends coincide, or its first and last degree
// points repeat each other.
bool hasWrappedEnds(const ZORQBSplineDef2D& def) {
  const int n = def.numControlPoints();
  const int k = def.knots().degree();
  if (coincide(def.controlPoint(0), def.controlPoint(n - 1))) return true;
  // For degree 3 and 8 points this compares point 0 with 5 and point 7 with 2, the outer pairs of
  // the repeated runs 0 to 2 and 5 to 7. The test n >= k keeps the index n - k from going
  // negative.
  return k > 1 && n >= k && def.controlPoint(0).IsWithinTolerance(def.controlPoint(n - k), kCoincidence) &&
         def.controlPoint(n - 1).IsWithinTolerance(def.controlPoint(k - 1), kCoincidence);
}

}  // namespace

Ps_PCurveTranslator::Ps_PCurveTranslator(const Gk_Domain& domain, const Gk_BiLinMap& surfaceMap,
                                         Gk_SurfApproxInfoHandle approximation)
    : ZORQCurveCallback2D(ZORQMorph2D(), domain, Gk_Def::FuzzSnap),
      surfaceMap_(surfaceMap),
      approximation_(approximation) {}

ZORQBaseCurve2DHandle Ps_PCurveTranslator::getData() { return new Ps_BasePCurve(Ps_AsTag<Ps_PCurveTag>(curve_)); }

void Ps_PCurveTranslator::doCallback(const ZORQLineDef2D& def) {
  map_ = map_.inverse();
  // The offset is applied with the direction as defined, before the factor scales it and before
  // the surface map moves either of them.
  ZORQPoint2D root = def.getRoot() + map_.offset() * def.getDirection();
  ZORQPoint2D direction = map_.factor() * def.getDirection();
  const Gk_BiLinMap inverse = surfaceMap_.inverse();
  root = inverse.apply(root);
  direction = mapDirection(inverse, direction);
  // The kernel's line runs at unit speed in the kernel surface's parameters.
  const double speed = direction.Length();
  direction = direction.Normalized();
  ZORQMILLineDef line;
  line.location = ZORQMILVector(root[0], root[1], 0.0);
  line.direction = ZORQMILVector(direction[0], direction[1], 0.0);
  curve_ = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateLine, &line, &curve_);
  domain_ = domain_.apply(Gk_LinMap(speed, 0.0));
  Gk_ErrMgr::checkAbort();
  if (!curve_) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}

void Ps_PCurveTranslator::doCallback(const ZORQEllipseDef2D&) { Gk_ErrMgr::raise(Gk_Exception("NOT_IMPLEMENTED")); }

void Ps_PCurveTranslator::doCallback(const ZORQBSCurveDef2D& bs) {
  map_ = map_.inverse();
  ZORQBSplineDef2D def = bs.getData();
  if (def.numControlPoints() == 0) {
    curve_ = ZORQMIL_NO_TAG;
    return;
  }
  def.apply(map_);
  const bool rational = def.isRational();
  ZORQDynamicArray<double> knots;
  ZORQDynamicArray<int> multiplicities;
  def.knots().breakMultList(knots, multiplicities, false, true);
  const int n = def.numControlPoints();
  // A rational curve stores three numbers a point, the weight last, and a plain one two; the
  // pushes in the loop must agree with this dimension.
  const int d = rational ? 3 : 2;
  const bool adjust = approximation_.get() && approximation_->getPCurveState() == Gk_SurfApproxInfo::PCurvesAdjusted;
  std::vector<double> vertices;
  vertices.reserve(static_cast<std::size_t>(n) * d);
  for (int i = 0; i < n; ++i) {
    ZORQWeightPoint2D w = def.controlPoint(i);
    // The adjustment works in the framework surface's parameters, so it comes before the point is
    // taken into the kernel's.
    if (adjust) approximation_->adjustPoint(w);
    const ZORQPoint2D p = surfaceMap_.invert(w.GetCoords());
    w = ZORQWeightPoint2D(p, w.GetWeight(), true);
    vertices.push_back(w[0]);
    vertices.push_back(w[1]);
    if (rational) vertices.push_back(w.GetWeight());
  }
  ZORQMILBSplCrvDef record;
  record.degree = def.degree();
  record.nVertices = n;
  record.dimension = d;
  record.rational = rational;
  // The record only points into vertices, knots and multiplicities, so these arrays must stay
  // alive and unchanged until the last create call below.
  record.vertices = vertices.data();
  record.nKnots = knots.count();
  record.multiplicities = multiplicities.data();
  record.knots = knots.data();
  record.periodic = def.isPeriodic();
  if (!def.isPeriodic()) {
    record.closed = coincide(def.controlPoint(0), def.controlPoint(n - 1));
  } else {
    // A definition marked periodic whose polygon does not wrap is handed over as an open curve,
    // with both flags false.
    const bool wraps = hasWrappedEnds(def);
    record.periodic = wraps;
    record.closed = wraps;
  }
  curve_ = ZORQMIL_NO_TAG;
  const ZORQMILResult created = ZORQMILCreateBSplineCurve(&record, &curve_);
  Gk_ErrMgr::checkAbort();
  if (created != ZORQMIL_OK) {
    Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    // The second attempt drops only the periodic flag; the closed flag and the arrays are those of
    // the first.
    record.periodic = false;
    ZORQMILCreateBSplineCurve(&record, &curve_);
  }
  // A closed curve that was made without the periodic flag can still become periodic here if its
  // ends match.
  Ps_CurveTranslator::setPsPeriodicCurveFlag(curve_);
}
