/*
 * Runs the checks over a body, a face, an edge or a single geometry and gathers what they find in
 * faults_. For a body or face the links are proved first, since the later steps follow them
 * untested; a broken one yields a single CORRUPT fault and ends the check. Missing and invalid
 * geometry come next, then the checks that the switches ask for. The set of geometry already
 * checked and the per-face lists last as long as the Checker, so the store must not change under
 * it.
 */
#include "check/checker.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "algorithms/extent.h"
#include "check/geometry_memo.h"
#include "store/geometry.h"

namespace kernel {

void Checker::checkBody(Body b) {
  if (!bodyStructureSound(b)) return faults_.add(ZORQMIL_FAULT_CORRUPT, b.tag());
  for (Face f : b.faces()) {
    missingGeometry(f);
    surfaceFaults(f.surface(), f.tag());
  }
  for (Edge e : b.edges()) {
    missingGeometry(e);
    curveFaults(e.curve(), e.tag());
    if (on_.topologyGeometry) edgeAgainstVertices(e), coedgeCurvesApart(e);
    if (on_.localStructure) edgeVerticesClose(e);
  }
  for (Vertex v : b.vertices()) missingGeometry(v);
  for (Face f : b.faces()) {
    // The face checks below use the surface without a null test; its absence is already reported
    // by missingGeometry.
    if (!surfaceOf(store_, f.surface())) continue;
    if (on_.topologyGeometry) verticesOnFace(f), edgesOnFace(f);
    if (on_.localStructure) singularPoints(f), loopOrder(f);
    // This must run before loopsBoundRegion, which stays silent on a face already reported as
    // crossing itself.
    if (on_.boundarySelfX) boundaryCrossings(f);
    if (on_.loops) loopsBoundRegion(f);
  }
  if (on_.shells) shellFaults(b);
  if (on_.wireEdges) wireCrossings(b);
  if (on_.faceClash) faceClashes(b);
}

void Checker::checkFace(Face f) {
  if (!faceStructureSound(f)) return faults_.add(ZORQMIL_FAULT_CORRUPT, f.tag());
  missingGeometry(f);
  surfaceFaults(f.surface(), f.tag());
  for (Edge e : faceEdges(f)) checkEdge(e);
  if (!surfaceOf(store_, f.surface())) return;
  if (on_.topologyGeometry) verticesOnFace(f), edgesOnFace(f);
  if (on_.localStructure) singularPoints(f), loopOrder(f);
  if (on_.boundarySelfX) boundaryCrossings(f);
  if (on_.loops) loopsBoundRegion(f);
}

void Checker::checkEdge(Edge e) {
  missingGeometry(e);
  curveFaults(e.curve(), e.tag());
  // An edge without vertices gives null handles here, which are no fault.
  for (Vertex v : {e.start(), e.end()})
    if (v) missingGeometry(v);
  if (on_.topologyGeometry) edgeAgainstVertices(e), coedgeCurvesApart(e);
  if (on_.localStructure) edgeVerticesClose(e);
}

// A tag that is neither curve nor surface adds nothing. The geometry stands as its own owner, so
// tangent breaks are reported on it too.
void Checker::checkGeometry(int tag) {
  if (curveOf(store_, tag)) return curveFaults(tag, tag);
  surfaceFaults(tag, tag);
}

// ---- Structure: every link answered from the other side, and every loop closed.

bool Checker::loopStructureSound(Loop l) {
  // A loop without coedges is sound only when it holds an isolated vertex that the store still
  // knows.
  if (l.data().first == 0) return l.isolatedVertex() && Vertex::of(store_, l.isolatedVertex().tag());
  int at = l.data().first;
  std::size_t steps = 0;
  do {
    Coedge c = Coedge::of(store_, at);
    if (!c || c.loop() != l) return false;
    Edge e = Edge::of(store_, c.data().edge);
    if (!e) return false;
    const auto& round = e.data().coedges;
    if (std::find(round.begin(), round.end(), c.tag()) == round.end()) return false;
    Coedge next = Coedge::of(store_, c.data().next);
    if (!next || next.data().previous != c.tag()) return false;
    if (c.end() != next.start()) return false;  // the loop is open here
    at = next.tag();
    // Bounds the walk should the chain never return to its first coedge: in a body with 4 coedges,
    // a fifth step fails.
    if (++steps > store_.members(l.body().tag(), ZORQMIL_CLASS_COEDGE).size()) return false;
  } while (at != l.data().first);
  return true;
}

bool Checker::faceStructureSound(Face f) {
  for (int tag : f.data().loops) {
    Loop l = Loop::of(store_, tag);
    if (!l || l.face() != f || !loopStructureSound(l)) return false;
  }
  return true;
}

bool Checker::bodyStructureSound(Body b) {
  for (Face f : b.faces())
    if (!faceStructureSound(f)) return false;
  for (Shell s : b.shells()) {
    for (const FaceUse& use : s.faceUses()) {
      Face f = Face::of(store_, use.face);
      // The face keeps one shell per side, so the use must be answered in the slot of that same
      // side.
      if (!f || f.data().shells[static_cast<int>(use.side)] != s.tag()) return false;
    }
    for (int tag : s.data().wireEdges) {
      Edge e = Edge::of(store_, tag);
      if (!e || e.data().wireShell != s.tag()) return false;
    }
  }
  for (Edge e : b.edges()) {
    for (int tag : e.data().coedges) {
      Coedge c = Coedge::of(store_, tag);
      if (!c || c.data().edge != e.tag()) return false;
    }
    for (int tag : {e.data().start, e.data().end})
      if (tag && !Vertex::of(store_, tag)) return false;
    // An edge has both vertices or neither; one alone is corrupt.
    if ((e.data().start == 0) != (e.data().end == 0)) return false;
  }
  return true;
}

// ---- Missing geometry: a complete tolerant edge, with a curve on every coedge, is not missing one.

void Checker::missingGeometry(Face f) {
  if (!surfaceOf(store_, f.surface())) faults_.add(ZORQMIL_FAULT_GEOMETRY_MISSING, f.tag());
}

void Checker::missingGeometry(Edge e) {
  if (curveOf(store_, e.curve())) return;
  // A wire edge has no coedge curves to fall back on, so without its own curve it is incomplete
  // from the start.
  bool complete = !e.isWire();
  for (Coedge c : e.coedges()) complete = complete && curveOf(store_, c.pcurve());
  if (!complete) faults_.add(ZORQMIL_FAULT_GEOMETRY_MISSING, e.tag());
}

void Checker::missingGeometry(Vertex v) {
  if (!hasPosition(v)) faults_.add(ZORQMIL_FAULT_GEOMETRY_MISSING, v.tag());
}

// ---- Geometry of the entities, each curve and surface checked once.

namespace {

GeometryCheckOptions geometryOptions(const Store& store, const CheckSwitches& on) {
  GeometryCheckOptions o;
  o.maxFaults = 100;
  o.depth = on.geometryDepth;
  // The result depends on this setting, which is why CheckMemo compares it as well.
  o.tangentBreaks = store.settings.continuityCheck;
  return o;
}

// One sum tests all six bounds: an infinite or NaN term spoils it, and opposite infinities add to
// NaN rather than cancel.
bool finite(const Box& b) { return std::isfinite(b.low.x + b.low.y + b.low.z + b.high.x + b.high.y + b.high.z); }

// Whether geometry found invalid is sound but for reaching beyond the size box.
bool onlyTooLarge(const Box& b) {
  // Takes the farthest reach from the origin along an axis: a box from -30 to 20 in x counts as
  // 30.
  return finite(b) && std::max({-b.low.x, -b.low.y, -b.low.z, b.high.x, b.high.y, b.high.z}) > kSizeBox;
}

}  // namespace

void Checker::curveFaults(int curve, int owner) {
  const CurveRef c = curveOf(store_, curve);
  // Geometry shared by several owners is checked once, so its tangent breaks are reported on the
  // first owner to reach it. Curves and surfaces share this set, keyed by tag.
  if (!c || !geometryChecked_.insert(curve).second) return;
  for (const GeometryFault& f : checkedCurve(*c, geometryOptions(store_, on_))) {
    if (f.code == ZORQMIL_FAULT_INVALID_GEOMETRY && !on_.sizeBox && onlyTooLarge(c->box(c->range().interval))) continue;
    const bool onOwner = f.code == ZORQMIL_FAULT_G1_DISCONTINUITY;
    faults_.add(f.code, onOwner ? owner : curve, 0, f.hasPoint ? &f.point : nullptr);
  }
}

void Checker::surfaceFaults(int surface, int owner) {
  const SurfaceRef s = surfaceOf(store_, surface);
  if (!s || !geometryChecked_.insert(surface).second) return;
  for (const GeometryFault& f : checkedSurface(*s, geometryOptions(store_, on_))) {
    if (f.code == ZORQMIL_FAULT_INVALID_GEOMETRY && !on_.sizeBox && onlyTooLarge(s->box(s->range().span()))) continue;
    const bool onOwner = f.code == ZORQMIL_FAULT_G1_DISCONTINUITY;
    faults_.add(f.code, onOwner ? owner : surface, 0, f.hasPoint ? &f.point : nullptr);
  }
}

// ---- Helpers.

const FaceBoundary* Checker::boundary(Face f) {
  // The caller gets a plain pointer, good only while boundaries_ holds the boundary.
  Result<FaceBoundaryRef> b = boundaries_.of(store_, f);
  return b ? b.value.get() : nullptr;
}

std::optional<Box> Checker::boxOf(int entity) {
  const ExtentFinder extent(store_, [&](Face f) { return boundaries_.of(store_, f); });
  constexpr Vec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double high[3], low[3];
  for (int k = 0; k < 3; ++k) {
    // The low side is the extent along the reversed axis, negated: for a face from 2 to 5 in x,
    // the reversed extent is -2, giving low 2.
    const Result<double> h = extent.of(entity, kAxes[k]), l = extent.of(entity, -kAxes[k]);
    if (!h || !l) return std::nullopt;
    high[k] = h.value, low[k] = -l.value;
  }
  Box box;
  box.add(Vec3{low[0], low[1], low[2]});
  box.add(Vec3{high[0], high[1], high[2]});
  return box;
}

// Kept by the edge's tag alone, so the curve passed must be the edge's own. Without a face the box
// is computed anew.
Box Checker::edgeBox(Edge e, const Curve& curve, const FaceBoundary* face) {
  const Interval interval{e.low(), e.high()};
  if (!face) return curve.box(interval);
  for (const auto& [edge, box] : face->edgeBoxes)
    if (edge == e.tag()) return box;
  const Box box = curve.box(interval);
  face->edgeBoxes.emplace_back(e.tag(), box);
  return box;
}

bool Checker::hasPosition(Vertex v) const { return store_.get<PointData>(v.point()) != nullptr; }

// A vertex without a point comes back as a default Vec3, so callers ask hasPosition first.
Vec3 Checker::position(Vertex v) const {
  const PointData* p = store_.get<PointData>(v.point());
  return p ? Vec3{p->position[0], p->position[1], p->position[2]} : Vec3{};
}

double Checker::tolerance(const std::optional<double>& own) const {
  // With precision 1e-8 an exact entity gets 5e-9; a stored tolerance of 0 stays 0.
  return own.value_or(0.5 * store_.settings.precision);
}

const std::vector<Edge>& Checker::faceEdges(Face f) const {
  auto [at, fresh] = faceEdges_.try_emplace(f.tag());
  // Tests for a new entry, not an empty list, so a face without edges is also walked once.
  if (!fresh) return at->second;
  std::unordered_set<int> seen;
  for (Loop l : f.loops())
    for (Coedge c : l.coedges())
      if (seen.insert(c.edge().tag()).second) at->second.push_back(c.edge());
  return at->second;
}

const std::vector<Vertex>& Checker::faceVertices(Face f) const {
  auto [at, fresh] = faceVertices_.try_emplace(f.tag());
  if (!fresh) return at->second;
  std::vector<Vertex>& vertices = at->second;
  std::unordered_set<int> seen;
  auto add = [&](Vertex v) {
    if (v && seen.insert(v.tag()).second) vertices.push_back(v);
  };
  for (Loop l : f.loops()) {
    add(l.isolatedVertex());
    // Starts are enough, as each coedge of a closed loop ends where the next one starts.
    for (Coedge c : l.coedges()) add(c.start());
  }
  return at->second;
}

}  // namespace kernel
