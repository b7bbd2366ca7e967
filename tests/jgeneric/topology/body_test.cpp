// The body tag's queries: types, counts, indexed getters and lists, with and without a cache entry.
#include <cmath>
#include <functional>

#include "document/ps_documenttag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_lumptag.h"
#include "topology/ps_shelltag.h"
#include "topology/ps_vertextag.h"
#include "topology_fixture.h"

namespace {

using namespace topology_testing;
using kernel::testing::makeCube;

// Asks a body tag many questions and checks the answers against a table of known shapes, against
// each other and against the kernel. EveryShape builds a body from its row and passes it to
// expectWalks twice: first with no cache entry, then with one filled from the same body and put in
// Ps_DocumentTag::bodyCacheMap. expectWalks compares the counts with the row and uses expectAgree
// to match count, indexed getter and list. The map is static, so the tests that insert entries
// clear it at their end.
struct Shape {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* name;
  // The table is built before any test runs, so it holds a function, and the body is made inside
  // the running fixture.
  std::function<ZORQMILTag()> make;
  int type;
  int faces, edges, wireEdges, lumps, shells, dotVertices, trimFaces;
};

// The numbers follow the order of the fields. Shells and trim faces are counted for the sheet but
// answered as 0 for the solids. The cavity doubles the box's faces and edges to 12 and 24, yet
// stays one lump.
const Shape shapes[] = {
    {"box", [] { return makeCube().body; }, ZORQMIL_BODY_SOLID, 6, 12, 0, 1, 0, 0, 0},
    {"cavity", [] { return kernel::testing::makeCubeWithCavity().body; }, ZORQMIL_BODY_SOLID, 12, 24, 0, 1, 0, 0, 0},
    {"cylinder", [] { return kernel::testing::makeCylinder().body; }, ZORQMIL_BODY_SOLID, 3, 2, 0, 1, 0, 0, 0},
    {"cone", [] { return kernel::testing::makeSolidCone(1, 1).body; }, ZORQMIL_BODY_SOLID, 2, 1, 0, 1, 0, 0, 0},
    {"sphere", [] { return kernel::testing::makeSolidSphere(1).body; }, ZORQMIL_BODY_SOLID, 1, 0, 0, 1, 0, 0, 0},
    {"torus", [] { return kernel::testing::makeSolidTorus(2, 0.5).body; }, ZORQMIL_BODY_SOLID, 1, 0, 0, 1, 0, 0, 0},
    {"sheet", [] { return kernel::testing::makeSquareSheet().body; }, ZORQMIL_BODY_SHEET, 1, 4, 0, 1, 1, 0, 1},
    {"point",
     [] {
       return kernel::testing::makePointBody({1, 2, 3});
     },
     ZORQMIL_BODY_POINT, 0, 0, 0, 0, 0, 1, 0},
};

class EveryShape : public Topology, public ::testing::WithParamInterface<Shape> {};

// Count, indexed getter and list of one question agree, and the getter is null just outside.
template <class Tag>
void expectAgree(const char* what, int count, std::function<Tag*(int)> at, const ZORQDynamicArray<Tag*>& list) {
  SCOPED_TRACE(what);
  ASSERT_EQ(count, list.count());
  for (int i = 0; i < count; ++i) EXPECT_EQ(at(i), list[i]) << i;
  EXPECT_EQ(at(-1), nullptr);
  EXPECT_EQ(at(count), nullptr);
}

void expectWalks(const Ps_BodyTag* body, const Shape& shape) {
  EXPECT_EQ(body->getBodyType(), shape.type);
  EXPECT_EQ(body->getNumberOfFaces(), shape.faces);
  EXPECT_EQ(body->getNumberOfEdges(), shape.edges);
  EXPECT_EQ(body->getNumberOfWireEdges(), shape.wireEdges);
  // Lumps get no expectAgree: an uncached sheet answers a lump for any index, which would break
  // the null checks at -1 and at the count.
  EXPECT_EQ(body->getNumberOfLumps(), shape.lumps);
  EXPECT_EQ(body->getNumberOfShells(), shape.shells);
  EXPECT_EQ(body->getNumberOfDotVertices(), shape.dotVertices);
  EXPECT_EQ(body->getNumberOfTrimFaces(), shape.trimFaces);
  expectAgree<Ps_FaceTag>(
      "faces", body->getNumberOfFaces(), [&](int i) { return body->getFaceAt(i); }, body->getFaces());
  expectAgree<Ps_EdgeTag>(
      "edges", body->getNumberOfEdges(), [&](int i) { return body->getEdgeAt(i); }, body->getEdges());
  expectAgree<Ps_VertexTag>(
      "dots", body->getNumberOfDotVertices(), [&](int i) { return body->getDotVertexAt(i); }, body->getDotVertices());
  expectAgree<Ps_FaceTag>(
      "trim faces", body->getNumberOfTrimFaces(), [&](int i) { return body->getTrimFaceAt(i); }, body->getTrimFaces());
}

TEST_P(EveryShape, WalksAgreeWithTheKernelWithAndWithoutACacheEntry) {
  const ZORQMILTag tag = GetParam().make();
  ASSERT_NE(tag, 0);
  Ps_BodyTag* body = as<Ps_BodyTag>(tag);
  EXPECT_EQ(tagsOf(body->getFaces()), listOf(ZORQMILBodyGetFaces, tag));
  {
    SCOPED_TRACE("uncached");
    expectWalks(body, GetParam());
  }
  // The entry is added only after the first pass, since the face count and the indexed face getter
  // answer from it once it is in the map. The face list still asks the kernel, so the second pass
  // compares cached with fresh answers.
  auto* entry = new ZORQPSBodyCache;
  entry->fill(body);
  Ps_DocumentTag::bodyCacheMap.insert(body, entry);
  {
    SCOPED_TRACE("cached");
    expectWalks(body, GetParam());
  }
  Ps_DocumentTag::bodyCacheMap.clear();
}

INSTANTIATE_TEST_SUITE_P(Bodies, EveryShape, ::testing::ValuesIn(shapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Topology, TypeTestsFollowTheBodyType) {
  struct Case {
    ZORQMILTag body;
    bool topology, wire, vertex;
  };
  const Case cases[] = {
      {makeCube().body, true, false, false},
      {kernel::testing::makeSquareSheet().body, true, false, false},
      {kernel::testing::makeWire(3).body, false, true, false},
      {kernel::testing::makePointBody({0, 0, 0}), false, false, true},
  };
  for (const Case& c : cases) {
    const Ps_BodyTag* body = as<Ps_BodyTag>(c.body);
    SCOPED_TRACE(body->getBodyType());
    EXPECT_EQ(body->IsTopologyBody(), c.topology);
    EXPECT_EQ(body->IsWireBody(), c.wire);
    EXPECT_EQ(body->IsVertexBody(), c.vertex);
  }
}

TEST_F(Topology, AWireHasWireEdgesAndNoLumpsToAskFor) {
  const Ps_BodyTag* wire = as<Ps_BodyTag>(kernel::testing::makeWire(3).body);
  EXPECT_EQ(wire->getNumberOfEdges(), 0);
  ASSERT_EQ(wire->getNumberOfWireEdges(), 3);
  EXPECT_EQ(tagsOf(wire->getWireEdges()), listOf(ZORQMILBodyGetEdges, Ps_TagOf(wire)));
  EXPECT_EQ(wire->getWireEdgeAt(3), nullptr);
  // No assertion has been raised so far, so the two counted below belong to the two lump
  // questions, which still answer 0 and null.
  EXPECT_EQ(takeAssertions(), 0);
  EXPECT_EQ(wire->getNumberOfLumps(), 0);
  EXPECT_EQ(wire->getLumpAt(0), nullptr);
  EXPECT_EQ(takeAssertions(), 2);
}

TEST_F(Topology, LumpsAreTheSolidRegionsAndAnUncachedSheetAnswersItsFirstRegionForAnyIndex) {
  const ZORQMILTag cube = makeCube().body;
  const std::vector<ZORQMILTag> regions = listOf(ZORQMILBodyGetLumps, cube);
  ASSERT_EQ(regions.size(), 2u);
  // Index 0 skips the void region around the cube, so lump 0 is region 1 of the kernel's list.
  EXPECT_EQ(Ps_TagOf(as<Ps_BodyTag>(cube)->getLumpAt(0)), regions[1]) << "the void comes first";
  EXPECT_TRUE(as<Ps_BodyTag>(cube)->getLumpAt(0)->isSolid());
  EXPECT_FALSE(as<Ps_LumpTag>(regions[0])->isSolid());

  const ZORQMILTag sheet = kernel::testing::makeSquareSheet().body;
  const ZORQMILTag first = listOf(ZORQMILBodyGetLumps, sheet).at(0);
  for (int index : {0, 2, -1}) EXPECT_EQ(Ps_TagOf(as<Ps_BodyTag>(sheet)->getLumpAt(index)), first) << index;
  EXPECT_EQ(takeAssertions(), 0);
}

TEST_F(Topology, OnlyACachedOneFaceSheetMarkedUnboundedIsASheetBody) {
  const ZORQMILTag sheet = kernel::testing::makeSquareSheet().body;
  Ps_BodyTag* body = as<Ps_BodyTag>(sheet);
  setInteger(listOf(ZORQMILBodyGetFaces, sheet).at(0), "ATTRIB_JGENERIC_UNBOUNDED_PLANE", 1);
  EXPECT_FALSE(body->IsSheetBody()) << "uncached";
  auto* entry = new ZORQPSBodyCache;
  entry->fill(body);
  Ps_DocumentTag::bodyCacheMap.insert(body, entry);
  EXPECT_TRUE(body->IsSheetBody());
  // This sheet is cached but unmarked, while the first one was marked but not yet cached; neither
  // condition is enough alone.
  Ps_BodyTag* unmarked = as<Ps_BodyTag>(kernel::testing::makeSquareSheet().body);
  auto* other = new ZORQPSBodyCache;
  other->fill(unmarked);
  Ps_DocumentTag::bodyCacheMap.insert(unmarked, other);
  EXPECT_FALSE(unmarked->IsSheetBody());
  Ps_DocumentTag::bodyCacheMap.clear();
}

TEST_F(Topology, ACacheEntryIsNotRefreshedWhenTheBodyChanges) {
  const ZORQMILTag sheet = kernel::testing::makeSquareSheet().body;
  Ps_BodyTag* body = as<Ps_BodyTag>(sheet);
  auto* entry = new ZORQPSBodyCache;
  entry->fill(body);
  Ps_DocumentTag::bodyCacheMap.insert(body, entry);
  const ZORQMILTag face = listOf(ZORQMILBodyGetFaces, sheet).at(0);
  ASSERT_EQ(ZORQMILFaceDeleteFromSheetBody(face), ZORQMIL_OK);
  // The entry still holds the face it was filled with, so count and getter answer for a deleted
  // face while the list is empty. After a change to a cached body these two describe its old
  // state.
  EXPECT_EQ(body->getNumberOfFaces(), 1);
  EXPECT_EQ(Ps_TagOf(body->getFaceAt(0)), face);
  EXPECT_TRUE(body->getFaces().isEmpty()) << "the lists ask the kernel";
  Ps_DocumentTag::bodyCacheMap.clear();
}

TEST_F(Topology, TopologyToleranceIsFinerForBodiesWithShortOrClosedEdges) {
  // The next double above 1e-6. The comparison below is exact, so a plain 1e-6 would not match.
  const double fine = std::nextafter(1e-6, 1.0);
  struct Case {
    const char* name;
    ZORQMILTag body;
    double tolerance;
  };
  // The cylinder's ring edges are closed, which gives it the fine value; the wire has no edges of
  // faces to judge by and gets 1e-5 like the large box.
  const Case cases[] = {
      {"box of side 1", makeCube(true, 1.0).body, 1e-5},
      {"box of side 2e-6", makeCube(true, 2e-6).body, fine},
      {"cylinder of ring edges", kernel::testing::makeCylinder().body, fine},
      {"wire, no face edges", kernel::testing::makeWire(2).body, 1e-5},
  };
  for (const Case& c : cases) EXPECT_EQ(as<Ps_BodyTag>(c.body)->getTopologyTolerance(), c.tolerance) << c.name;
}

}  // namespace
