// The topology queries: thin readers over the handles' navigators.
#include "jmil/topology.h"

#include "api/call.h"
#include "api/handout.h"
#include "geometry/curve.h"
#include "store/geometry.h"

using namespace kernel;

namespace {

// What exact edges and vertices report as their tolerance.
constexpr double kExactTolerance = 5e-9;

Vec3 pointOn(const Store& store, int curve, double t) {
  CurveRef c = curveOf(store, curve);
  if (!c) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return c->point(t);
}

ZORQMILVector vector(const Vec3& v) { return {v.x, v.y, v.z}; }

// A curve with its interval and whether the entity runs with it.
struct OrientedCurve {
  // Tag 0 means that there is no curve; low and high then carry no meaning, and the tag is tested
  // before they are used.
  int curve = 0;
  double low = 0, high = 0;
  bool sense = true;
};

// A coedge with a pcurve answers with that curve's own interval and flag. Otherwise it borrows the
// curve and interval of its edge, and only the direction has to be worked out.
OrientedCurve geometryOf(const Coedge& c) {
  if (c.data().pcurve) return {c.data().pcurve, c.data().pcurveLow, c.data().pcurveHigh, c.data().pcurveSense};
  const EdgeData& e = c.edge().data();
  // Comparing the flags composes two directions: an edge against its curve (false) and a coedge
  // against that edge (false) give false == false, so the coedge runs with the curve.
  return {e.curve, e.low, e.high, e.sense == c.sense()};
}

// An edge without a curve of its own takes the geometry of its first coedge. One that has neither
// curve nor coedges still answers, with tag 0, and leaves it to the caller to deal with that.
OrientedCurve geometryOf(const Edge& e) {
  if (e.curve() || e.coedges().empty()) return {e.curve(), e.low(), e.high(), e.sense()};
  Coedge first = *e.coedges().begin();
  OrientedCurve g = geometryOf(first);
  // The borrowed flag is relative to the coedge, so it is compared with the coedge's sense to make
  // it relative to the edge. A curve running with a coedge (true) that runs against its edge
  // (false) gives true == false, so it runs against the edge.
  g.sense = g.sense == first.sense();
  return g;
}

// Shared by the coedge and edge queries. Without a curve it reports tag 0, the class NONE and the
// sense, and writes neither ends nor interval. The ends follow the interval, low then high, and
// are not swapped when sense is false.
void writeGeometry(const Store& store, const OrientedCurve& g, bool withEnds, ZORQMILTag* curve, int* curveClass,
                   ZORQMILVector* ends, ZORQMILDomain* interval, bool* sense) {
  // Evaluated into locals first because pointOn can refuse; the outputs are then still untouched.
  ZORQMILVector atEnds[2];
  if (withEnds && ends && g.curve) {
    atEnds[0] = vector(pointOn(store, g.curve, g.low));
    atEnds[1] = vector(pointOn(store, g.curve, g.high));
  }
  writeOut(curve, g.curve);
  writeOut(curveClass, g.curve ? store.classOf(g.curve) : ZORQMIL_CLASS_NONE);
  if (withEnds && ends && g.curve) ends[0] = atEnds[0], ends[1] = atEnds[1];
  if (g.curve) writeOut(interval, ZORQMILDomain(g.low, g.high));
  writeOut(sense, g.sense);
}

// The shell on the material's side of the face, else the front one.
int solidSideShell(const Face& f) {
  // Either side may lack a shell, so each handle is tested before its region is asked. When both
  // regions are solid the back shell wins, being tested first.
  Shell back = f.shell(Side::Back), front = f.shell(Side::Front);
  if (back && back.region().solid()) return back.tag();
  if (front && front.region().solid()) return front.tag();
  return front ? front.tag() : back.tag();
}

std::vector<int> shellsOf(const Body& b) {
  std::vector<int> shells;
  for (Region r : b.regions())
    for (Shell s : r.shells()) shells.push_back(s.tag());
  return shells;
}

// Start vertices are enough, since in a closed loop a coedge ends where the next one starts. A
// coedge without a start vertex adds nothing. Vertices met by several coedges or loops are
// gathered repeatedly, hence onceEach.
std::vector<int> faceVertices(const Face& f) {
  std::vector<int> vertices;
  for (Loop l : f.loops()) {
    if (Vertex v = l.isolatedVertex()) vertices.push_back(v.tag());
    for (Coedge c : l.coedges())
      if (Vertex v = c.start()) vertices.push_back(v.tag());
  }
  return onceEach(vertices);
}

// Users of a geometry tag of one class, ascending.
std::vector<int> usersOfClass(const Store& store, int geometry, ClassCode cls) {
  std::vector<int> out;
  for (int user : store.users(geometry))
    if (store.classOf(user) == cls) out.push_back(user);
  return out;
}

void needGeometry(const Store& store, int tag, bool (*fits)(ClassCode)) {
  // Liveness comes first, so a dead tag is reported as no entity, not as the wrong class, and
  // classOf is asked only about live tags.
  if (!store.alive(tag)) refuse(ZORQMIL_ERR_NOT_AN_ENTITY);
  if (!fits(store.classOf(tag))) refuse(ZORQMIL_ERR_WRONG_CLASS);
}

// A query that answers one value of a live entity of the handle's class into a required output: a dead or
// wrong tag is refused before a null output.
template <class H, class T, class Read>
ZORQMILResult answer(const char* name, ZORQMILTag tag, T* out, Read&& read) {
  return query(name, [&](Session& s) {
    H h = need<H>(s.store, tag);
    needPointer(out);
    *out = read(h);
  });
}

// Does the same checks in the same order as answer, but opens no query itself, so it must be
// called from inside one.
template <class H>
void writeBody(const Store& store, int tag, ZORQMILTag* body) {
  H h = need<H>(store, tag);
  needPointer(body);
  *body = h.body().tag();
}

}  // namespace

// ---- Bodies

ZORQMILResult ZORQMILBodyGetType(ZORQMILTag body, ZORQMILBodyTypeEnm* type) {
  return answer<Body>("ZORQMILBodyGetType", body, type, [](const Body& b) { return b.type(); });
}

ZORQMILResult ZORQMILBodyGetLumps(ZORQMILTag body, int* count, ZORQMILTag** regions) {
  // Regions are not filtered by solidity here; ZORQMILRegionIsSolid tells solid ones from the
  // rest.
  return query("ZORQMILBodyGetLumps",
               [&](Session& s) { handOut(tagsOf(need<Body>(s.store, body).regions()), count, regions); });
}

ZORQMILResult ZORQMILBodyGetShells(ZORQMILTag body, int* count, ZORQMILTag** shells) {
  return query("ZORQMILBodyGetShells",
               [&](Session& s) { handOut(shellsOf(need<Body>(s.store, body)), count, shells); });
}

ZORQMILResult ZORQMILBodyGetFaces(ZORQMILTag body, int* count, ZORQMILTag** faces) {
  return query("ZORQMILBodyGetFaces",
               [&](Session& s) { handOut(tagsOf(need<Body>(s.store, body).faces()), count, faces); });
}

ZORQMILResult ZORQMILBodyGetLoops(ZORQMILTag body, int* count, ZORQMILTag** loops) {
  return query("ZORQMILBodyGetLoops",
               [&](Session& s) { handOut(tagsOf(need<Body>(s.store, body).loops()), count, loops); });
}

ZORQMILResult ZORQMILBodyGetEdges(ZORQMILTag body, int* count, ZORQMILTag** edges) {
  return query("ZORQMILBodyGetEdges",
               [&](Session& s) { handOut(tagsOf(need<Body>(s.store, body).edges()), count, edges); });
}

ZORQMILResult ZORQMILBodyGetVertices(ZORQMILTag body, int* count, ZORQMILTag** vertices) {
  return query("ZORQMILBodyGetVertices",
               [&](Session& s) { handOut(tagsOf(need<Body>(s.store, body).vertices()), count, vertices); });
}

// ---- Regions and shells

ZORQMILResult ZORQMILRegionGetBody(ZORQMILTag region, ZORQMILTag* body) {
  return query("ZORQMILRegionGetBody", [&](Session& s) { writeBody<Region>(s.store, region, body); });
}

ZORQMILResult ZORQMILRegionGetShells(ZORQMILTag region, int* count, ZORQMILTag** shells) {
  return query("ZORQMILRegionGetShells",
               [&](Session& s) { handOut(tagsOf(need<Region>(s.store, region).shells()), count, shells); });
}

ZORQMILResult ZORQMILRegionIsSolid(ZORQMILTag region, bool* solid) {
  return answer<Region>("ZORQMILRegionIsSolid", region, solid, [](const Region& r) { return r.solid(); });
}

ZORQMILResult ZORQMILShellGetBody(ZORQMILTag shell, ZORQMILTag* body) {
  return query("ZORQMILShellGetBody", [&](Session& s) { writeBody<Shell>(s.store, shell, body); });
}

ZORQMILResult ZORQMILShellGetRegion(ZORQMILTag shell, ZORQMILTag* region) {
  return answer<Shell>("ZORQMILShellGetRegion", shell, region, [](const Shell& sh) { return sh.region().tag(); });
}

ZORQMILResult ZORQMILShellGetSign(ZORQMILTag shell, int* sign) {
  return answer<Shell>("ZORQMILShellGetSign", shell, sign, [](const Shell& sh) { return sh.sign(); });
}

ZORQMILResult ZORQMILShellGetType(ZORQMILTag shell, int* type) {
  return answer<Shell>("ZORQMILShellGetType", shell, type, [](const Shell& sh) { return sh.type(); });
}

ZORQMILResult ZORQMILShellGetWireEdges(ZORQMILTag shell, int* count, ZORQMILTag** edges) {
  return query("ZORQMILShellGetWireEdges",
               [&](Session& s) { handOut(need<Shell>(s.store, shell).data().wireEdges, count, edges); });
}

ZORQMILResult ZORQMILGetFacesFromShell(ZORQMILTag shell, int* count, ZORQMILTag** faces, bool** senses) {
  return query("ZORQMILGetFacesFromShell", [&](Session& s) {
    std::vector<int> tags;
    std::vector<bool> front;
    // Uses are listed, not distinct faces, and tags and flags are filled in step so that they
    // match by index: uses of face 7 from the front and then the back would give 7, 7 with true,
    // false.
    for (const FaceUse& u : need<Shell>(s.store, shell).faceUses()) {
      tags.push_back(u.face);
      front.push_back(u.side == Side::Front);
    }
    handOutFlagged(tags, front, count, faces, senses);
  });
}

// ---- Faces

ZORQMILResult ZORQMILFaceGetBody(ZORQMILTag face, ZORQMILTag* body) {
  return query("ZORQMILFaceGetBody", [&](Session& s) { writeBody<Face>(s.store, face, body); });
}

ZORQMILResult ZORQMILFaceGetShells(ZORQMILTag face, ZORQMILTag* shell) {
  return answer<Face>("ZORQMILFaceGetShells", face, shell, [](const Face& f) { return solidSideShell(f); });
}

ZORQMILResult ZORQMILFaceGetLoops(ZORQMILTag face, int* count, ZORQMILTag** loops) {
  return query("ZORQMILFaceGetLoops",
               [&](Session& s) { handOut(need<Face>(s.store, face).data().loops, count, loops); });
}

ZORQMILResult ZORQMILFaceGetEdges(ZORQMILTag face, int* count, ZORQMILTag** edges) {
  // A face can meet one edge twice, as a cylinder's face does at its seam, so the tags are reduced
  // with onceEach.
  return query("ZORQMILFaceGetEdges",
               [&](Session& s) { handOut(onceEach(tagsOf(need<Face>(s.store, face).edges())), count, edges); });
}

ZORQMILResult ZORQMILFaceGetVertices(ZORQMILTag face, int* count, ZORQMILTag** vertices) {
  return query("ZORQMILFaceGetVertices",
               [&](Session& s) { handOut(faceVertices(need<Face>(s.store, face)), count, vertices); });
}

ZORQMILResult ZORQMILFaceGetSurface(ZORQMILTag face, ZORQMILTag* surface) {
  return answer<Face>("ZORQMILFaceGetSurface", face, surface, [](const Face& f) { return f.surface(); });
}

ZORQMILResult ZORQMILFaceGetOrientedSurface(ZORQMILTag face, ZORQMILTag* surface, bool* sense) {
  return query("ZORQMILFaceGetOrientedSurface", [&](Session& s) {
    Face f = need<Face>(s.store, face);
    writeOut(surface, f.surface());
    writeOut(sense, f.sense());
  });
}

// ---- Loops

ZORQMILResult ZORQMILLoopGetBody(ZORQMILTag loop, ZORQMILTag* body) {
  return query("ZORQMILLoopGetBody", [&](Session& s) { writeBody<Loop>(s.store, loop, body); });
}

ZORQMILResult ZORQMILLoopGetFace(ZORQMILTag loop, ZORQMILTag* face) {
  return answer<Loop>("ZORQMILLoopGetFace", loop, face, [](const Loop& l) { return l.face().tag(); });
}

ZORQMILResult ZORQMILLoopGetCoedges(ZORQMILTag loop, int* count, ZORQMILTag** coedges) {
  return query("ZORQMILLoopGetCoedges",
               [&](Session& s) { handOut(tagsOf(need<Loop>(s.store, loop).coedges()), count, coedges); });
}

ZORQMILResult ZORQMILLoopGetVertices(ZORQMILTag loop, int* count, ZORQMILTag** vertices) {
  return query("ZORQMILLoopGetVertices", [&](Session& s) {
    Loop l = need<Loop>(s.store, loop);
    // Unlike faceVertices this keeps repeats: the tags follow the loop's coedges, and a vertex
    // that the loop passes twice is listed twice.
    std::vector<int> tags;
    if (Vertex v = l.isolatedVertex()) tags.push_back(v.tag());
    for (Coedge c : l.coedges())
      if (Vertex v = c.start()) tags.push_back(v.tag());
    handOut(tags, count, vertices);
  });
}

ZORQMILResult ZORQMILLoopIsIsolated(ZORQMILTag loop, bool* isolated) {
  return answer<Loop>("ZORQMILLoopIsIsolated", loop, isolated, [](const Loop& l) { return bool(l.isolatedVertex()); });
}

// ---- Coedges

ZORQMILResult ZORQMILCoedgeGetBody(ZORQMILTag coedge, ZORQMILTag* body) {
  return query("ZORQMILCoedgeGetBody", [&](Session& s) { writeBody<Coedge>(s.store, coedge, body); });
}

namespace {

// The coedge before or after this one going round its edge.
int roundEdge(const Coedge& c, int step) {
  // The edge's stored list, closed into a cycle, defines the order round the edge.
  const std::vector<int>& round = c.edge().data().coedges;
  const int n = int(round.size());
  // Adding n before the remainder keeps the index from going negative when step is -1: with three
  // coedges and i = 0, (0 - 1 + 3) % 3 is 2, the last one. A lone coedge comes back to itself.
  for (int i = 0; i < n; ++i)
    if (round[i] == c.tag()) return round[(i + step + n) % n];
  // Reached when the edge's list does not hold the coedge, which then counts as its own partner.
  return c.tag();
}

}  // namespace

ZORQMILResult ZORQMILCoedgeGetEdge(ZORQMILTag coedge, ZORQMILTag* edge) {
  return answer<Coedge>("ZORQMILCoedgeGetEdge", coedge, edge, [](const Coedge& c) { return c.edge().tag(); });
}

ZORQMILResult ZORQMILCoedgeGetLoop(ZORQMILTag coedge, ZORQMILTag* loop) {
  return answer<Coedge>("ZORQMILCoedgeGetLoop", coedge, loop, [](const Coedge& c) { return c.loop().tag(); });
}

ZORQMILResult ZORQMILCoedgeGetFace(ZORQMILTag coedge, ZORQMILTag* face) {
  return answer<Coedge>("ZORQMILCoedgeGetFace", coedge, face, [](const Coedge& c) { return c.face().tag(); });
}

ZORQMILResult ZORQMILCoedgeGetNext(ZORQMILTag coedge, ZORQMILTag* next) {
  return answer<Coedge>("ZORQMILCoedgeGetNext", coedge, next, [](const Coedge& c) { return c.next().tag(); });
}

ZORQMILResult ZORQMILCoedgeGetPrevious(ZORQMILTag coedge, ZORQMILTag* previous) {
  return answer<Coedge>("ZORQMILCoedgeGetPrevious", coedge, previous,
                        [](const Coedge& c) { return c.previous().tag(); });
}

// With two coedges on the edge, this and the out partner are the same one; they differ from three
// coedges on.
ZORQMILResult ZORQMILCoedgeGetInPartner(ZORQMILTag coedge, ZORQMILTag* partner) {
  return answer<Coedge>("ZORQMILCoedgeGetInPartner", coedge, partner, [](const Coedge& c) { return roundEdge(c, -1); });
}

ZORQMILResult ZORQMILCoedgeGetOutPartner(ZORQMILTag coedge, ZORQMILTag* partner) {
  return answer<Coedge>("ZORQMILCoedgeGetOutPartner", coedge, partner, [](const Coedge& c) { return roundEdge(c, 1); });
}

ZORQMILResult ZORQMILCoedgeIsForward(ZORQMILTag coedge, bool* forward) {
  return answer<Coedge>("ZORQMILCoedgeIsForward", coedge, forward, [](const Coedge& c) { return c.sense(); });
}

// Gives just the coedge's own curve, with no fallback to the edge's curve as in
// ZORQMILCoedgeGetGeom.
ZORQMILResult ZORQMILCoedgeGetCurve(ZORQMILTag coedge, ZORQMILTag* curve) {
  return answer<Coedge>("ZORQMILCoedgeGetCurve", coedge, curve, [](const Coedge& c) { return c.pcurve(); });
}

ZORQMILResult ZORQMILCoedgeGetGeom(ZORQMILTag coedge, bool withEnds, ZORQMILTag* curve, int* curveClass,
                                   ZORQMILVector* ends, ZORQMILDomain* interval, bool* sense) {
  return query("ZORQMILCoedgeGetGeom", [&](Session& s) {
    Coedge c = need<Coedge>(s.store, coedge);
    writeGeometry(s.store, geometryOf(c), withEnds, curve, curveClass, ends, interval, sense);
  });
}

// ---- Edges

ZORQMILResult ZORQMILEdgeGetBody(ZORQMILTag edge, ZORQMILTag* body) {
  return query("ZORQMILEdgeGetBody", [&](Session& s) { writeBody<Edge>(s.store, edge, body); });
}

ZORQMILResult ZORQMILEdgeGetCoedges(ZORQMILTag edge, int* count, ZORQMILTag** coedges) {
  return query("ZORQMILEdgeGetCoedges",
               [&](Session& s) { handOut(need<Edge>(s.store, edge).data().coedges, count, coedges); });
}

// A wire edge has no coedges and answers 0. That test has to come first because front() on an
// empty vector is undefined.
ZORQMILResult ZORQMILEdgeGetFirstCoedge(ZORQMILTag edge, ZORQMILTag* coedge) {
  return answer<Edge>("ZORQMILEdgeGetFirstCoedge", edge, coedge,
                      [](const Edge& e) { return e.isWire() ? 0 : e.data().coedges.front(); });
}

ZORQMILResult ZORQMILEdgeGetFaces(ZORQMILTag edge, int* count, ZORQMILTag** faces) {
  return query("ZORQMILEdgeGetFaces",
               [&](Session& s) { handOut(onceEach(tagsOf(need<Edge>(s.store, edge).faces())), count, faces); });
}

ZORQMILResult ZORQMILEdgeGetVertices(ZORQMILTag edge, ZORQMILTag* vertices) {
  return query("ZORQMILEdgeGetVertices", [&](Session& s) {
    Edge e = need<Edge>(s.store, edge);
    // The caller provides room for two tags, start then end.
    needPointer(vertices);
    vertices[0] = e.data().start;
    vertices[1] = e.data().end;
  });
}

ZORQMILResult ZORQMILGetEdgeType(ZORQMILTag edge, ZORQMILEdgeGetType* type) {
  return query("ZORQMILGetEdgeType", [&](Session& s) {
    Edge e = need<Edge>(s.store, edge);
    needPointer(type);
    // Counts coedges, not distinct faces: a seam edge used twice by one face counts 2 and is
    // MANIFOLD, while ZORQMILEdgeGetFaces lists that face once.
    const std::size_t faces = e.coedges().size();
    // Ring is tested before closed, so an edge that answers to both is reported as a ring.
    type->vertexKind = e.isRing() ? ZORQMIL_EDGE_RING : e.isClosed() ? ZORQMIL_EDGE_CLOSED : ZORQMIL_EDGE_OPEN;
    type->useKind = faces == 0   ? ZORQMIL_EDGE_WIRE
                    : faces == 1 ? ZORQMIL_EDGE_LAMINAR
                    : faces == 2 ? ZORQMIL_EDGE_MANIFOLD
                                 : ZORQMIL_EDGE_GENERAL;
  });
}

// Reports the edge's own curve alone. When that is 0, ZORQMILEdgeGetDomain and
// ZORQMILEdgeGetGeometry may still find geometry through the first coedge.
ZORQMILResult ZORQMILEdgeGetCurve(ZORQMILTag edge, ZORQMILTag* curve) {
  return answer<Edge>("ZORQMILEdgeGetCurve", edge, curve, [](const Edge& e) { return e.curve(); });
}

ZORQMILResult ZORQMILEdgeGetOrientedCurve(ZORQMILTag edge, ZORQMILTag* curve, bool* sense) {
  return query("ZORQMILEdgeGetOrientedCurve", [&](Session& s) {
    Edge e = need<Edge>(s.store, edge);
    writeOut(curve, e.curve());
    writeOut(sense, e.sense());
  });
}

ZORQMILResult ZORQMILEdgeGetDomain(ZORQMILTag edge, ZORQMILDomain* domain) {
  return query("ZORQMILEdgeGetDomain", [&](Session& s) {
    // The interval belongs to the curve that geometryOf picks: the edge's own, or the first
    // coedge's when the edge has none.
    OrientedCurve g = geometryOf(need<Edge>(s.store, edge));
    needPointer(domain);
    // An interval means nothing without a curve, so this refuses, whereas ZORQMILEdgeGetGeometry
    // accepts such an edge and reports tag 0.
    if (!g.curve) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
    *domain = {g.low, g.high};
  });
}

ZORQMILResult ZORQMILEdgeGetGeometry(ZORQMILTag edge, bool withEnds, ZORQMILTag* curve, int* curveClass,
                                     ZORQMILVector* ends, ZORQMILDomain* interval, bool* sense) {
  return query("ZORQMILEdgeGetGeometry", [&](Session& s) {
    Edge e = need<Edge>(s.store, edge);
    writeGeometry(s.store, geometryOf(e), withEnds, curve, curveClass, ends, interval, sense);
  });
}

// An edge without a stored tolerance counts as exact and reports kExactTolerance, 5e-9, in place
// of the missing value.
ZORQMILResult ZORQMILEdgeGetTolerance(ZORQMILTag edge, double* tolerance) {
  return answer<Edge>("ZORQMILEdgeGetTolerance", edge, tolerance,
                      [](const Edge& e) { return e.tolerance().value_or(kExactTolerance); });
}

// ---- Vertices

ZORQMILResult ZORQMILVertexGetBody(ZORQMILTag vertex, ZORQMILTag* body) {
  return query("ZORQMILVertexGetBody", [&](Session& s) { writeBody<Vertex>(s.store, vertex, body); });
}

ZORQMILResult ZORQMILVertexGetPoint(ZORQMILTag vertex, ZORQMILTag* point) {
  return answer<Vertex>("ZORQMILVertexGetPoint", vertex, point, [](const Vertex& v) { return v.point(); });
}

ZORQMILResult ZORQMILVertexGetOrientedEdges(ZORQMILTag vertex, int* count, ZORQMILTag** edges, bool** senses) {
  return query("ZORQMILVertexGetOrientedEdges", [&](Session& s) {
    Vertex v = need<Vertex>(s.store, vertex);
    std::vector<int> tags = v.data().edges;
    std::vector<bool> starts;
    // The flag is true when the edge starts at this vertex: an edge from vertex 5 to vertex 9
    // gives true when asked from 5 and false from 9.
    for (int e : tags) starts.push_back(s.store.get<EdgeData>(e)->start == vertex);
    handOutFlagged(tags, starts, count, edges, senses);
  });
}

ZORQMILResult ZORQMILVertexGetFaces(ZORQMILTag vertex, int* count, ZORQMILTag** faces) {
  return query("ZORQMILVertexGetFaces", [&](Session& s) {
    Vertex v = need<Vertex>(s.store, vertex);
    // A vertex reaches faces in two ways: as the lone vertex of a loop, and through its edges.
    // Neighbouring edges share faces, so the gathered tags go through onceEach.
    std::vector<int> tags;
    for (Loop l : v.isolatedLoops()) tags.push_back(l.face().tag());
    for (Edge e : v.edges())
      for (Face f : e.faces()) tags.push_back(f.tag());
    handOut(onceEach(tags), count, faces);
  });
}

ZORQMILResult ZORQMILVertexGetTolerance(ZORQMILTag vertex, double* tolerance) {
  return answer<Vertex>("ZORQMILVertexGetTolerance", vertex, tolerance,
                        [](const Vertex& v) { return v.tolerance().value_or(kExactTolerance); });
}

// ---- Topology on geometry

ZORQMILResult ZORQMILGetCurveEdges(ZORQMILTag curve, int* count, ZORQMILTag** edges) {
  return query("ZORQMILGetCurveEdges", [&](Session& s) {
    needGeometry(s.store, curve, isCurveClass);
    std::vector<int> tags = usersOfClass(s.store, curve, ZORQMIL_CLASS_EDGE);
    // An edge may lie on a trimmed curve built on this one, so the users of such curves are
    // searched as well, one level deep.
    for (int trimmed : usersOfClass(s.store, curve, ZORQMIL_CLASS_TRIMMED_CURVE))
      for (int e : usersOfClass(s.store, trimmed, ZORQMIL_CLASS_EDGE)) tags.push_back(e);
    // unique drops neighbouring repeats only, so the sort must come first. Direct edges 12 and 30
    // with 20 and 12 found through a trimmed curve end as 12, 20, 30.
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    handOut(tags, count, edges);
  });
}

ZORQMILResult ZORQMILGetCurveCoedge(ZORQMILTag curve, ZORQMILTag* coedge) {
  return query("ZORQMILGetCurveCoedge", [&](Session& s) {
    needGeometry(s.store, curve, isCurveClass);
    needPointer(coedge);
    // The users come ascending, so the front one is the coedge with the lowest tag; a curve with
    // no coedge answers 0. Trimmed curves are not followed here.
    std::vector<int> coedges = usersOfClass(s.store, curve, ZORQMIL_CLASS_COEDGE);
    *coedge = coedges.empty() ? 0 : coedges.front();
  });
}

ZORQMILResult ZORQMILSurfaceGetOwningFaces(ZORQMILTag surface, int* count, ZORQMILTag** faces) {
  return query("ZORQMILSurfaceGetOwningFaces", [&](Session& s) {
    // Checked first, so that a dead tag or a curve is refused instead of giving an empty list,
    // which is the answer for a surface that no face uses.
    needGeometry(s.store, surface, isSurfaceClass);
    handOut(usersOfClass(s.store, surface, ZORQMIL_CLASS_FACE), count, faces);
  });
}
