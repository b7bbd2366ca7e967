#include "algorithms/face_boundary.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "algorithms/analytic_image.h"
#include "geometry/derived_curves.h"
#include "geometry/projection.h"
#include "store/geometry.h"

namespace kernel {

UV BoundaryPiece::at(double s) const {
  if (!curve) return {from.u + s * (to.u - from.u), from.v + s * (to.v - from.v)};
  const double t = forward ? interval.at(s) : interval.at(1 - s);
  const Vec3 p = curve->point(t);
  return {p.x + shift.u, p.y + shift.v};
}

UV BoundaryPiece::derivative(double s) const {
  if (!curve) return {to.u - from.u, to.v - from.v};
  const double t = forward ? interval.at(s) : interval.at(1 - s);
  const double rate = forward ? interval.length() : -interval.length();
  const std::vector<Vec3> d = curve->derivatives(t, 1);
  return {d[1].x * rate, d[1].y * rate};
}

namespace {

// Projection tolerances tried in turn for an edge without parameter curve: the tightest that
// the projection meets, so that areas keep the precision of the model.
constexpr double kProjectionLadder[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5};
// Sampling of pieces into polygons: chords within this of the curve in (u, v).
constexpr double kChordTolerance = 1e-7;
constexpr int kDeepestSampling = 12;

// Distinct parameter values closer than this are the same.
constexpr double kParameterFuzz = 1e-9;

UV plus(const UV& a, const UV& b) { return {a.u + b.u, a.v + b.v}; }
UV minus(const UV& a, const UV& b) { return {a.u - b.u, a.v - b.v}; }
double length(const UV& a) { return std::hypot(a.u, a.v); }

class Tracer {
 public:
  Tracer(const Store& store, Face face, FaceBoundary& out)
      : store_(store), face_(face), out_(out), surface_(*out.surface), range_(out.range) {}

  Result<bool> run() {
    gatherTolerance();
    for (Loop loop : face_.loops()) {
      std::optional<LoopBoundary> traced = traceLoop(loop);
      if (!traced) return Error::NotSupported;
      out_.loops.push_back(std::move(*traced));
    }
    closeUnevenWindings();
    for (LoopBoundary& loop : out_.loops) finishLoop(loop);
    placeLoopsTogether();
    out_.coversSurface = coversSurface();
    settleSpan();
    for (LoopBoundary& loop : out_.loops) indexPolygon(loop);
    return true;
  }

 private:
  void use(int tag) {
    if (tag) out_.inputs.push_back({tag, store_.shapeRevision(tag)});
  }

  void gatherTolerance() {
    double t = store_.settings.precision;
    for (Edge e : face_.edges()) {
      if (e.tolerance()) t = std::max(t, *e.tolerance());
      for (Vertex v : {e.start(), e.end()})
        if (v && v.tolerance()) t = std::max(t, *v.tolerance());
    }
    out_.tolerance = t;
  }

  // ---- Images of coedges

  std::optional<std::vector<BoundaryPiece>> imageOf(Coedge c) {
    use(c.tag());
    Edge e = c.edge();
    use(e.tag());
    use(e.curve());
    use(c.pcurve());
    for (Vertex v : {e.start(), e.end()})
      if (v) use(v.tag()), use(v.point());
    if (c.pcurve()) return pcurveImage(c);
    CurveRef curve = curveOf(store_, e.curve());
    if (!curve) return std::nullopt;
    const Interval interval{e.low(), e.high()};
    // A collapsed edge (at an apex) has no extent in space; the loop closes across its pole.
    if (collapsed(e, *curve, interval)) return std::vector<BoundaryPiece>{};
    // Never tighter than the edge's own tolerance, which may lie beyond the ladder's top.
    const double start = e.tolerance() ? *e.tolerance() : 0.0;
    const bool forward = e.sense() == c.sense();
    if (CurveRef exact = analyticImage(*curve, interval, surface_, std::max(kProjectionLadder[0], start)))
      return std::vector<BoundaryPiece>{pieceOf(exact, interval, c, forward)};
    double tried = 0.0;
    for (double rung : kProjectionLadder) {
      const double tolerance = std::max(rung, start);
      if (tolerance == tried) continue;
      tried = tolerance;
      if (auto pieces = projectCurve(*curve, interval, surface_, tolerance)) return piecesOf(*pieces, c, forward);
    }
    // A short edge that will not project (a sliver by a pole) but lies within the face's tolerance
    // is passed over: the gap join across it is no wider than the tolerances round it.
    if (std::abs(curve->length(interval)) <= out_.tolerance) return std::vector<BoundaryPiece>{};
    return std::nullopt;
  }

  // An edge is collapsed when it reaches no further than its own tolerance, or lies wholly inside
  // the ball of a vertex at its end, as at an apex. Another edge's tolerance says nothing about it:
  // a short exact edge on a face with one wide edge elsewhere is as much its boundary as any.
  bool collapsed(Edge e, const Curve& curve, const Interval& interval) const {
    const double length = std::abs(curve.length(interval));
    if (length <= std::max(store_.settings.precision, e.tolerance().value_or(0.0))) return true;
    const Vec3 ends[2] = {curve.point(interval.low), curve.point(interval.high)};
    for (Vertex v : {e.start(), e.end()}) {
      if (!v || !v.tolerance()) continue;
      const PointData* p = store_.get<PointData>(v.point());
      if (!p) continue;
      const Vec3 at{p->position[0], p->position[1], p->position[2]};
      // Every point of the curve lies within its length of either end.
      if (std::min(distance(at, ends[0]), distance(at, ends[1])) + length <= *v.tolerance()) return true;
    }
    return false;
  }

  std::optional<std::vector<BoundaryPiece>> pcurveImage(Coedge c) {
    auto sp = std::dynamic_pointer_cast<const SurfaceParameterCurve>(curveOf(store_, c.pcurve()));
    if (!sp) return std::nullopt;
    const CoedgeData& d = c.data();
    BoundaryPiece p;
    p.coedge = c.tag();
    p.curve = sp->curve2d();
    p.interval = {std::min(d.pcurveLow, d.pcurveHigh), std::max(d.pcurveLow, d.pcurveHigh)};
    p.forward = d.pcurveSense;
    setEnds(p);
    return std::vector<BoundaryPiece>{p};
  }

  static BoundaryPiece pieceOf(CurveRef curve2d, const Interval& interval, Coedge c, bool forward) {
    BoundaryPiece p;
    p.coedge = c.tag();
    p.curve = std::move(curve2d);
    p.interval = interval;
    p.forward = forward;
    setEnds(p);
    return p;
  }

  static std::vector<BoundaryPiece> piecesOf(const std::vector<ProjectedPiece>& projected, Coedge c, bool forward) {
    std::vector<BoundaryPiece> pieces;
    for (const ProjectedPiece& q : projected) pieces.push_back(pieceOf(q.curve2d, q.interval, c, forward));
    if (!forward) std::reverse(pieces.begin(), pieces.end());
    return pieces;
  }

  static void setEnds(BoundaryPiece& p) {
    p.from = p.at(0);
    p.to = p.at(1);
  }

  static void moveBy(BoundaryPiece& p, const UV& by) {
    p.shift = plus(p.shift, by);
    p.from = plus(p.from, by);
    p.to = plus(p.to, by);
  }

  // ---- Chaining

  std::optional<LoopBoundary> traceLoop(Loop loop) {
    use(loop.tag());
    LoopBoundary out;
    out.loop = loop.tag();
    if (Vertex v = loop.isolatedVertex()) {
      use(v.tag()), use(v.point());
      out.isolated = true;
      const PointData* p = store_.get<PointData>(v.point());
      if (p)
        out.polygon.push_back(surface_.nearest({p->position[0], p->position[1], p->position[2]}).uv);
      else
        out.broken = true;
      return out;
    }
    std::vector<BoundaryPiece> raw;
    for (Coedge c : loop.coedges()) {
      std::optional<std::vector<BoundaryPiece>> image = imageOf(c);
      if (!image) return std::nullopt;
      raw.insert(raw.end(), image->begin(), image->end());
    }
    if (raw.empty()) {
      out.broken = true;
      return out;
    }
    moveBy(raw.front(), wrapIntoRange(raw.front().from));
    out.pieces.push_back(raw.front());
    for (std::size_t i = 1; i < raw.size(); ++i) {
      BoundaryPiece next = raw[i];
      moveBy(next, nearestCopy(next.from, out.pieces.back().to));
      join(out, next.from, next);
      out.pieces.push_back(next);
    }
    // Back to the start, in whichever copy the loop reached.
    BoundaryPiece start = out.pieces.front();
    moveBy(start, nearestCopy(start.from, out.pieces.back().to));
    join(out, start.from, start);
    for (int d = 0; d < 2; ++d) {
      const ParamRange& r = along(range_, d);
      if (r.periodic)
        out.turns[d] = int(std::lround((along(start.from, d) - along(out.pieces.front().from, d)) / r.period()));
    }
    return out;
  }

  UV wrapIntoRange(const UV& p) const {
    return {range_.u.periodic ? range_.u.wrap(p.u) - p.u : 0.0, range_.v.periodic ? range_.v.wrap(p.v) - p.v : 0.0};
  }
  UV nearestCopy(const UV& p, const UV& reference) const {
    return {range_.u.nearestCopy(p.u, reference.u) - p.u, range_.v.nearestCopy(p.v, reference.v) - p.v};
  }

  // The pole at a surface side, when that side collapses: direction d at its low or high end.
  struct PoleSide {
    int d;  // the direction whose end collapses; the pole's parameter line runs along the other
    bool high;
  };

  std::optional<PoleSide> poleOf(const UV& a, const UV& b) const {
    for (int d = 0; d < 2; ++d) {
      const ParamRange& r = along(range_, d);
      for (bool high : {false, true}) {
        if ((high ? r.highKind : r.lowKind) != ZORQMIL_LIMIT_POLE) continue;
        const double end = high ? r.interval.high : r.interval.low;
        UV pa = a, pb = b;
        along(pa, d) = end, along(pb, d) = end;
        const Vec3 pole = surface_.point(pa.u, pa.v);
        if (distance(surface_.point(a.u, a.v), pole) <= out_.tolerance &&
            distance(surface_.point(b.u, b.v), pole) <= out_.tolerance)
          return PoleSide{d, high};
      }
    }
    return std::nullopt;
  }

  // The way a run along a pole's line keeps the face on its left: at the high end of v the face
  // lies below, so the run goes towards lower u (for a face with the surface).
  double poleRunSign(const PoleSide& pole) const {
    const double s = pole.d == 1 ? (pole.high ? -1.0 : 1.0) : (pole.high ? 1.0 : -1.0);
    return s * out_.orientation();
  }

  // Joins the loop's end to `next`, which starts at `target`; at a pole `next` may be moved by
  // whole periods along the pole's line so that the run there goes the face's way.
  //
  // A seam edge met twice that comes back from a pole along itself (a ball cut along one meridian) meets the
  // pole where it left it, yet the face lies between the two uses: the run along the pole is a whole period.
  void join(LoopBoundary& loop, UV target, BoundaryPiece& next) {
    const UV end = loop.pieces.back().to;
    // A loop that reaches a pole and turns straight back (a seam edge met twice on a sphere)
    // goes once round the pole in between, or it would enclose nothing.
    const bool meets = length(minus(target, end)) <= kParameterFuzz;
    const bool turnsBack = meets && turnsBackAt(loop.pieces.back(), next);
    if (meets && !(turnsBack && poleOf(end, target))) return;
    if (std::optional<PoleSide> pole = poleOf(end, target)) {
      const int e = 1 - pole->d;  // the free direction along the pole
      const ParamRange& r = along(range_, e);
      double delta = along(target, e) - along(end, e);
      if (r.periodic) {
        const double sign = poleRunSign(*pole);
        const double P = r.period();
        double wrapped = delta - std::floor(delta / P) * P;  // in [0, P)
        if (wrapped < kParameterFuzz || P - wrapped < kParameterFuzz) wrapped = 0;
        const double wanted = wrapped == 0 && turnsBack ? sign * P : sign > 0 || wrapped == 0 ? wrapped : wrapped - P;
        UV by;
        along(by, e) = wanted - delta;
        moveBy(next, by);
        delta = wanted;
      }
      straight(loop, BoundaryPiece::Kind::Pole, end, next.from);
      return;
    }
    // Two ends that meet at a vertex each lie within its tolerance of it: twice that apart at most.
    const double gap = distance(surface_.point(end.u, end.v), surface_.point(target.u, target.v));
    if (gap > 2 * out_.tolerance) loop.broken = true;
    straight(loop, BoundaryPiece::Kind::Gap, end, target);
  }

  static bool turnsBackAt(const BoundaryPiece& before, const BoundaryPiece& after) {
    const UV a = before.derivative(1), b = after.derivative(0);
    const double la = length(a), lb = length(b);
    return la > 0 && lb > 0 && (a.u * b.u + a.v * b.v) / (la * lb) < -1 + 1e-9;
  }

  static void straight(LoopBoundary& loop, BoundaryPiece::Kind kind, const UV& from, const UV& to) {
    BoundaryPiece p;
    p.kind = kind;
    p.from = from;
    p.to = to;
    loop.pieces.push_back(p);
  }

  // ---- Closing at poles

  // Loops that wind round a period but are not balanced by others (the ring of a spherical cap)
  // close along the pole on the face's side: up the seam, along the pole, down the seam.
  void closeUnevenWindings() {
    for (int d = 0; d < 2; ++d) {
      int total = 0;
      for (const LoopBoundary& l : out_.loops) total += l.turns[d];
      if (total == 0) continue;
      for (LoopBoundary& l : out_.loops)
        if (l.turns[d] != 0 && (l.turns[d] > 0) == (total > 0)) closeAtPole(l, d);
    }
  }

  void closeAtPole(LoopBoundary& loop, int d) {
    const int e = 1 - d;
    const ParamRange& across = along(range_, e);
    // Running towards higher d with the face on the left puts the face towards higher e.
    const bool high = (loop.turns[d] > 0) == (out_.orientation() > 0) ? d == 0 : d == 1;
    if ((high ? across.highKind : across.lowKind) != ZORQMIL_LIMIT_POLE) return;
    const double pole = high ? across.interval.high : across.interval.low;
    const UV end = loop.pieces.back().to;
    const UV start = loop.pieces.front().from;
    UV up = end, back = start;
    along(up, e) = pole;
    along(back, e) = pole;
    straight(loop, BoundaryPiece::Kind::Pole, end, up);
    straight(loop, BoundaryPiece::Kind::Pole, up, back);
    straight(loop, BoundaryPiece::Kind::Pole, back, start);
    loop.closedAtPole = true;
  }

  // ---- Samples, areas, boxes

  void finishLoop(LoopBoundary& loop) {
    if (loop.isolated) {
      for (const UV& p : loop.polygon) addTo(loop.box, p);
      return;
    }
    if (loop.pieces.empty()) return;  // broken, with nothing to sample: its box stays empty
    loop.polygon.clear();
    loop.polygonPiece.clear();
    for (std::size_t i = 0; i < loop.pieces.size(); ++i) sample(loop, int(i));
    loop.polygon.push_back(loop.pieces.back().to);
    for (const UV& p : loop.polygon) addTo(loop.box, p);
    if (winds(loop)) return;
    double twice = 0;
    for (std::size_t i = 0; i + 1 < loop.polygon.size(); ++i)
      twice += loop.polygon[i].u * loop.polygon[i + 1].v - loop.polygon[i + 1].u * loop.polygon[i].v;
    loop.area = 0.5 * twice;
  }

  static bool winds(const LoopBoundary& l) { return !l.closedAtPole && (l.turns[0] != 0 || l.turns[1] != 0); }

  void sample(LoopBoundary& loop, int index) {
    const BoundaryPiece& p = loop.pieces[index];
    if (!p.curve) {
      loop.polygon.push_back(p.from);
      loop.polygonPiece.push_back(index);
      return;
    }
    constexpr int kFirst = 8;
    UV a = p.at(0);
    for (int k = 0; k < kFirst; ++k) {
      const double s1 = double(k + 1) / kFirst;
      const UV b = p.at(s1);
      refine(loop, index, double(k) / kFirst, s1, a, b, 0);
      a = b;
    }
  }

  // Samples from s0 (at a) towards s1 (at b), halving until the chord lies within the tolerance.
  void refine(LoopBoundary& loop, int index, double s0, double s1, const UV& a, const UV& b, int depth) {
    const BoundaryPiece& p = loop.pieces[index];
    const double mid = 0.5 * (s0 + s1);
    const UV m = p.at(mid);
    const UV chord{0.5 * (a.u + b.u), 0.5 * (a.v + b.v)};
    if (depth < kDeepestSampling && length(minus(m, chord)) > kChordTolerance) {
      refine(loop, index, s0, mid, a, m, depth + 1);
      refine(loop, index, mid, s1, m, b, depth + 1);
      return;
    }
    loop.polygon.push_back(a);
    loop.polygonPiece.push_back(index);
  }

  static void addTo(Span& s, const UV& p) {
    if (s.u.low > s.u.high) s = {{p.u, p.u}, {p.v, p.v}};
    s.u = {std::min(s.u.low, p.u), std::max(s.u.high, p.u)};
    s.v = {std::min(s.v.low, p.v), std::max(s.v.high, p.v)};
  }

  // ---- Placing loops in one copy of the parameter plane

  bool isOuter(const LoopBoundary& l) const {
    return !l.isolated && (winds(l) || l.closedAtPole || (!enclosesNothing(l) && l.area * out_.orientation() > 0));
  }

  static void shiftLoop(LoopBoundary& l, const UV& by) {
    for (BoundaryPiece& p : l.pieces) moveBy(p, by);
    for (UV& q : l.polygon) q = plus(q, by);
    l.box.u = {l.box.u.low + by.u, l.box.u.high + by.u};
    l.box.v = {l.box.v.low + by.v, l.box.v.high + by.v};
  }

  static bool sampled(const LoopBoundary& l) { return l.box.u.low <= l.box.u.high; }

  void placeLoopsTogether() {
    auto reference =
        std::find_if(out_.loops.begin(), out_.loops.end(), [&](const auto& l) { return sampled(l) && isOuter(l); });
    if (reference == out_.loops.end()) reference = std::find_if(out_.loops.begin(), out_.loops.end(), sampled);
    if (reference == out_.loops.end()) return;
    const UV centre{reference->box.u.mid(), reference->box.v.mid()};
    for (LoopBoundary& l : out_.loops) {
      if (&l == &*reference || !sampled(l)) continue;
      shiftLoop(l, nearestCopy({l.box.u.mid(), l.box.v.mid()}, centre));
      placeAcrossPeriod(*reference, l);
    }
  }

  // Two loops winding the same way round a surface that also closes across them (a torus) bound
  // the band between them on the reference's material side, less than a period away; two seam
  // rings at one place are a whole period apart.
  void placeAcrossPeriod(const LoopBoundary& reference, LoopBoundary& l) const {
    for (int d = 0; d < 2; ++d) {
      const int e = 1 - d;
      const ParamRange& across = along(range_, e);
      if (!across.periodic || !winds(reference) || !winds(l) || reference.turns[d] == 0 || l.turns[d] == 0 ||
          reference.turns[e] != 0 || l.turns[e] != 0)
        continue;
      const double side = reference.turns[d] * out_.orientation() * (d == 0 ? 1.0 : -1.0);
      const double P = across.period(), from = along(reference.box, e).mid(), at = along(l.box, e).mid();
      double gap = side * (at - from);
      gap -= std::floor(gap / P) * P;  // in [0, P)
      if (gap < kParameterFuzz) gap = P;
      UV by;
      along(by, e) = from + side * gap - at;
      shiftLoop(l, by);
    }
  }

  static bool closes(const ParamRange& r) {
    return r.periodic || (r.lowKind == ZORQMIL_LIMIT_POLE && r.highKind == ZORQMIL_LIMIT_POLE);
  }

  bool coversSurface() const {
    if (!closes(range_.u) || !closes(range_.v)) return false;
    return std::none_of(out_.loops.begin(), out_.loops.end(), [&](const auto& l) { return isOuter(l); });
  }

  // The span of the loops, moved by whole periods to start inside the surface's range.
  void settleSpan() {
    if (out_.coversSurface || std::none_of(out_.loops.begin(), out_.loops.end(), sampled)) {
      out_.span = range_.span();
      return;
    }
    Span s{{1, 0}, {1, 0}};
    for (const LoopBoundary& l : out_.loops) {
      if (!sampled(l)) continue;
      addTo(s, {l.box.u.low, l.box.v.low});
      addTo(s, {l.box.u.high, l.box.v.high});
    }
    UV by;
    for (int d = 0; d < 2; ++d) {
      const ParamRange& r = along(range_, d);
      if (!r.periodic) continue;
      const double low = along(s, d).low;
      along(by, d) = -std::floor((low - r.interval.low) / r.period() + kParameterFuzz) * r.period();
    }
    for (LoopBoundary& l : out_.loops) shiftLoop(l, by);
    out_.span = {{s.u.low + by.u, s.u.high + by.u}, {s.v.low + by.v, s.v.high + by.v}};
  }

  const Store& store_;
  Face face_;
  FaceBoundary& out_;
  const Surface& surface_;
  SurfaceRange range_;
};

}  // namespace

void indexPolygon(LoopBoundary& loop) {
  loop.stretchBoxes.clear();
  const std::vector<UV>& p = loop.polygon;
  for (std::size_t first = 0; first + 1 < p.size(); first += LoopBoundary::kStretchEdges) {
    const std::size_t last = std::min(first + LoopBoundary::kStretchEdges, p.size() - 1);
    Span box{{p[first].u, p[first].u}, {p[first].v, p[first].v}};
    for (std::size_t i = first + 1; i <= last; ++i) {
      box.u = {std::min(box.u.low, p[i].u), std::max(box.u.high, p[i].u)};
      box.v = {std::min(box.v.low, p[i].v), std::max(box.v.high, p[i].v)};
    }
    loop.stretchBoxes.push_back(box);
  }
}

bool enclosesNothing(const LoopBoundary& loop) {
  // Sampling the same line up and down leaves an area of about 1e-16 of the loop's length squared.
  constexpr double kLeastAreaPerLengthSquared = 1e-12;
  if (loop.isolated || loop.closedAtPole || loop.turns[0] != 0 || loop.turns[1] != 0) return false;
  double perimeter = 0;
  for (std::size_t i = 0; i + 1 < loop.polygon.size(); ++i)
    perimeter += length(minus(loop.polygon[i + 1], loop.polygon[i]));
  return std::abs(loop.area) <= kLeastAreaPerLengthSquared * perimeter * perimeter;
}

Result<FaceBoundaryRef> traceFaceBoundary(const Store& store, Face face) {
  auto out = std::make_shared<FaceBoundary>();
  out->face = face.tag();
  out->inputs.push_back({face.tag(), store.shapeRevision(face.tag())});
  out->surface = surfaceOf(store, face.surface());
  if (!out->surface) return Error::BadValue;
  out->inputs.push_back({face.surface(), store.shapeRevision(face.surface())});
  out->range = out->surface->range();
  out->sense = face.sense();
  Result<bool> traced = Tracer(store, face, *out).run();
  if (!traced) return traced.error;
  return FaceBoundaryRef(std::move(out));
}

bool BoundaryCache::current(const Store& store, const FaceBoundary& boundary) {
  return std::all_of(boundary.inputs.begin(), boundary.inputs.end(),
                     [&](const auto& in) { return in.second != 0 && store.shapeRevision(in.first) == in.second; });
}

Result<FaceBoundaryRef> BoundaryCache::of(const Store& store, Face face) {
  // A bound on what is kept: a session reads many faces once each.
  constexpr std::size_t kMostKept = 20000;
  auto it = traced_.find(face.tag());
  if (it != traced_.end() && current(store, *it->second)) return it->second;
  if (traced_.size() >= kMostKept) traced_.clear();
  ++traces_;
  Result<FaceBoundaryRef> made = traceFaceBoundary(store, face);
  if (made) traced_[face.tag()] = made.value;
  return made;
}

}  // namespace kernel
