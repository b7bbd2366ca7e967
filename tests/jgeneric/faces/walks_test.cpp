// Walks from faces down to vertices agree with the kernel's own lists and with each other, on a body of
// every kind.
#include <set>

#include "faces_fixture.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "topology/ps_shelltag.h"
#include "topology/ps_vertextag.h"

namespace {

using namespace faces_testing;

// Each TEST_P below runs once for every Shape, which supplies the body through make() and says
// through solid whether partners are required.
class EveryShape : public Faces, public ::testing::WithParamInterface<Shape> {};

// The expected lists are read straight from the kernel and compared in order, so index i of a
// wrapper list and index i of the kernel's list must name the same entity.
TEST_P(EveryShape, FaceListsAreTheKernelsAndIndexesOutsideThemAreNull) {
  const ZORQMILTag body = GetParam().make();
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetFaces, body)) {
    const Ps_FaceTag* face = as<Ps_FaceTag>(tag);
    const std::vector<ZORQMILTag> loops = listOf(ZORQMILFaceGetLoops, tag);
    const std::vector<ZORQMILTag> edges = listOf(ZORQMILFaceGetEdges, tag);
    const std::vector<ZORQMILTag> vertices = listOf(ZORQMILFaceGetVertices, tag);
    EXPECT_EQ(tagsOf(face->getLoops()), loops);
    EXPECT_EQ(tagsOf(face->getTrimLoops()), loops);
    EXPECT_EQ(tagsOf(face->getEdges()), edges);
    EXPECT_EQ(tagsOf(face->getVertices()), vertices);
    EXPECT_EQ(face->getNumberOfLoops(), static_cast<int>(loops.size()));
    EXPECT_EQ(face->getNumberOfEdges(), static_cast<int>(edges.size()));
    EXPECT_EQ(face->getNumberOfVertices(), static_cast<int>(vertices.size()));
    for (int i = 0; i < static_cast<int>(loops.size()); ++i) EXPECT_EQ(Ps_TagOf(face->getLoopAt(i)), loops[i]);
    // These are the nearest indexes outside the list on either side: a face with one loop is asked
    // for -1 and 1.
    for (int bad : {-1, static_cast<int>(loops.size())}) EXPECT_EQ(face->getLoopAt(bad), nullptr);
    EXPECT_EQ(face->getEdgeAt(static_cast<int>(edges.size())), nullptr);
    EXPECT_EQ(face->getVertexAt(-1), nullptr);
    ZORQMILTag shell = 0;
    ASSERT_EQ(ZORQMILFaceGetShells(tag, &shell), ZORQMIL_OK);
    EXPECT_EQ(Ps_TagOf(face->getShell()), shell);
  }
}

// Each coedge belongs to the loop it was listed in, its neighbours go round that loop, it meets the next
// one at a vertex, and a partner shares its edge and runs the other way round it.
TEST_P(EveryShape, CoedgesGoRoundTheirLoopsAndMeetTheirPartners) {
  // Starting from the body's loops reaches the coedges of every face, so partners lying in
  // different loops are each checked from their own side.
  const ZORQMILTag body = GetParam().make();
  for (ZORQMILTag loopTag : listOf(ZORQMILBodyGetLoops, body)) {
    const Ps_LoopTag* loop = as<Ps_LoopTag>(loopTag);
    const ZORQDynamicArray<Ps_CoedgeTag*> coedges = loop->getCoedges();
    EXPECT_EQ(tagsOf(coedges), listOf(ZORQMILLoopGetCoedges, loopTag));
    EXPECT_EQ(loop->getCoedgeAt(coedges.count()), nullptr);
    EXPECT_EQ(loop->getCoedgeAt(-1), nullptr);
    // Only a loop of a vertex alone (a cone's apex) is degenerate, and only it has a vertex of its own.
    const std::vector<ZORQMILTag> vertices = listOf(ZORQMILLoopGetVertices, loopTag);
    EXPECT_EQ(loop->isDegenerate(), coedges.count() == 0);
    // A loop with coedges answers null here even though the kernel lists vertices for it. For a
    // loop without coedges, at(0) throws if the kernel lists no vertex, which fails the test.
    EXPECT_EQ(Ps_TagOf(loop->getVertex()), coedges.count() == 0 ? vertices.at(0) : ZORQMIL_NO_TAG);
    for (int i = 0; i < coedges.count(); ++i) {
      Ps_CoedgeTag* coedge = coedges[i];
      // The index wraps round: of four coedges, number 3 is followed by number 0, and a lone
      // coedge is its own next and previous.
      Ps_CoedgeTag* next = coedges[(i + 1) % coedges.count()];
      // Wrappers are compared by address, so asking for the same entity by different routes must
      // give the same object.
      EXPECT_EQ(coedge->getLoop(), loop);
      EXPECT_EQ(coedge->getFace(), loop->getFace());
      EXPECT_EQ(coedge->getNext(), next);
      EXPECT_EQ(next->getPrevious(), coedge);
      EXPECT_EQ(coedge->endVertex(), next->startVertex());
      EXPECT_EQ(Ps_TagOf(loop->getCoedgeAt(i)), Ps_TagOf(coedge));
      Ps_CoedgeTag* partner = coedge->getPartner();
      // In a solid every coedge needs a partner. Other shapes may have edges used once, and their
      // coedges skip the partner checks.
      if (GetParam().solid) {
        ASSERT_NE(partner, nullptr);
      }
      if (!partner) continue;
      EXPECT_NE(partner, coedge);
      EXPECT_EQ(partner->getEdge(), coedge->getEdge());
      // The two run in opposite senses along one edge, so the partner starts where this coedge
      // ends.
      EXPECT_NE(partner->isForward(), coedge->isForward());
      EXPECT_EQ(partner->startVertex(), coedge->endVertex());
    }
  }
}

TEST_P(EveryShape, EdgesAndVerticesListWhatTheKernelLists) {
  const ZORQMILTag body = GetParam().make();
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetEdges, body)) {
    const Ps_EdgeTag* edge = as<Ps_EdgeTag>(tag);
    const std::vector<ZORQMILTag> coedges = listOf(ZORQMILEdgeGetCoedges, tag);
    EXPECT_EQ(tagsOf(edge->getCoedges()), coedges);
    EXPECT_EQ(edge->getNumberOfCoedges(), static_cast<int>(coedges.size()));
    EXPECT_EQ(edge->getCoedgeAt(static_cast<int>(coedges.size())), nullptr);
    EXPECT_EQ(edge->getCoedgeAt(-1), nullptr);
    EXPECT_EQ(edge->isWire(), coedges.empty());
    // getCoedge is the first entry of the kernel's list. For an edge without coedges it is null,
    // whose tag is 0.
    EXPECT_EQ(Ps_TagOf(edge->getCoedge()), coedges.empty() ? 0 : coedges[0]);
    for (Ps_CoedgeTag* coedge : edge->getCoedges()) {
      EXPECT_EQ(coedge->getEdge(), edge);
      // A forward coedge starts at its edge's start vertex, a reversed one at the end vertex.
      EXPECT_EQ(coedge->startVertex(), coedge->isForward() ? edge->getStartVertex() : edge->getEndVertex());
    }
  }
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetVertices, body)) {
    const Ps_VertexTag* vertex = as<Ps_VertexTag>(tag);
    const ZORQDynamicArray<Ps_EdgeTag*> edges = vertex->getEdges();
    EXPECT_EQ(tagsOf(vertex->getFaces()), listOf(ZORQMILVertexGetFaces, tag));
    EXPECT_EQ(vertex->getEdgeAt(edges.count()), nullptr);
    const ZORQDynamicArray<Ps_CoedgeTag*> referals = vertex->getReferals();
    // The loop below indexes both arrays with one counter, so unequal counts must stop the test
    // here.
    ASSERT_EQ(referals.count(), edges.count());
    for (int i = 0; i < edges.count(); ++i) {
      EXPECT_EQ(Ps_TagOf(vertex->getEdgeAt(i)), Ps_TagOf(edges[i]));
      // Entry i is the first coedge of edge i. An edge without coedges keeps its place with a
      // null, so callers must check entries before using them.
      EXPECT_EQ(referals[i], edges[i]->getCoedge());
      EXPECT_TRUE(edges[i]->getStartVertex() == vertex || edges[i]->getEndVertex() == vertex);
    }
  }
}

// The shape's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, ::testing::ValuesIn(everyShape()),
                         [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

// With no faces there is nothing for a coedge to belong to. Index 0 already lies outside the empty
// list and gives null.
TEST_F(Faces, AWireHasNoFacesAndItsEdgesNoCoedges) {
  const ZORQMILTag wire = kernel::testing::makeWire(2).body;
  EXPECT_TRUE(listOf(ZORQMILBodyGetFaces, wire).empty());
  for (ZORQMILTag tag : listOf(ZORQMILBodyGetEdges, wire)) {
    EXPECT_TRUE(as<Ps_EdgeTag>(tag)->isWire());
    EXPECT_EQ(as<Ps_EdgeTag>(tag)->getCoedge(), nullptr);
    EXPECT_EQ(as<Ps_EdgeTag>(tag)->getCoedgeAt(0), nullptr);
  }
}

}  // namespace
