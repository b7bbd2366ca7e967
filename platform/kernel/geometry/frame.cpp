/*
 * Builds an orthonormal frame from an axis and a rough reference direction, and expresses points
 * and directions in it. Transformed frames pass through the same constructor, so they are
 * orthonormalised and checked again.
 */
#include "geometry/frame.h"

#include "geometry/transform.h"

namespace kernel {

Frame::Frame(const Vec3& location, const Vec3& axis, const Vec3& reference) : l_(location) {
  const Vec3 z = unit(axis);
  const Vec3 x = unit(reference - dot(reference, z) * z);
  valid_ = norm(z) > 0 && norm(x) > 0 && isFinite(location);
  // A failed frame keeps its default axes but already has the new location, so valid() must be
  // asked before use.
  if (!valid_) return;
  z_ = z;
  x_ = x;
  y_ = cross(z_, x_);
}

Vec3 Frame::radial(double u, int k) const { return cosDerivative(u, k) * x_ + sinDerivative(u, k) * y_; }

Vec3 Frame::local(const Vec3& p) const {
  const Vec3 d = p - l_;
  return {dot(d, x_), dot(d, y_), dot(d, z_)};
}

Frame Frame::transformedKeepingAngles(const Transform& t) const {
  // A mirror reverses cross products: the image of y is −(z' × x'), and negating z' makes up for
  // it.
  const Vec3 axis = t.mirrors() ? -t.direction(z_) : t.direction(z_);
  return Frame(t.point(l_), axis, t.direction(x_));
}

Frame Frame::transformedKeepingAxis(const Transform& t) const {
  return Frame(t.point(l_), t.direction(z_), t.direction(x_));
}

// k must not be negative. The derivatives repeat after four: k = 5 gives −sin u, as k = 1 does.
double cosDerivative(double u, int k) {
  switch (k % 4) {
    case 0: return std::cos(u);
    case 1: return -std::sin(u);
    case 2: return -std::cos(u);
    default: return std::sin(u);
  }
}

double sinDerivative(double u, int k) {
  switch (k % 4) {
    case 0: return std::sin(u);
    case 1: return std::cos(u);
    case 2: return -std::sin(u);
    default: return -std::cos(u);
  }
}

}  // namespace kernel
