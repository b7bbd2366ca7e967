#include "geometry/tessellation.h"

#include <cmath>

namespace kernel {

namespace {

constexpr int kDeepest = 24;
// Without any limit a curve still gets enough points to show its shape.
constexpr double kDefaultAngle = 0.1;

double angleBetween(const Vec3& a, const Vec3& b) {
  const double na = norm(a), nb = norm(b);
  if (na == 0 || nb == 0) return 0;
  return std::atan2(norm(cross(a, b)), dot(a, b));
}

class Subdivision {
 public:
  Subdivision(const Curve& c, const PolylineLimits& l) : curve_(c), limits_(l) {
    if (limits_.chord <= 0 && limits_.angle <= 0 && limits_.step <= 0) limits_.angle = kDefaultAngle;
  }

  // Appends the points after a, up to and including b.
  void run(double a, double b, const Vec3* da, const Vec3* db, int depth, std::vector<CurvePoint>& out) const {
    const double m = 0.5 * (a + b);
    Vec3 dm[2];
    curve_.evaluate(m, 1, dm);
    if (depth < kDeepest && tooCoarse(da, db, dm, depth)) {
      run(a, m, da, dm, depth + 1, out);
      run(m, b, dm, db, depth + 1, out);
      return;
    }
    out.push_back({b, db[0], 0});
  }

 private:
  bool tooCoarse(const Vec3* da, const Vec3* db, const Vec3* dm, int depth) const {
    // A few levels first, so that a chord across an S bend or a closed loop is not taken whole.
    if (depth < 2) return true;
    const Vec3 chord = db[0] - da[0];
    if (limits_.step > 0 && norm(chord) > limits_.step) return true;
    if (limits_.angle > 0 && (angleBetween(da[1], dm[1]) > limits_.angle || angleBetween(dm[1], db[1]) > limits_.angle))
      return true;
    if (limits_.chord > 0) {
      const double length = norm(chord);
      const Vec3 off = dm[0] - da[0];
      const double deviation = length > 0 ? norm(cross(off, chord)) / length : norm(off);
      if (deviation > limits_.chord) return true;
    }
    return false;
  }

  const Curve& curve_;
  PolylineLimits limits_;
};

}  // namespace

std::vector<CurvePoint> polylineOf(const Curve& curve, const Interval& interval, const PolylineLimits& limits) {
  Vec3 da[2], db[2];
  curve.evaluate(interval.low, 1, da);
  curve.evaluate(interval.high, 1, db);
  std::vector<CurvePoint> out{{interval.low, da[0], 0}};
  if (interval.high > interval.low) Subdivision(curve, limits).run(interval.low, interval.high, da, db, 0, out);
  return out;
}

}  // namespace kernel
