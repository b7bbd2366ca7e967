// An affine map of the kernel: a rotation times a uniform scale, possibly mirrored, and a
// translation. The matrix is row by row with the translation in the fourth column; the scale
// acts on the translation too (p' = M·p + t, M = s·R).
#pragma once

#include <array>

#include "geometry/vector.h"

namespace kernel {

class Transform {
 public:
  Transform() = default;  // the identity
  // Rows of the 3×4 matrix. Valid only when the 3×3 part is a uniform scale of an orthogonal
  // matrix (check with valid()).
  explicit Transform(const std::array<double, 12>& rows);

  static Transform translation(const Vec3& d);
  static Transform rotation(const Vec3& point, const Vec3& axis, double angle);
  static Transform scaling(const Vec3& centre, double factor);
  static Transform mirror(const Vec3& point, const Vec3& normal);
  // this ∘ other: apply other first.
  Transform operator*(const Transform& other) const;

  bool valid() const;
  double scale() const;  // the uniform scale factor, positive
  bool mirrors() const;  // determinant negative

  Vec3 point(const Vec3& p) const;
  Vec3 vector(const Vec3& v) const;     // scaled and rotated
  Vec3 direction(const Vec3& v) const;  // rotated only: unit stays unit

 private:
  std::array<double, 12> m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
};

}  // namespace kernel
