#include "algorithms/face_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kernel {

namespace {

bool winds(const LoopBoundary& l) { return !l.closedAtPole && (l.turns[0] != 0 || l.turns[1] != 0); }

// Copies of p, by whole periods, that may fall within the box (widened by a period).
std::vector<UV> copiesNear(const FaceBoundary& f, const UV& p, const Span& box) {
  std::vector<double> us{p.u}, vs{p.v};
  auto spread = [](const ParamRange& r, double t, const Interval& over, std::vector<double>& out) {
    if (!r.periodic || !(r.period() > 0)) return;
    out.clear();
    const double P = r.period();
    const long first = long(std::floor((over.low - t) / P)) - 1, last = long(std::ceil((over.high - t) / P)) + 1;
    for (long k = first; k <= last; ++k) out.push_back(t + double(k) * P);
  };
  spread(f.range.u, p.u, box.u, us);
  spread(f.range.v, p.v, box.v, vs);
  std::vector<UV> out;
  for (double u : us)
    for (double v : vs) out.push_back({u, v});
  return out;
}

// The edges i -> i + 1 of the loop's polygon whose stretch box passes `near`, in order.
template <class Near, class Visit>
void forEdgesNear(const LoopBoundary& l, Near&& near, Visit&& visit) {
  const std::size_t edges = l.polygon.size() < 2 ? 0 : l.polygon.size() - 1, n = LoopBoundary::kStretchEdges;
  const bool indexed = l.stretchBoxes.size() == (edges + n - 1) / n;
  for (std::size_t first = 0; first < edges; first += n) {
    if (indexed && !near(l.stretchBoxes[first / n])) continue;
    for (std::size_t i = first; i < std::min(first + n, edges); ++i) visit(i);
  }
}

// What the edge a -> b adds to the winding number about p: +1 where it runs up past p with p on its left.
int crossing(const UV& a, const UV& b, const UV& p) {
  const double side = (b.u - a.u) * (p.v - a.v) - (p.u - a.u) * (b.v - a.v);
  if (a.v <= p.v) return b.v > p.v && side > 0 ? 1 : 0;
  return b.v <= p.v && side < 0 ? -1 : 0;
}

// Winding number of the loop's polygon about p: +1 inside an anticlockwise one. The last sample is joined
// to the first: where the loop closes, two coedges' parameter curves may meet a rounding apart, and a point
// on the line through that corner would otherwise be counted across the gap. A winding loop is closed far
// beyond the face across its winding direction: the ring at the bottom of a cylinder then encloses all
// above it, the ring at the top takes that away again. Only edges that reach p's height can cross its ray.
int windingNumber(const LoopBoundary& l, const UV& p) {
  const std::vector<UV>& polygon = l.polygon;
  int w = 0;
  forEdgesNear(
      l, [&](const Span& box) { return box.v.low <= p.v && box.v.high > p.v; },
      [&](std::size_t i) { w += crossing(polygon[i], polygon[i + 1], p); });
  if (!winds(l)) return w + crossing(polygon.back(), polygon.front(), p);
  const int e = l.turns[0] != 0 ? 1 : 0;
  const double far = along(l.box, e).high + 1e6;
  UV end = polygon.back(), start = polygon.front();
  along(end, e) = far;
  along(start, e) = far;
  return w + crossing(polygon.back(), end, p) + crossing(end, start, p) + crossing(start, polygon.front(), p);
}

// Lengths in space of small steps in (u, v) about a point, by the surface's first fundamental form
// there: u may be an angle on a radius of any size, v a length, and a tolerance is in metres.
class LocalMetric {
 public:
  LocalMetric(const Surface& s, const UV& at) {
    const std::vector<Vec3> d = s.derivatives(at.u, at.v, 1, 1);
    e_ = dot(d[1], d[1]);
    f_ = dot(d[1], d[2]);
    g_ = dot(d[2], d[2]);
  }

  double length(double du, double dv) const { return std::sqrt(std::max(0.0, form(du, dv, du, dv))); }
  // The longest step in space that a step of the given length in (u, v) can make.
  double longest(double step) const { return step * std::sqrt(e_ + g_); }
  // The longest step in (u, v) that makes at most the given length in space, by the form's least
  // eigenvalue, a little over; unbounded where the form degenerates (at a pole).
  double widest(double length) const {
    const double least = 0.5 * (e_ + g_) - std::hypot(0.5 * (e_ - g_), f_);
    if (!(least > 0)) return std::numeric_limits<double>::infinity();
    return length / std::sqrt(least) * (1 + 1e-6);
  }

  // How far p lies from the segment ab, and the fraction along ab of its nearest point.
  double toSegment(const UV& p, const UV& a, const UV& b, double& fraction) const {
    const double su = b.u - a.u, sv = b.v - a.v, wu = p.u - a.u, wv = p.v - a.v;
    const double ss = form(su, sv, su, sv);
    fraction = ss > 0 ? std::clamp(form(wu, wv, su, sv) / ss, 0.0, 1.0) : 0.0;
    return length(wu - fraction * su, wv - fraction * sv);
  }

 private:
  double form(double au, double av, double bu, double bv) const {
    return e_ * au * bu + f_ * (au * bv + av * bu) + g_ * av * bv;
  }
  double e_ = 0, f_ = 0, g_ = 0;
};

// The polygon of a loop lies within this of its pieces in (u, v).
constexpr double kPolygonDeviation = 1e-7;

// The distance in space from the surface point at p to the loop near sample i, found on the
// piece itself, not its chords.
double spaceDistanceNear(const FaceBoundary& f, const LoopBoundary& l, std::size_t i, const UV& p) {
  const Vec3 target = f.surface->point(p.u, p.v);
  const BoundaryPiece& piece = l.pieces[l.polygonPiece[i]];
  // The piece's parameter at the samples around i: the polygon samples s in order within a piece.
  auto parameterOf = [&](const UV& q) {
    double best = 0, bestDistance = std::numeric_limits<double>::infinity();
    constexpr int kCoarse = 64;
    for (int k = 0; k <= kCoarse; ++k) {
      const double s = double(k) / kCoarse, d = std::hypot(piece.at(s).u - q.u, piece.at(s).v - q.v);
      if (d < bestDistance) bestDistance = d, best = s;
    }
    return best;
  };
  double lo = std::max(0.0, parameterOf(p) - 1.0 / 64), hi = std::min(1.0, parameterOf(p) + 1.0 / 64);
  auto spaceDistance = [&](double s) {
    const UV q = piece.at(s);
    return distance(f.surface->point(q.u, q.v), target);
  };
  for (int k = 0; k < 100 && hi - lo > 1e-15; ++k) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (spaceDistance(a) < spaceDistance(b))
      hi = b;
    else
      lo = a;
  }
  return spaceDistance(0.5 * (lo + hi));
}

bool onBoundary(const FaceBoundary& f, const LoopBoundary& l, const UV& p) {
  const Vec3 target = f.surface->point(p.u, p.v);
  if (l.isolated) {
    return !l.polygon.empty() && distance(f.surface->point(l.polygon[0].u, l.polygon[0].v), target) <= f.tolerance;
  }
  // Only chords of the polygon near the point in space are worth a search on their piece; near
  // allows for the tolerance twice over and for the polygon's deviation from its pieces.
  // Stretches of the polygon whose boxes lie further in (u, v) than such a chord could are passed by.
  const LocalMetric metric(*f.surface, p);
  const double near = 2 * f.tolerance + 10 * metric.longest(kPolygonDeviation), reach = metric.widest(near);
  auto within = [&](const UV& q, const Span& box) {
    return q.u >= box.u.low - reach && q.u <= box.u.high + reach && q.v >= box.v.low - reach &&
           q.v <= box.v.high + reach;
  };
  for (const UV& q : copiesNear(f, p, l.box)) {
    if (!within(q, l.box)) continue;
    bool found = false;
    forEdgesNear(
        l, [&](const Span& box) { return !found && within(q, box); },
        [&](std::size_t i) {
          double fraction = 0;
          if (found || metric.toSegment(q, l.polygon[i], l.polygon[i + 1], fraction) > near) return;
          const BoundaryPiece& piece = l.pieces[l.polygonPiece[i]];
          if (piece.kind != BoundaryPiece::Kind::Coedge) return;
          const UV a = l.polygon[i], b = l.polygon[i + 1];
          const UV on{a.u + fraction * (b.u - a.u), a.v + fraction * (b.v - a.v)};
          if (!piece.curve)
            found = distance(f.surface->point(on.u, on.v), target) <= f.tolerance;
          else
            found = spaceDistanceNear(f, l, i, q) <= f.tolerance;
        });
    if (found) return true;
  }
  return false;
}

// A loop winding round a surface that also closes across it (a torus) is closed far away across
// that period, so only the copy of a point within the face's one period across may be counted.
bool inBandAcross(const FaceBoundary& f, const LoopBoundary& l, const UV& q) {
  const int e = l.turns[0] != 0 ? 1 : 0;
  const ParamRange& across = along(f.range, e);
  if (!across.periodic) return true;
  const double low = along(f.span, e).low, t = along(q, e);
  return t >= low - kLinearPrecision && t < low + across.period() - kLinearPrecision;
}

bool withinRange(const FaceBoundary& f, const UV& p) {
  auto inside = [](const ParamRange& r, double t) { return r.periodic || r.interval.contains(t, kLinearPrecision); };
  return inside(f.range.u, p.u) && inside(f.range.v, p.v);
}

}  // namespace

const LoopBoundary* findLoop(const FaceBoundary& face, int loop) {
  for (const LoopBoundary& l : face.loops)
    if (l.loop == loop) return &l;
  return nullptr;
}

ZORQMILLoopTypeEnm loopType(const FaceBoundary& face, const LoopBoundary& l) {
  if (l.isolated) return ZORQMIL_LOOP_VERTEX;
  if (l.broken) return ZORQMIL_LOOP_INVALID;
  if (l.turns[0] != 0 && l.turns[1] != 0) return ZORQMIL_LOOP_OTHER_PERIODIC;
  if (l.closedAtPole) return ZORQMIL_LOOP_OUTER_SINGULAR;
  if (winds(l)) return ZORQMIL_LOOP_WINDING;
  if (enclosesNothing(l)) return ZORQMIL_LOOP_UNDECIDED;
  return l.area * face.orientation() > 0 ? ZORQMIL_LOOP_OUTER : ZORQMIL_LOOP_HOLE;
}

namespace {

// A point off the boundary on the line where the span starts across a period (a cap's closing
// run up the seam) lies on the polygons' edges; moved just inside, it is counted like its
// neighbours.
UV offSeamLine(const FaceBoundary& f, UV p) {
  for (int d = 0; d < 2; ++d) {
    const ParamRange& r = along(f.range, d);
    if (!r.periodic || !(r.period() > 0)) continue;
    const double P = r.period(), low = along(f.span, d).low, t = along(p, d);
    const double offset = t - low - std::round((t - low) / P) * P;
    if (std::abs(offset) < 1e-12 * P) along(p, d) = t - offset + 1e-9 * P;
  }
  return p;
}

}  // namespace

Containment contains(const FaceBoundary& f, const UV& given) {
  if (!withinRange(f, given)) return Containment::Outside;
  for (const LoopBoundary& l : f.loops)
    if (onBoundary(f, l, given)) return Containment::Boundary;
  const UV p = offSeamLine(f, given);
  int count = f.coversSurface || f.loopless() ? 1 : 0;
  int winding = 0;
  for (const LoopBoundary& l : f.loops) {
    if (l.isolated || l.polygon.size() < 2) continue;
    for (const UV& q : copiesNear(f, p, l.box))
      if (!winds(l) || inBandAcross(f, l, q)) winding += windingNumber(l, q);
  }
  count += int(f.orientation()) * winding;
  return count > 0 ? Containment::Inside : Containment::Outside;
}

}  // namespace kernel
