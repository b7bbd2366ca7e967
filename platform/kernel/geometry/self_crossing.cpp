#include "geometry/self_crossing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/derived_curves.h"
#include "geometry/numeric.h"

namespace kernel {

namespace {

constexpr int kCurveSamples = 400;
// Two points that meet make a crossing only with more curve than this between them.
constexpr double kCrossingArc = 10 * kLinearPrecision;
// Sampled stretches closer than this share of the longest sample step are searched for a meeting.
constexpr double kSearchReach = 0.25;
// A control polygon whose every leg leans this much (as a cosine) along one direction moves the
// curve along it by at least this share of its length, so no two of its points ten precisions of
// curve apart can come within the precision.
constexpr double kLeaning = 0.2;

bool bounded(const ParamRange& r) {
  return r.lowKind != ZORQMIL_LIMIT_UNBOUNDED && r.highKind != ZORQMIL_LIMIT_UNBOUNDED;
}

double segmentDistance(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1, double* s, double* t) {
  const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const double a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
  double ss = 0, tt = 0;
  if (a <= 1e-300 && e <= 1e-300) {
    ss = tt = 0;
  } else if (a <= 1e-300) {
    tt = std::clamp(f / e, 0.0, 1.0);
  } else {
    const double c = dot(d1, r);
    if (e <= 1e-300) {
      ss = std::clamp(-c / a, 0.0, 1.0);
    } else {
      const double b = dot(d1, d2), denom = a * e - b * b;
      ss = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
      tt = (b * ss + f) / e;
      if (tt < 0) {
        tt = 0;
        ss = std::clamp(-c / a, 0.0, 1.0);
      } else if (tt > 1) {
        tt = 1;
        ss = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  *s = ss;
  *t = tt;
  return distance(p0 + ss * d1, q0 + tt * d2);
}

bool overlap(const Box& a, const Box& b) {
  return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y && b.low.y <= a.high.y &&
         a.low.z <= b.high.z && b.low.z <= a.high.z;
}

// Boxes over runs of consecutive stretches of a curve, halved down to single stretches, so that
// the pairs of stretches that come close are found without comparing every pair: runs whose
// boxes stay apart are never opened.
class StretchTree {
 public:
  explicit StretchTree(std::vector<Box> stretches) : leaves_(std::move(stretches)), nodes_(4 * leaves_.size() + 4) {
    if (!leaves_.empty()) build(1, 0, int(leaves_.size()));
  }

  // The pairs (i, j), i < j, of stretches whose boxes overlap, ordered by i, then j.
  std::vector<std::pair<int, int>> closePairs() const {
    std::vector<std::pair<int, int>> pairs;
    if (!leaves_.empty()) within({1, 0, int(leaves_.size())}, pairs);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
  }

 private:
  struct Run {
    int node, low, high;  // stretches low .. high - 1
    bool single() const { return high - low == 1; }
    int middle() const { return (low + high) / 2; }
    Run first() const { return {2 * node, low, middle()}; }
    Run second() const { return {2 * node + 1, middle(), high}; }
  };

  const Box& build(int node, int low, int high) {
    Box& box = nodes_[node];
    if (high - low == 1) return box = leaves_[low];
    const Run run{node, low, high};
    box.add(build(run.first().node, run.first().low, run.first().high));
    box.add(build(run.second().node, run.second().low, run.second().high));
    return box;
  }

  void within(const Run& run, std::vector<std::pair<int, int>>& pairs) const {
    if (run.single()) return;
    within(run.first(), pairs);
    within(run.second(), pairs);
    between(run.first(), run.second(), pairs);
  }

  // a lies wholly before b.
  void between(const Run& a, const Run& b, std::vector<std::pair<int, int>>& pairs) const {
    if (!overlap(nodes_[a.node], nodes_[b.node])) return;
    if (a.single() && b.single()) {
      pairs.emplace_back(a.low, b.low);
      return;
    }
    if (!a.single() && (b.single() || a.high - a.low >= b.high - b.low)) {
      between(a.first(), b, pairs);
      between(a.second(), b, pairs);
    } else {
      between(a, b.first(), pairs);
      between(a, b.second(), pairs);
    }
  }

  std::vector<Box> leaves_;
  std::vector<Box> nodes_;
};

Box segmentBox(const Vec3& a, const Vec3& b, double margin) {
  Box box;
  box.add(a), box.add(b);
  const Vec3 grow{margin, margin, margin};
  box.low = box.low - grow, box.high = box.high + grow;
  return box;
}

// The point where two separate stretches of the curve meet, if they do.
std::optional<Vec3> crossing(const Curve& c, const Interval& a, const Interval& b, double sa, double sb) {
  auto objective = [&](const UV& st) {
    const auto p = c.derivatives(st.u, 2), q = c.derivatives(st.v, 2);
    const Vec3 r = p[0] - q[0];
    return numeric::Jet2{0.5 * dot(r, r),  dot(r, p[1]),
                         -dot(r, q[1]),    dot(p[1], p[1]) + dot(r, p[2]),
                         -dot(p[1], q[1]), dot(q[1], q[1]) - dot(r, q[2])};
  };
  const UV st = numeric::minimise(objective, {a, b}, {a.at(sa), b.at(sb)}, false, false);
  const Vec3 p = c.point(st.u), q = c.point(st.v);
  if (distance(p, q) > kLinearPrecision) return std::nullopt;
  if (std::abs(c.length({st.u, st.v})) <= kCrossingArc) return std::nullopt;
  return 0.5 * (p + q);
}

// Any curve, through samples: stretches whose chords come near are searched for a meeting. The
// chords of a well-sampled curve stray from it by much less than a step, so no meeting is missed.
std::optional<Vec3> sampledCrossing(const Curve& c) {
  const ParamRange r = c.range();
  const int n = kCurveSamples;
  std::vector<double> ts(n + 1);
  std::vector<Vec3> ps(n + 1);
  for (int i = 0; i <= n; ++i) {
    ts[i] = r.interval.at(double(i) / n);
    ps[i] = c.point(ts[i]);
  }
  const bool closed = distance(ps[0], ps[n]) <= kLinearPrecision;
  double longest = 0;
  for (int i = 0; i < n; ++i) longest = std::max(longest, distance(ps[i], ps[i + 1]));
  // Chords within the reach of each other have boxes that overlap when each grows by half of it.
  const double margin = 0.52 * kSearchReach * longest;
  std::vector<Box> boxes;
  boxes.reserve(n);
  for (int i = 0; i < n; ++i) boxes.push_back(segmentBox(ps[i], ps[i + 1], margin));
  for (const auto& [i, j] : StretchTree(std::move(boxes)).closePairs()) {
    if (j < i + 2 || (closed && i == 0 && j == n - 1)) continue;
    double s, t;
    if (segmentDistance(ps[i], ps[i + 1], ps[j], ps[j + 1], &s, &t) > kSearchReach * longest) continue;
    if (auto p = crossing(c, {ts[i], ts[i + 1]}, {ts[j], ts[j + 1]}, s, t)) return p;
  }
  return std::nullopt;
}

// A polyline: its corners, those within the precision of the one before merged (a leg that
// short is degeneracy, not crossing).
struct Polygon {
  std::vector<Vec3> corners;
  bool closed = false;
  std::size_t legs() const { return corners.size() - 1; }
};

Polygon polygonOf(const BSplineCurve& b) {
  const Interval range = b.range().interval;
  std::vector<double> at{range.low};
  for (double t : b.knots())
    if (t > range.low && t < range.high) at.push_back(t);
  at.push_back(range.high);
  Polygon polygon;
  for (double t : at) {
    const Vec3 p = b.point(t);
    if (polygon.corners.empty() || distance(p, polygon.corners.back()) > kLinearPrecision) polygon.corners.push_back(p);
  }
  polygon.closed = polygon.corners.size() > 2 && distance(b.point(range.low), b.point(range.high)) <= kLinearPrecision;
  return polygon;
}

// Two legs meeting at a corner overlap when the shorter runs back along the other within the
// precision over its whole length.
std::optional<Vec3> foldBack(const Vec3& corner, const Vec3& a, const Vec3& b) {
  const Vec3 u = a - corner, w = b - corner;
  if (dot(u, w) <= 0) return std::nullopt;
  const bool aShorter = norm(u) <= norm(w);
  const Vec3& end = aShorter ? a : b;
  const Vec3& far = aShorter ? b : a;
  double s, t;
  if (segmentDistance(end, end, corner, far, &s, &t) > kLinearPrecision) return std::nullopt;
  if (2 * std::min(norm(u), norm(w)) <= kCrossingArc) return std::nullopt;
  return end;
}

// A polyline crosses itself where two of its legs do, or where two that meet fold back.
std::optional<Vec3> polygonCrossing(const Polygon& polygon) {
  if (polygon.corners.size() < 3) return std::nullopt;
  const std::vector<Vec3>& v = polygon.corners;
  const std::size_t legs = polygon.legs();
  std::vector<double> along(legs + 1, 0.0);  // curve length up to each corner
  std::vector<Box> boxes;
  for (std::size_t k = 0; k < legs; ++k) {
    along[k + 1] = along[k] + distance(v[k], v[k + 1]);
    boxes.push_back(segmentBox(v[k], v[k + 1], kLinearPrecision));
  }
  for (const auto& [i, j] : StretchTree(std::move(boxes)).closePairs()) {
    if (j == i + 1) {
      if (auto p = foldBack(v[j], v[i], v[j + 1])) return p;
      continue;
    }
    if (polygon.closed && i == 0 && std::size_t(j) == legs - 1) {
      if (auto p = foldBack(v[0], v[1], v[j])) return p;
      continue;
    }
    double s, t;
    if (segmentDistance(v[i], v[i + 1], v[j], v[j + 1], &s, &t) > kLinearPrecision) continue;
    double between = along[j] + t * (along[j + 1] - along[j]) - (along[i] + s * (along[i + 1] - along[i]));
    if (polygon.closed) between = std::min(between, along[legs] - between);
    if (between <= kCrossingArc) continue;
    return 0.5 * (v[i] + s * (v[i + 1] - v[i]) + v[j] + t * (v[j + 1] - v[j]));
  }
  return std::nullopt;
}

// The derivative of a plain B-spline is a weighting, never negative, of its control polygon's
// legs; when each leg leans along one direction, so does the curve everywhere.
bool keepsToOneDirection(const BSplineCurve& b) {
  const BSplineCurveRecord r = b.record();
  const int dimension = r.vertexDimension(), count = r.vertexCount();
  if (count < 2) return false;
  auto vertex = [&](int i) {
    const double* x = &r.vertices[std::size_t(i) * dimension];
    const double w = r.rational ? x[dimension - 1] : 1.0;
    return Vec3{x[0] / w, x[1] / w, r.coordinates == 3 ? x[2] / w : 0.0};
  };
  if (r.rational)
    for (int i = 1; i < count; ++i)
      if (r.vertices[std::size_t(i) * dimension + dimension - 1] != r.vertices[dimension - 1]) return false;
  const Vec3 chord = vertex(count - 1) - vertex(0);
  const double span = norm(chord);
  if (span <= kLinearPrecision) return false;
  const Vec3 direction = chord / span;
  for (int i = 1; i < count; ++i) {
    const Vec3 leg = vertex(i) - vertex(i - 1);
    if (dot(leg, direction) < kLeaning * norm(leg)) return false;
  }
  return true;
}

bool cannotCross(const Curve& c) {
  const ParamRange r = c.range();
  if (!bounded(r) && !r.periodic) return true;  // an unbounded line or conic
  // A circle or ellipse over its one period only closes.
  return dynamic_cast<const Line*>(&c) || dynamic_cast<const Conic*>(&c);
}

}  // namespace

std::optional<Vec3> selfCrossing(const Curve& c) {
  if (cannotCross(c)) return std::nullopt;
  if (const auto* onSurface = dynamic_cast<const SurfaceParameterCurve*>(&c)) {
    if (const auto* plane = dynamic_cast<const Plane*>(onSurface->surface().get())) {
      const std::optional<Vec3> p = selfCrossing(*onSurface->curve2d());
      if (!p) return std::nullopt;
      return plane->point(p->x, p->y);
    }
  }
  if (const auto* b = dynamic_cast<const BSplineCurve*>(&c)) {
    if (b->degree() == 1) return polygonCrossing(polygonOf(*b));
    if (keepsToOneDirection(*b)) return std::nullopt;
  }
  return sampledCrossing(c);
}

}  // namespace kernel
