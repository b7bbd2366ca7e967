#include "algorithms/extent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "algorithms/face_queries.h"
#include "geometry/analytic_curves.h"
#include "geometry/derived_curves.h"
#include "store/geometry.h"

namespace kernel {

namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();
constexpr int kCurveSamples = 64;
constexpr int kSurfaceSamples = 16;

// The largest value of a smooth function of one variable on [a, b], from samples polished by
// golden-section search about the best.
double largest(const std::function<double(double)>& f, double a, double b, int samples) {
  double best = std::max(f(a), f(b)), bestAt = a;
  for (int i = 0; i <= samples; ++i) {
    const double t = a + (b - a) * i / samples, v = f(t);
    if (v > best) best = v, bestAt = t;
  }
  const double step = (b - a) / samples;
  double lo = std::max(a, bestAt - step), hi = std::min(b, bestAt + step);
  constexpr double kGolden = 0.6180339887498949;
  double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo), f1 = f(x1), f2 = f(x2);
  for (int k = 0; k < 80 && hi - lo > 1e-15 * (1 + std::abs(hi)); ++k) {
    if (f1 > f2) {
      hi = x2, x2 = x1, f2 = f1, x1 = hi - kGolden * (hi - lo), f1 = f(x1);
    } else {
      lo = x1, x1 = x2, f1 = f2, x2 = lo + kGolden * (hi - lo), f2 = f(x2);
    }
  }
  return std::max({best, f1, f2});
}

// Newton's method on the gradient of d·S from a seed: an interior point where the normal lies
// along d, or nothing.
std::optional<UV> criticalPoint(const Surface& s, const Vec3& d, UV p) {
  for (int k = 0; k < 30; ++k) {
    const Surface::SecondOrder e = s.secondOrder(p.u, p.v);
    const double gu = dot(d, e.u), gv = dot(d, e.v);
    const double huu = dot(d, e.uu), huv = dot(d, e.uv), hvv = dot(d, e.vv);
    const double det = huu * hvv - huv * huv;
    if (std::abs(gu) + std::abs(gv) < 1e-15) return p;
    if (std::abs(det) < 1e-300) return std::nullopt;
    p.u -= (hvv * gu - huv * gv) / det;
    p.v -= (huu * gv - huv * gu) / det;
    if (!std::isfinite(p.u) || !std::isfinite(p.v)) return std::nullopt;
  }
  return std::nullopt;
}

bool ruled(const Surface& s) {
  const ZORQMILClassEnm c = s.classCode();
  return c == ZORQMIL_CLASS_PLANE || c == ZORQMIL_CLASS_CYLINDER || c == ZORQMIL_CLASS_CONE;
}

}  // namespace

// Along a line the largest value is at an end; along a conic, d·C(t) = c + A cos(t − φ) is largest at
// an end or at φ plus whole turns.
double curveExtent(const Curve& curve, const Interval& interval, const Vec3& d) {
  const double low = std::min(interval.low, interval.high), high = std::max(interval.low, interval.high);
  auto value = [&](double t) { return dot(d, curve.point(t)); };
  if (curve.classCode() == ZORQMIL_CLASS_LINE) return std::max(value(low), value(high));
  if (const auto* conic = dynamic_cast<const Conic*>(&curve)) {
    const Frame& f = conic->frame();
    const double phi = std::atan2(conic->minorRadius() * dot(d, f.y()), conic->majorRadius() * dot(d, f.x()));
    const double turn = 2 * std::numbers::pi, peak = phi + std::ceil((low - phi) / turn) * turn;
    const double ends = std::max(value(low), value(high));
    return peak <= high ? std::max(ends, value(peak)) : ends;
  }
  return largest(value, interval.low, interval.high, kCurveSamples);
}

// The largest value lies on the boundary or where the normal is along d: only those places
// count, never the samples in between, so that a box is exact where the geometry is.
double faceExtent(const FaceBoundary& face, const Store& store, const Vec3& d) {
  const Surface& s = *face.surface;
  auto valueAt = [&](const UV& p) { return dot(d, s.point(p.u, p.v)); };
  double best = kNone;
  for (const LoopBoundary& l : face.loops) {
    if (l.isolated && !l.polygon.empty()) best = std::max(best, valueAt(l.polygon[0]));
    for (const BoundaryPiece& piece : l.pieces) {
      if (piece.kind == BoundaryPiece::Kind::Pole) {
        best = std::max({best, valueAt(piece.from), valueAt(piece.to)});
        continue;
      }
      if (piece.kind != BoundaryPiece::Kind::Coedge) continue;
      Edge e = Coedge(store, piece.coedge).edge();
      if (CurveRef c = curveOf(store, e.curve()))
        best = std::max(best, curveExtent(*c, {e.low(), e.high()}, d));
      else
        best = std::max(best, largest([&](double t) { return valueAt(piece.at(t)); }, 0, 1, kCurveSamples));
    }
  }
  if (face.loopless() || face.coversSurface) {
    for (int k = 0; k < 2; ++k) {
      const ParamRange& r = along(face.range, k);
      const ParamRange& other = along(face.range, 1 - k);
      for (bool high : {false, true}) {
        if ((high ? r.highKind : r.lowKind) != ZORQMIL_LIMIT_POLE) continue;
        UV p;
        along(p, k) = high ? r.interval.high : r.interval.low;
        along(p, 1 - k) = other.interval.mid();
        best = std::max(best, valueAt(p));
      }
    }
  }
  // A trimmed face of a plane, cylinder or cone reaches no further inside than on its boundary: d·S is
  // linear along the lines the surface is ruled by, and each leaves the face across its boundary.
  if (!face.loopless() && !face.coversSurface && ruled(s)) return best;
  // Interior places where the normal lies along d, found by Newton's method from a grid over the
  // face's span; only a place that beats the boundary is asked whether it lies in the face.
  const Span span = face.span;
  for (int i = 0; i <= kSurfaceSamples; ++i) {
    for (int j = 0; j <= kSurfaceSamples; ++j) {
      const UV seed{span.u.at(double(i) / kSurfaceSamples), span.v.at(double(j) / kSurfaceSamples)};
      const std::optional<UV> c = criticalPoint(s, d, seed);
      if (!c) continue;
      const double value = valueAt(*c);
      if (value > best && contains(face, *c) != Containment::Outside) best = value;
    }
  }
  return best;
}

Result<double> ExtentFinder::of(int entity, const Vec3& d) const {
  switch (store_.classOf(entity)) {
    case ZORQMIL_CLASS_BODY: return body(Body(store_, entity), d);
    case ZORQMIL_CLASS_REGION: {
      double best = kNone;
      for (Shell s : Region(store_, entity).shells()) {
        Result<double> r = shell(s, d);
        if (!r) return r;
        best = std::max(best, r.value);
      }
      return best;
    }
    case ZORQMIL_CLASS_SHELL: return shell(Shell(store_, entity), d);
    case ZORQMIL_CLASS_FACE: return face(Face(store_, entity), d);
    case ZORQMIL_CLASS_LOOP: {
      Loop l(store_, entity);
      if (Vertex v = l.isolatedVertex()) return vertex(v, d);
      double best = kNone;
      for (Coedge c : l.coedges()) {
        Result<double> r = edge(c.edge(), d);
        if (!r) return r;
        best = std::max(best, r.value);
      }
      return best;
    }
    case ZORQMIL_CLASS_COEDGE: return edge(Coedge(store_, entity).edge(), d);
    case ZORQMIL_CLASS_EDGE: return edge(Edge(store_, entity), d);
    case ZORQMIL_CLASS_VERTEX: return vertex(Vertex(store_, entity), d);
    case ZORQMIL_CLASS_NONE: return Error::NotAnEntity;
    default: return Error::WrongClass;
  }
}

Result<double> ExtentFinder::face(Face f, const Vec3& d) const {
  Result<FaceBoundaryRef> b = boundaries_(f);
  if (!b) return b.error;
  const FaceBoundary& boundary = *b.value;
  for (const auto& [direction, reach] : boundary.extents)
    if (direction[0] == d[0] && direction[1] == d[1] && direction[2] == d[2]) return reach;
  const double reach = faceExtent(boundary, store_, d);
  boundary.extents.emplace_back(d, reach);
  return reach;
}

Result<double> ExtentFinder::edge(Edge e, const Vec3& d) const {
  if (CurveRef c = curveOf(store_, e.curve())) return curveExtent(*c, {e.low(), e.high()}, d);
  for (Coedge c : e.coedges()) {
    auto sp = curveOf(store_, c.pcurve());
    if (sp) return curveExtent(*sp, {c.data().pcurveLow, c.data().pcurveHigh}, d);
  }
  // No curve: its vertices are all there is to it.
  double best = kNone;
  for (Vertex v : {e.start(), e.end()}) {
    if (!v) continue;
    Result<double> r = vertex(v, d);
    if (!r) return r;
    best = std::max(best, r.value);
  }
  if (best == kNone) return Error::BadValue;
  return best;
}

Result<double> ExtentFinder::vertex(Vertex v, const Vec3& d) const {
  const PointData* p = store_.get<PointData>(v.point());
  if (!p) return Error::BadValue;
  return dot(d, Vec3{p->position[0], p->position[1], p->position[2]});
}

Result<double> ExtentFinder::shell(Shell s, const Vec3& d) const {
  double best = kNone;
  auto take = [&](Result<double> r) {
    if (r) best = std::max(best, r.value);
    return r.ok();
  };
  for (const FaceUse& use : s.faceUses())
    if (!take(face(Face(store_, use.face), d))) return face(Face(store_, use.face), d);
  for (Edge e : s.wireEdges())
    if (!take(edge(e, d))) return edge(e, d);
  if (Vertex v = s.acornVertex())
    if (!take(vertex(v, d))) return vertex(v, d);
  return best;
}

Result<double> ExtentFinder::body(Body b, const Vec3& d) const {
  double best = kNone;
  for (Shell s : b.shells()) {
    Result<double> r = shell(s, d);
    if (!r) return r;
    best = std::max(best, r.value);
  }
  if (best == kNone) return Error::BadValue;
  return best;
}

}  // namespace kernel
