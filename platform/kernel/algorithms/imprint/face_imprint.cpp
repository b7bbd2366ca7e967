#include "algorithms/imprint/face_imprint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "algorithms/face_queries.h"
#include "algorithms/imprint/curve_on_face.h"
#include "algorithms/imprint/etch.h"
#include "algorithms/imprint/loop_surgery.h"
#include "store/geometry.h"

namespace kernel {

namespace {

// A point of the curve this close to a vertex is at the vertex; this close to an edge, on it.
constexpr double kAtVertex = 1e-7;
constexpr double kOnEdge = 1e-6;

struct Failure {
  Error error;
};
[[noreturn]] void fail(Error error) { throw Failure{error}; }

template <class T>
T need(Result<T> r) {
  if (!r) fail(r.error);
  return std::move(r.value);
}
void need(Error e) {
  if (e != Error::None) fail(e);
}

Vec3 positionOf(const Store& store, int point) {
  const PointData* p = store.get<PointData>(point);
  if (!p) fail(Error::BadValue);
  return {p->position[0], p->position[1], p->position[2]};
}

int makePoint(Store& store, const Vec3& p) { return createPoint(store, {p.x, p.y, p.z}); }

double reachOf(const Store& store, const std::optional<double>& tolerance, double least) {
  return std::max({tolerance.value_or(0), store.settings.precision, least});
}

// How far along a curve its heading from a vertex is taken: far enough that a curve tangent to
// another there still parts from it by their curvatures, near enough to be the start of either.
constexpr double kHeadingReach = 1e-4;

// The direction from the curve's point at t to its point a short way on (or back), in space.
Vec3 heading(const Curve& c, const Interval& over, double t, bool forward) {
  const Vec3 tangent = c.derivatives(t, 1)[1] * (forward ? 1.0 : -1.0);
  const double speed = norm(tangent);
  const double step = std::min(speed > 0 ? kHeadingReach / speed : 0.0, 0.1 * over.length());
  const Vec3 chord = c.point(forward ? std::min(over.high, t + step) : std::max(over.low, t - step)) - c.point(t);
  return norm(chord) > 0 ? chord / norm(chord) : tangent;
}

// The direction in which the coedge leaves its start or, fromEnd, its end going back along it.
Vec3 awayFrom(const Store& store, const Coedge& c, bool fromEnd) {
  const std::optional<EdgeCurve> on = placingCurve(store, c.edge());
  if (!on) return {};
  // The coedge starts where its curve's interval starts when it runs the curve's way.
  const bool atLow = (on->along == c.sense()) != fromEnd;
  return heading(*on->curve, on->interval, atLow ? on->interval.low : on->interval.high, atLow);
}

// The angle from r to x about n, in (0, 2π], both taken into the plane normal to n.
double turn(const Vec3& n, Vec3 r, Vec3 x) {
  r = r - n * dot(n, r);
  x = x - n * dot(n, x);
  double a = std::atan2(dot(n, cross(r, x)), dot(r, x));
  if (a <= 0) a += 2 * std::numbers::pi;
  return a;
}

// A place on a loop in the surface's parameters, to tell on which side of a cut it lies.
std::optional<UV> placeOf(const LoopBoundary& loop) {
  if (loop.polygon.empty()) return std::nullopt;
  return loop.polygon[loop.polygon.size() / 2];
}

class Imprinter {
 public:
  Imprinter(Store& store, Face face, int curve)
      : store_(store), cut_(store), face_(face), curveTag_(curve), curve_(curveOf(store, curve)) {}

  Imprinted run(const Interval& interval) {
    if (!curve_) fail(Error::NotSupported);
    given_ = interval;
    FaceBoundaryRef boundary = need(traceFaceBoundary(store_, face_));
    const CurveOnFace clip =
        clipCurveToFace(*boundary, *curve_, interval, edgeContacts(store_, face_, *curve_, interval));
    faces_.push_back(face_.tag());
    // Parts off the surface (beyond a bounded one) are outside; nothing inside is nothing to do,
    // unless the curve passes where the face's boundary touches itself.
    if (clip.inside.empty()) {
      if (!pinchApart(interval)) fail(Error::BadValue);
      return out_;
    }
    const bool closed = distance(curve_->point(interval.low), curve_->point(interval.high)) <= kAtVertex;
    const bool whole = clip.inside.size() == 1 && clip.inside[0].interval.low <= interval.low &&
                       clip.inside[0].interval.high >= interval.high && closed;
    std::vector<InsideStretch> stretches = clip.inside;
    if (closed) joinAcrossTheStart(stretches, interval);
    for (const InsideStretch& stretch : stretches) {
      Face f = faceHolding(stretch);
      if (whole && !stretch.startsOnBoundary && !stretch.endsOnBoundary) {
        ring(f, stretch.interval, clip.samples);
      } else {
        cut(f, stretch);
      }
    }
    return out_;
  }

 private:
  // A closed periodic curve whose start lies inside the face, and that meets the boundary
  // elsewhere, runs inside across its start: its last stretch and its first are one edge, with
  // no vertex where the curve happens to start.
  void joinAcrossTheStart(std::vector<InsideStretch>& stretches, const Interval& interval) {
    const ParamRange r = curve_->range();
    if (stretches.size() < 2 || !r.periodic || std::abs(interval.length() - r.period()) > 1e-12 * r.period()) return;
    const InsideStretch first = stretches.front(), last = stretches.back();
    if (first.startsOnBoundary || last.endsOnBoundary || first.interval.low > interval.low ||
        last.interval.high < interval.high)
      return;
    InsideStretch across;
    across.interval = {last.interval.low, first.interval.high + r.period()};
    across.startsOnBoundary = last.startsOnBoundary;
    across.endsOnBoundary = first.endsOnBoundary;
    stretches.pop_back();
    stretches.front() = across;
    given_.high = interval.high + first.interval.length();
  }

  // The piece made so far that holds the stretch's middle, or, where that is no place in (u, v)
  // (a pole), a point of it beside the middle.
  Face faceHolding(const InsideStretch& stretch) {
    const SurfaceRef surface = surfaceOf(store_, face_.surface());
    for (double f : {0.5, 0.25, 0.75, 0.125, 0.875}) {
      const SurfacePoint at = surface->nearest(curve_->point(stretch.interval.at(f)));
      for (int tag : faces_) {
        FaceBoundaryRef b = need(traceFaceBoundary(store_, Face(store_, tag)));
        if (contains(*b, placeInSpan(*b, at.uv)) == Containment::Inside) return Face(store_, tag);
      }
    }
    fail(Error::NotSupported);
  }

  std::vector<Coedge> coedgesOf(const Face& f) const {
    std::vector<Coedge> out;
    for (Loop l : f.loops())
      for (Coedge c : l.coedges()) out.push_back(c);
    return out;
  }

  // The vertex of the face's boundary at the curve's point t, made by splitting an edge when
  // it falls inside one; t is moved onto the edge. Null where no edge is near.
  Vertex onBoundary(const Face& f, double& t, const Interval& window) {
    const Vec3 p = curve_->point(t);
    if (Vertex v = vertexAt(f, p)) return v;
    Edge best;
    std::optional<EdgeCurve> ec;
    // Containment tells a tolerant boundary within its tolerance, so the clip's end may lie that
    // much further off the edge's curve.
    double nearest = kOnEdge;
    for (Coedge c : coedgesOf(f)) nearest = std::max(nearest, kOnEdge + c.edge().tolerance().value_or(0));
    for (Coedge c : coedgesOf(f)) {
      std::optional<EdgeCurve> on = placingCurve(store_, c.edge());
      if (!on) fail(Error::NotSupported);
      const double d = on->curve->nearestWithin(p, on->interval).distance;
      if (d <= nearest) nearest = d, best = c.edge(), ec = std::move(on);
    }
    if (!best) return Vertex();
    // Alternate between the two curves to their crossing, which may lie that reach beyond the
    // stretch's end.
    const Interval around = widened(window, nearest);
    CurvePoint onEdge = ec->curve->nearestWithin(p, ec->interval);
    for (int k = 0; k < 12; ++k) {
      const CurvePoint onCurve = curve_->nearestWithin(onEdge.point, around);
      t = onCurve.t;
      onEdge = ec->curve->nearestWithin(onCurve.point, ec->interval);
      if (onEdge.distance <= 1e-2 * store_.settings.precision) break;
    }
    for (Vertex v : {best.start(), best.end()})
      if (v && distance(positionOf(store_, v.point()), onEdge.point) <= kAtVertex) return v;
    const double at = need(etchParameter(store_, best, onEdge.point));
    return need(etchEdge(store_, best, makePoint(store_, onEdge.point), at)).vertex;
  }

  // The window wider at each end by the parameter step that covers the reach, within the
  // curve's interval given.
  Interval widened(const Interval& window, double reach) const {
    const auto step = [&](double t) {
      const double speed = norm(curve_->derivatives(t, 1)[1]);
      return speed > 0 ? 2 * reach / speed : 0.0;
    };
    return {std::max(given_.low, window.low - step(window.low)),
            std::min(given_.high, window.high + step(window.high))};
  }

  // A vertex of the face's loops at p: a free end of the curve may still meet one at a pole.
  Vertex vertexAt(const Face& f, const Vec3& p) const {
    for (Loop l : f.loops()) {
      if (Vertex v = l.isolatedVertex(); v && distance(positionOf(store_, v.point()), p) <= kAtVertex) return v;
      for (Coedge c : l.coedges())
        for (Vertex v : {c.start(), c.end()})
          if (v && distance(positionOf(store_, v.point()), p) <= reachOf(store_, v.tolerance(), kAtVertex)) return v;
    }
    return Vertex();
  }

  // The coedge of the face arriving at the vertex after which a new edge leaving in direction d
  // enters the face; 0 when the vertex is on none of the face's loops.
  int arrivingAt(const Face& f, const Vertex& v, const Vec3& d) {
    std::vector<Coedge> at;
    for (Coedge c : coedgesOf(f))
      if (c.end() == v) at.push_back(c);
    if (at.size() <= 1) return at.empty() ? 0 : at[0].tag();
    SurfaceRef surface = surfaceOf(store_, f.surface());
    const SurfacePoint sp = surface->nearest(positionOf(store_, v.point()));
    const Vec3 n = surface->normal(sp.uv.u, sp.uv.v) * (f.sense() ? 1.0 : -1.0);
    for (const Coedge& c : at) {
      const Vec3 out = awayFrom(store_, c.next(), false), back = awayFrom(store_, c, true);
      if (turn(n, out, d) < turn(n, out, back)) return c.tag();
    }
    return at[0].tag();
  }

  Vertex freeVertex(const Face& f, const Vertex& found, double t) {
    if (found) {
      // An isolated vertex that the edge now reaches stops being a loop of its own.
      for (Loop l : found.isolatedLoops().toVector())
        if (l.face() == f) {
          store_.modifyData<VertexData>(found.tag(), [&](VertexData& d) { std::erase(d.isolatedLoops, l.tag()); });
          cut_.dropLoop(l.tag());
        }
      return found;
    }
    Vertex v = cut_.editor().addVertex(f.body());
    need(cut_.editor().attachPoint(v, makePoint(store_, curve_->point(t))));
    return v;
  }

  void cut(Face f, const InsideStretch& stretch) {
    double ta = stretch.interval.low, tb = stretch.interval.high;
    const Interval window = stretch.interval;
    Vertex va = stretch.startsOnBoundary ? onBoundary(f, ta, window) : vertexAt(f, curve_->point(ta));
    Vertex vb = stretch.endsOnBoundary ? onBoundary(f, tb, window) : vertexAt(f, curve_->point(tb));
    // An end on the boundary with no edge or vertex near lies where a loop closes across a pole:
    // it is a free end there.
    if (!(ta < tb)) fail(Error::BadValue);
    const Interval over{ta, tb};
    const int ca = va ? arrivingAt(f, va, heading(*curve_, over, ta, true)) : 0;
    const int cb = vb ? arrivingAt(f, vb, heading(*curve_, over, tb, false)) : 0;
    va = ca ? va : freeVertex(f, va, ta);
    vb = cb ? vb : freeVertex(f, vb, tb);
    Edge e = need(cut_.editor().addEdge(f.body(), va, vb));
    need(cut_.editor().attachCurve(e, curveTag_, ta, tb, true));
    out_.edges.push_back(e.tag());
    const int plus = cut_.addCoedge(e.tag(), true), minus = cut_.addCoedge(e.tag(), false);
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    if (!ca && !cb) {  // a slit
      cut_.setCycle(cut_.addLoop(f.tag()), {plus, minus});
      return;
    }
    if (!cb) {  // a spur from the boundary
      cut_.setCycle(Coedge(store_, ca).loop().tag(),
                    join(cut_.walk(Coedge(store_, ca).next().tag(), ca), {plus, minus}));
      return;
    }
    if (!ca) {
      cut_.setCycle(Coedge(store_, cb).loop().tag(),
                    join(cut_.walk(Coedge(store_, cb).next().tag(), cb), {minus, plus}));
      return;
    }
    const int la = Coedge(store_, ca).loop().tag(), lb = Coedge(store_, cb).loop().tag();
    const int afterA = Coedge(store_, ca).next().tag(), afterB = Coedge(store_, cb).next().tag();
    if (la != lb) {  // two loops become one; the face stays whole
      cut_.setCycle(la, join(join({plus}, cut_.walk(afterB, cb)), join({minus}, cut_.walk(afterA, ca))));
      cut_.dropLoop(lb);
      return;
    }
    if (ca == cb) {
      // A closed stretch that touches the loop at one vertex: the disc it bounds is the loop of
      // the coedge that runs round it with the face's material on its left, alone; the other
      // goes into the loop.
      const bool plusRoundDisc = anticlockwise(f, over);
      cut_.setCycle(la, join({plusRoundDisc ? minus : plus}, cut_.walk(afterB, ca)));
      const int split = cut_.addLoop(f.tag());
      cut_.setCycle(split, {plusRoundDisc ? plus : minus});
      separate(f, {leaving(f, la, split)});
      return;
    }
    const std::vector<int> one = join({plus}, cut_.walk(afterB, ca));
    const std::vector<int> two = join({minus}, cut_.walk(afterA, cb));
    cut_.setCycle(la, one);
    const int split = cut_.addLoop(f.tag());
    cut_.setCycle(split, two);
    separate(f, {leaving(f, la, split)});
  }

  // Of the two loops a cut made of one, the one that bounds the new face: the second, unless only
  // the first is an outer loop (a hole cut by a curve that leaves it and comes back to it bounds
  // the patch between them from outside, and stays a hole on the other side).
  int leaving(const Face& f, int first, int second) {
    const FaceBoundaryRef b = need(traceFaceBoundary(store_, f));
    const auto outer = [&](int loop) {
      const LoopBoundary* l = findLoop(*b, loop);
      if (!l) return false;
      const ZORQMILLoopTypeEnm t = loopType(*b, *l);
      return t == ZORQMIL_LOOP_OUTER || t == ZORQMIL_LOOP_WINDING || t == ZORQMIL_LOOP_LIKELY_OUTER ||
             t == ZORQMIL_LOOP_OUTER_SINGULAR;
    };
    return outer(first) && !outer(second) ? first : second;
  }

  // Whether the closed stretch of the curve runs round the disc it bounds with the face's
  // material on its left, by its signed area in the surface's parameters.
  bool anticlockwise(const Face& f, const Interval& over) const {
    constexpr int kSteps = 64;
    const FaceBoundaryRef b = need(traceFaceBoundary(store_, f));
    std::vector<UV> uv;
    for (int k = 0; k <= kSteps; ++k) {
      const Vec3 p = curve_->point(over.at(double(k) / kSteps));
      const SurfacePoint on = uv.empty() ? b->surface->nearest(p) : b->surface->polish(p, uv.back(), b->range.span());
      uv.push_back(
          uv.empty() ? on.uv
                     : UV{b->range.u.nearestCopy(on.uv.u, uv.back().u), b->range.v.nearestCopy(on.uv.v, uv.back().v)});
    }
    double twice = 0;
    for (int k = 0; k < kSteps; ++k) twice += uv[k].u * uv[k + 1].v - uv[k + 1].u * uv[k].v;
    return twice * b->orientation() > 0;
  }

  // Where the curve passes a point at which one loop of the face touches itself (the waist of
  // an omega), the loop is parted there: the two ends of coedges that meet at the point become
  // one vertex, and the loop falls into two, the second a new face. A vertex lying inside an
  // edge of its loop is first given that edge's vertex there.
  bool pinchApart(const Interval& interval) {
    const auto onCurve = [&](Vertex v) {
      return curve_->nearestWithin(positionOf(store_, v.point()), interval).distance <= kOnEdge;
    };
    for (Loop l : face_.loops()) {
      etchWhereTouched(l, onCurve);
      const std::vector<int> cycle = cut_.cycle(l.tag());
      const std::size_t n = cycle.size();
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
          if (i == 0 && j + 1 == n) continue;  // one coedge apart round the loop's start
          const Coedge ci(store_, cycle[i]), cj(store_, cycle[j]);
          const Vertex a = ci.end(), b = cj.end();
          if (!a || !b || !onCurve(a)) continue;
          const double reach = reachOf(store_, a.tolerance(), kAtVertex) + reachOf(store_, b.tolerance(), kAtVertex);
          if (distance(positionOf(store_, a.point()), positionOf(store_, b.point())) > reach) continue;
          need(cut_.editor().mergeVertices(a, b));
          const std::vector<int> one = cut_.walk(ci.next().tag(), cj.tag());
          const std::vector<int> two = cut_.walk(cj.next().tag(), ci.tag());
          cut_.setCycle(l.tag(), one);
          const int split = cut_.addLoop(face_.tag());
          cut_.setCycle(split, two);
          separate(face_, {split});
          shellApart(Face(store_, out_.faces.back()));
          return true;
        }
    }
    return false;
  }

  // Gives a vertex of the loop on the curve a vertex of the loop's edge that passes through it.
  template <class OnCurve>
  void etchWhereTouched(Loop l, const OnCurve& onCurve) {
    for (int c : cut_.cycle(l.tag())) {
      const Vertex v = Coedge(store_, c).end();
      if (!v || !onCurve(v)) continue;
      const Vec3 p = positionOf(store_, v.point());
      for (int other : cut_.cycle(l.tag())) {
        const Edge e = Coedge(store_, other).edge();
        if (e.start() == v || e.end() == v) continue;
        const std::optional<EdgeCurve> ec = placingCurve(store_, e);
        if (!ec || ec->curve->nearestWithin(p, ec->interval).distance > reachOf(store_, v.tolerance(), kAtVertex))
          continue;
        const Result<double> at = etchParameter(store_, e, p);
        if (!at) continue;
        need(etchEdge(store_, e, makePoint(store_, p), at.value));
        return;
      }
    }
  }

  // A face that no edge joins to the rest of its shells any more goes, with the faces joined to
  // it, into a shell of its own in the same region.
  void shellApart(const Face& piece) {
    for (int s = 0; s < 2; ++s) {
      const Shell shell = Shell::of(store_, piece.data().shells[s]);
      if (!shell) continue;
      std::set<int> members;
      for (const FaceUse& u : shell.faceUses()) members.insert(u.face);
      std::vector<Face> joined{piece};
      std::set<int> seen{piece.tag()};
      for (std::size_t k = 0; k < joined.size(); ++k)
        for (Loop l : joined[k].loops())
          for (Coedge c : l.coedges())
            for (Coedge round : c.edge().coedges()) {
              const int g = round.face().tag();
              if (members.count(g) && seen.insert(g).second) joined.push_back(Face(store_, g));
            }
      if (seen.size() == members.size()) continue;
      need(cut_.editor().moveFaces(joined, cut_.editor().addShell(shell.region())));
    }
  }

  // Moves the given loops of f to a new face, with every other loop that lies in that piece.
  void separate(const Face& f, const std::vector<int>& loops) {
    const FaceBoundaryRef before = need(traceFaceBoundary(store_, f));
    Face piece = cut_.faceLike(f);
    for (int l : loops) cut_.moveLoop(l, piece.tag());
    const FaceBoundaryRef side = need(traceFaceBoundary(store_, piece));
    for (const LoopBoundary& l : before->loops) {
      if (std::find(loops.begin(), loops.end(), l.loop) != loops.end()) continue;
      const std::optional<UV> at = placeOf(l);
      if (at && contains(*side, placeInSpan(*side, *at)) == Containment::Inside) cut_.moveLoop(l.loop, piece.tag());
    }
    faces_.push_back(piece.tag());
    out_.faces.push_back(piece.tag());
  }

  // A closed curve inside the face, touching nothing: a ring edge.
  void ring(Face f, const Interval& interval, const std::vector<UV>& samples) {
    const FaceBoundaryRef before = need(traceFaceBoundary(store_, f));
    Edge e = need(cut_.editor().addEdge(f.body(), Vertex(), Vertex()));
    need(cut_.editor().attachCurve(e, curveTag_, interval.low, interval.high, true));
    out_.edges.push_back(e.tag());
    const int plus = cut_.addLoop(f.tag()), minus = cut_.addLoop(f.tag());
    cut_.setCycle(plus, {cut_.addCoedge(e.tag(), true)});
    cut_.setCycle(minus, {cut_.addCoedge(e.tag(), false)});

    const UV advance{samples.back().u - samples.front().u, samples.back().v - samples.front().v};
    int turns[2] = {0, 0};
    for (int d = 0; d < 2; ++d) {
      const ParamRange& r = along(before->range, d);
      if (r.periodic && r.period() > 0) turns[d] = int(std::lround(along(advance, d) / r.period()));
    }
    if (turns[0] != 0 && turns[1] != 0) fail(Error::NotSupported);
    if (turns[0] == 0 && turns[1] == 0) {
      // The disc lies on the left of the loop that runs round it anticlockwise.
      double area = 0;
      for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        area += samples[i].u * samples[i + 1].v - samples[i + 1].u * samples[i].v;
      separate(f, {area * before->orientation() > 0 ? plus : minus});
      return;
    }
    const int d = turns[0] != 0 ? 0 : 1, across = 1 - d;
    // The face on the left of the ring's forward loop lies towards greater `across` values.
    const bool plusAbove = turns[d] * before->orientation() * (d == 0 ? 1.0 : -1.0) > 0;
    double level = 0;
    for (const UV& s : samples) level += along(s, across);
    level /= double(samples.size());
    level = along(before->range, across).nearestCopy(level, along(before->span, across).mid());
    const bool windingLoops = std::any_of(before->loops.begin(), before->loops.end(),
                                          [&](const LoopBoundary& l) { return l.turns[d] != 0 && !l.closedAtPole; });
    if (along(before->range, across).periodic && !windingLoops) return;  // a seam round a closed surface
    Face piece = cut_.faceLike(f);
    cut_.moveLoop(plusAbove ? plus : minus, piece.tag());
    for (const LoopBoundary& l : before->loops)
      if (along(l.box, across).mid() > level) cut_.moveLoop(l.loop, piece.tag());
    faces_.push_back(piece.tag());
    out_.faces.push_back(piece.tag());
  }

  Store& store_;
  LoopSurgery cut_;
  Face face_;
  int curveTag_;
  CurveRef curve_;
  Interval given_;
  std::vector<int> faces_;
  Imprinted out_;
};

}  // namespace

Result<Imprinted> imprintCurve(Store& store, Face face, int curve, const Interval& interval) {
  try {
    return Imprinter(store, face, curve).run(interval);
  } catch (const Failure& f) {
    return f.error;
  }
}

Result<Vertex> imprintPoint(Store& store, Face face, int point) {
  try {
    const Vec3 p = positionOf(store, point);
    for (Loop l : face.loops()) {
      if (Vertex v = l.isolatedVertex(); v && distance(positionOf(store, v.point()), p) <= kAtVertex) return v;
      for (Coedge c : l.coedges())
        for (Vertex v : {c.start(), c.end()})
          if (v && distance(positionOf(store, v.point()), p) <= reachOf(store, v.tolerance(), kAtVertex)) return v;
    }
    for (Loop l : face.loops())
      for (Coedge c : l.coedges())
        if (Result<double> t = etchParameter(store, c.edge(), p))
          return need(etchEdge(store, c.edge(), point, t.value)).vertex;
    FaceBoundaryRef boundary = need(traceFaceBoundary(store, face));
    const SurfacePoint on = boundary->surface->nearest(p);
    if (on.distance > std::max(boundary->tolerance, store.settings.precision)) return Error::BadValue;
    if (contains(*boundary, placeInSpan(*boundary, on.uv)) != Containment::Inside) return Error::BadValue;
    TopologyEditor edit(store);
    Vertex v = edit.addVertex(face.body());
    need(edit.attachPoint(v, point));
    need(edit.addIsolatedLoop(face, v));
    return v;
  } catch (const Failure& f) {
    return f.error;
  }
}

}  // namespace kernel
