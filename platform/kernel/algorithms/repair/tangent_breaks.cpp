#include "algorithms/repair/tangent_breaks.h"

#include <algorithm>
#include <cmath>

#include "algorithms/face_boundary.h"
#include "algorithms/repair/iso_cut.h"
#include "store/geometry.h"
#include "topology/editor.h"

namespace kernel {

namespace {

// Breaks nearer than this to an end of an interval are at the end: nothing to cut.
constexpr double kParameterFuzz = 1e-9;

}  // namespace

std::vector<double> breaksWithin(const std::vector<double>& breaks, const ParamRange& range, double low, double high) {
  std::vector<double> out;
  for (double t : breaks) {
    if (!range.periodic) {
      if (t > low + kParameterFuzz && t < high - kParameterFuzz) out.push_back(t);
      continue;
    }
    const double P = range.period();
    for (double c = t + std::ceil((low - t) / P) * P; c < high; c += P)
      if (c > low + kParameterFuzz && c < high - kParameterFuzz) out.push_back(c);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(), [](double a, double b) { return b - a <= kParameterFuzz; }), out.end());
  return out;
}

Error TangentBreakSplitter::splitEdge(Edge edge) {
  CurveRef curve = curveOf(store_, edge.curve());
  if (!curve) return Error::None;  // a tolerant edge: its coedge curves are not cut here
  const std::vector<double> breaks = breaksWithin(curve->g1Breaks(), curve->range(), edge.low(), edge.high());
  if (breaks.empty()) return Error::None;
  TopologyEditor edit(store_);
  // The coedges' own curves would need cutting too; the edge's curve serves instead.
  for (Coedge c : edge.coedges())
    if (c.pcurve())
      if (Error e = edit.attachPCurve(c, 0); e != Error::None) return e;
  // Each cut leaves the part before the vertex (in the edge's direction) on the edge it cut.
  std::vector<Edge> parts{edge};
  std::vector<double> order = breaks;
  if (!edge.sense()) std::reverse(order.begin(), order.end());
  for (double t : order) {
    Edge last = parts.back();
    Vertex v = edit.addVertex(edge.body());
    const Vec3 p = curve->point(t);
    if (Error e = edit.attachPoint(v, createPoint(store_, {p.x, p.y, p.z})); e != Error::None) return e;
    Result<Edge> beyond = edit.splitEdge(last, v, t);
    if (!beyond) return beyond.error;
    parts.push_back(beyond.value);
    pieces_.push_back({edge.tag(), beyond.value.tag()});
  }
  return Error::None;
}

Error TangentBreakSplitter::splitFace(Face face) {
  SurfaceRef surface = surfaceOf(store_, face.surface());
  if (!surface) return Error::None;
  const SurfaceG1Breaks breaks = surface->g1Breaks();
  if (breaks.u.empty() && breaks.v.empty()) return Error::None;
  const SurfaceRange range = surface->range();
  std::vector<Face> pending{face};
  while (!pending.empty()) {
    Face f = pending.back();
    pending.pop_back();
    Result<FaceBoundaryRef> traced = traceFaceBoundary(store_, f);
    if (!traced) return traced.error;
    const Span span = traced.value->span;
    // The first break inside the piece's span, in u then in v.
    int direction = -1;
    double at = 0;
    for (int d = 0; d < 2 && direction < 0; ++d) {
      const Interval& over = along(span, d);
      const std::vector<double> inside =
          breaksWithin(d == 0 ? breaks.u : breaks.v, along(range, d), over.low, over.high);
      if (!inside.empty()) direction = d, at = inside.front();
    }
    if (direction < 0) continue;
    Result<IsoCut> cut = cutAlongIso(store_, f, direction, at);
    if (!cut) return cut.error;
    if (!cut.value.face) return Error::NotSupported;  // the break lies inside, yet nothing was cut
    for (const auto& [original, product] : cut.value.splitEdges) pieces_.push_back({original.tag(), product.tag()});
    pieces_.push_back({f.tag(), cut.value.face.tag()});
    pieces_.push_back({f.tag(), cut.value.edge.tag()});
    pending.push_back(f);
    pending.push_back(cut.value.face);
  }
  return Error::None;
}

}  // namespace kernel
