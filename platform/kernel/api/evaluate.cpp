// Evaluation and inversion of curves and surfaces, and the small vector helpers.
#include <cmath>

#include "api/geometry_entities.h"
#include "geometry/derived_curves.h"
#include "jmil/evaluate.h"

namespace kernel {

namespace {

// Sine of the angle below which two directions are parallel.
constexpr double kParallelSine = 1e-9;
// How far from t a one-sided tangent is taken, relative to the curve's range.
constexpr double kOneSidedStep = 1e-9;
// Derivatives shorter than this have vanished.
constexpr double kVanishing = 1e-14;

// Order 0 is allowed and asks for the position alone.
void needOrders(int nu, int nv) {
  if (nu < 0 || nv < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
}

// Writes the derivatives the caller asked for: all of them, or with triangular only i + j <= max.
void writeDerivatives(const std::vector<Vec3>& all, int nu, int nv, bool triangular, ZORQMILVector* results) {
  // With nu = 2 and nv = 1 the results are six entries in rows of three, at i + j * 3. Triangular
  // skips i = 2, j = 1, so entry 5 is left untouched, yet the array still needs room for all six.
  const int most = std::max(nu, nv);
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i)
      if (!triangular || i + j <= most) results[i + j * (nu + 1)] = toVector(all[i + j * (nu + 1)]);
}

// All the derivatives are checked before any is returned, so the callers never write a partly
// valid set.
std::vector<Vec3> needSurfaceDerivatives(const Surface& surface, const ZORQMILUVPoint& uv, int nu, int nv) {
  std::vector<Vec3> all = surface.derivatives(uv.u, uv.v, nu, nv);
  for (const Vec3& d : all)
    if (!isFinite(d)) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return all;
}

}  // namespace

}  // namespace kernel

using namespace kernel;

// Equality within a tolerance is not transitive: with points at 0, 0.8 and 1.6 times the
// precision, each equals its neighbour but the outer two differ. Do not use it for hashing or for
// grouping by chains.
bool ZORQMILVector::operator==(const ZORQMILVector& other) const {
  return distance(toVec(*this), toVec(other)) <= kLinearPrecision;
}

ZORQMILResult ZORQMILEvaluateCurve(ZORQMILTag curve, double t, int nDerivatives, ZORQMILVector* results) {
  return query("ZORQMILEvaluateCurve", [&](Session& s) {
    needPointer(results);
    if (nDerivatives < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    // The caller's array needs nDerivatives + 1 entries, as entry 0 is the position.
    const std::vector<Vec3> d = needCurve(s.store, curve)->derivatives(t, nDerivatives);
    for (const Vec3& v : d)
      if (!isFinite(v)) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
    for (int k = 0; k <= nDerivatives; ++k) results[k] = toVector(d[k]);
  });
}

ZORQMILResult ZORQMILEvaluateCurveWithTangent(ZORQMILTag curve, double t, int side, ZORQMILVector* position,
                                              ZORQMILVector* tangent) {
  return query("ZORQMILEvaluateCurveWithTangent", [&](Session& s) {
    needPointer(position);
    needPointer(tangent);
    const CurveRef c = needCurve(s.store, curve);
    // Just intersection curves are asked about singular points; other curves go on to the checks
    // on their derivative.
    if (const auto* intersection = dynamic_cast<const IntersectionCurve*>(c.get());
        intersection && intersection->singularAt(t))
      refuse(ZORQMIL_ERR_SINGULAR);
    // Side 0 takes the tangent at t itself, negative just before it and positive just after, which
    // matters at a kink. A period() of 100 gives a step of 1e-7; below 1 the step stays 1e-9.
    const double step = side == 0 ? 0.0 : (side < 0 ? -1.0 : 1.0) * kOneSidedStep * std::max(1.0, c->range().period());
    const Vec3 p = c->point(t);
    // Only the tangent is taken off to the side; the position above is at t exactly.
    const Vec3 d = c->derivatives(t + step, 1)[1];
    if (!isFinite(p) || !isFinite(d)) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
    // A vanished derivative has no direction, and scaling it to unit length would give noise.
    if (norm(d) <= kVanishing) refuse(ZORQMIL_ERR_NO_TANGENT);
    *position = toVector(p);
    *tangent = toVector(unit(d));
  });
}

ZORQMILResult ZORQMILEvaluateSurface(ZORQMILTag surface, const ZORQMILUVPoint* uv, int nu, int nv, bool triangular,
                                     ZORQMILVector* results) {
  return query("ZORQMILEvaluateSurface", [&](Session& s) {
    needPointer(uv);
    needPointer(results);
    needOrders(nu, nv);
    writeDerivatives(needSurfaceDerivatives(*needSurface(s.store, surface), *uv, nu, nv), nu, nv, triangular, results);
  });
}

ZORQMILResult ZORQMILSurfaceEvalWithNormal(ZORQMILTag surface, const ZORQMILUVPoint* uv, int nu, int nv,
                                           bool triangular, ZORQMILVector* results, ZORQMILVector* normal) {
  return query("ZORQMILSurfaceEvalWithNormal", [&](Session& s) {
    needPointer(uv);
    needPointer(results);
    needPointer(normal);
    needOrders(nu, nv);
    const SurfaceRef surf = needSurface(s.store, surface);
    const std::vector<Vec3> all = needSurfaceDerivatives(*surf, *uv, nu, nv);
    const Vec3 n = surf->normal(uv->u, uv->v);
    // A usable normal has length 1, so anything under 0.5 means that the surface has no normal at
    // this point.
    if (!isFinite(n) || norm(n) < 0.5) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
    // Written after both the derivatives and the normal have passed, so a refusal leaves the
    // caller's arrays as they were.
    writeDerivatives(all, nu, nv, triangular, results);
    *normal = toVector(n);
  });
}

ZORQMILResult ZORQMILSurfaceEvalCurvature(ZORQMILTag surface, const ZORQMILUVPoint* uv, ZORQMILVector* normal,
                                          ZORQMILVector* maxDirection, ZORQMILVector* minDirection,
                                          double* maxCurvature, double* minCurvature) {
  return query("ZORQMILSurfaceEvalCurvature", [&](Session& s) {
    needPointer(uv);
    needPointer(normal);
    const SurfaceCurvature c = needSurface(s.store, surface)->curvature(uv->u, uv->v);
    if (!isFinite(c.normal) || norm(c.normal) < 0.5 || !std::isfinite(c.k1) || !std::isfinite(c.k2))
      refuse(ZORQMIL_ERR_NOT_EVALUABLE);
    // The geometry signs curvature against the normal; callers count bending away from it.
    *normal = toVector(c.normal);
    // Changing the sign reverses the order, so k2 supplies the maximum and its direction goes with
    // it. With k1 = 2 and k2 = -3 the caller gets a maximum of 3 and a minimum of -2.
    writeOut(maxDirection, toVector(c.direction2));
    writeOut(minDirection, toVector(c.direction1));
    writeOut(maxCurvature, -c.k2);
    writeOut(minCurvature, -c.k1);
  });
}

ZORQMILResult ZORQMILInvertCurve(ZORQMILTag curve, const ZORQMILVector* point, double* t) {
  return query("ZORQMILInvertCurve", [&](Session& s) {
    needPointer(point);
    needPointer(t);
    // The point need not lie on the curve: the parameter of its nearest point is returned, and the
    // distance is not reported.
    const CurvePoint nearest = needCurve(s.store, curve)->nearest(toVec(*point));
    if (!std::isfinite(nearest.t)) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
    *t = nearest.t;
  });
}

ZORQMILResult ZORQMILInvertOnSurface(ZORQMILTag surface, const ZORQMILVector* point, ZORQMILUVPoint* uv) {
  return query("ZORQMILInvertOnSurface", [&](Session& s) {
    needPointer(point);
    needPointer(uv);
    // As with curves, a point off the surface is projected onto it without an error.
    const SurfacePoint nearest = needSurface(s.store, surface)->nearest(toVec(*point));
    if (!std::isfinite(nearest.uv.u) || !std::isfinite(nearest.uv.v)) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
    *uv = {nearest.uv.u, nearest.uv.v};
  });
}

ZORQMILResult ZORQMILPerpVector(const ZORQMILVector* direction, const ZORQMILVector* hint,
                                ZORQMILVector* perpendicular) {
  return query("ZORQMILPerpVector", [&](Session&) {
    needPointer(direction);
    needPointer(perpendicular);
    const Vec3 d = unit(toVec(*direction));
    // A zero direction is refused whether unit leaves it at zero or turns it into NaN.
    if (norm(d) == 0 || !isFinite(d)) refuse(ZORQMIL_ERR_BAD_VALUE);
    const Vec3 h = hint ? toVec(*hint) : Vec3{};
    // Taking away the part of the hint that runs along d leaves the perpendicular part. For d =
    // (1, 0, 0) and a hint of (1, 1, 0) that is (0, 1, 0).
    const Vec3 along = h - dot(h, d) * d;
    // A hint almost parallel to d leaves little but rounding error, so it is ignored and some
    // perpendicular is chosen instead. A null hint counts as a zero vector and ends up there too.
    const bool usable = isFinite(along) && norm(along) > kParallelSine * norm(h);
    *perpendicular = toVector(usable && norm(h) > 0 ? unit(along) : kernel::perpendicular(d));
  });
}

// A plain predicate outside the query wrapper: null or zero vectors give false, not an error code.
// Opposite directions count as parallel, since the cross product vanishes for them too.
bool ZORQMILAreVectorsParallel(const ZORQMILVector* first, const ZORQMILVector* second) {
  if (!first || !second) return false;
  const Vec3 a = toVec(*first), b = toVec(*second);
  const double na = norm(a), nb = norm(b);
  // Written as negations so that a NaN length is turned away as well.
  if (!(na > 0) || !(nb > 0)) return false;
  // The cross product's length is na * nb times the sine of the angle. Scaling the limit by the
  // lengths makes the answer independent of them and avoids a division.
  return norm(cross(a, b)) <= kParallelSine * na * nb;
}
