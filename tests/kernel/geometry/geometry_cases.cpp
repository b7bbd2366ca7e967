/*
 * Builds the curves and surfaces that the geometry tests run over, pairing each with a formula for
 * its points, sample parameters and a stretch to measure, plus a length or an outward direction
 * where one is given. The formulas are worked out from frames, Bézier steps and uniform spline
 * weights written out here, not by calling the classes under test. Some makers build on others: a
 * trimmed circle, a planar curve laid on a cylinder, an offset sphere. The closures hold copies of
 * their data, so they outlive the maker that returned them. The record builders at the end give
 * sound degree 1 records for tests to use or spoil.
 */
#include "geometry_cases.h"

#include <cmath>
#include <numbers>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/derived_curves.h"
#include "geometry/procedural_surfaces.h"

namespace kernel {

namespace {

using std::numbers::pi;

struct Axes {
  Vec3 l, x, y, z;
};

// The frame of a record worked out by hand: the reference direction made orthogonal to the axis.
Axes axes(const Vec3& l, const Vec3& axis, const Vec3& reference) {
  const Vec3 z = unit(axis);
  // Takes away the part of the reference along the axis. For the axis (1, 1, 1) and reference (1,
  // 0, 0) this leaves (2, -1, -1) / 3 before scaling to unit length. A reference parallel to the
  // axis would leave nothing to scale.
  const Vec3 x = unit(reference - dot(reference, z) * z);
  return {l, x, cross(z, x), z};
}

std::vector<double> flat(const std::vector<Vec3>& points, int coordinates, const std::vector<double>& weights = {}) {
  std::vector<double> out;
  for (size_t i = 0; i < points.size(); ++i) {
    // With weights, a vertex is stored multiplied by its weight, followed by the weight: (2, 2, 0)
    // at √½ becomes 1.414, 1.414, 0, 0.707. Asking for two coordinates drops z.
    const double w = weights.empty() ? 1.0 : weights[i];
    for (int k = 0; k < coordinates; ++k) out.push_back(points[i][k] * w);
    if (!weights.empty()) out.push_back(w);
  }
  return out;
}

CurveRef bspline(const BSplineCurveRecord& r) {
  auto made = BSplineCurve::make(r);
  return made.curve;
}

CurveCase line() {
  const Vec3 l{1, 2, 3}, d = unit({1, -2, 2});
  // Line::make gets a direction of length 3 while the formula uses the unit one, so the parameter
  // must be length; hence -2 .. 3 measures 5.
  return {"Line", Line::make(l, {1, -2, 2}), [=](double t) { return l + t * d; }, {-2, 0, 0.5, 3}, {-2, 3}, 5.0};
}

CurveCase circle() {
  const Axes a = axes({1, -1, 2}, {1, 1, 1}, {1, 0, 0});
  const double r = 2;
  // The interval -1 .. 4 runs across the start of the turn at 0, and its length is the radius
  // times the angle, 2 * 5 = 10.
  return {"Circle",
          Circle::make(Frame(a.l, {1, 1, 1}, {1, 0, 0}), r),
          [=](double t) { return a.l + r * (std::cos(t) * a.x + std::sin(t) * a.y); },
          {0, 1, 3, 5.5, 2 * pi - 0.1},
          {-1, 4},
          r * 5};
}

CurveCase ellipse() {
  const Axes a = axes({0, 1, 0}, {0, 0.3, 1}, {1, 0, 0.2});
  // The reference is not at right angles to the axis, so the frame has to correct it. The interval
  // is a whole turn started at 0.5, and an ellipse's length has no elementary formula, so none is
  // given.
  return {"Ellipse",
          Ellipse::make(Frame(a.l, {0, 0.3, 1}, {1, 0, 0.2}), 3, 1),
          [=](double t) { return a.l + 3 * std::cos(t) * a.x + std::sin(t) * a.y; },
          {0.2, 1.5, 3, 4.5, 6},
          {0.5, 2 * pi + 0.5},
          std::nullopt};
}

// A cubic Bézier over the knots 2..5.
CurveCase cubic() {
  const std::vector<Vec3> p{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 2}};
  BSplineCurveRecord r;
  r.degree = 3;
  r.vertices = flat(p, 3);
  r.knots = {2, 5};
  r.multiplicities = {4, 4};
  // (t - 2) / 3 maps the knots 2 .. 5 onto 0 .. 1. The interval 2.5 .. 4.5 lies inside the single
  // span, so measuring and converting have to cut it.
  return {"CubicBSpline", bspline(r), [=](double t) { return bezier(p, (t - 2) / 3); }, {2, 2.7, 4, 5}, {2.5, 4.5}};
}

// A rational quadratic: a quarter of the unit circle about (1, 1, 0).
CurveCase quarterCircle() {
  const std::vector<Vec3> p{{2, 1, 0}, {2, 2, 0}, {1, 2, 0}};
  // √½ is the cosine of half the quarter turn, the middle weight that makes the quadratic an exact
  // circle: at s = 0.5 it gives (1.7071, 1.7071, 0), at distance 1 from the centre.
  const std::vector<double> w{1, std::sqrt(0.5), 1};
  BSplineCurveRecord r;
  r.degree = 2;
  r.rational = true;
  r.vertices = flat(p, 3, w);
  r.knots = {0, 1};
  r.multiplicities = {3, 3};
  return {"RationalBSpline", bspline(r), [=](double t) { return rationalBezier(p, w, t); },
          {0, 0.3, 0.8, 1},  {0, 1},     pi / 2};
}

// A periodic uniform cubic through a square, wrapped: vertices 4..6 repeat 0..2.
CurveCase periodicCubic() {
  const std::vector<Vec3> square{{0, 0, 0}, {2, 0, 0.5}, {2, 2, 0}, {0, 2, -0.5}};
  std::vector<Vec3> wrapped = square;
  for (int i = 0; i < 3; ++i) wrapped.push_back(square[i]);
  BSplineCurveRecord r;
  r.degree = 3;
  r.vertices = flat(wrapped, 3);
  for (int k = 0; k <= 10; ++k) r.knots.push_back(k);
  r.multiplicities.assign(11, 1);
  r.periodic = true;
  auto form = [=](double t) {
    // Brings t into the valid range 3 .. 7. fmod keeps the sign of its argument, so 4 is added and
    // the remainder taken again for t below 3. For t = 8.2: 5.2 becomes 1.2, giving 4.2, so k = 4
    // and s = 0.2.
    const double wrappedT = 3 + std::fmod(std::fmod(t - 3, 4) + 4, 4);
    // The sum can round up to 7, and k = 7 would read past the seventh vertex.
    const int k = std::min(6, int(std::floor(wrappedT)));
    const double s = wrappedT - k;
    // Points into the closure's own copy of the vertices, valid for the length of the call.
    const Vec3 *p0 = &wrapped[k - 3], *p1 = p0 + 1, *p2 = p0 + 2, *p3 = p0 + 3;
    return ((1 - s) * (1 - s) * (1 - s) * *p0 + (3 * s * s * s - 6 * s * s + 4) * *p1 +
            (-3 * s * s * s + 3 * s * s + 3 * s + 1) * *p2 + s * s * s * *p3) /
           6;
  };
  // 8.2 and the interval 5.5 .. 8.5 reach past the seam at 7.
  return {"PeriodicBSpline", bspline(r), form, {3.2, 3.4, 5.5, 6.9, 8.2}, {5.5, 8.5}};
}

// A quadratic in parameter space: z stays 0 and the record keeps two coordinates.
CurveCase planar() {
  const std::vector<Vec3> p{{0.1, 0.2, 0}, {0.9, 0.4, 0}, {0.5, 1.1, 0}};
  BSplineCurveRecord r;
  r.degree = 2;
  r.coordinates = 2;
  r.vertices = flat(p, 2);
  r.knots = {0, 1};
  r.multiplicities = {3, 3};
  return {"PlanarBSpline", bspline(r), [=](double t) { return bezier(p, t); }, {0, 0.25, 0.6, 1}, {0, 1}};
}

CurveCase trimmed() {
  CurveCase base = circle();
  // Trimming keeps the circle's parameters, so its formula serves unchanged. The length covers the
  // interval -0.5 .. 2, not the whole trim.
  return {"TrimmedCurve", TrimmedCurve::make(base.curve, {-1, 2.5}), base.closedForm, {-1, 0, 1.7, 2.5}, {-0.5, 2},
          2 * 2.5};
}

// The 2D quadratic on a cylinder of radius 2 about z: (u, v) ↦ (2 cos u, 2 sin u, v).
CurveCase onCylinder() {
  const CurveCase flat2d = planar();
  auto cylinder = Cylinder::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  auto form = [=](double t) {
    const Vec3 uv = flat2d.closedForm(t);
    return Vec3{2 * std::cos(uv.x), 2 * std::sin(uv.x), uv.y};
  };
  return {"SurfaceParameterCurve", SurfaceParameterCurve::make(cylinder, flat2d.curve), form, {0, 0.3, 0.7, 1}, {0, 1}};
}

// The circle where the plane z = 1 cuts the sphere of radius 2, charted by a rational B-spline.
CurveCase intersection() {
  // At height 1 a sphere of radius 2 has a section of radius √(4 - 1) = √3. The chart is that
  // circle's exact quarter, so its own formula is also the curve's.
  const double r = std::sqrt(3.0), h = 1;
  const std::vector<Vec3> p{{r, 0, h}, {r, r, h}, {0, r, h}};
  const std::vector<double> w{1, std::sqrt(0.5), 1};
  BSplineCurveRecord c;
  c.degree = 2;
  c.rational = true;
  c.vertices = flat(p, 3, w);
  c.knots = {0, 1};
  c.multiplicities = {3, 3};
  auto chart = BSplineCurve::make(c).curve;
  auto plane = Plane::make(Frame({0, 0, h}, {0, 0, 1}, {1, 0, 0}));
  auto sphere = Sphere::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  return {"IntersectionCurve",
          IntersectionCurve::make(plane, sphere, chart),
          [=](double t) { return rationalBezier(p, w, t); },
          {0, 0.4, 1},
          {0, 1},
          r * pi / 2};
}

Vec3 differenceU(const std::function<Vec3(double, double)>& f, double u, double v) {
  // A central difference over 1e-6 either side. Its rounding error is far larger than that of the
  // closed forms, so it suits a normal's direction and not tight comparisons.
  return (f(u + 1e-6, v) - f(u - 1e-6, v)) / 2e-6;
}
Vec3 differenceV(const std::function<Vec3(double, double)>& f, double u, double v) {
  return (f(u, v + 1e-6) - f(u, v - 1e-6)) / 2e-6;
}

// Shared as (angle, height or latitude) pairs. u stays within one turn, and v within ±1.2, short
// of the poles at ±π/2. Some surfaces need them reshaped: the cone lifts v, the torus drops values
// outside its span, and the spun surface swaps the two.
const std::vector<UV> kAngles{{0, -0.5}, {1, 0.2}, {2.5, 1}, {4, -1.2}, {6, 0.7}};

SurfaceCase plane() {
  const Axes a = axes({1, 2, 3}, {0, 0.2, 1}, {1, 0, 0});
  return {"Plane",
          Plane::make(Frame(a.l, {0, 0.2, 1}, {1, 0, 0})),
          [=](double u, double v) { return a.l + u * a.x + v * a.y; },
          {{0, 0}, {-1, 2}, {1.5, 0.5}},
          {{-1, 2}, {0, 3}},
          [=](double, double) { return a.z; }};
}

SurfaceCase cylinder() {
  const Axes a = axes({0, 1, 0}, {1, 1, 0}, {0, 0, 1});
  const double rho = 1.5;
  auto radial = [=](double u) { return std::cos(u) * a.x + std::sin(u) * a.y; };
  return {"Cylinder",
          Cylinder::make(Frame(a.l, {1, 1, 0}, {0, 0, 1}), rho),
          [=](double u, double v) { return a.l + rho * radial(u) + v * a.z; },
          kAngles,
          {{-1, 4}, {-1, 2}},
          [=](double u, double) { return radial(u); }};
}

SurfaceCase cone(const std::string& name, double rho) {
  const Axes a = axes({0, 0, 1}, {0, 1, 1}, {1, 0, 0});
  const double alpha = 0.3, t = std::tan(alpha);
  auto radial = [=](double u) { return std::cos(u) * a.x + std::sin(u) * a.y; };
  std::vector<UV> samples;
  // Keeps v at 0.3 or more, since with rho = 0 the apex lies at v = 0, where the surface has no
  // normal.
  for (UV s : kAngles) samples.push_back({s.u, std::abs(s.v) + 0.1});
  // v is height along the axis, so the radius at v = 1 is 0.5 + tan 0.3 = 0.809 for rho = 0.5. The
  // outward direction leans back by t because the slant runs along t * radial + z, and the two
  // must be at right angles.
  return {name,
          Cone::make(Frame(a.l, {0, 1, 1}, {1, 0, 0}), rho, alpha),
          [=](double u, double v) { return a.l + (rho + v * t) * radial(u) + v * a.z; },
          samples,
          {{0, 2 * pi}, {0.05, 1.5}},
          [=](double u, double) { return radial(u) - t * a.z; }};
}

SurfaceCase sphere() {
  const Axes a = axes({1, 0, -1}, {0, 0, 1}, {1, 1, 0});
  const double rho = 2;
  auto form = [=](double u, double v) {
    return a.l + rho * (std::cos(v) * (std::cos(u) * a.x + std::sin(u) * a.y) + std::sin(v) * a.z);
  };
  return {"Sphere",
          Sphere::make(Frame(a.l, {0, 0, 1}, {1, 1, 0}), rho),
          form,
          kAngles,
          {{0, 2 * pi}, {-pi / 2, pi / 2}},
          [=](double u, double v) { return form(u, v) - a.l; }};
}

SurfaceCase torus(const std::string& name, double major, double minor, const Span& span) {
  const Axes a = axes({0, 0, 0}, {1, 0, 1}, {0, 1, 0});
  auto radial = [=](double u) { return std::cos(u) * a.x + std::sin(u) * a.y; };
  auto form = [=](double u, double v) {
    return a.l + (major + minor * std::cos(v)) * radial(u) + minor * std::sin(v) * a.z;
  };
  std::vector<UV> samples;
  // The special tori have spans that stop short of the axis, where major + minor * cos v is 0.
  // With 0.5 and 1 that is v = ±2.094, outside ±2; with -0.5 and 1 it is ±1.047, outside ±1, and
  // so the sample at -1.2 is dropped.
  for (UV s : kAngles)
    if (span.v.contains(s.v)) samples.push_back(s);
  return {name, Torus::make(Frame(a.l, {1, 0, 1}, {0, 1, 0}), major, minor),
          form, samples,
          span, [=](double u, double v) { return form(u, v) - (a.l + major * radial(u)); }};
}

std::vector<Vec3> patchRow(int i) {
  return {{double(i), 0, 0.1 * i * i}, {double(i), 1, 0.5 - 0.2 * i}, {double(i) + 0.3, 2, 0.2 * i}, {double(i), 3, 0}};
}

// A bicubic Bézier patch over u in 0..1 and v in 1..3.
SurfaceCase patch() {
  BSplineSurfaceRecord r;
  r.uDegree = r.vDegree = 3;
  r.uCount = r.vCount = 4;
  for (int i = 0; i < 4; ++i)
    for (const Vec3& p : patchRow(i)) r.vertices.insert(r.vertices.end(), {p.x, p.y, p.z});
  r.uKnots = {0, 1};
  r.vKnots = {1, 3};
  r.uMultiplicities = r.vMultiplicities = {4, 4};
  auto form = [](double u, double v) {
    std::vector<Vec3> column;
    // Each row is evaluated in v first, then the four results form a curve in u. (v - 1) / 2 maps
    // the knots 1 .. 3 onto 0 .. 1, so v = 1.5 becomes 0.25.
    for (int i = 0; i < 4; ++i) column.push_back(bezier(patchRow(i), (v - 1) / 2));
    return bezier(column, u);
  };
  return {"BSplineSurface",
          BSplineSurface::make(r).surface,
          form,
          {{0, 1}, {0.3, 1.5}, {0.8, 2.9}, {1, 3}},
          {{0, 1}, {1, 3}},
          [=](double u, double v) { return cross(differenceU(form, u, v), differenceV(form, u, v)); }};
}

// A rational quarter cylinder: a rational quadratic in u times a line in v.
SurfaceCase rationalPatch() {
  const std::vector<Vec3> arc{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const std::vector<double> w{1, std::sqrt(0.5), 1};
  BSplineSurfaceRecord r;
  r.uDegree = 2;
  r.vDegree = 1;
  r.uCount = 3;
  r.vCount = 2;
  r.rational = true;
  // The weight multiplies z too, so the top of the middle row is stored at 2 * 0.707 = 1.414.
  // Weights don't change along v, so they cancel and the height is simply 2 * v.
  for (int i = 0; i < 3; ++i)
    for (double z : {0.0, 2.0}) r.vertices.insert(r.vertices.end(), {arc[i].x * w[i], arc[i].y * w[i], z * w[i], w[i]});
  r.uKnots = r.vKnots = {0, 1};
  r.uMultiplicities = {3, 3};
  r.vMultiplicities = {2, 2};
  auto form = [=](double u, double v) { return rationalBezier(arc, w, u) + Vec3{0, 0, 2 * v}; };
  return {"RationalBSplineSurface",
          BSplineSurface::make(r).surface,
          form,
          {{0, 0}, {0.4, 0.5}, {1, 1}},
          {{0, 1}, {0, 1}},
          [=](double u, double) { return rationalBezier(arc, w, u); }};
}

// A ring of four rows, periodic and uniform quadratic in u, straight in v from z = 0 to z = 1.
SurfaceCase periodicPatch() {
  const std::vector<Vec3> ring{{2, 0, 0}, {0, 2, 0.3}, {-2, 0, 0}, {0, -2, -0.3}};
  BSplineSurfaceRecord r;
  r.uDegree = 2;
  r.vDegree = 1;
  r.uCount = 4;
  r.vCount = 2;
  for (const Vec3& p : ring)
    for (double z : {0.0, 1.0}) r.vertices.insert(r.vertices.end(), {p.x, p.y, p.z + z});
  r.uKnots = {0, 1, 2, 3, 4};
  r.vKnots = {0, 1};
  r.vMultiplicities = {2, 2};
  auto form = [=](double u, double v) {
    const double w = std::fmod(std::fmod(u, 4) + 4, 4);
    const int k = std::min(3, int(std::floor(w)));
    const double s = w - k;
    // Uniform quadratic weights over three rows in turn, wrapping round the ring: u = 3.9 gives k
    // = 3 and s = 0.9, so rows 3, 0 and 1 with weights 0.005, 0.59 and 0.405, which sum to 1.
    const Vec3 p =
        ((1 - s) * (1 - s) * ring[k] + (-2 * s * s + 2 * s + 1) * ring[(k + 1) % 4] + s * s * ring[(k + 2) % 4]) / 2;
    return p + Vec3{0, 0, v};
  };
  return {"PeriodicBSplineSurface",
          BSplineSurface::make(periodicSurfaceRecord(r, true, false)).surface,
          form,
          {{0.2, 0}, {0.5, 0.5}, {2.2, 1}, {3.9, 0.3}},
          {{3, 5.5}, {0, 1}},
          [=](double u, double v) { return cross(differenceU(form, u, v), differenceV(form, u, v)); }};
}

SurfaceCase offset() {
  SurfaceCase base = sphere();
  const Vec3 centre{1, 0, -1};
  // An offset of 0.5 takes the radius from 2 to 2.5, a factor of 1.25 about the centre. The centre
  // has to match the one in sphere().
  auto form = [=](double u, double v) { return centre + (base.closedForm(u, v) - centre) * 1.25; };
  return {"OffsetSurface", OffsetSurface::make(base.surface, 0.5), form, kAngles, {{0.5, 2}, {-1, 1}}, base.outward};
}

SurfaceCase swept() {
  const Vec3 w = unit({0.3, 0, 1});
  auto circle = Circle::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1);
  auto form = [=](double u, double v) { return Vec3{std::cos(u), std::sin(u), 0} + v * w; };
  // The sweep direction is given at twice w's length, while v is length along the unit direction.
  return {"SweptSurface",
          SweptSurface::make(circle, {0.6, 0, 2}),
          form,
          kAngles,
          {{-1, 3}, {-1, 1}},
          [=](double u, double) {
            return cross(Vec3{-std::sin(u), std::cos(u), 0}, w);
          }};
}

// A line parallel to the axis spun about it: a cylinder whose normal Pu × Pv points to the axis.
SurfaceCase spun() {
  auto line = Line::make({2, 0, 0}, {0, 0, 1});
  auto form = [](double u, double v) { return Vec3{2 * std::cos(v), 2 * std::sin(v), u}; };
  std::vector<UV> samples;
  // The angle is v here and u runs along the line, so each pair is swapped.
  for (UV s : kAngles) samples.push_back({s.v, s.u});
  return {"SpunSurface",
          SpunSurface::make(line, {0, 0, 0}, {0, 0, 1}),
          form,
          samples,
          {{-1, 1}, {0.5, 5}},
          [](double, double v) {
            return Vec3{-std::cos(v), -std::sin(v), 0};
          }};
}

// A ball of radius 0.5 rolling in the corner between z = 0 and x = 0, its centre on (0.5, t, 0.5).
SurfaceCase blend() {
  const double r = 0.5;
  auto floor = Plane::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}));
  auto wall = Plane::make(Frame({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  auto spine = TrimmedCurve::make(Line::make({r, 0, r}, {0, 1, 0}), {-1, 2});
  // At v = 0 this is (0.5, u, 0), the contact with the floor, and at v = 1 it is (0, u, 0.5), the
  // contact with the wall; between them lies a quarter of the ball. The outward direction runs
  // from the surface to the ball's centre.
  auto form = [=](double u, double v) { return Vec3{r - r * std::sin(v * pi / 2), u, r - r * std::cos(v * pi / 2)}; };
  return {"BlendSurface",
          BlendSurface::make(floor, wall, spine, r),
          form,
          {{0, 0.1}, {1, 0.5}, {1.5, 0.9}},
          {{-0.5, 1.5}, {0, 1}},
          [=](double u, double v) {
            return Vec3{r, u, r} - form(u, v);
          }};
}

}  // namespace

Vec3 bezier(const std::vector<Vec3>& points, double s) {
  std::vector<Vec3> p = points;
  // De Casteljau in place: going up in i, p[i + 1] still holds the level before. With s = 0.5, (0,
  // 0), (2, 0), (2, 2) become (1, 0), (2, 1) and then (1.5, 0.5). There must be at least one
  // point.
  for (size_t level = 1; level < p.size(); ++level)
    for (size_t i = 0; i + level < p.size(); ++i) p[i] = (1 - s) * p[i] + s * p[i + 1];
  return p[0];
}

Vec3 rationalBezier(const std::vector<Vec3>& points, const std::vector<double>& weights, double s) {
  std::vector<Vec3> weighted;
  std::vector<Vec3> w;
  for (size_t i = 0; i < points.size(); ++i) {
    weighted.push_back(points[i] * weights[i]);
    // Carries the weight in x so that the same steps give the divisor; there must be a weight for
    // each point.
    w.push_back({weights[i], 0, 0});
  }
  return bezier(weighted, s) / bezier(w, s).x;
}

std::vector<CurveCase> everyCurve() {
  // The names become test names, so each must be unique and made of letters and digits.
  return {line(),          circle(), ellipse(), cubic(),      quarterCircle(),
          periodicCubic(), planar(), trimmed(), onCylinder(), intersection()};
}

std::vector<SurfaceCase> everySurface() {
  return {plane(),
          cylinder(),
          cone("Cone", 0.5),
          cone("ConeFromItsApex", 0),
          sphere(),
          torus("Torus", 3, 1, {{0, 2 * pi}, {-pi, pi}}),
          torus("SelfCrossingTorus", 0.5, 1, {{1, 4}, {-2, 2}}),
          torus("LemonTorus", -0.5, 1, {{0, 2 * pi}, {-1, 1}}),
          patch(),
          rationalPatch(),
          periodicPatch(),
          offset(),
          swept(),
          spun(),
          blend()};
}

BSplineCurveRecord polylineRecord(const std::vector<Vec3>& points, int coordinates) {
  BSplineCurveRecord r;
  r.degree = 1;
  r.coordinates = coordinates;
  for (const Vec3& p : points)
    for (int k = 0; k < coordinates; ++k) r.vertices.push_back(p[k]);
  for (size_t i = 0; i < points.size(); ++i) {
    r.knots.push_back(double(i));
    // A double knot at each end makes the curve start and stop on its end points, and point i lies
    // at t = i. Four points give 2, 1, 1, 2, whose sum 6 is points + degree + 1. At least two
    // points are needed for a span.
    r.multiplicities.push_back(i == 0 || i + 1 == points.size() ? 2 : 1);
  }
  return r;
}

BSplineSurfaceRecord bilinearNetRecord(const std::vector<std::vector<Vec3>>& rows) {
  BSplineSurfaceRecord r;
  r.uDegree = r.vDegree = 1;
  r.uCount = int(rows.size());
  // The first row sets the count for the whole net, so there must be one, and the rows must be
  // equally long.
  r.vCount = int(rows[0].size());
  for (const auto& row : rows)
    for (const Vec3& p : row) r.vertices.insert(r.vertices.end(), {p.x, p.y, p.z});
  for (int i = 0; i < r.uCount; ++i) {
    r.uKnots.push_back(i);
    r.uMultiplicities.push_back(i == 0 || i + 1 == r.uCount ? 2 : 1);
  }
  for (int j = 0; j < r.vCount; ++j) {
    r.vKnots.push_back(j);
    r.vMultiplicities.push_back(j == 0 || j + 1 == r.vCount ? 2 : 1);
  }
  return r;
}

}  // namespace kernel
