// Parameter intervals, ranges and boxes of the kernel's geometry.
#pragma once

#include <algorithm>
#include <limits>

#include "geometry/vector.h"
#include "jmil/types.h"

namespace kernel {

struct Interval {
  double low = 0, high = 0;

  double length() const { return high - low; }
  double mid() const { return 0.5 * (low + high); }
  double at(double fraction) const { return low + fraction * (high - low); }
  bool contains(double t, double tolerance = 0) const { return t >= low - tolerance && t <= high + tolerance; }
  double clamp(double t) const { return std::clamp(t, low, high); }
};

// The natural parameter range of a curve, or of one parameter of a surface. Unbounded ends still
// carry finite values (the kernel's size box reaches no further), with kind ZORQMIL_LIMIT_UNBOUNDED.
struct ParamRange {
  Interval interval;
  ZORQMILParamLimitEnm lowKind = ZORQMIL_LIMIT_BOUNDED;
  ZORQMILParamLimitEnm highKind = ZORQMIL_LIMIT_BOUNDED;
  bool periodic = false;

  double period() const { return interval.length(); }
  // t moved by whole periods into [low, high); t itself when not periodic.
  double wrap(double t) const;
  // t moved by whole periods to lie nearest to reference; t itself when not periodic.
  double nearestCopy(double t, double reference) const;
};

// u and v intervals of a surface; the order of the kernel's span record is u low, v low, u high,
// v high.
struct Span {
  Interval u, v;
};

struct SurfaceRange {
  ParamRange u, v;
  Span span() const { return {u.interval, v.interval}; }
};

// An axis-aligned box; empty until a point is added.
struct Box {
  Vec3 low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
           std::numeric_limits<double>::infinity()};
  Vec3 high{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity()};

  bool empty() const { return low.x > high.x; }
  void add(const Vec3& p);
  void add(const Box& b);
  bool contains(const Vec3& p, double tolerance) const;
};

// Half the extent of the kernel's size box, in metres.
inline constexpr double kSizeBox = 500.0;
// The kernel's linear precision, in metres.
inline constexpr double kLinearPrecision = 1e-8;
// Unbounded parameters of length are reported over this half-width about the point nearest the
// origin, which takes them across the whole size box.
inline constexpr double kUnboundedHalfLength = 1000.0;

}  // namespace kernel
