// Plain B-spline arithmetic shared by the definitions and the smoothing, cutting and merging utilities.
// Curves are held in homogeneous form: each pole is (w·x, w·y, w·z, w); planar curves keep z = 0.
#pragma once

#include <array>
#include <vector>

namespace zorq_geometry {

using Vec3 = std::array<double, 3>;
using Pole = std::array<double, 4>;

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 operator*(double s, const Vec3& a) { return {s * a[0], s * a[1], s * a[2]}; }
double dot(const Vec3& a, const Vec3& b);
Vec3 cross(const Vec3& a, const Vec3& b);
double norm(const Vec3& a);
Vec3 unit(const Vec3& a);  // the zero vector stays zero

Vec3 cartesian(const Pole& p);
Pole weighted(const Vec3& p, double w);

struct Spline {
  int degree = 0;
  std::vector<double> knots;  // full knot vector: poles.size() + degree + 1 entries
  std::vector<Pole> poles;

  bool isValid() const;
  double first() const { return knots[degree]; }
  double last() const { return knots[knots.size() - degree - 1]; }
  int multiplicity(double t, double tol) const;
};

// The span index s with knots[s] <= t < knots[s + 1], clamped to the curve's own range.
int findSpan(const Spline& c, double t);
Pole evalHomogeneous(const Spline& c, double t);
inline Vec3 eval(const Spline& c, double t) { return cartesian(evalHomogeneous(c, t)); }

// The point and its first derivatives (up to `count` of them, at most two) of the rational curve at t.
std::vector<Vec3> derivatives(const Spline& c, double t, int count);

// Boehm's insertion, `times` times (fewer when the multiplicity would pass the degree).
void insertKnot(Spline& c, double t, int times, double tol);
// The piece over [a, b], clamped at both ends; a and b must lie within the curve's range.
Spline subset(const Spline& c, double a, double b, double tol);
// The same curve run backwards over the mirrored range [first + last - t].
Spline reversed(const Spline& c);
// Clamps both ends to multiplicity degree + 1 without changing the shape.
void clampEnds(Spline& c, double tol);
// Raises the degree by `by` without changing the shape.
Spline elevated(const Spline& c, int by, double tol);
// Joins b after a (a's end must meet b's start); b is shifted to start where a ends, its weights scaled to
// agree at the joint, and the joint gets multiplicity degree. Both must be clamped and of one degree.
Spline joined(const Spline& a, const Spline& b);

// Tangent breaks at interior knots of full multiplicity (degree): the knot, and the pole that the two sides share.
struct Joint {
  double knot;
  int pole;
  double angle;  // between the incoming and the outgoing leg of the control polygon
};
std::vector<Joint> joints(const Spline& c, double tol);

// Kinks below this angle are smoothing noise; larger ones are corners that the smoothing leaves alone.
constexpr double SmallKinkAngle = 0.1745329251994329577;  // ten degrees

// Turns the two legs at a joint onto one line through the shared pole, keeping their lengths.
void alignLegs(std::vector<Vec3>& points, int pole);

}  // namespace zorq_geometry
