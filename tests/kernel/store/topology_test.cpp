/*
 * Builds bodies in a fresh Store, by makeCube, makeSquareSheet or single TopologyEditor calls, and
 * reads the links back through typed handles such as Face and Coedge. The cube serves as the known
 * closed case, and the hand-made bodies add rings, wires, lone vertices and refused edits. Edits
 * go through the editor, while the handles re-read the same store, so a handle taken before an
 * edit shows the new state or stops resolving once its entity is gone. After an edit that changes
 * edges, expectLinked walks the whole body and compares both directions of the links.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shapes.h"
#include "store/geometry.h"

namespace kernel {
namespace {

using testing::makeCube;

// The solid region comes second in regions(), after the outside one. Both shells count as open
// here, unlike those of the closed sheet in BodyTypesAndShellSigns, which has the same six faces
// but no solid region.
TEST(Cube, HasTheCountsOfAClosedPolyhedron) {
  Store store;
  Body cube = makeCube(store);
  long v = cube.vertices().size(), e = cube.edges().size(), f = cube.faces().size();
  EXPECT_EQ(v, 8);
  EXPECT_EQ(e, 12);
  EXPECT_EQ(f, 6);
  EXPECT_EQ(v - e + f, 2);  // Euler, genus 0
  EXPECT_EQ(cube.type(), ZORQMIL_BODY_SOLID);
  ASSERT_EQ(cube.regions().size(), 2u);
  EXPECT_FALSE(cube.outside().solid());
  EXPECT_TRUE(cube.regions().toVector()[1].solid());
  for (Shell s : cube.shells()) {
    EXPECT_EQ(s.sign(), ZORQMIL_SHELLSIGN_OPEN);
    EXPECT_EQ(s.type(), ZORQMIL_SHELL_FACES);
  }
}

TEST(Cube, LoopsChainHeadToTail) {
  Store store;
  Body cube = makeCube(store);
  for (Face face : cube.faces()) {
    ASSERT_EQ(face.loops().size(), 1u);
    Loop loop = face.loops().toVector()[0];
    EXPECT_EQ(loop.face(), face);
    std::vector<Coedge> ring = loop.coedges().toVector();
    ASSERT_EQ(ring.size(), 4u);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      // The modulus closes the ring: with four coedges, index 3 is compared with index 0, so a
      // chain that runs head to tail but does not return to its start fails.
      Coedge c = ring[i], next = ring[(i + 1) % ring.size()];
      EXPECT_EQ(c.next(), next);
      EXPECT_EQ(next.previous(), c);
      EXPECT_EQ(c.end(), next.start());
      EXPECT_EQ(c.loop(), loop);
      EXPECT_EQ(c.face(), face);
    }
    EXPECT_EQ(face.edges().size(), 4u);
  }
}

TEST(Cube, EdgesAreUsedOnceEachWayAndPartnersPair) {
  Store store;
  Body cube = makeCube(store);
  for (Edge edge : cube.edges()) {
    // Six faces with four coedges each give 24 uses, which is two for each of the twelve edges.
    // The two must run opposite ways on different faces, and being partners must hold from either
    // side.
    std::vector<Coedge> uses = edge.coedges().toVector();
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_NE(uses[0].sense(), uses[1].sense());
    EXPECT_NE(uses[0].face(), uses[1].face());
    EXPECT_EQ(uses[0].partner(), uses[1]);
    EXPECT_EQ(uses[1].partner(), uses[0]);
    for (Coedge c : uses) EXPECT_EQ(c.edge(), edge);
  }
}

TEST(Cube, VerticesKnowTheirThreeEdges) {
  Store store;
  Body cube = makeCube(store);
  for (Vertex v : cube.vertices()) {
    // Twelve edges have 24 ends, shared by eight vertices, so three edges meet at each.
    ASSERT_EQ(v.edges().size(), 3u);
    for (Edge e : v.edges()) EXPECT_TRUE(e.start() == v || e.end() == v);
    EXPECT_EQ(store.classOf(v.point()), ZORQMIL_CLASS_POINT);
  }
}

// Pieces the cube has not: rings, closed edges, lone vertices, loopless faces, wires.
TEST(Topology, SpecialPiecesNavigate) {
  Store store;
  TopologyEditor edit(store);
  Body body = edit.makeBody();
  Shell shell = edit.addShell(body.outside());
  Face face = edit.addFace(body);
  ASSERT_EQ(edit.useFace(shell, face, Side::Front), Error::None);
  EXPECT_TRUE(face.loops().empty());

  // Two null vertices make a ring, an edge without ends. Its coedge therefore has a null start,
  // and being alone in its loop it is its own next.
  Edge ring = edit.addEdge(body, Vertex(), Vertex()).value;
  Coedge around = edit.appendCoedge(edit.addLoop(face), ring, true).value;
  EXPECT_TRUE(ring.isRing());
  EXPECT_FALSE(around.start());
  EXPECT_EQ(around.next(), around);
  EXPECT_EQ(around.partner(), around);  // a free edge

  Vertex v = edit.addVertex(body);
  // The same vertex at both ends gives a closed edge, which differs from a ring in having a
  // vertex. The vertex lists the edge once although it is both start and end.
  Edge closed = edit.addEdge(body, v, v).value;
  EXPECT_TRUE(closed.isClosed());
  EXPECT_EQ(v.edges().size(), 1u);

  Vertex lone = edit.addVertex(body);
  // An isolated loop bounds the face at a single vertex, so it has no coedges, and the link is
  // held between loop and vertex in both directions.
  Loop isolated = edit.addIsolatedLoop(face, lone).value;
  EXPECT_TRUE(isolated.coedges().empty());
  EXPECT_EQ(isolated.isolatedVertex(), lone);
  EXPECT_EQ(lone.isolatedLoops().toVector()[0], isolated);

  // The closed edge has no coedge, which is what lets it become a wire. The shell then holds a
  // face use and a wire together, hence the mixed shell and the general body.
  ASSERT_EQ(edit.addWireEdge(shell, closed), Error::None);
  EXPECT_TRUE(closed.isWire());
  EXPECT_EQ(shell.type(), ZORQMIL_SHELL_MIXED);
  EXPECT_EQ(body.type(), ZORQMIL_BODY_GENERAL);
}

// Each refusal is told by its error code. The vertex va goes through two refused calls and still
// serves for the wire below, so a refused call must leave its arguments usable.
TEST(Topology, EditsThatWouldBreakLinksAreRefused) {
  Store store;
  TopologyEditor edit(store);
  Body a = edit.makeBody(), b = edit.makeBody();
  Shell shell = edit.addShell(a.outside());
  Face face = edit.addFace(a);
  Vertex va = edit.addVertex(a), vb = edit.addVertex(b);
  EXPECT_EQ(edit.addEdge(a, va, Vertex()).error, Error::BadTopology);  // one end only
  EXPECT_EQ(edit.addEdge(a, va, vb).error, Error::BadTopology);        // across bodies
  ASSERT_EQ(edit.useFace(shell, face, Side::Front), Error::None);
  EXPECT_EQ(edit.useFace(shell, face, Side::Front), Error::BadTopology);  // side taken
  Edge wire = edit.addEdge(a, va, va).value;
  ASSERT_EQ(edit.addWireEdge(shell, wire), Error::None);
  // An edge is either a wire of a shell or used by loops: once it is a wire, it takes no coedge.
  EXPECT_EQ(edit.appendCoedge(edit.addLoop(face), wire, true).error, Error::BadTopology);
  // The outside region is the unbounded void around the body, so it cannot be made solid.
  EXPECT_EQ(edit.setSolid(a.outside(), true), Error::BadTopology);
  // The two errors differ in kind: a line is a living entity of the wrong class for a surface,
  // while 12345 is a tag that nothing in this small store carries.
  EXPECT_EQ(edit.attachSurface(face, createCurve(store, ZORQMIL_CLASS_LINE, nullptr).value, true), Error::WrongClass);
  EXPECT_EQ(edit.attachPoint(va, 12345), Error::NotAnEntity);
}

// Body type and shell sign follow the contents, for every kind of body.
TEST(Topology, BodyTypesAndShellSigns) {
  Store store;
  TopologyEditor edit(store);

  Body point = edit.makeBody();
  // A shell may consist of one vertex alone. One such shell makes a point body, and the second one
  // added below turns the same body into an acorn, so the type is worked out from the present
  // contents.
  edit.setAcornVertex(edit.addShell(point.outside()), edit.addVertex(point));
  EXPECT_EQ(point.type(), ZORQMIL_BODY_POINT);
  edit.setAcornVertex(edit.addShell(point.outside()), edit.addVertex(point));
  EXPECT_EQ(point.type(), ZORQMIL_BODY_ACORN);

  Body wire = edit.makeBody();
  Shell wires = edit.addShell(wire.outside());
  Vertex w0 = edit.addVertex(wire), w1 = edit.addVertex(wire);
  edit.addWireEdge(wires, edit.addEdge(wire, w0, w1).value);
  EXPECT_EQ(wire.type(), ZORQMIL_BODY_WIRE);
  EXPECT_EQ(wires.type(), ZORQMIL_SHELL_WIRES);

  Body open = testing::makeSquareSheet(store);
  EXPECT_EQ(open.type(), ZORQMIL_BODY_SHEET);
  EXPECT_EQ(open.shells().toVector()[0].sign(), ZORQMIL_SHELLSIGN_OPEN);
  EXPECT_EQ(open.shells().toVector()[0].faces().size(), 2u);  // the face once per side

  // The cube's solid region made void: a closed sheet, whose outside shell is exported.
  Body closed = makeCube(store);
  // With no solid left, the two shells see the same six faces from opposite sides: the outside
  // shell has their fronts and the inner one their backs, so the signs tell them apart.
  edit.setSolid(closed.regions().toVector()[1], false);
  EXPECT_EQ(closed.type(), ZORQMIL_BODY_SHEET);
  EXPECT_EQ(closed.outside().shells().toVector()[0].sign(), ZORQMIL_SHELLSIGN_FRONT);
  EXPECT_EQ(closed.regions().toVector()[1].shells().toVector()[0].sign(), ZORQMIL_SHELLSIGN_BACK);

  EXPECT_EQ(edit.makeBody().type(), ZORQMIL_BODY_GENERAL);  // nothing in it
}

TEST(Topology, RemovingAFaceKeepsWhatOthersUse) {
  Store store;
  TopologyEditor edit(store);
  Body sheet = testing::makeSquareSheet(store);
  Body cube = makeCube(store);
  Face top = cube.faces().toVector()[1];
  // The top face takes its own four coedges along, leaving 24 - 4 = 20. Its edges stay because the
  // neighbouring faces still use them, and both shells lose one face use, from six to five.
  ASSERT_EQ(edit.removeFace(top), Error::None);
  EXPECT_FALSE(Face::of(store, top.tag()));
  EXPECT_EQ(cube.faces().size(), 5u);
  EXPECT_EQ(cube.edges().size(), 12u);
  EXPECT_EQ(cube.coedges().size(), 20u);
  for (Shell s : cube.shells()) EXPECT_EQ(s.faceUses().size(), 5u);

  // No other face uses the edges and vertices of the sheet, so they go with it. The shell stays,
  // with no face uses in it.
  ASSERT_EQ(edit.removeFace(sheet.faces().toVector()[0]), Error::None);
  EXPECT_TRUE(sheet.edges().empty());
  EXPECT_TRUE(sheet.vertices().empty());
  EXPECT_TRUE(sheet.shells().toVector()[0].faceUses().empty());
}

// Every loop of the body runs head to tail, and every coedge is known to its edge.
void expectLinked(const Body& body) {
  for (Loop loop : body.loops())
    for (Coedge c : loop.coedges()) {
      EXPECT_EQ(c.end(), c.next().start()) << "coedge " << c.tag();
      EXPECT_EQ(c.next().previous(), c);
      EXPECT_EQ(c.loop(), loop);
      // Reads the stored list of the edge directly. A count of exactly 1 catches a coedge that is
      // missing from the list as well as one entered twice.
      const auto& round = c.edge().data().coedges;
      EXPECT_EQ(std::count(round.begin(), round.end(), c.tag()), 1);
    }
  // Both ends are looked up by tag in the vertex's own list. For a closed edge the same vertex is
  // checked twice, and the count must still be 1.
  for (Edge e : body.edges())
    for (Vertex v : {e.start(), e.end()}) {
      const auto& at = v.data().edges;
      EXPECT_EQ(std::count(at.begin(), at.end(), e.tag()), 1) << "edge " << e.tag();
    }
}

TEST(Euler, SplittingAndCollapsingAnEdgeKeepTheCube) {
  Store store;
  TopologyEditor edit(store);
  Body cube = makeCube(store);
  Edge edge = cube.edges().toVector()[0];
  Vertex start = edge.start(), end = edge.end();
  Vertex middle = edit.addVertex(cube);

  // The given edge keeps the part from its start to the new vertex, and the returned edge takes
  // the rest on the same curve. With a split at 0.25 the first ends and the second begins at that
  // parameter.
  Edge beyond = edit.splitEdge(edge, middle, 0.25).value;
  EXPECT_EQ(edge.end(), middle);
  EXPECT_EQ(beyond.start(), middle);
  EXPECT_EQ(beyond.end(), end);
  EXPECT_EQ(edge.high(), 0.25);
  EXPECT_EQ(beyond.low(), 0.25);
  EXPECT_EQ(beyond.curve(), edge.curve());
  long v = cube.vertices().size(), e = cube.edges().size(), f = cube.faces().size();
  // One more vertex and one more edge cancel out: 9 - 13 + 6 = 2.
  EXPECT_EQ(v - e + f, 2);
  EXPECT_EQ(e, 13);
  // The split edge borders two faces, and each of them goes from four sides to five.
  for (Face face : edge.faces()) EXPECT_EQ(face.edges().size(), 5u);
  expectLinked(cube);

  // The vertex passed is the one that disappears. Removing middle with the edge beyond gives the
  // first edge its old end back and drops the two coedges that the split added, from 26 to 24.
  ASSERT_EQ(edit.collapseEdge(beyond, middle), Error::None);
  EXPECT_EQ(edge.end(), end);
  EXPECT_EQ(cube.edges().size(), 12u);
  EXPECT_EQ(cube.vertices().size(), 8u);
  EXPECT_EQ(cube.coedges().size(), 24u);
  expectLinked(cube);
  // This collapse removes an original edge with its start vertex, leaving 7 - 11 + 6 = 2. The
  // handles edge and start are not used afterwards, since their entities are gone.
  EXPECT_EQ(edit.collapseEdge(edge, start), Error::None);  // a square face becomes a triangle
  EXPECT_EQ(cube.vertices().size(), 7u);
  expectLinked(cube);
}

TEST(Euler, SplitsFollowTheCurveAndRefuseWhatTheyCannot) {
  Store store;
  TopologyEditor edit(store);
  Body cube = makeCube(store);
  Edge against = cube.edges().toVector()[1];
  edit.attachCurve(against, against.curve(), 0, 1, false);  // runs from curve parameter 1 to 0
  Vertex v = edit.addVertex(cube);
  // The edge covers curve parameters 0 to 1, so 1.5 lies off it. The refusal leaves v unattached,
  // which the next split needs.
  EXPECT_EQ(edit.splitEdge(against, v, 1.5).error, Error::BadValue);
  // The edge starts at curve parameter 1, so the part kept at its start is 0.75 to 1, and the new
  // edge gets 0 to 0.75. An edge that ran with its curve would keep the lower part instead.
  Edge beyond = edit.splitEdge(against, v, 0.75).value;
  EXPECT_EQ(against.low(), 0.75);
  EXPECT_EQ(against.high(), 1);
  EXPECT_EQ(beyond.low(), 0);
  EXPECT_EQ(beyond.high(), 0.75);
  expectLinked(cube);
  EXPECT_EQ(edit.splitEdge(beyond, v, 0.5).error, Error::BadTopology);  // v already on edges
  // Looks for any vertex that is not an end of the edge; one is enough, hence the break.
  for (Vertex other : cube.vertices())
    if (other != beyond.start() && other != beyond.end()) {
      EXPECT_EQ(edit.collapseEdge(beyond, other), Error::BadValue);  // no end of that edge
      break;
    }

  Body rings = edit.makeBody();
  Edge ring = edit.addEdge(rings, Vertex(), Vertex()).value;
  Vertex on = edit.addVertex(rings);
  // A ring has no ends to divide between two edges, so the split only puts the vertex on it. The
  // same edge comes back, now closed, and it cannot be collapsed because its start and end are one
  // vertex.
  EXPECT_EQ(edit.splitEdge(ring, on, 0).value, ring);
  EXPECT_TRUE(ring.isClosed());
  EXPECT_EQ(edit.collapseEdge(ring, on), Error::BadTopology);
}

TEST(Euler, ReversingAnEdgeKeepsLoopsChained) {
  Store store;
  TopologyEditor edit(store);
  Body cube = makeCube(store);
  Edge edge = cube.edges().toVector()[3];
  Vertex start = edge.start();
  bool sense = edge.sense();
  // Swapping the ends alone would turn the edge's coedges round and break their loops.
  // expectLinked passes only if the coedge senses are switched along with the edge.
  ASSERT_EQ(edit.reverseEdge(edge), Error::None);
  EXPECT_EQ(edge.end(), start);
  EXPECT_NE(edge.sense(), sense);
  expectLinked(cube);
}

TEST(Topology, AnIsolatedLoopGoesWithItsVertex) {
  Store store;
  TopologyEditor edit(store);
  Body cube = makeCube(store);
  Face face = cube.faces().toVector()[0];
  Vertex lone = edit.addVertex(cube);
  Loop loop = edit.addIsolatedLoop(face, lone).value;
  // The first loop is the square boundary of the face, which has coedges and so is no isolated
  // loop.
  EXPECT_EQ(edit.removeIsolatedLoop(face.loops().toVector()[0]), Error::BadTopology);  // not a lone vertex
  // The loop takes its vertex with it, which brings the cube back to eight vertices.
  ASSERT_EQ(edit.removeIsolatedLoop(loop), Error::None);
  EXPECT_FALSE(store.alive(lone.tag()));
  EXPECT_EQ(face.loops().size(), 1u);
  EXPECT_EQ(cube.vertices().size(), 8u);
}

TEST(Handles, StaleOrForeignTagsGiveNullHandles) {
  Store store;
  Body cube = makeCube(store);
  int face = cube.faces().toVector()[0].tag();
  EXPECT_FALSE(Face::of(store, 0));
  // A tag far beyond those this store has given out must be looked up without harm, and so must
  // the negative one below.
  EXPECT_FALSE(Face::of(store, 1 << 30));
  EXPECT_FALSE(Edge::of(store, face));  // a face is no edge
  EXPECT_FALSE(Body::of(store, store.currentPartition()));
  EXPECT_TRUE(Face::of(store, face));
  EXPECT_EQ(store.classOf(-5), ZORQMIL_CLASS_NONE);
  EXPECT_EQ(store.classOf(store.currentPartition()), ZORQMIL_CLASS_PARTITION);
  // A handle turns null for a wrong class and for no entity alike. The store's need tells the two
  // apart, which callers require to report the right error.
  EXPECT_EQ(store.need<EdgeData>(face).error, Error::WrongClass);
  EXPECT_EQ(store.need<EdgeData>(0).error, Error::NotAnEntity);
}

}  // namespace
}  // namespace kernel
