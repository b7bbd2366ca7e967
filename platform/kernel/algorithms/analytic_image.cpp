#include "algorithms/analytic_image.h"

#include <cmath>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"

namespace kernel {

namespace {

// Directions this close to parallel (or to square) are taken as such; the samples then decide.
constexpr double kAlignment = 1e-9;
constexpr int kConfirmingSamples = 16;

double sign(double x) { return x < 0 ? -1.0 : 1.0; }
bool parallel(const Vec3& a, const Vec3& b) { return std::abs(std::abs(dot(a, b)) - 1) <= kAlignment; }
bool square(const Vec3& a, const Vec3& b) { return std::abs(dot(a, b)) <= kAlignment; }

// The angle about the frame's axis of the direction d.
double angleOf(const Frame& f, const Vec3& d) { return std::atan2(dot(d, f.y()), dot(d, f.x())); }

CurveRef line2d(double u, double v, double du, double dv) { return Line::make({u, v, 0}, {du, dv, 0}); }

CurveRef inPlane(const Curve& curve, const Plane& plane) {
  const Frame& f = plane.frame();
  auto uv = [&](const Vec3& p) { return Vec3{dot(p - f.location(), f.x()), dot(p - f.location(), f.y()), 0}; };
  if (const auto* l = dynamic_cast<const Line*>(&curve))
    return Line::make(uv(l->location()), {dot(l->direction(), f.x()), dot(l->direction(), f.y()), 0});
  const auto* c = dynamic_cast<const Conic*>(&curve);
  if (!c || !parallel(c->frame().z(), f.z())) return nullptr;
  const Frame image(uv(c->frame().location()), {0, 0, sign(dot(c->frame().z(), f.z()))},
                    {dot(c->frame().x(), f.x()), dot(c->frame().x(), f.y()), 0});
  if (curve.classCode() == ZORQMIL_CLASS_CIRCLE) return Circle::make(image, c->majorRadius());
  return Ellipse::make(image, c->majorRadius(), c->minorRadius());
}

// The latitude v at which a circle about the axis, at height h with radius r, lies.
double parallelLatitude(const RotationalSurface& s, double h, double r) {
  if (const auto* t = dynamic_cast<const Torus*>(&s)) return std::atan2(h, r - t->majorRadius());
  if (s.classCode() == ZORQMIL_CLASS_SPHERE) return std::atan2(h, r);
  return h;  // cylinders and cones run v along the axis
}

// A circle about the axis runs along u at one v.
CurveRef parallelCircle(const Circle& c, const RotationalSurface& s) {
  const Frame& f = s.frame();
  const double h = dot(c.frame().location() - f.location(), f.z());
  return line2d(angleOf(f, c.frame().x()), parallelLatitude(s, h, c.radius()), sign(dot(c.frame().z(), f.z())), 0);
}

// A circle in a half-plane through a torus's axis runs along v at one u.
CurveRef meridianCircle(const Circle& c, const Torus& t) {
  const Frame& f = t.frame();
  const Vec3 toCentre = c.frame().location() - f.location();
  const double u = angleOf(f, toCentre);
  const Vec3 e = f.radial(u);
  const Vec3 &x = c.frame().x(), &y = c.frame().y();
  const double turn = dot(x, e) * dot(y, f.z()) - dot(x, f.z()) * dot(y, e);
  return line2d(u, std::atan2(dot(x, f.z()), dot(x, e)), 0, sign(turn));
}

// A line along a cylinder's axis runs along v at one u.
CurveRef ruling(const Line& l, const Cylinder& s) {
  const Frame& f = s.frame();
  const Vec3 from = l.location() - f.location();
  return line2d(angleOf(f, from), dot(from, f.z()), 0, sign(dot(l.direction(), f.z())));
}

CurveRef onRotational(const Curve& curve, const RotationalSurface& s) {
  if (const auto* c = dynamic_cast<const Circle*>(&curve)) {
    if (parallel(c->frame().z(), s.frame().z())) return parallelCircle(*c, s);
    const auto* torus = dynamic_cast<const Torus*>(&s);
    if (torus && !torus->selfCrossing() && square(c->frame().z(), s.frame().z())) return meridianCircle(*c, *torus);
    return nullptr;
  }
  const auto* l = dynamic_cast<const Line*>(&curve);
  const auto* cylinder = dynamic_cast<const Cylinder*>(&s);
  if (l && cylinder && parallel(l->direction(), s.frame().z())) return ruling(*l, *cylinder);
  return nullptr;
}

bool follows(const Curve& image, const Curve& curve, const Interval& interval, const Surface& s, double tolerance) {
  for (int k = 0; k <= kConfirmingSamples; ++k) {
    const double t = interval.at(double(k) / kConfirmingSamples);
    const Vec3 uv = image.point(t);
    if (!(distance(s.point(uv.x, uv.y), curve.point(t)) <= tolerance)) return false;
  }
  return true;
}

}  // namespace

CurveRef analyticImage(const Curve& curve, const Interval& interval, const Surface& surface, double tolerance) {
  CurveRef image;
  if (const auto* plane = dynamic_cast<const Plane*>(&surface))
    image = inPlane(curve, *plane);
  else if (const auto* rotational = dynamic_cast<const RotationalSurface*>(&surface))
    image = onRotational(curve, *rotational);
  if (!image || !follows(*image, curve, interval, surface, tolerance)) return nullptr;
  return image;
}

}  // namespace kernel
