// Every test body answers the queries consistently: counts, Euler's formula, regions, shells,
// and the links read from both sides.
#include <gtest/gtest.h>

#include <functional>

#include "session_fixture.h"
#include "support/kernel/test_bodies.h"
#include "topology_checks.h"

namespace kernel::testing {
namespace {

// Holds a function and not a tag because the table is built before any test runs; each test calls
// make for a fresh body of its own.
struct BodyCase {
  const char* name;
  std::function<ZORQMILTag()> make;
  ZORQMILBodyTypeEnm type;
  Census expected;  // regions, shells, faces, loops, edges, rings, vertices
  int euler;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BodyCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

// Shells are counted per side of the material: a cube's skin gives one to the outside and one to
// the solid. The cavity's wall adds two more, so that body has 4 shells in 3 regions, and its two
// separate skins give 16 - 24 + 12 = 4 for Euler's formula, twice a cube's 2.
const BodyCase kBodies[] = {
    {"Cube", [] { return makeCube().body; }, ZORQMIL_BODY_SOLID, {2, 2, 6, 6, 12, 0, 8}, 2},
    {"CylinderWithRings", [] { return makeCylinder().body; }, ZORQMIL_BODY_SOLID, {2, 2, 3, 4, 2, 2, 0}, 2},
    {"CubeWithCavity", [] { return makeCubeWithCavity().body; }, ZORQMIL_BODY_SOLID, {3, 4, 12, 12, 24, 0, 16}, 4},
    {"Sheet", [] { return makeSquareSheet().body; }, ZORQMIL_BODY_SHEET, {1, 1, 1, 1, 4, 0, 4}, 1},
    {"Wire", [] { return makeWire(3).body; }, ZORQMIL_BODY_WIRE, {1, 1, 0, 0, 3, 0, 4}, 1},
    {"Point",
     [] {
       return makePointBody({1, 2, 3});
     },
     ZORQMIL_BODY_POINT,
     {1, 1, 0, 0, 0, 0, 1},
     1},
};

// KernelSession is already a test fixture, so the parameter comes in through the interface class
// and not through TestWithParam, which would bring a second Test base.
class EveryBody : public KernelSession, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(EveryBody, CountsAndEulerAgree) {
  ZORQMILTag body = GetParam().make();
  ASSERT_NE(body, 0);
  // No case in the table is a general body, so a query that left this untouched would fail the
  // comparison.
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_GENERAL;
  ASSERT_EQ(ZORQMILBodyGetType(body, &type), ZORQMIL_OK);
  EXPECT_EQ(type, GetParam().type);
  Census c = censusOf(body), e = GetParam().expected;
  EXPECT_EQ(c.regions, e.regions);
  EXPECT_EQ(c.shells, e.shells);
  EXPECT_EQ(c.faces, e.faces);
  EXPECT_EQ(c.loops, e.loops);
  EXPECT_EQ(c.edges, e.edges);
  EXPECT_EQ(c.rings, e.rings);
  EXPECT_EQ(c.vertices, e.vertices);
  EXPECT_EQ(c.euler(), GetParam().euler);
  expectValid(body);
}

// The outside void comes first and holds a sheet's or wire's shells; a solid's material lies
// in the regions after it.
TEST_P(EveryBody, OutsideRegionComesFirst) {
  ZORQMILTag body = GetParam().make();
  std::vector<ZORQMILTag> regions = listOf(ZORQMILBodyGetLumps, body);
  ASSERT_FALSE(regions.empty());
  // Set to true first, so the false expected for the outside has to be written by the query.
  bool solid = true;
  ASSERT_EQ(ZORQMILRegionIsSolid(regions[0], &solid), ZORQMIL_OK);
  EXPECT_FALSE(solid);
  EXPECT_FALSE(listOf(ZORQMILRegionGetShells, regions[0]).empty());
  int solids = 0;
  for (ZORQMILTag r : regions) {
    ZORQMILTag owner = 0;
    ZORQMILRegionGetBody(r, &owner);
    EXPECT_EQ(owner, body);
    ZORQMILRegionIsSolid(r, &solid);
    solids += solid;
  }
  // Exactly one solid region even for the cube with a cavity, whose outside and cavity are both
  // void.
  EXPECT_EQ(solids, GetParam().type == ZORQMIL_BODY_SOLID ? 1 : 0);
}

// Each vertex's edges start or end there as their flags say.
TEST_P(EveryBody, VertexEdgeFlagsMatchEdgeEnds) {
  ZORQMILTag body = GetParam().make();
  // The cylinder has no vertices and passes here without a check; the point body's one vertex has
  // no edges and gives n = 0.
  for (ZORQMILTag v : listOf(ZORQMILBodyGetVertices, body)) {
    int n = 0;
    ZORQMILTag* edges = nullptr;
    bool* starts = nullptr;
    // The two arrays run in parallel: starts[i] tells whether edges[i] begins at v. They are
    // released by different calls, as the edges and the flags are not given back the same way.
    ASSERT_EQ(ZORQMILVertexGetOrientedEdges(v, &n, &edges, &starts), ZORQMIL_OK);
    for (int i = 0; i < n; ++i) {
      ZORQMILTag ends[2] = {0, 0};
      ZORQMILEdgeGetVertices(edges[i], ends);
      EXPECT_EQ(starts[i], ends[0] == v);
      EXPECT_TRUE(ends[0] == v || ends[1] == v);
    }
    ZORQMILMemoryRelease(edges);
    ZORQMILArrayDelete(starts);
  }
}

// The name becomes part of the test's name, so each must be unique and made of letters, digits and
// underscores alone.
INSTANTIATE_TEST_SUITE_P(Topology, EveryBody, ::testing::ValuesIn(kBodies),
                         [](const auto& info) { return std::string(info.param.name); });

using Queries = KernelSession;

TEST_F(Queries, SheetShellHoldsItsFaceOnBothSidesWithSignOpen) {
  BuiltBody sheet = makeSquareSheet();
  std::vector<ZORQMILTag> shells = listOf(ZORQMILBodyGetShells, sheet.body);
  ASSERT_EQ(shells.size(), 1u);
  int n = 0, sign = -1;
  ZORQMILTag* faces = nullptr;
  bool* front = nullptr;
  // With void on both sides and a border to go round, front and back lie in one shell. The same
  // face is therefore listed twice, and the flags tell its two sides apart.
  ASSERT_EQ(ZORQMILGetFacesFromShell(shells[0], &n, &faces, &front), ZORQMIL_OK);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(faces[0], faces[1]);
  EXPECT_NE(front[0], front[1]);
  ZORQMILMemoryRelease(faces);
  ZORQMILDelete(front);
  ASSERT_EQ(ZORQMILShellGetSign(shells[0], &sign), ZORQMIL_OK);
  EXPECT_EQ(sign, ZORQMIL_SHELLSIGN_OPEN);
  for (ZORQMILTag e : listOf(ZORQMILBodyGetEdges, sheet.body)) {
    ZORQMILEdgeGetType type;
    ZORQMILGetEdgeType(e, &type);
    // Laminar, as each edge borders the single face once and has no second face across it.
    EXPECT_EQ(type.useKind, ZORQMIL_EDGE_LAMINAR);
  }
}

TEST_F(Queries, WireEdgesHaveNoCoedgeAndLieInAWireShell) {
  BuiltBody wire = makeWire(2);
  std::vector<ZORQMILTag> shells = listOf(ZORQMILBodyGetShells, wire.body);
  ASSERT_EQ(shells.size(), 1u);
  int type = -1;
  ZORQMILShellGetType(shells[0], &type);
  EXPECT_EQ(type, ZORQMIL_SHELL_WIRES);
  EXPECT_EQ(listOf(ZORQMILShellGetWireEdges, shells[0]).size(), 2u);
  for (ZORQMILTag e : listOf(ZORQMILBodyGetEdges, wire.body)) {
    // A wire edge has no coedge, which is an answer and not a failure: the call succeeds and must
    // turn this -1 into 0.
    ZORQMILTag coedge = -1;
    ASSERT_EQ(ZORQMILEdgeGetFirstCoedge(e, &coedge), ZORQMIL_OK);
    EXPECT_EQ(coedge, 0);
  }
}

TEST_F(Queries, RingEdgeHasNoVerticesAndItsLoopNone) {
  BuiltBody cylinder = makeCylinder();
  for (ZORQMILTag e : listOf(ZORQMILBodyGetEdges, cylinder.body)) {
    // Starts at -1 so that the zeros, which stand for no vertex, must come from the query.
    ZORQMILTag v[2] = {-1, -1};
    ASSERT_EQ(ZORQMILEdgeGetVertices(e, v), ZORQMIL_OK);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
  }
  for (ZORQMILTag l : listOf(ZORQMILBodyGetLoops, cylinder.body))
    EXPECT_TRUE(listOf(ZORQMILLoopGetVertices, l).empty());
}

TEST_F(Queries, CountAloneWithNullArray) {
  BuiltBody cube = makeCube();
  int n = -1;
  // A null array asks for the count alone, so there is nothing to release afterwards.
  ASSERT_EQ(ZORQMILBodyGetFaces(cube.body, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 6);
  // Not a real address and never to be read through. It is merely not null, so the last check
  // proves that an empty list sets the pointer to null.
  ZORQMILTag* none = reinterpret_cast<ZORQMILTag*>(1);
  ASSERT_EQ(ZORQMILFaceGetVertices(listOf(ZORQMILBodyGetFaces, cube.body)[0], &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 4);
  ASSERT_EQ(ZORQMILShellGetWireEdges(listOf(ZORQMILBodyGetShells, cube.body)[0], &n, &none), ZORQMIL_OK);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(none, nullptr);
}

// Dead, zero and wrong-class tags give a failure and leave every output at its preset.
TEST_F(Queries, BadTagsLeavePresets) {
  BuiltBody cube = makeCube();
  const ZORQMILTag face = listOf(ZORQMILBodyGetFaces, cube.body)[0];
  ZORQMILTag dead = 0;
  ZORQMILCreatePointMinimumBody(0, &dead);  // refused: tag 0 names no point
  EXPECT_EQ(dead, 0);
  // Three ways to be wrong: zero, a number that names no entity, and a live face, which is none of
  // the classes asked for below. The values 77, 7 and GENERAL are there to be found unchanged.
  for (ZORQMILTag bad : {0, 999999, face}) {
    ZORQMILTag out = 77, vertices[2] = {77, 77};
    int n = 77;
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_GENERAL;
    ZORQMILDomain d(7, 8);
    EXPECT_NE(ZORQMILBodyGetType(bad, &type), ZORQMIL_OK);
    EXPECT_NE(ZORQMILBodyGetFaces(bad, &n, nullptr), ZORQMIL_OK);
    EXPECT_NE(ZORQMILEdgeGetVertices(bad, vertices), ZORQMIL_OK);
    EXPECT_NE(ZORQMILCoedgeGetOutPartner(bad, &out), ZORQMIL_OK);
    EXPECT_NE(ZORQMILEdgeGetDomain(bad, &d), ZORQMIL_OK);
    EXPECT_EQ(type, ZORQMIL_BODY_GENERAL);
    EXPECT_EQ(n, 77);
    EXPECT_EQ(vertices[0], 77);
    EXPECT_EQ(out, 77);
    EXPECT_EQ(d.low, 7);
  }
  // Here the tag is good and the output pointer is null; the call reports that as an error of its
  // own.
  EXPECT_EQ(ZORQMILFaceGetBody(face, nullptr), ZORQMIL_ERR_NULL_ARGUMENT);
}

}  // namespace
}  // namespace kernel::testing
