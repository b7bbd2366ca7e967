/*
 * Counts a body's entities and checks that its topology links agree when followed from either end.
 * expectValid goes from faces through loops to coedges and their partners, then from edges to
 * vertices, asking the reverse question along the way. Faults are recorded as gtest failures on
 * the running test and not returned, so the caller carries on after a bad body. A failed ASSERT
 * leaves just the helper it stands in. Two small adapters give kernel queries the shape that
 * listOf takes.
 */
#include "topology_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kernel::testing {

// The senses array is released here because listOf has no place for it, while the faces array
// passes on to the caller. senses starts null so that a query failing before it sets the pointer
// does not leave a stray value to delete.
ZORQMILResult shellFaces(ZORQMILTag shell, int* count, ZORQMILTag** faces) {
  bool* senses = nullptr;
  ZORQMILResult r = ZORQMILGetFacesFromShell(shell, count, faces, &senses);
  ZORQMILDelete(senses);
  return r;
}

ZORQMILResult vertexEdges(ZORQMILTag vertex, int* count, ZORQMILTag** edges) {
  return ZORQMILVertexGetOrientedEdges(vertex, count, edges, nullptr);
}

Census censusOf(ZORQMILTag body) {
  Census c;
  c.regions = int(listOf(ZORQMILBodyGetLumps, body).size());
  c.shells = int(listOf(ZORQMILBodyGetShells, body).size());
  c.faces = int(listOf(ZORQMILBodyGetFaces, body).size());
  c.loops = int(listOf(ZORQMILBodyGetLoops, body).size());
  c.vertices = int(listOf(ZORQMILBodyGetVertices, body).size());
  for (ZORQMILTag e : listOf(ZORQMILBodyGetEdges, body)) {
    ZORQMILEdgeGetType type;
    EXPECT_EQ(ZORQMILGetEdgeType(e, &type), ZORQMIL_OK);
    ++c.edges;
    // A ring edge has no vertices, so Census::euler adds one for it. A seamless solid cylinder has
    // 0 vertices, 2 rings, 2 edges, 3 faces and 4 loops: 0 + 2 - 2 + 6 - 4 = 2.
    c.rings += type.vertexKind == ZORQMIL_EDGE_RING;
  }
  return c;
}

namespace {

// Start and end of the coedge in its own direction.
std::pair<ZORQMILTag, ZORQMILTag> ends(ZORQMILTag coedge) {
  ZORQMILTag edge = 0, v[2] = {0, 0};
  bool forward = true;
  ZORQMILCoedgeGetEdge(coedge, &edge);
  ZORQMILCoedgeIsForward(coedge, &forward);
  ZORQMILEdgeGetVertices(edge, v);
  // The edge lists its vertices in its own direction, so a reversed coedge swaps them.
  return forward ? std::pair{v[0], v[1]} : std::pair{v[1], v[0]};
}

void expectLoopValid(ZORQMILTag loop, ZORQMILTag face) {
  ZORQMILTag owner = 0;
  ASSERT_EQ(ZORQMILLoopGetFace(loop, &owner), ZORQMIL_OK);
  EXPECT_EQ(owner, face);
  std::vector<ZORQMILTag> coedges = listOf(ZORQMILLoopGetCoedges, loop);
  bool isolated = false;
  ZORQMILLoopIsIsolated(loop, &isolated);
  // A loop without coedges must call itself isolated, and one with coedges must not.
  EXPECT_EQ(isolated, coedges.empty());
  for (std::size_t k = 0; k < coedges.size(); ++k) {
    ZORQMILTag c = coedges[k], next = 0, in = 0, out = 0, edge = 0, partnerEdge = 0;
    ZORQMILCoedgeGetNext(c, &next);
    // The modulo closes the loop: the last coedge leads to the first, and a lone coedge leads to
    // itself.
    EXPECT_EQ(next, coedges[(k + 1) % coedges.size()]);
    EXPECT_EQ(ends(c).second, ends(next).first) << "loop " << loop << " breaks after coedge " << c;
    ZORQMILCoedgeGetEdge(c, &edge);
    ZORQMILCoedgeGetInPartner(c, &in);
    ZORQMILCoedgeGetOutPartner(c, &out);
    ZORQMILCoedgeGetEdge(out, &partnerEdge);
    EXPECT_EQ(partnerEdge, edge);
    std::vector<ZORQMILTag> round = listOf(ZORQMILEdgeGetCoedges, edge);
    // With two coedges round an edge, both partner queries must give the other one. Where three or
    // more meet, in and out may differ, so just the shared edge is checked.
    if (round.size() == 2) {
      EXPECT_NE(out, c);
      EXPECT_EQ(in, out);
      bool a = false, b = false;
      ZORQMILCoedgeIsForward(c, &a);
      ZORQMILCoedgeIsForward(out, &b);
      EXPECT_NE(a, b) << "the two fins of edge " << edge << " run alike";
    } else if (round.size() == 1) {
      // The edge of an open sheet has no second coedge, so the coedge is its own partner.
      EXPECT_EQ(out, c);
    }
  }
}

}  // namespace

void expectValid(ZORQMILTag body) {
  for (ZORQMILTag face : listOf(ZORQMILBodyGetFaces, body)) {
    ZORQMILTag shell = 0, owner = 0;
    ASSERT_EQ(ZORQMILFaceGetShells(face, &shell), ZORQMIL_OK);
    ZORQMILFaceGetBody(face, &owner);
    EXPECT_EQ(owner, body);
    std::vector<ZORQMILTag> inShell = listOf(shellFaces, shell);
    EXPECT_NE(std::find(inShell.begin(), inShell.end(), face), inShell.end());
    for (ZORQMILTag loop : listOf(ZORQMILFaceGetLoops, face)) expectLoopValid(loop, face);
  }
  for (ZORQMILTag edge : listOf(ZORQMILBodyGetEdges, body)) {
    ZORQMILTag v[2] = {0, 0};
    ASSERT_EQ(ZORQMILEdgeGetVertices(edge, v), ZORQMIL_OK);
    for (ZORQMILTag vertex : v) {
      // Ring edges report zero in place of a vertex.
      if (!vertex) continue;
      std::vector<ZORQMILTag> at = listOf(vertexEdges, vertex);
      EXPECT_NE(std::find(at.begin(), at.end(), edge), at.end()) << "vertex " << vertex << " forgets edge " << edge;
    }
  }
}

}  // namespace kernel::testing
