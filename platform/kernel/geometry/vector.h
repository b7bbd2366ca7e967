// Points and vectors of the kernel's geometry, in metres. Parameter-space points are Vec3 with
// z = 0 too, so that 2D curves share every algorithm of 3D ones.
#pragma once

#include <algorithm>
#include <cmath>

namespace kernel {

struct Vec3 {
  double x = 0, y = 0, z = 0;

  constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
  constexpr Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};

constexpr Vec3 operator*(double s, const Vec3& v) { return v * s; }
constexpr double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(const Vec3& v) { return std::sqrt(dot(v, v)); }
inline double distance(const Vec3& a, const Vec3& b) { return norm(a - b); }
// The unit vector along v; the zero vector, and a vector that is not finite, give zero. Where the squared
// length would overflow or lose its digits, v is scaled by its largest component first, so that a long
// direction does not come out as zero.
inline Vec3 unit(const Vec3& v) {
  const double n = norm(v);
  if (n > 1e-150 && n < 1e150) return v / n;
  const double largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
  if (std::isnan(n) || !(largest > 0) || !std::isfinite(largest)) return Vec3{};
  const Vec3 scaled = v / largest;
  return scaled / norm(scaled);
}
inline bool isFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Some unit vector perpendicular to v (v need not be unit).
inline Vec3 perpendicular(const Vec3& v) {
  const Vec3 other = std::abs(v.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  return unit(cross(v, other));
}

// A point of a surface's parameter space.
struct UV {
  double u = 0, v = 0;
};

}  // namespace kernel
