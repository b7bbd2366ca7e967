#include "algorithms/imprint/curve_on_face.h"

#include "algorithms/imprint/etch.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "algorithms/face_queries.h"
#include "geometry/intersection.h"
#include "store/geometry.h"

namespace kernel {

namespace {

// Enough samples to see a face's loops from a curve crossing it; more for a curve winding often.
constexpr int kSamples = 256;
// How far a curve may lie from the surface and still be on it.
constexpr double kOnSurface = 1e-7;
// How far beside a crossing of an edge the curve is sampled, in space: well clear of the
// boundary's tolerance, well inside any feature worth a cut.
constexpr double kBeside = 1e-6;
// A run of samples on the boundary no longer than this in space, and along no edge, is one
// point of contact: a tangency, or a pass through a vertex, seen from both sides.
constexpr double kTouch = 10 * kBeside;
// Parameters of a curve closer than this (relative) are one.
constexpr double kSameParameter = 1e-12;

enum class State { Outside, Inside, Boundary };

struct Sample {
  double t;
  State state;
  UV uv;
  Vec3 point;
};

// A side of the surface's range along which it collapses to a point (a sphere's pole).
struct Pole {
  Vec3 point;
  int direction;  // 0 for a u side (v undefined there), 1 for a v side
  double at;      // the side's parameter
  double inward;  // +1 at a low side, -1 at a high one
};

std::vector<Pole> polesOf(const FaceBoundary& face) {
  const SurfaceRange& r = face.range;
  const Surface& s = *face.surface;
  std::vector<Pole> poles;
  if (r.u.lowKind == ZORQMIL_LIMIT_POLE)
    poles.push_back({s.point(r.u.interval.low, r.v.interval.mid()), 0, r.u.interval.low, 1});
  if (r.u.highKind == ZORQMIL_LIMIT_POLE)
    poles.push_back({s.point(r.u.interval.high, r.v.interval.mid()), 0, r.u.interval.high, -1});
  if (r.v.lowKind == ZORQMIL_LIMIT_POLE)
    poles.push_back({s.point(r.u.interval.mid(), r.v.interval.low), 1, r.v.interval.low, 1});
  if (r.v.highKind == ZORQMIL_LIMIT_POLE)
    poles.push_back({s.point(r.u.interval.mid(), r.v.interval.high), 1, r.v.interval.high, -1});
  return poles;
}

class Clipper {
 public:
  Clipper(const FaceBoundary& face, const Curve& curve, const EdgeContacts& contacts)
      : face_(face), curve_(curve), poles_(polesOf(face)) {
    for (double t : contacts.points) contactPoints_.push_back(curve.point(t));
  }

  Sample at(double t, const UV* near) {
    Sample s{t, State::Outside, {}, curve_.point(t)};
    const SurfacePoint on =
        near ? face_.surface->polish(s.point, *near, face_.range.span()) : face_.surface->nearest(s.point);
    SurfacePoint best = on;
    if (near && on.distance > kOnSurface) best = face_.surface->nearest(s.point);
    s.uv = placeInSpan(face_, best.uv);
    if (best.distance > std::max(kOnSurface, face_.tolerance)) {
      offSurface_ = true;
      return s;
    }
    const Pole* pole = freePoleAt(s.point);
    switch (contains(face_, pole ? besidePole(*pole, s.uv) : s.uv)) {
      case Containment::Inside: s.state = State::Inside; break;
      case Containment::Boundary: s.state = State::Boundary; break;
      case Containment::Outside: break;
    }
    return s;
  }

  // The boundary between a and b, whose states are inside and outside in either order.
  Sample narrow(Sample a, Sample b) {
    for (int k = 0; k < 80 && std::abs(b.t - a.t) > 1e-14 * (1 + std::abs(a.t)); ++k) {
      Sample m = at(0.5 * (a.t + b.t), &a.uv);
      if (m.state == State::Boundary) return m;
      (m.state == a.state ? a : b) = m;
    }
    Sample m = at(0.5 * (a.t + b.t), &a.uv);
    m.state = State::Boundary;
    return m;
  }

  bool offSurface() const { return offSurface_; }

 private:
  // A pole that no edge or vertex of the face met by the curve reaches lies in (u, v) on the line
  // along which loops close across it, where containment cannot tell: in space the face lies all
  // round it, or nowhere near it.
  const Pole* freePoleAt(const Vec3& p) const {
    const auto near = [&](const Vec3& q, double reach) { return distance(p, q) <= reach; };
    if (std::any_of(contactPoints_.begin(), contactPoints_.end(), [&](const Vec3& c) { return near(c, kTouch); }))
      return nullptr;
    for (const Pole& pole : poles_)
      if (near(pole.point, kBeside)) return &pole;
    return nullptr;
  }

  // The point of the surface a little off the pole, in the direction of uv's other parameter:
  // closer than any feature worth a cut, clear of the line along the pole.
  UV besidePole(const Pole& pole, UV uv) const {
    const ParamRange& r = along(face_.range, pole.direction);
    const double step = 1e-6 * r.interval.length();
    along(uv, pole.direction) = pole.at + pole.inward * step;
    const double chord = distance(face_.surface->point(uv.u, uv.v), pole.point);
    if (chord > 0) along(uv, pole.direction) = pole.at + pole.inward * step * kBeside / chord;
    return uv;
  }

  const FaceBoundary& face_;
  const Curve& curve_;
  std::vector<Pole> poles_;
  std::vector<Vec3> contactPoints_;
  bool offSurface_ = false;
};

// uv moved by whole periods to lie next to the previous sample.
UV continued(const FaceBoundary& face, const UV& uv, const UV& previous) {
  return {face.range.u.nearestCopy(uv.u, previous.u), face.range.v.nearestCopy(uv.v, previous.v)};
}

CurveHit hitAt(const Sample& s, ZORQMILFaceIntrsctTypeEnm kind) { return {s.t, s.point, s.uv, kind}; }

bool alongAnEdge(const EdgeContacts& contacts, const Interval& run) {
  return std::any_of(contacts.overlaps.begin(), contacts.overlaps.end(), [&](const Interval& o) {
    return std::min(o.high, run.high) - std::max(o.low, run.low) > kSameParameter * (1 + run.length());
  });
}

// The sample of the run [i, j] that stands for it: the curve's own end when the run reaches it (a
// tangent's parameter is known only to about the square root of the precision), else the contact
// nearest the run's middle, else the middle sample.
std::size_t touchIn(const std::vector<Sample>& events, std::size_t i, std::size_t j, const EdgeContacts& contacts) {
  if (i == 0) return i;
  if (j + 1 == events.size()) return j;
  const double middle = 0.5 * (events[i].t + events[j].t);
  std::size_t touch = (i + j) / 2;
  double bestGap = INFINITY;
  for (std::size_t k = i; k <= j; ++k) {
    const bool contact = std::binary_search(contacts.points.begin(), contacts.points.end(), events[k].t);
    if (contact && std::abs(events[k].t - middle) < bestGap) touch = k, bestGap = std::abs(events[k].t - middle);
  }
  return touch;
}

// Each short run of samples on the boundary that runs along no edge, as its one sample at the
// contact (or its middle one): a line tangent to a hole meets it at one point, not at two a
// step apart, and a stretch that ends by touching the boundary ends there.
std::vector<Sample> touchesAsPoints(const std::vector<Sample>& events, const EdgeContacts& contacts) {
  std::vector<Sample> out;
  for (std::size_t i = 0; i < events.size();) {
    std::size_t j = i;
    while (j + 1 < events.size() && events[i].state == State::Boundary && events[j + 1].state == State::Boundary) ++j;
    const Interval run{events[i].t, events[j].t};
    if (j == i || distance(events[i].point, events[j].point) > kTouch || alongAnEdge(contacts, run)) {
      out.insert(out.end(), events.begin() + i, events.begin() + j + 1);
      i = j + 1;
      continue;
    }
    out.push_back(events[touchIn(events, i, j, contacts)]);
    i = j + 1;
  }
  return out;
}

}  // namespace

UV placeInSpan(const FaceBoundary& face, UV uv) {
  for (int d = 0; d < 2; ++d) {
    const ParamRange& r = along(face.range, d);
    if (!r.periodic || !(r.period() > 0)) continue;
    const double low = along(face.span, d).low, P = r.period(), fuzz = 1e-12 * (1 + std::abs(low));
    double t = along(uv, d);
    t -= std::floor((t - low) / P) * P;
    if (t - low > P - fuzz) t -= P;
    if (std::abs(t - low) < fuzz) t = low;
    along(uv, d) = t;
  }
  return uv;
}

CurveOnFace clipCurveToFace(const FaceBoundary& face, const Curve& curve, const Interval& interval,
                            const EdgeContacts& contacts) {
  CurveOnFace out;
  Clipper clip(face, curve, contacts);
  // Even steps, and each contact with a step either side of it: a hole far smaller than a step
  // is seen, and so is a pass through a vertex.
  std::vector<double> at;
  for (int i = 0; i <= kSamples; ++i) at.push_back(interval.at(double(i) / kSamples));
  for (double t : contacts.points) {
    const double speed = norm(curve.derivatives(t, 1)[1]);
    const double step = speed > 0 ? kBeside / speed : 0;
    for (double side : {t - step, t, t + step})
      if (side > interval.low && side < interval.high) at.push_back(side);
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  std::vector<Sample> events;
  for (double t : at) {
    Sample s = clip.at(t, events.empty() ? nullptr : &events.back().uv);
    if (!events.empty()) {
      const Sample& last = events.back();
      const bool change = (last.state == State::Inside && s.state == State::Outside) ||
                          (last.state == State::Outside && s.state == State::Inside);
      if (change) events.push_back(clip.narrow(last, s));
    }
    events.push_back(s);
  }
  out.offSurface = clip.offSurface();
  events = touchesAsPoints(events, contacts);
  for (const Sample& s : events) {
    out.samples.push_back(out.samples.empty() ? s.uv : continued(face, s.uv, out.samples.back()));
  }

  // Runs of inside samples give stretches, bounded by the boundary events beside them; runs of
  // boundary events elsewhere are touches or stretches along the boundary.
  const std::size_t n = events.size();
  std::size_t i = 0;
  while (i < n) {
    if (events[i].state == State::Inside) {
      std::size_t j = i;
      while (j + 1 < n && events[j + 1].state == State::Inside) ++j;
      InsideStretch stretch;
      const Sample& first = i > 0 && events[i - 1].state == State::Boundary ? events[i - 1] : events[i];
      const Sample& last = j + 1 < n && events[j + 1].state == State::Boundary ? events[j + 1] : events[j];
      stretch.interval = {first.t, last.t};
      stretch.startsOnBoundary = first.state == State::Boundary;
      stretch.endsOnBoundary = last.state == State::Boundary;
      out.inside.push_back(stretch);
      out.hits.push_back(hitAt(first, ZORQMIL_FACEHIT_ENTER));
      out.hits.push_back(hitAt(last, ZORQMIL_FACEHIT_LEAVE));
      i = j + 1;
      continue;
    }
    if (events[i].state == State::Boundary) {
      std::size_t j = i;
      while (j + 1 < n && events[j + 1].state == State::Boundary) ++j;
      const bool besideInside =
          (i > 0 && events[i - 1].state == State::Inside) || (j + 1 < n && events[j + 1].state == State::Inside);
      // The ends of a run beside a stretch are that stretch's hits; inner ones are on the boundary.
      if (i == j && !besideInside) {
        out.hits.push_back(hitAt(events[i], ZORQMIL_FACEHIT_TOUCH));
      } else if (i != j) {
        const bool enters = j + 1 < n && events[j + 1].state == State::Inside;
        const bool left = i > 0 && events[i - 1].state == State::Inside;
        if (!left) out.hits.push_back(hitAt(events[i], ZORQMIL_FACEHIT_ON));
        if (!enters) out.hits.push_back(hitAt(events[j], ZORQMIL_FACEHIT_ON));
      }
      i = j + 1;
      continue;
    }
    ++i;
  }
  std::stable_sort(out.hits.begin(), out.hits.end(), [](const CurveHit& a, const CurveHit& b) { return a.t < b.t; });
  return out;
}

EdgeContacts edgeContacts(const Store& store, const Face& face, const Curve& curve, const Interval& interval) {
  EdgeContacts out;
  std::set<int> seen;
  for (Loop l : face.loops())
    for (Coedge c : l.coedges()) {
      const Edge e = c.edge();
      if (!seen.insert(e.tag()).second) continue;
      const std::optional<EdgeCurve> ec = placingCurve(store, e);
      if (!ec) continue;
      // An overlap's two ends come one after the other along the curve.
      std::vector<double> overlapEnds;
      for (const CurveIntersection& x : intersectCurves(curve, interval, *ec->curve, ec->interval, kOnSurface)) {
        out.points.push_back(x.first);
        if (x.kind == IntersectionKind::OverlapStart || x.kind == IntersectionKind::OverlapEnd)
          overlapEnds.push_back(x.first);
      }
      for (std::size_t k = 0; k + 1 < overlapEnds.size(); k += 2)
        out.overlaps.push_back(
            {std::min(overlapEnds[k], overlapEnds[k + 1]), std::max(overlapEnds[k], overlapEnds[k + 1])});
    }
  // A vertex on its own (a cone's apex) is met where the curve passes through it.
  for (Loop l : face.loops())
    if (Vertex v = l.isolatedVertex()) {
      const PointData* p = store.get<PointData>(v.point());
      if (!p) continue;
      const CurvePoint at = curve.nearestWithin({p->position[0], p->position[1], p->position[2]}, interval);
      if (at.distance <= std::max(kOnSurface, v.tolerance().value_or(0))) out.points.push_back(at.t);
    }
  std::sort(out.points.begin(), out.points.end());
  return out;
}

}  // namespace kernel
