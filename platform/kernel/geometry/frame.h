// A placement: location l, axis z, reference direction x, and y = z × x. Records give a reference
// direction that need not be orthogonal to the axis; the frame keeps its component orthogonal to
// the axis, normalised, so that e(u) = cos u·x + sin u·y is a unit circle about the axis.
#pragma once

#include "geometry/vector.h"

namespace kernel {

class Transform;

class Frame {
 public:
  Frame() = default;
  // Fails (valid() false) when the axis is null or the reference direction parallel to it.
  Frame(const Vec3& location, const Vec3& axis, const Vec3& reference);

  bool valid() const { return valid_; }
  const Vec3& location() const { return l_; }
  const Vec3& z() const { return z_; }
  const Vec3& x() const { return x_; }
  const Vec3& y() const { return y_; }

  // The unit radial direction at angle u, and its k-th derivative with respect to u.
  Vec3 radial(double u, int k = 0) const;
  // Coordinates of a point in the frame: (x, y, z) components of p − l.
  Vec3 local(const Vec3& p) const;

  // The image under a transform with the axis turned when the transform mirrors, so that
  // y' = z' × x' is the image of y and angles keep their sense.
  Frame transformedKeepingAngles(const Transform& t) const;
  // The image with z' the image of z: angles about the axis run the other way under a mirror.
  Frame transformedKeepingAxis(const Transform& t) const;

 private:
  Vec3 l_, z_{0, 0, 1}, x_{1, 0, 0}, y_{0, 1, 0};
  bool valid_ = true;
};

// cos and sin of u shifted by k quarter turns: the k-th derivatives of cos u and sin u.
double cosDerivative(double u, int k);
double sinDerivative(double u, int k);

}  // namespace kernel
