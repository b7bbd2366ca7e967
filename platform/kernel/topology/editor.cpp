/*
 * Builds and edits the topology records of a body in the store, keeping both directions of each
 * link in step: a shell lists its face uses and the face names the shell, an edge lists its
 * coedges and each coedge names the edge. Entities refer to one another by integer tag, with 0 for
 * none. Editing methods test their handles and the topology before the first write, so a refused
 * call leaves the store as it was. The coedges of a loop form a ring through next and previous,
 * entered at the loop's first. Removals cut links first, then drop edges and vertices that nothing
 * uses any more.
 */
#include "topology/editor.h"

#include <algorithm>

#include "store/deletion.h"

namespace kernel {

namespace {

// Removes each occurrence and keeps the order of the rest; a tag that is not in the list leaves it
// unchanged.
void eraseTag(std::vector<int>& tags, int tag) { tags.erase(std::remove(tags.begin(), tags.end(), tag), tags.end()); }

// A handle still names a live entity of its class.
template <class H>
bool live(const Store& s, const H& h) {
  return h && s.classOf(h.tag()) == H::kClass;
}

// Tag 0 passes as "no geometry", which is how the attach methods detach. Otherwise the tag must be
// alive and its class must satisfy the given predicate.
Error checkGeometry(const Store& s, int tag, bool (*fits)(ClassCode)) {
  if (!tag) return Error::None;
  if (!s.alive(tag)) return Error::NotAnEntity;
  return fits(s.classOf(tag)) ? Error::None : Error::WrongClass;
}

bool curveClass(ClassCode c) { return isCurveClass(c); }
bool surfaceClass(ClassCode c) { return isSurfaceClass(c); }
bool pointClass(ClassCode c) { return c == ZORQMIL_CLASS_POINT; }

}  // namespace

// Both tags must name existing entities, since the result of find is dereferenced directly;
// callers establish this with live first.
bool TopologyEditor::sameBody(int a, int b) const { return store_.find(a)->body == store_.find(b)->body; }

Body TopologyEditor::makeBody(int partition) {
  // Partition 0 is let through to create; another value has to name a partition, or an empty
  // handle comes back and nothing is created.
  if (partition && !store_.isPartition(partition)) return Body();
  int body = store_.create(ZORQMIL_CLASS_BODY, BodyData{}, partition);
  // A new body starts with one region, which is not solid.
  addRegion(made<Body>(body), false);
  return made<Body>(body);
}

// Like the other add methods that return a bare handle, this one reads its parent's record at
// once, so the parent must be live. The child takes the parent's partition and body, and its tag
// goes at the end of the parent's list.
Region TopologyEditor::addRegion(Body body, bool solid) {
  const Entity& b = body.entity();
  int region = store_.create(ZORQMIL_CLASS_REGION, RegionData{solid, {}}, b.partition, body.tag());
  store_.modifyData<BodyData>(body.tag(), [&](BodyData& d) { d.regions.push_back(region); });
  return made<Region>(region);
}

Shell TopologyEditor::addShell(Region region) {
  const Entity& r = region.entity();
  ShellData data;
  data.region = region.tag();
  // The new shell takes its body from the region's record, while data.region links it to the
  // region itself.
  int shell = store_.create(ZORQMIL_CLASS_SHELL, std::move(data), r.partition, r.body);
  store_.modifyData<RegionData>(region.tag(), [&](RegionData& d) { d.shells.push_back(shell); });
  return made<Shell>(shell);
}

// The face starts with no shell on either side; useFace connects each side separately, and addLoop
// gives it boundaries.
Face TopologyEditor::addFace(Body body) {
  return made<Face>(store_.create(ZORQMIL_CLASS_FACE, FaceData{}, body.entity().partition, body.tag()));
}

// Connects one side of a face to a shell. Both sides may go to the same shell, as in an open
// sheet: the shell then holds two uses of the face, one for each side.
Error TopologyEditor::useFace(Shell shell, Face face, Side side) {
  if (!live(store_, shell) || !live(store_, face)) return Error::NotAnEntity;
  if (!sameBody(shell.tag(), face.tag())) return Error::BadTopology;
  int s = static_cast<int>(side);
  // A side belongs to at most one shell, so an occupied one is refused rather than overwritten;
  // moveFaces and mergeShells are the ways to change it.
  if (face.data().shells[s]) return Error::BadTopology;
  store_.modifyData<FaceData>(face.tag(), [&](FaceData& d) { d.shells[s] = shell.tag(); });
  store_.modifyData<ShellData>(shell.tag(), [&](ShellData& d) { d.faces.push_back({face.tag(), side}); });
  return Error::None;
}

Loop TopologyEditor::addLoop(Face face) {
  const Entity& f = face.entity();
  LoopData data;
  data.face = face.tag();
  int loop = store_.create(ZORQMIL_CLASS_LOOP, std::move(data), f.partition, f.body);
  store_.modifyData<FaceData>(face.tag(), [&](FaceData& d) { d.loops.push_back(loop); });
  return made<Loop>(loop);
}

// A loop made of a single vertex and no coedges. The vertex lists the loop in isolatedLoops, which
// keeps removeVertexIfUnused from discarding it.
Result<Loop> TopologyEditor::addIsolatedLoop(Face face, Vertex vertex) {
  if (!live(store_, face) || !live(store_, vertex)) return Error::NotAnEntity;
  if (!sameBody(face.tag(), vertex.tag())) return Error::BadTopology;
  Loop loop = addLoop(face);
  store_.modifyData<LoopData>(loop.tag(), [&](LoopData& d) { d.isolatedVertex = vertex.tag(); });
  store_.modifyData<VertexData>(vertex.tag(), [&](VertexData& d) { d.isolatedLoops.push_back(loop.tag()); });
  return loop;
}

Vertex TopologyEditor::addVertex(Body body) {
  return made<Vertex>(store_.create(ZORQMIL_CLASS_VERTEX, VertexData{}, body.entity().partition, body.tag()));
}

// An edge has two end vertices or none. With none it is a ring; with the same vertex twice it is
// closed.
Result<Edge> TopologyEditor::addEdge(Body body, Vertex start, Vertex end) {
  if (!live(store_, body)) return Error::NotAnEntity;
  if (bool(start) != bool(end)) return Error::BadTopology;
  // Empty handles are skipped here because the test above has already ruled out an edge with just
  // one end.
  for (Vertex v : {start, end})
    if (v && (!live(store_, v) || v.entity().body != body.tag())) return Error::BadTopology;
  EdgeData data;
  data.start = start.tag();
  data.end = end.tag();
  int edge = store_.create(ZORQMIL_CLASS_EDGE, std::move(data), body.entity().partition, body.tag());
  if (start) store_.modifyData<VertexData>(start.tag(), [&](VertexData& d) { d.edges.push_back(edge); });
  // A closed edge is listed once by its vertex: with start = end = 5, vertex 5 gets a single
  // entry.
  if (end && end != start) store_.modifyData<VertexData>(end.tag(), [&](VertexData& d) { d.edges.push_back(edge); });
  return made<Edge>(edge);
}

// Adds a coedge at the end of the loop's ring, just before first. End vertices are not compared,
// so the caller has to append the edges in an order and with senses that make a connected chain.
Result<Coedge> TopologyEditor::appendCoedge(Loop loop, Edge edge, bool sense) {
  if (!live(store_, loop) || !live(store_, edge)) return Error::NotAnEntity;
  // A loop has either an isolated vertex or coedges, and an edge either lies in a wire shell or
  // carries coedges. addWireEdge keeps the second rule from the other side.
  if (!sameBody(loop.tag(), edge.tag()) || loop.data().isolatedVertex || edge.data().wireShell)
    return Error::BadTopology;
  const Entity& l = loop.entity();
  CoedgeData data;
  data.loop = loop.tag();
  data.edge = edge.tag();
  data.sense = sense;
  int first = loop.data().first;
  // In a ring the coedge before the first is the last, so the end is found without a walk.
  int last = first ? store_.get<CoedgeData>(first)->previous : 0;
  data.next = first ? first : 0;
  data.previous = last;
  int coedge = store_.create(ZORQMIL_CLASS_COEDGE, std::move(data), l.partition, l.body);
  if (!first) {
    // The first coedge of a loop is its own neighbour both ways. Its tag is known only after
    // create, so these links are set in a second step.
    store_.modifyData<CoedgeData>(coedge, [&](CoedgeData& d) { d.next = d.previous = coedge; });
    store_.modifyData<LoopData>(loop.tag(), [&](LoopData& d) { d.first = coedge; });
  } else {
    // With one coedge A in the loop, first and last are both A. The new B gets A as next and
    // previous, and these two writes set A's next and previous to B.
    store_.modifyData<CoedgeData>(last, [&](CoedgeData& d) { d.next = coedge; });
    store_.modifyData<CoedgeData>(first, [&](CoedgeData& d) { d.previous = coedge; });
  }
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) { d.coedges.push_back(coedge); });
  return made<Coedge>(coedge);
}

Error TopologyEditor::addWireEdge(Shell shell, Edge edge) {
  if (!live(store_, shell) || !live(store_, edge)) return Error::NotAnEntity;
  if (!sameBody(shell.tag(), edge.tag()) || !edge.data().coedges.empty() || edge.data().wireShell)
    return Error::BadTopology;
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) { d.wireShell = shell.tag(); });
  store_.modifyData<ShellData>(shell.tag(), [&](ShellData& d) { d.wireEdges.push_back(edge.tag()); });
  return Error::None;
}

// A shell holds at most one acorn vertex and a vertex belongs to at most one acorn shell, so both
// ends of the link must be free.
Error TopologyEditor::setAcornVertex(Shell shell, Vertex vertex) {
  if (!live(store_, shell) || !live(store_, vertex)) return Error::NotAnEntity;
  if (!sameBody(shell.tag(), vertex.tag()) || shell.data().acornVertex || vertex.data().acornShell)
    return Error::BadTopology;
  store_.modifyData<ShellData>(shell.tag(), [&](ShellData& d) { d.acornVertex = vertex.tag(); });
  store_.modifyData<VertexData>(vertex.tag(), [&](VertexData& d) { d.acornShell = shell.tag(); });
  return Error::None;
}

Error TopologyEditor::setSolid(Region region, bool solid) {
  if (!live(store_, region)) return Error::NotAnEntity;
  // The outside region cannot be made solid; setting it to not solid is accepted.
  if (solid && region.isOutside()) return Error::BadTopology;
  // An unchanged flag causes no write to the store.
  if (region.solid() != solid) store_.modifyData<RegionData>(region.tag(), [&](RegionData& d) { d.solid = solid; });
  return Error::None;
}

// Surface 0 detaches the present surface; the sense is stored in either case.
Error TopologyEditor::attachSurface(Face face, int surface, bool sense) {
  if (!live(store_, face)) return Error::NotAnEntity;
  if (Error e = checkGeometry(store_, surface, surfaceClass); e != Error::None) return e;
  store_.modifyData<FaceData>(face.tag(), [&](FaceData& d) {
    d.surface = surface;
    d.sense = sense;
  });
  return Error::None;
}

Error TopologyEditor::attachCurve(Edge edge, int curve, double low, double high, bool sense) {
  if (!live(store_, edge)) return Error::NotAnEntity;
  if (Error e = checkGeometry(store_, curve, curveClass); e != Error::None) return e;
  // Written as a negation so that a NaN bound is refused too, since comparisons with NaN are
  // false. Equal bounds are accepted.
  if (curve && !(low <= high)) return Error::BadValue;
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) {
    d.curve = curve;
    // Without a curve the range has no meaning, so it is reset to 0 and the given bounds are
    // ignored.
    d.low = curve ? low : 0;
    d.high = curve ? high : 0;
    d.sense = sense;
  });
  return Error::None;
}

// Changes the curve alone; the coedge's parameter range and pcurveSense stay as they were. The
// overload with a range sets those as well.
Error TopologyEditor::attachPCurve(Coedge coedge, int curve) {
  if (!live(store_, coedge)) return Error::NotAnEntity;
  if (Error e = checkGeometry(store_, curve, curveClass); e != Error::None) return e;
  store_.modifyData<CoedgeData>(coedge.tag(), [&](CoedgeData& d) { d.pcurve = curve; });
  return Error::None;
}

Error TopologyEditor::attachPCurve(Coedge coedge, int curve, double low, double high, bool sense) {
  // Tested before the curve is attached, because a failure after that call would leave the new
  // curve with the old range.
  if (curve && !(low <= high)) return Error::BadValue;
  if (Error e = attachPCurve(coedge, curve); e != Error::None) return e;
  store_.modifyData<CoedgeData>(coedge.tag(), [&](CoedgeData& d) {
    d.pcurveLow = curve ? low : 0;
    d.pcurveHigh = curve ? high : 0;
    d.pcurveSense = sense;
  });
  return Error::None;
}

Error TopologyEditor::attachPoint(Vertex vertex, int point) {
  if (!live(store_, vertex)) return Error::NotAnEntity;
  if (Error e = checkGeometry(store_, point, pointClass); e != Error::None) return e;
  store_.modifyData<VertexData>(vertex.tag(), [&](VertexData& d) { d.point = point; });
  return Error::None;
}

// An empty optional clears the edge's own tolerance, while 0 is a value like any other. The
// negated comparison refuses negative numbers and NaN alike.
Error TopologyEditor::setTolerance(Edge edge, std::optional<double> tolerance) {
  if (!live(store_, edge)) return Error::NotAnEntity;
  if (tolerance && !(*tolerance >= 0)) return Error::BadValue;
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) { d.tolerance = tolerance; });
  return Error::None;
}

Error TopologyEditor::setTolerance(Vertex vertex, std::optional<double> tolerance) {
  if (!live(store_, vertex)) return Error::NotAnEntity;
  if (tolerance && !(*tolerance >= 0)) return Error::BadValue;
  store_.modifyData<VertexData>(vertex.tag(), [&](VertexData& d) { d.tolerance = tolerance; });
  return Error::None;
}

// Takes the face out with its loops and coedges, then any edges and vertices left without a use.
// An edge shared with another face stays, because that face's coedge is still in its list.
Error TopologyEditor::removeFace(Face face) {
  if (!live(store_, face)) return Error::NotAnEntity;
  std::vector<int> edges, vertices;
  // Loops and coedges are copied to vectors first, since the body of the loop discards the very
  // entities the ranges run over.
  for (Loop loop : face.loops().toVector()) {
    for (Coedge c : loop.coedges().toVector()) {
      int edge = c.data().edge;
      store_.modifyData<EdgeData>(edge, [&](EdgeData& d) { eraseTag(d.coedges, c.tag()); });
      // An edge that the face uses twice is collected twice; the second removeEdgeIfUnused finds
      // no record and returns.
      edges.push_back(edge);
      discardEntity(store_, c.tag());
    }
    if (int v = loop.data().isolatedVertex) {
      store_.modifyData<VertexData>(v, [&](VertexData& d) { eraseTag(d.isolatedLoops, loop.tag()); });
      vertices.push_back(v);
    }
    discardEntity(store_, loop.tag());
  }
  // With the same shell on both sides, the first pass erases both uses and the second finds
  // nothing to erase.
  for (int shell : face.data().shells)
    if (shell)
      store_.modifyData<ShellData>(
          shell, [&](ShellData& d) { std::erase_if(d.faces, [&](const FaceUse& u) { return u.face == face.tag(); }); });
  discardEntity(store_, face.tag());
  // Edges wait until all coedges of the face are gone. Tested earlier, an edge used twice by this
  // face would still have a coedge in its list.
  for (int edge : edges) removeEdgeIfUnused(edge);
  for (int vertex : vertices) removeVertexIfUnused(vertex);
  return Error::None;
}

Error TopologyEditor::removeWireEdge(Edge edge) {
  if (!live(store_, edge)) return Error::NotAnEntity;
  int shell = edge.data().wireShell;
  if (!shell) return Error::BadTopology;
  store_.modifyData<ShellData>(shell, [&](ShellData& d) { eraseTag(d.wireEdges, edge.tag()); });
  // Cleared before the clean-up below, which leaves alone an edge that still names a wire shell.
  // The edge's end vertices may go with it.
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) { d.wireShell = 0; });
  removeEdgeIfUnused(edge.tag());
  return Error::None;
}

Error TopologyEditor::removeAcornVertex(Vertex vertex) {
  if (!live(store_, vertex)) return Error::NotAnEntity;
  int shell = vertex.data().acornShell;
  if (!shell) return Error::BadTopology;
  store_.modifyData<ShellData>(shell, [&](ShellData& d) { d.acornVertex = 0; });
  // As with a wire edge, the link has to go first: removeVertexIfUnused keeps a vertex that still
  // names an acorn shell.
  store_.modifyData<VertexData>(vertex.tag(), [&](VertexData& d) { d.acornShell = 0; });
  removeVertexIfUnused(vertex.tag());
  return Error::None;
}

// Moves the contents of one shell to another and removes the emptied one. The shells may lie in
// different regions; the result stays in the region of into.
Error TopologyEditor::mergeShells(Shell into, Shell from) {
  if (!live(store_, into) || !live(store_, from)) return Error::NotAnEntity;
  if (into == from || !sameBody(into.tag(), from.tag())) return Error::BadTopology;
  // A copy, because the source record is emptied further down while its lists are still needed.
  const ShellData moved = from.data();
  // The merged shell has room for one acorn vertex, so two of them rule out the merge.
  if (moved.acornVertex && into.data().acornVertex) return Error::BadTopology;
  // A use names its side, so a face with both sides in the old shell is redirected by two entries,
  // one for each side.
  for (const FaceUse& use : moved.faces)
    store_.modifyData<FaceData>(use.face, [&](FaceData& d) { d.shells[static_cast<int>(use.side)] = into.tag(); });
  for (int edge : moved.wireEdges) store_.modifyData<EdgeData>(edge, [&](EdgeData& d) { d.wireShell = into.tag(); });
  if (moved.acornVertex)
    store_.modifyData<VertexData>(moved.acornVertex, [&](VertexData& d) { d.acornShell = into.tag(); });
  store_.modifyData<ShellData>(into.tag(), [&](ShellData& d) {
    d.faces.insert(d.faces.end(), moved.faces.begin(), moved.faces.end());
    d.wireEdges.insert(d.wireEdges.end(), moved.wireEdges.begin(), moved.wireEdges.end());
    if (moved.acornVertex) d.acornVertex = moved.acornVertex;
  });
  // Empties the lists so that removeShell accepts the shell and no record is cleared twice. The
  // region is kept because removeShell uses it to find the list that names this shell.
  store_.modifyData<ShellData>(from.tag(), [&](ShellData& d) { d = ShellData{d.region, {}, {}, 0}; });
  return removeShell(from);
}

// Moves those sides of the given faces that already belong to a shell; a side without one stays
// free. Shells that lose their last face are left in place, for removeShell to take out.
Error TopologyEditor::moveFaces(const std::vector<Face>& faces, Shell into) {
  if (!live(store_, into)) return Error::NotAnEntity;
  // The whole list is checked before anything moves, so one bad face does not leave the others
  // half moved.
  for (Face f : faces) {
    if (!live(store_, f)) return Error::NotAnEntity;
    if (!sameBody(into.tag(), f.tag())) return Error::BadTopology;
  }
  for (Face f : faces)
    for (int s = 0; s < 2; ++s) {
      const int from = f.data().shells[s];
      // This also covers a face given twice: on its second turn both sides already name into.
      if (!from || from == into.tag()) continue;
      const FaceUse use{f.tag(), static_cast<Side>(s)};
      // The use is matched by face and side, so if the other side is in the same shell its entry
      // survives until its own turn.
      store_.modifyData<ShellData>(from, [&](ShellData& d) { std::erase(d.faces, use); });
      store_.modifyData<ShellData>(into.tag(), [&](ShellData& d) { d.faces.push_back(use); });
      store_.modifyData<FaceData>(f.tag(), [&](FaceData& d) { d.shells[s] = into.tag(); });
    }
  return Error::None;
}

// Changes only the shell's region; its faces and edges refer to the shell and need no update.
// Moving to the region it is already in succeeds without a write.
Error TopologyEditor::moveShell(Shell shell, Region into) {
  if (!live(store_, shell) || !live(store_, into)) return Error::NotAnEntity;
  if (!sameBody(shell.tag(), into.tag())) return Error::BadTopology;
  int old = shell.data().region;
  if (old == into.tag()) return Error::None;
  store_.modifyData<RegionData>(old, [&](RegionData& d) { eraseTag(d.shells, shell.tag()); });
  store_.modifyData<RegionData>(into.tag(), [&](RegionData& d) { d.shells.push_back(shell.tag()); });
  store_.modifyData<ShellData>(shell.tag(), [&](ShellData& d) { d.region = into.tag(); });
  return Error::None;
}

Error TopologyEditor::removeShell(Shell shell) {
  if (!live(store_, shell)) return Error::NotAnEntity;
  const ShellData& d = shell.data();
  // Only an empty shell may go, since faces, wire edges and an acorn vertex name it by tag and
  // would keep a dead one.
  if (!d.faces.empty() || !d.wireEdges.empty() || d.acornVertex) return Error::BadTopology;
  store_.modifyData<RegionData>(d.region, [&](RegionData& r) { eraseTag(r.shells, shell.tag()); });
  discardEntity(store_, shell.tag());
  return Error::None;
}

Error TopologyEditor::removeRegion(Region region) {
  if (!live(store_, region)) return Error::NotAnEntity;
  // The outside region stays with the body, and a region with shells must first be emptied by
  // moveShell or removeShell.
  if (region.isOutside() || !region.data().shells.empty()) return Error::BadTopology;
  store_.modifyData<BodyData>(region.entity().body, [&](BodyData& d) { eraseTag(d.regions, region.tag()); });
  discardEntity(store_, region.tag());
  return Error::None;
}

// Turns the edge round without moving anything in space. Flipping the edge's sense makes up for
// the swapped ends, and flipping each coedge's sense keeps every loop running the way it did. The
// parameter range is in the curve's terms, so it stays.
Error TopologyEditor::reverseEdge(Edge edge) {
  if (!live(store_, edge)) return Error::NotAnEntity;
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) {
    std::swap(d.start, d.end);
    d.sense = !d.sense;
  });
  for (int c : edge.data().coedges) store_.modifyData<CoedgeData>(c, [&](CoedgeData& d) { d.sense = !d.sense; });
  return Error::None;
}

// Reorders the edge's coedges so that those along it and those against it take turns, each group
// keeping its own order. With 1 and 2 along and 3 and 4 against, 1, 2, 3, 4 becomes 1, 3, 2, 4.
// Unequal groups cannot alternate and are refused.
Error TopologyEditor::alternateRoundEdge(Edge edge) {
  if (!live(store_, edge)) return Error::NotAnEntity;
  std::vector<int> along, against;
  for (int c : edge.data().coedges) (store_.get<CoedgeData>(c)->sense ? along : against).push_back(c);
  if (along.size() != against.size()) return Error::BadTopology;
  std::vector<int> round;
  for (std::size_t k = 0; k < along.size(); ++k) round.push_back(along[k]), round.push_back(against[k]);
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) { d.coedges = std::move(round); });
  return Error::None;
}

Error TopologyEditor::reverseFace(Face face) {
  if (!live(store_, face)) return Error::NotAnEntity;
  store_.modifyData<FaceData>(face.tag(), [&](FaceData& d) { d.sense = !d.sense; });
  for (Loop loop : face.loops())
    for (Coedge c : loop.coedges().toVector())
      store_.modifyData<CoedgeData>(c.tag(), [&](CoedgeData& d) {
        // Running a loop backwards takes both steps: the order round the ring is reversed and each
        // coedge runs the other way along its edge. The pcurve sense follows the coedge.
        std::swap(d.next, d.previous);
        d.sense = !d.sense;
        d.pcurveSense = !d.pcurveSense;
      });
  return Error::None;
}

// Accepts only a loop with an isolated vertex; loops of coedges go through other methods. The
// vertex goes too if this was its last use.
Error TopologyEditor::removeIsolatedLoop(Loop loop) {
  if (!live(store_, loop)) return Error::NotAnEntity;
  int vertex = loop.data().isolatedVertex;
  if (!vertex) return Error::BadTopology;
  store_.modifyData<FaceData>(loop.data().face, [&](FaceData& d) { eraseTag(d.loops, loop.tag()); });
  store_.modifyData<VertexData>(vertex, [&](VertexData& d) { eraseTag(d.isolatedLoops, loop.tag()); });
  discardEntity(store_, loop.tag());
  removeVertexIfUnused(vertex);
  return Error::None;
}

// Puts an unused vertex on an edge. The given edge keeps the part from its start to the vertex,
// and the returned edge is the rest. A ring is a special case: it becomes a closed edge at the
// vertex, nothing is created, and the same edge is returned.
Result<Edge> TopologyEditor::splitEdge(Edge edge, Vertex vertex, double parameter) {
  if (!live(store_, edge) || !live(store_, vertex)) return Error::NotAnEntity;
  const VertexData& v = vertex.data();
  // The vertex must be unused, which is also why its edge list can be assigned outright further
  // down.
  if (!sameBody(edge.tag(), vertex.tag()) || !v.edges.empty() || !v.isolatedLoops.empty() || v.acornShell)
    return Error::BadTopology;
  const EdgeData old = edge.data();
  // A ring has no ends inside which the vertex must fall: its own start is a place like any other.
  if (!old.start) {
    if (old.curve && !(old.low <= parameter && parameter <= old.high)) return Error::BadValue;
    store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) { d.start = d.end = vertex.tag(); });
    store_.modifyData<VertexData>(vertex.tag(), [&](VertexData& d) { d.edges.push_back(edge.tag()); });
    return edge;
  }
  // Strict, unlike for the ring: a parameter at either bound would leave one part with no length
  // in parameter.
  if (old.curve && !(old.low < parameter && parameter < old.high)) return Error::BadValue;

  // In the curve's terms the part before the vertex is the lower one when the edge runs with
  // its curve, the upper one when it runs against it.
  EdgeData beyond;
  beyond.curve = old.curve;
  beyond.sense = old.sense;
  beyond.tolerance = old.tolerance;
  beyond.start = vertex.tag();
  beyond.end = old.end;
  // For the range 0 to 10 split at 4: with sense true the old edge keeps 0 to 4 and the new one
  // gets 4 to 10; with sense false the old edge keeps 4 to 10 and the new one gets 0 to 4.
  beyond.low = old.sense ? parameter : old.low;
  beyond.high = old.sense ? old.high : parameter;
  const Entity& e = edge.entity();
  int next = store_.create(ZORQMIL_CLASS_EDGE, std::move(beyond), e.partition, e.body);
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) {
    d.end = vertex.tag();
    (d.sense ? d.high : d.low) = parameter;
  });
  store_.modifyData<VertexData>(vertex.tag(), [&](VertexData& d) { d.edges = {edge.tag(), next}; });
  store_.modifyData<VertexData>(old.end, [&](VertexData& d) {
    // On a closed edge the end is also the start, and the old edge still starts there. Closed edge
    // 10 at vertex 5, split at 6 into 10 and 11, leaves both vertices listing both edges.
    if (old.end != old.start) eraseTag(d.edges, edge.tag());
    d.edges.push_back(next);
  });

  // A coedge along the edge is followed by its new neighbour; one against it is preceded.
  for (int c : old.coedges) {
    // Read afresh on each turn, because an earlier insertion may have changed this coedge's
    // neighbours when the loop uses the edge twice in a row.
    const CoedgeData& cd = *store_.get<CoedgeData>(c);
    CoedgeData twin;
    twin.edge = next;
    twin.sense = cd.sense;
    twin.pcurve = cd.pcurve;
    // If c is alone in its loop, before and after are both c, and insertCoedge then makes a ring
    // of two.
    int loop = cd.loop, before = cd.sense ? c : cd.previous, after = cd.sense ? cd.next : c;
    int added = store_.create(ZORQMIL_CLASS_COEDGE, std::move(twin), e.partition, e.body);
    insertCoedge(added, loop, before, after);
    store_.modifyData<EdgeData>(next, [&](EdgeData& d) { d.coedges.push_back(added); });
  }
  return made<Edge>(next);
}

Error TopologyEditor::collapseEdge(Edge edge, Vertex dying) {
  if (!live(store_, edge) || !live(store_, dying)) return Error::NotAnEntity;
  // The copy keeps the coedge list steady, since unlinkCoedge erases from the edge's own list
  // while the loop runs.
  const EdgeData old = edge.data();
  // Only an edge with two different ends can shrink to a point; rings and closed edges are
  // refused.
  if (!old.start || old.start == old.end) return Error::BadTopology;
  if (dying.tag() != old.start && dying.tag() != old.end) return Error::BadValue;
  if (!dying.data().isolatedLoops.empty() || dying.data().acornShell) return Error::BadTopology;
  for (int c : old.coedges)
    if (store_.get<CoedgeData>(c)->next == c) return Error::BadTopology;
  // The end that is not dying takes over the other edges of the dying vertex.
  int survivor = dying.tag() == old.start ? old.end : old.start;

  for (int c : old.coedges) {
    unlinkCoedge(c);
    discardEntity(store_, c);
  }
  store_.modifyData<VertexData>(survivor, [&](VertexData& d) { eraseTag(d.edges, edge.tag()); });
  for (int other : std::vector<int>(dying.data().edges)) {
    if (other == edge.tag()) continue;
    store_.modifyData<EdgeData>(other, [&](EdgeData& d) {
      // Both ends are tested because an edge may be closed at the dying vertex, and then both have
      // to move.
      if (d.start == dying.tag()) d.start = survivor;
      if (d.end == dying.tag()) d.end = survivor;
    });
    store_.modifyData<VertexData>(survivor, [&](VertexData& d) {
      // An edge that already joined the two vertices is in the survivor's list. It becomes closed
      // there and must not be listed twice.
      if (std::find(d.edges.begin(), d.edges.end(), other) == d.edges.end()) d.edges.push_back(other);
    });
  }
  discardEntity(store_, edge.tag());
  discardEntity(store_, dying.tag());
  return Error::None;
}

Error TopologyEditor::removeClosedEdge(Edge edge) {
  if (!live(store_, edge)) return Error::NotAnEntity;
  const EdgeData old = edge.data();
  if (!old.start || old.start != old.end) return Error::BadTopology;
  for (int c : old.coedges)
    if (store_.get<CoedgeData>(c)->next == c) return Error::BadTopology;
  for (int c : old.coedges) {
    unlinkCoedge(c);
    discardEntity(store_, c);
  }
  // Takes the edge out once its coedges are gone, and with it the vertex if nothing else uses it.
  removeEdgeIfUnused(edge.tag());
  return Error::None;
}

// Redirects the edges of the dying vertex to into, then discards it. Edges that joined the two
// vertices become closed edges rather than disappearing, which is the difference from
// collapseEdge. Merging a vertex with itself succeeds and changes nothing.
Error TopologyEditor::mergeVertices(Vertex into, Vertex dying) {
  if (!live(store_, into) || !live(store_, dying)) return Error::NotAnEntity;
  if (into == dying) return Error::None;
  if (!sameBody(into.tag(), dying.tag())) return Error::BadTopology;
  if (!dying.data().isolatedLoops.empty() || dying.data().acornShell) return Error::BadTopology;
  for (int edge : std::vector<int>(dying.data().edges)) {
    store_.modifyData<EdgeData>(edge, [&](EdgeData& d) {
      if (d.start == dying.tag()) d.start = into.tag();
      if (d.end == dying.tag()) d.end = into.tag();
    });
    store_.modifyData<VertexData>(into.tag(), [&](VertexData& d) {
      if (std::find(d.edges.begin(), d.edges.end(), edge) == d.edges.end()) d.edges.push_back(edge);
    });
  }
  discardEntity(store_, dying.tag());
  return Error::None;
}

// Removes an edge that one loop of the face runs along twice. If coedges lie on both sides of it,
// the loop falls into two loops of the same face; if one side is empty, the edge was a spur and
// one loop remains.
Error TopologyEditor::unslit(Face face, Edge edge) {
  if (!live(store_, face) || !live(store_, edge)) return Error::NotAnEntity;
  const std::vector<int> fins = edge.data().coedges;
  if (fins.size() != 2) return Error::BadTopology;
  const CoedgeData first = *store_.get<CoedgeData>(fins[0]), second = *store_.get<CoedgeData>(fins[1]);
  if (first.loop != second.loop || store_.get<LoopData>(first.loop)->face != face.tag()) return Error::BadTopology;
  // The loop runs: fins[0], side A, fins[1], side B.
  std::vector<int> a, b;
  // The sides are collected while both fins are still in the ring, since each walk ends on meeting
  // the other fin. For the ring f0, p, q, f1, r this gives a = p, q and b = r.
  for (int c = first.next; c != fins[1]; c = store_.get<CoedgeData>(c)->next) a.push_back(c);
  for (int c = second.next; c != fins[0]; c = store_.get<CoedgeData>(c)->next) b.push_back(c);
  // With nothing on either side the loop consists of the two fins alone and would be left empty.
  if (a.empty() && b.empty()) return Error::BadTopology;
  for (int c : fins) {
    unlinkCoedge(c);
    discardEntity(store_, c);
  }
  auto close = [&](const std::vector<int>& side, int loop) {
    for (std::size_t i = 0; i < side.size(); ++i)
      store_.modifyData<CoedgeData>(side[i], [&](CoedgeData& d) {
        d.loop = loop;
        // The modulo closes the ring: in p, q the next of q is p again, and a lone coedge becomes
        // its own neighbour.
        d.next = side[(i + 1) % side.size()];
        d.previous = side[(i + side.size() - 1) % side.size()];
      });
    store_.modifyData<LoopData>(loop, [&](LoopData& d) { d.first = side.front(); });
  };
  const int loop = first.loop;
  if (a.empty() || b.empty()) {
    close(a.empty() ? b : a, loop);
  } else {
    close(a, loop);
    close(b, addLoop(face).tag());
  }
  store_.modifyData<EdgeData>(edge.tag(), [&](EdgeData& d) { d.coedges.clear(); });
  // Drops the edge together with an end vertex that no other edge uses, such as the free tip of a
  // spur.
  removeEdgeIfUnused(edge.tag());
  return Error::None;
}

// Cuts a loop in two with a new edge from a to b. The part from b round to a stays in the given
// loop; the part from a to b goes to a new loop in into, which may be the same face.
Result<Edge> TopologyEditor::cutLoop(Loop loop, Vertex a, Vertex b, Face into) {
  if (!live(store_, loop) || !live(store_, a) || !live(store_, b) || !live(store_, into)) return Error::NotAnEntity;
  if (a == b || !sameBody(loop.tag(), into.tag()) || !sameBody(loop.tag(), a.tag())) return Error::BadTopology;
  const std::vector<Coedge> cycle = loop.coedges().toVector();
  std::vector<std::size_t> atA, atB;
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    if (cycle[i].start() == a) atA.push_back(i);
    if (cycle[i].start() == b) atB.push_back(i);
  }
  // Each vertex must start exactly one coedge of the loop. If the loop passed through a vertex
  // twice, there would be more than one place to cut.
  if (atA.size() != 1 || atB.size() != 1) return Error::BadTopology;
  auto run = [&](std::size_t from, std::size_t to) {
    std::vector<int> out;
    for (std::size_t i = from; i != to; i = (i + 1) % cycle.size()) out.push_back(cycle[i].tag());
    return out;
  };
  // With coedges starting at a, x, b, y the indices are 0 and 2, so moved takes 0 and 1, and kept
  // takes 2 and 3. Neither run is empty, because the two indices differ.
  std::vector<int> kept = run(atB[0], atA[0]), moved = run(atA[0], atB[0]);
  // addEdge checks that b lies in the same body. It comes before the other changes, so its refusal
  // leaves the loop whole.
  Result<Edge> edge = addEdge(loop.body(), a, b);
  if (!edge) return edge.error;
  const int partition = loop.entity().partition, body = loop.entity().body;
  auto coedge = [&](int owner, bool sense) {
    CoedgeData d;
    d.loop = owner;
    d.edge = edge.value.tag();
    d.sense = sense;
    const int c = store_.create(ZORQMIL_CLASS_COEDGE, std::move(d), partition, body);
    // The edge's list is updated here because linkLoop sets only the links between a loop and its
    // coedges.
    store_.modifyData<EdgeData>(edge.value.tag(), [&](EdgeData& e) { e.coedges.push_back(c); });
    return c;
  };
  // The kept run ends at a, so the new edge closes it forwards, from a to b; the moved run ends at
  // b and is closed by the same edge backwards.
  kept.push_back(coedge(loop.tag(), true));
  const Loop added = addLoop(into);
  moved.push_back(coedge(added.tag(), false));
  linkLoop(loop.tag(), kept);
  linkLoop(added.tag(), moved);
  return edge;
}

// Gives the loop to another face of the same body. Its coedges name the loop and not the face, so
// they need no change.
Error TopologyEditor::moveLoop(Loop loop, Face into) {
  if (!live(store_, loop) || !live(store_, into)) return Error::NotAnEntity;
  if (!sameBody(loop.tag(), into.tag())) return Error::BadTopology;
  const int from = loop.data().face;
  if (from == into.tag()) return Error::None;
  store_.modifyData<FaceData>(from, [&](FaceData& d) { eraseTag(d.loops, loop.tag()); });
  store_.modifyData<FaceData>(into.tag(), [&](FaceData& d) { d.loops.push_back(loop.tag()); });
  store_.modifyData<LoopData>(loop.tag(), [&](LoopData& d) { d.face = into.tag(); });
  return Error::None;
}

// Makes the given coedges, in this order, the whole ring of the loop, overwriting their earlier
// links. The list must not be empty, since the first element becomes the loop's entry.
void TopologyEditor::linkLoop(int loop, const std::vector<int>& coedges) {
  for (std::size_t i = 0; i < coedges.size(); ++i)
    store_.modifyData<CoedgeData>(coedges[i], [&](CoedgeData& d) {
      d.loop = loop;
      d.next = coedges[(i + 1) % coedges.size()];
      d.previous = coedges[(i + coedges.size() - 1) % coedges.size()];
    });
  store_.modifyData<LoopData>(loop, [&](LoopData& d) { d.first = coedges.front(); });
}

// Places a coedge between two neighbours. The loop's first is left alone, so the loop must already
// have one, and the caller adds the coedge to its edge's list.
void TopologyEditor::insertCoedge(int coedge, int loop, int previous, int next) {
  store_.modifyData<CoedgeData>(coedge, [&](CoedgeData& d) {
    d.loop = loop;
    d.previous = previous;
    d.next = next;
  });
  store_.modifyData<CoedgeData>(previous, [&](CoedgeData& d) { d.next = coedge; });
  store_.modifyData<CoedgeData>(next, [&](CoedgeData& d) { d.previous = coedge; });
}

// Takes a coedge out of its ring and its edge's list but does not discard it; callers do that
// next. The loop needs another coedge to remain, because for a lone one next is the coedge itself.
void TopologyEditor::unlinkCoedge(int coedge) {
  const CoedgeData c = *store_.get<CoedgeData>(coedge);
  store_.modifyData<CoedgeData>(c.previous, [&](CoedgeData& d) { d.next = c.next; });
  store_.modifyData<CoedgeData>(c.next, [&](CoedgeData& d) { d.previous = c.previous; });
  // The loop must not enter its ring at a coedge that is about to go, so first moves on to the
  // next one.
  if (store_.get<LoopData>(c.loop)->first == coedge)
    store_.modifyData<LoopData>(c.loop, [&](LoopData& d) { d.first = c.next; });
  store_.modifyData<EdgeData>(c.edge, [&](EdgeData& d) { eraseTag(d.coedges, coedge); });
}

// Discards the edge unless a coedge or a wire shell still uses it. A tag without an edge record is
// ignored, so callers may pass the same edge more than once.
void TopologyEditor::removeEdgeIfUnused(int edge) {
  const EdgeData* d = store_.get<EdgeData>(edge);
  if (!d || !d->coedges.empty() || d->wireShell) return;
  // Copied because the edge's record is discarded before the end vertices are tested.
  int ends[] = {d->start, d->end};
  // The vertices must forget the edge first, or the test at the end would still find it in their
  // lists and keep them.
  for (int v : ends)
    if (v && store_.get<VertexData>(v))
      store_.modifyData<VertexData>(v, [&](VertexData& vd) { eraseTag(vd.edges, edge); });
  discardEntity(store_, edge);
  // On a closed edge both entries are the same vertex; once the first call has discarded it, the
  // second finds no record.
  for (int v : ends) removeVertexIfUnused(v);
}

// A vertex is kept by an edge, an isolated loop or an acorn shell. Its attached point does not
// count as a use.
void TopologyEditor::removeVertexIfUnused(int vertex) {
  const VertexData* d = store_.get<VertexData>(vertex);
  if (!d || !d->edges.empty() || !d->isolatedLoops.empty() || d->acornShell) return;
  discardEntity(store_, vertex);
}

}  // namespace kernel
