/*
 * Builds and evaluates curves that borrow their shape from other curves and surfaces. The make
 * functions check their input and answer a refusal with null, while the constructors check
 * nothing. Reversing or transforming a curve rebuilds it from its reversed or transformed parts,
 * so a failure in a part has to be caught before the new curve is assembled. Curves in a surface's
 * parameters need the most work: their derivatives combine those of the surface and of the 2D
 * curve.
 */
#include "geometry/derived_curves.h"

#include <cmath>

#include "geometry/analytic_surfaces.h"
#include "geometry/transform.h"

namespace kernel {

namespace {

// Truncated power series in h: coefficient k of h^k.
using Series = std::vector<double>;

// Powers above the truncation order are dropped, so the product is as long as a, and b must be at
// least that long. With a = b = {0, 1, 0}, which is h, the result is {0, 0, 1}, which is h².
Series multiply(const Series& a, const Series& b) {
  Series c(a.size(), 0.0);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; i + j < a.size(); ++j) c[i + j] += a[i] * b[j];
  return c;
}

double factorial(int n) {
  double f = 1;
  for (int k = 2; k <= n; ++k) f *= k;
  return f;
}

// The parallel of a chart's tangent: two normals whose cross product vanishes.
constexpr double kParallelSine = 1e-9;

}  // namespace

std::shared_ptr<const TrimmedCurve> TrimmedCurve::make(CurveRef basis, const Interval& interval) {
  if (!basis || !std::isfinite(interval.low) || !std::isfinite(interval.high) || !(interval.high > interval.low))
    return nullptr;
  const ParamRange r = basis->range();
  // Slack for ends that come out of parameter arithmetic, relative to the length of the basis's
  // range but at least 1e-12. For a range of length 1000 it is 1e-9.
  const double tolerance = 1e-12 * std::max(1.0, r.interval.length());
  if (!r.periodic && !(r.interval.contains(interval.low, tolerance) && r.interval.contains(interval.high, tolerance)))
    return nullptr;
  // On a periodic basis the interval may lie anywhere, even across the seam, but a length beyond
  // one period would cover part of the curve twice.
  if (r.periodic && interval.length() > r.period() + tolerance) return nullptr;
  return std::make_shared<const TrimmedCurve>(std::move(basis), interval);
}

ParamRange TrimmedCurve::range() const {
  // Closedness is judged by the end points alone, whatever the basis says about itself.
  const bool closed = distance(point(interval_.low), point(interval_.high)) <= kLinearPrecision;
  const auto kind = closed ? ZORQMIL_LIMIT_CLOSED_END : ZORQMIL_LIMIT_BOUNDED;
  return {interval_, kind, kind, false};
}

// Reversal negates the parameter, so the ends must also swap to stay ascending: [2, 5] becomes
// [-5, -2].
CurveRef TrimmedCurve::reversed() const { return make(basis_->reversed(), {-interval_.high, -interval_.low}); }

CurveRef TrimmedCurve::transformed(const Transform& t) const {
  // A parameter that measures length grows with the scale, so the interval has to follow: under a
  // scale of 2, [1, 3] becomes [2, 6]. Other bases keep their parameter.
  const double s = basis_->lengthParametrised() ? t.scale() : 1.0;
  return make(basis_->transformed(t), {s * interval_.low, s * interval_.high});
}

BSplineCurveFit TrimmedCurve::toBSpline(const Interval& interval, double tolerance) const {
  return basis_->toBSpline(interval, tolerance);
}

std::vector<double> TrimmedCurve::g1Breaks() const {
  std::vector<double> out;
  for (double t : basis_->g1Breaks())
    if (t > interval_.low && t < interval_.high) out.push_back(t);
  return out;
}

std::shared_ptr<const SurfaceParameterCurve> SurfaceParameterCurve::make(SurfaceRef surface, CurveRef curve2d) {
  if (!surface || !curve2d || !curve2d->isPlanar()) return nullptr;
  return std::make_shared<const SurfaceParameterCurve>(std::move(surface), std::move(curve2d));
}

// The derivatives of S(u(t), v(t)) by composing truncated Taylor series: with δu, δv the series
// of u and v about t, S(u + δu, v + δv) = Σ S_ij / (i! j!) δu^i δv^j.
void SurfaceParameterCurve::evaluate(double t, int order, Vec3* out) const {
  // The point and the tangent, asked for most, follow from the chain rule without any series.
  if (order <= 1) {
    // At order 1 the surface fills four vectors: the point, S_u, S_v and the mixed derivative,
    // which the tangent does not use.
    Vec3 c[2], s[4];
    curve_->evaluate(t, order, c);
    surface_->evaluate(c[0].x, c[0].y, order, order, s);
    out[0] = s[0];
    if (order == 1) out[1] = c[1].x * s[1] + c[1].y * s[2];
    return;
  }
  const auto c = curve_->derivatives(t, order);
  const int n = order;
  const auto s = surface_->derivatives(c[0].x, c[0].y, n, n);
  // Coefficient 0 stays zero because these series hold the offset from (u, v), not the value
  // itself. The truncation of the double sum below depends on that.
  Series du(n + 1, 0.0), dv(n + 1, 0.0);
  for (int k = 1; k <= n; ++k) {
    du[k] = c[k].x / factorial(k);
    dv[k] = c[k].y / factorial(k);
  }
  std::vector<Series> powU{Series(n + 1, 0.0)}, powV{Series(n + 1, 0.0)};
  // The zeroth power is the constant series 1; from there powU[i] becomes δu^i and powV[j] becomes
  // δv^j.
  powU[0][0] = powV[0][0] = 1;
  for (int k = 1; k <= n; ++k) {
    powU.push_back(multiply(powU.back(), du));
    powV.push_back(multiply(powV.back(), dv));
  }
  std::vector<Vec3> result(n + 1);
  for (int i = 0; i <= n; ++i) {
    // δu^i δv^j starts at h^(i+j), so pairs with i + j > n cannot reach a coefficient that is
    // kept.
    for (int j = 0; i + j <= n; ++j) {
      const Series term = multiply(powU[i], powV[j]);
      // The surface derivatives are stored with the u order running fastest: for n = 2, S_uv is
      // s[1 + 1·3] = s[4].
      const Vec3 coefficient = s[i + j * (n + 1)] / (factorial(i) * factorial(j));
      for (int k = 0; k <= n; ++k) result[k] += term[k] * coefficient;
    }
  }
  // Multiplying by k! turns Taylor coefficients back into derivatives.
  for (int k = 0; k <= n; ++k) out[k] = result[k] * factorial(k);
}

CurveRef SurfaceParameterCurve::reversed() const { return make(surface_, curve_->reversed()); }

CurveRef SurfaceParameterCurve::transformed(const Transform& t) const {
  // The transform may stretch the surface's parameters, so the 2D curve takes the same factors to
  // stay on the same points. If it cannot be scaled, make receives null and refuses.
  return make(surface_->transformed(t), scaleParameters(curve_, surface_->parameterScale(t)));
}

// On a plane the space curve is an affine image of the 2D one: map its vertices.
BSplineCurveFit SurfaceParameterCurve::toBSpline(const Interval& interval, double tolerance) const {
  if (surface_->classCode() == ZORQMIL_CLASS_PLANE) {
    const BSplineCurveFit flat = curve_->toBSpline(interval, tolerance);
    // Only an exact flat image may be mapped, since the result is reported as exact; anything else
    // goes to the general fit below.
    if (flat.curve && flat.exact) {
      BSplineCurveRecord r = flat.curve->record();
      const int d = r.vertexDimension();
      std::vector<double> vertices;
      for (int i = 0; i < r.vertexCount(); ++i) {
        // Rational vertices are stored multiplied by their weight, so they are divided before the
        // map and multiplied again after it. The stored vertex (2, 4, 2) is the point (1, 2) with
        // weight 2.
        const double w = r.rational ? r.vertices[i * d + 2] : 1.0;
        const Vec3 p = surface_->point(r.vertices[i * d] / w, r.vertices[i * d + 1] / w);
        for (double x : {p.x, p.y, p.z}) vertices.push_back(x * w);
        if (r.rational) vertices.push_back(w);
      }
      // The loop above reads the record in its 2D layout, so it is switched to three coordinates
      // only after the last vertex is mapped.
      r.coordinates = 3;
      r.vertices = vertices;
      r.periodic = false;
      return {BSplineCurve::make(r).curve, true};
    }
  }
  return Curve::toBSpline(interval, tolerance);
}

std::vector<double> SurfaceParameterCurve::g1Breaks() const { return curve_->g1Breaks(); }

CurveRef scaleParameters(const CurveRef& curve2d, const UV& factors) {
  if (factors.u == 1 && factors.v == 1) return curve2d;
  // The matrix need not be a rigid motion: only its point map is used.
  return curve2d->transformed(Transform({factors.u, 0, 0, 0, 0, factors.v, 0, 0, 0, 0, 1, 0}));
}

std::shared_ptr<const IntersectionCurve> IntersectionCurve::make(SurfaceRef first, SurfaceRef second,
                                                                 std::shared_ptr<const BSplineCurve> chart,
                                                                 double tolerance) {
  if (!first || !second || !chart || chart->isPlanar()) return nullptr;
  const Interval d = chart->range().interval;
  // The chart is tested at 33 evenly spaced parameters, both ends included, and a single sample
  // off either surface refuses it.
  for (int i = 0; i <= 32; ++i) {
    const Vec3 p = chart->point(d.at(i / 32.0));
    if (first->nearest(p).distance > tolerance || second->nearest(p).distance > tolerance) return nullptr;
  }
  return std::make_shared<const IntersectionCurve>(std::move(first), std::move(second), std::move(chart));
}

std::vector<CurvePoint> IntersectionCurve::definingPoints(const Interval& interval) const {
  // The ends are added by hand and the knots compared strictly, so an end that is also a knot
  // appears once.
  std::vector<double> ts{interval.low};
  for (double t : chart_->knots())
    if (t > interval.low && t < interval.high) ts.push_back(t);
  ts.push_back(interval.high);
  std::vector<CurvePoint> out;
  for (double t : ts) out.push_back({t, point(t), 0.0});
  return out;
}

bool IntersectionCurve::singularAt(double t) const {
  const Vec3 p = point(t);
  const SurfacePoint a = first_->nearest(p), b = second_->nearest(p);
  const Vec3 n1 = first_->normal(a.uv.u, a.uv.v), n2 = second_->normal(b.uv.u, b.uv.v);
  // Opposite normals count as parallel too, since their cross product vanishes as well.
  return norm(cross(n1, n2)) <= kParallelSine;
}

// The surfaces change places because n2 × n1 = −(n1 × n2), which keeps the normals' cross product
// in step with the reversed tangent.
CurveRef IntersectionCurve::reversed() const {
  auto chart = std::dynamic_pointer_cast<const BSplineCurve>(chart_->reversed());
  return chart ? std::make_shared<const IntersectionCurve>(second_, first_, chart) : nullptr;
}

CurveRef IntersectionCurve::transformed(const Transform& t) const {
  auto chart = std::dynamic_pointer_cast<const BSplineCurve>(chart_->transformed(t));
  if (!chart) return nullptr;
  return std::make_shared<const IntersectionCurve>(first_->transformed(t), second_->transformed(t), chart);
}

}  // namespace kernel
