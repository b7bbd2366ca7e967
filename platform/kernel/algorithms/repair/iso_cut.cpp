#include "algorithms/repair/iso_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "algorithms/face_boundary.h"
#include "store/geometry.h"
#include "topology/editor.h"

namespace kernel {

namespace {

// Samples per boundary piece when looking for the line, and bisection steps on each crossing.
constexpr int kSamplesPerPiece = 64;
constexpr int kBisections = 60;
// Crossings closer than this in (u, v) are one, met at a vertex by two pieces.
constexpr double kSameCrossing = 1e-9;
// How far the line must lie inside the span to cut anything.
constexpr double kInsideSpan = 1e-9;
// A crossing within this of an edge's curve is on the edge; nearer than this to a vertex, at it.
constexpr double kOnEdge = 1e-5;

struct Crossing {
  UV uv;
};

class Cutter {
 public:
  Cutter(Store& store, Face face, int direction) : store_(store), face_(face), d_(direction), e_(1 - direction) {}

  Result<IsoCut> run(double parameter) {
    Result<FaceBoundaryRef> traced = traceFaceBoundary(store_, face_);
    if (!traced) return traced.error;
    const FaceBoundary& boundary = *traced.value;
    surface_ = boundary.surface;
    tolerance_ = std::max(boundary.tolerance, kOnEdge);
    std::optional<double> c = inside(boundary, parameter);
    if (!c) return IsoCut{};
    // The one loop the line crosses is cut; the others, wholly on one side, follow their side.
    // Loops that wind round the other direction (the rims of a band) are never crossed: the line
    // then closes into a ring between them.
    const LoopBoundary* crossed = nullptr;
    std::vector<Crossing> crossings;
    bool rims = false;
    for (const LoopBoundary& l : boundary.loops) {
      if (l.broken || l.closedAtPole || l.turns[d_] != 0) return Error::NotSupported;
      rims |= l.turns[e_] != 0;
      const Interval& extent = along(l.box, d_);
      if (extent.high < *c - kInsideSpan || extent.low > *c + kInsideSpan) {
        sides_.push_back({Loop(store_, l.loop), extent.high < *c});
        continue;
      }
      if (crossed || l.isolated || l.turns[e_] != 0) return Error::NotSupported;
      crossed = &l;
      crossings = crossingsOf(l, *c);
    }
    cut_ = *c;
    range_ = along(boundary.range, d_);
    orientation_ = boundary.orientation();
    CurveRef iso = d_ == 0 ? surface_->isoU(*c) : surface_->isoV(*c);
    if (!iso) return Error::NotSupported;
    if (rims) {
      if (crossed) return Error::NotSupported;
      return ring(iso, along(boundary.range, e_));
    }
    if (!crossed || crossings.size() != 2) return Error::NotSupported;
    const LoopBoundary& loop = *crossed;
    for (Coedge co : Loop(store_, crossed->loop).coedges())
      if (!co.edge().curve()) return Error::NotSupported;
    std::sort(crossings.begin(), crossings.end(),
              [&](const Crossing& a, const Crossing& b) { return along(a.uv, e_) < along(b.uv, e_); });
    return cut(Loop(store_, loop.loop), crossings, iso);
  }

 private:
  // The copy of the parameter strictly inside the face's span, if any.
  std::optional<double> inside(const FaceBoundary& boundary, double parameter) const {
    const Interval& span = along(boundary.span, d_);
    const ParamRange& range = along(boundary.range, d_);
    double c = range.periodic ? range.nearestCopy(parameter, span.mid()) : parameter;
    if (!(c > span.low + kInsideSpan && c < span.high - kInsideSpan)) return std::nullopt;
    return c;
  }

  std::vector<Crossing> crossingsOf(const LoopBoundary& loop, double c) const {
    std::vector<Crossing> out;
    for (const BoundaryPiece& piece : loop.pieces) {
      if (piece.kind != BoundaryPiece::Kind::Coedge) continue;
      auto f = [&](double s) { return along(piece.at(s), d_) - c; };
      double s0 = 0, f0 = f(0);
      for (int k = 1; k <= kSamplesPerPiece; ++k) {
        const double s1 = double(k) / kSamplesPerPiece, f1 = f(s1);
        if ((f0 < 0) != (f1 < 0)) add(out, piece.at(bisect(f, s0, s1, f0)));
        s0 = s1, f0 = f1;
      }
    }
    return out;
  }

  template <class F>
  static double bisect(const F& f, double a, double b, double fa) {
    for (int i = 0; i < kBisections; ++i) {
      const double m = 0.5 * (a + b), fm = f(m);
      if ((fm < 0) == (fa < 0))
        a = m, fa = fm;
      else
        b = m;
    }
    return 0.5 * (a + b);
  }

  static void add(std::vector<Crossing>& out, const UV& uv) {
    for (const Crossing& c : out)
      if (std::hypot(c.uv.u - uv.u, c.uv.v - uv.v) <= kSameCrossing) return;
    out.push_back({uv});
  }

  Vec3 positionOf(Vertex v) const {
    const PointData* p = store_.get<PointData>(v.point());
    return p ? Vec3{p->position[0], p->position[1], p->position[2]} : Vec3{1e300, 1e300, 1e300};
  }

  // The vertex of the loop at the point: one already there, or a new one splitting the edge the
  // point lies on.
  Result<Vertex> vertexAt(Loop loop, const Vec3& p, IsoCut& made) {
    for (Coedge c : loop.coedges())
      if (Vertex v = c.start(); v && distance(positionOf(v), p) <= tolerance_) return v;
    for (Coedge c : loop.coedges()) {
      Edge e = c.edge();
      CurveRef curve = curveOf(store_, e.curve());
      if (!curve) continue;
      const CurvePoint on = curve->nearestWithin(p, {e.low(), e.high()});
      if (on.distance > tolerance_ || !(e.low() < on.t && on.t < e.high())) continue;
      TopologyEditor edit(store_);
      // The coedges' own curves would need cutting as well; the edge's curve serves instead.
      for (Coedge round : e.coedges())
        if (round.pcurve())
          if (Error error = edit.attachPCurve(round, 0); error != Error::None) return error;
      Vertex v = edit.addVertex(face_.body());
      if (Error error = edit.attachPoint(v, createPoint(store_, {on.point.x, on.point.y, on.point.z}));
          error != Error::None)
        return error;
      Result<Edge> beyond = edit.splitEdge(e, v, on.t);
      if (!beyond) return beyond.error;
      made.splitEdges.push_back({e, beyond.value});
      return v;
    }
    return Error::NotSupported;
  }

  Result<IsoCut> cut(Loop loop, const std::vector<Crossing>& crossings, const CurveRef& iso) {
    IsoCut made;
    std::array<Vertex, 2> ends;
    for (int k = 0; k < 2; ++k) {
      const UV& uv = crossings[k].uv;
      Result<Vertex> v = vertexAt(loop, surface_->point(uv.u, uv.v), made);
      if (!v) return v.error;
      ends[k] = v.value;
    }
    if (ends[0] == ends[1]) return Error::NotSupported;
    TopologyEditor edit(store_);
    Result<Face> face = newFace(edit);
    if (!face) return face.error;
    made.face = face.value;
    Result<Edge> edge = edit.cutLoop(loop, ends[0], ends[1], made.face);
    if (!edge) return edge.error;
    made.edge = edge.value;
    Result<int> curve = createCurve(store_, iso->classCode(), iso);
    if (!curve) return curve.error;
    Error error =
        edit.attachCurve(made.edge, curve.value, along(crossings[0].uv, e_), along(crossings[1].uv, e_), true);
    if (error != Error::None) return error;
    if (!sides_.empty()) {
      // The new face lies on the side of the line that its part of the cut loop reaches.
      Result<FaceBoundaryRef> piece = traceFaceBoundary(store_, made.face);
      if (!piece) return piece.error;
      const double mid = along(piece.value->span, d_).mid();
      const bool newOnLow = mid < (range_.periodic ? range_.nearestCopy(cut_, mid) : cut_);
      for (const auto& [other, low] : sides_)
        if (low == newOnLow)
          if (Error e = edit.moveLoop(other, made.face); e != Error::None) return e;
    }
    return made;
  }

  // A face beside the cut one: same body, shells, surface and sense, no loops yet.
  Result<Face> newFace(TopologyEditor& edit) {
    Face made = edit.addFace(face_.body());
    Error error = edit.attachSurface(made, face_.surface(), face_.sense());
    for (Side side : {Side::Front, Side::Back})
      if (error == Error::None && face_.shell(side)) error = edit.useFace(face_.shell(side), made, side);
    if (error != Error::None) return error;
    return made;
  }

  // A band cut round by a ring edge on the iso curve, once round the period: the face keeps the
  // loops on the low side, the new face takes those on the high side, and each gains a loop of
  // the ring that keeps it on its left.
  Result<IsoCut> ring(const CurveRef& iso, const ParamRange& around) {
    if (!around.periodic) return Error::NotSupported;
    const bool low = std::any_of(sides_.begin(), sides_.end(), [](const auto& s) { return s.second; });
    const bool high = std::any_of(sides_.begin(), sides_.end(), [](const auto& s) { return !s.second; });
    if (!low || !high) return Error::NotSupported;
    TopologyEditor edit(store_);
    IsoCut made;
    Result<Face> face = newFace(edit);
    if (!face) return face.error;
    made.face = face.value;
    Result<Edge> edge = edit.addEdge(face_.body(), Vertex(), Vertex());
    if (!edge) return edge.error;
    made.edge = edge.value;
    Result<int> curve = createCurve(store_, iso->classCode(), iso);
    if (!curve) return curve.error;
    const double from = around.interval.low;
    if (Error e = edit.attachCurve(made.edge, curve.value, from, from + around.period(), true); e != Error::None)
      return e;
    // Running along the curve, the low side lies on the left of a u = c line (whose curve runs
    // with v) and on the right of a v = c line (whose curve runs with u), for a face that runs
    // with its surface.
    const bool lowAlong = (d_ == 0) == (orientation_ > 0);
    if (Result<Coedge> c = edit.appendCoedge(edit.addLoop(face_), made.edge, lowAlong); !c) return c.error;
    if (Result<Coedge> c = edit.appendCoedge(edit.addLoop(made.face), made.edge, !lowAlong); !c) return c.error;
    for (const auto& [other, onLow] : sides_)
      if (!onLow)
        if (Error e = edit.moveLoop(other, made.face); e != Error::None) return e;
    return made;
  }

  Store& store_;
  Face face_;
  int d_, e_;
  double orientation_ = 1;
  SurfaceRef surface_;
  double tolerance_ = kOnEdge;
  double cut_ = 0;
  ParamRange range_;
  // Loops the line misses, each with whether it lies on the low side.
  std::vector<std::pair<Loop, bool>> sides_;
};

}  // namespace

Result<IsoCut> cutAlongIso(Store& store, Face face, int direction, double parameter) {
  return Cutter(store, face, direction).run(parameter);
}

}  // namespace kernel
