/*
 * Keeps a map of space as three rows of four numbers, the fourth column being the translation.
 * Rotation, scaling and mirror are built about the origin and put in place by moving the fixed
 * point there and back; in these products the right-hand factor acts first. The constructor takes
 * any numbers, so valid() has to tell whether the map is a similarity, which scale() and
 * direction() rely on.
 */
#include "geometry/transform.h"

#include <cmath>

namespace kernel {

namespace {

double determinant(const std::array<double, 12>& m) {
  return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) + m[2] * (m[4] * m[9] - m[5] * m[8]);
}

}  // namespace

Transform::Transform(const std::array<double, 12>& rows) : m_(rows) {}

Transform Transform::translation(const Vec3& d) { return Transform({1, 0, 0, d.x, 0, 1, 0, d.y, 0, 0, 1, d.z}); }

Transform Transform::rotation(const Vec3& point, const Vec3& axis, double angle) {
  const Vec3 a = unit(axis);
  const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
  // A quarter turn about z has c = 0, s = 1, k = 1, giving rows (0, -1, 0), (1, 0, 0), (0, 0, 1):
  // x goes to y.
  const std::array<double, 12> r{c + a.x * a.x * k,       a.x * a.y * k - a.z * s, a.x * a.z * k + a.y * s, 0,
                                 a.y * a.x * k + a.z * s, c + a.y * a.y * k,       a.y * a.z * k - a.x * s, 0,
                                 a.z * a.x * k - a.y * s, a.z * a.y * k + a.x * s, c + a.z * a.z * k,       0};
  return translation(point) * Transform(r) * translation(-point);
}

Transform Transform::scaling(const Vec3& centre, double factor) {
  return translation(centre) * Transform({factor, 0, 0, 0, 0, factor, 0, 0, 0, 0, factor, 0}) * translation(-centre);
}

Transform Transform::mirror(const Vec3& point, const Vec3& normal) {
  const Vec3 n = unit(normal);
  const std::array<double, 12> r{1 - 2 * n.x * n.x, -2 * n.x * n.y,    -2 * n.x * n.z,    0,
                                 -2 * n.y * n.x,    1 - 2 * n.y * n.y, -2 * n.y * n.z,    0,
                                 -2 * n.z * n.x,    -2 * n.z * n.y,    1 - 2 * n.z * n.z, 0};
  return translation(point) * Transform(r) * translation(-point);
}

Transform Transform::operator*(const Transform& o) const {
  std::array<double, 12> r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The unwritten fourth row is 0 0 0 1, so this map's own translation enters the last column
      // only.
      double sum = j == 3 ? m_[i * 4 + 3] : 0.0;
      for (int k = 0; k < 3; ++k) sum += m_[i * 4 + k] * o.m_[k * 4 + j];
      r[i * 4 + j] = sum;
    }
  }
  return Transform(r);
}

// Doubling gives a determinant of 8 and so a scale of 2; a mirror's negative sign is dropped.
double Transform::scale() const { return std::cbrt(std::abs(determinant(m_))); }

bool Transform::mirrors() const { return determinant(m_) < 0; }

bool Transform::valid() const {
  for (double v : m_)
    if (!std::isfinite(v)) return false;
  const double s = scale();
  // Written as a negation so that NaN fails too.
  if (!(s > 1e-12)) return false;
  // The columns of M / s must be orthonormal.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double d = 0;
      for (int k = 0; k < 3; ++k) d += m_[k * 4 + i] * m_[k * 4 + j];
      // Stretching z alone by 8 gives s = 2, and the x column yields 1/4 instead of 1: refused.
      if (std::abs(d / (s * s) - (i == j ? 1.0 : 0.0)) > 1e-9) return false;
    }
  }
  return true;
}

Vec3 Transform::vector(const Vec3& v) const {
  return {m_[0] * v.x + m_[1] * v.y + m_[2] * v.z, m_[4] * v.x + m_[5] * v.y + m_[6] * v.z,
          m_[8] * v.x + m_[9] * v.y + m_[10] * v.z};
}

Vec3 Transform::point(const Vec3& p) const { return vector(p) + Vec3{m_[3], m_[7], m_[11]}; }

Vec3 Transform::direction(const Vec3& v) const { return vector(v) / scale(); }

}  // namespace kernel
