// The topology builders: what they make of good relations, and how they refuse bad ones.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "session_fixture.h"
#include "support/kernel/test_bodies.h"
#include "topology_checks.h"

namespace kernel::testing {
namespace {

using Builders = KernelSession;

TEST_F(Builders, EveryEntryGetsItsTagOfItsClass) {
  BuiltBody cube = makeCube();
  ASSERT_NE(cube.body, 0);
  // Tags and classes share one index: entry i of the relations becomes tags[i] of the built body.
  for (std::size_t i = 0; i < cube.tags.size(); ++i) {
    EXPECT_EQ(store().classOf(cube.tags[i]), cube.relations.classes[i]) << "entry " << i;
  }
  // The shell entry is the solid side's shell, the one its faces name.
  ZORQMILTag shell = 0;
  ZORQMILFaceGetShells(listOf(ZORQMILBodyGetFaces, cube.body)[0], &shell);
  EXPECT_EQ(shell, cube.tags[0]);
}

TEST_F(Builders, LoopsKeepTheirCoedgeOrderAndSenses) {
  BuiltBody cube = makeCube();
  const Relations& r = cube.relations;
  std::map<int, std::size_t> fins;  // per loop, the fins met so far
  for (std::size_t k = 0; k < r.parents.size(); ++k) {
    // Parents and children are indexes into the classes, not tags. Relations whose parent is not a
    // loop, such as a shell and its face, are passed over.
    if (r.classes[r.parents[k]] != ZORQMIL_CLASS_LOOP) continue;
    std::vector<ZORQMILTag> coedges = listOf(ZORQMILLoopGetCoedges, cube.tags[r.parents[k]]);
    // Reads this loop's count and then advances it. The relations of different loops may be
    // interleaved, and the n-th one naming a loop still has to match that loop's n-th coedge.
    const std::size_t fin = fins[r.parents[k]]++;
    ZORQMILTag edge = 0;
    bool forward = false;
    ZORQMILCoedgeGetEdge(coedges[fin], &edge);
    ZORQMILCoedgeIsForward(coedges[fin], &forward);
    EXPECT_EQ(edge, cube.tags[r.children[k]]);
    EXPECT_EQ(forward, r.senses[k] == ZORQMIL_SENSE_ALONG);
  }
}

TEST_F(Builders, SheetClosingFaceGoesAndEveryOtherTagStays) {
  BuiltBody sheet = makeSquareSheet();
  ASSERT_NE(sheet.body, 0);
  int alive = 0;
  // Adds 1 for each tag still alive.
  for (ZORQMILTag t : sheet.tags) alive += store().alive(t);
  EXPECT_EQ(alive, int(sheet.tags.size()) - 2);  // the closing face and its loop
  ZORQMILTag region = 0;
  ZORQMILShellGetRegion(sheet.tags[0], &region);
  EXPECT_EQ(region, listOf(ZORQMILBodyGetLumps, sheet.body)[0]);
}

TEST_F(Builders, OpenSheetNeedsNoClosingFace) {
  // A square with a slit from a corner to a vertex inside: the slit's edge has both fins.
  Relations r;
  int s = r.shell(), f = r.face(s), l = r.loop(f);
  std::vector<int> v;
  for (int i = 0; i < 5; ++i) v.push_back(r.vertex());
  // The remainder closes the square: for i = 3 the edge runs from v[3] back to v[0].
  for (int i = 0; i < 4; ++i) r.fin(l, r.edge(v[i], v[(i + 1) % 4]), true);
  int slit = r.edge(v[0], v[4]);
  // The square has come back to v[0], so the loop goes out along the slit to v[4] and returns by
  // the same edge. That makes six coedges in one loop.
  r.fin(l, slit, true);
  r.fin(l, slit, false);
  Relations::Built b = r.sheet();
  ASSERT_EQ(b.result, ZORQMIL_OK);
  expectValid(b.body);
  ZORQMILBodyTypeEnm type;
  ZORQMILBodyGetType(b.body, &type);
  EXPECT_EQ(type, ZORQMIL_BODY_SHEET);

  // Removing the slit takes away its edge, both its coedges and the vertex inside: five edges and
  // five vertices become four of each.
  ASSERT_EQ(ZORQMILFaceUnslit(b.tags[f], b.tags[slit]), ZORQMIL_OK);
  Census c = censusOf(b.body);
  EXPECT_EQ(c.edges, 4);
  EXPECT_EQ(c.vertices, 4);
  EXPECT_EQ(listOf(ZORQMILLoopGetCoedges, b.tags[l]).size(), 4u);
  expectValid(b.body);
}

TEST_F(Builders, UnslittingABridgeLeavesOuterLoopAndHole) {
  // A square with a square hole, the two joined by a bridge edge into one loop.
  Relations r;
  int s = r.shell(), f = r.face(s), l = r.loop(f);
  std::vector<int> v;
  for (int i = 0; i < 8; ++i) v.push_back(r.vertex());
  std::vector<int> outer, inner;
  for (int i = 0; i < 4; ++i) outer.push_back(r.edge(v[i], v[(i + 1) % 4]));
  for (int i = 0; i < 4; ++i) inner.push_back(r.edge(v[4 + i], v[4 + (i + 1) % 4]));
  int bridge = r.edge(v[0], v[4]);
  // The fins must follow one unbroken walk: round the outside to v[0], over the bridge to v[4],
  // round the hole, and back over the bridge. That is ten coedges on nine edges.
  for (int i = 0; i < 4; ++i) r.fin(l, outer[i], true);
  r.fin(l, bridge, true);
  // Taken backwards, the inner edges lead v[4], v[7], v[6], v[5], v[4], so the walk ends where the
  // bridge begins its return.
  for (int i = 3; i >= 0; --i) r.fin(l, inner[i], false);  // the hole runs clockwise
  r.fin(l, bridge, false);
  Relations::Built b = r.sheet();
  ASSERT_EQ(b.result, ZORQMIL_OK);
  expectValid(b.body);
  ASSERT_EQ(ZORQMILFaceUnslit(b.tags[f], b.tags[bridge]), ZORQMIL_OK);
  std::vector<ZORQMILTag> loops = listOf(ZORQMILFaceGetLoops, b.tags[f]);
  // Without the bridge the single walk falls into two loops of four coedges. The first keeps the
  // tag of the old loop, and all eight vertices stay because both bridge ends still belong to
  // other edges.
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0], b.tags[l]);
  EXPECT_EQ(listOf(ZORQMILLoopGetCoedges, loops[0]).size(), 4u);
  EXPECT_EQ(listOf(ZORQMILLoopGetCoedges, loops[1]).size(), 4u);
  Census c = censusOf(b.body);
  EXPECT_EQ(c.edges, 8);
  EXPECT_EQ(c.vertices, 8);
  expectValid(b.body);
  EXPECT_NE(ZORQMILFaceUnslit(b.tags[f], b.tags[outer[0]]), ZORQMIL_OK);  // met once only
}

TEST_F(Builders, ClosedEdgeAndIsolatedLoop) {
  // A disc sheet bounded by one closed edge, with a lone vertex inside, closed by a second face.
  Relations r;
  int s = r.shell(), disc = r.face(s), v = r.vertex(), lone = r.vertex();
  // The same vertex at both ends makes the edge closed, so a single fin is enough to bound the
  // disc.
  int e = r.edge(v, v);
  r.fin(r.loop(disc), e, true);
  int dot = r.loop(disc);
  // This loop has a vertex and no fins, which is why it later lists one vertex and no coedges.
  r.isolated(dot, lone);
  int closing = r.face(s);
  // The second face uses the edge in the other sense, giving it one fin each way.
  r.fin(r.loop(closing), e, false);
  Relations::Built b = r.sheet();
  ASSERT_EQ(b.result, ZORQMIL_OK);
  ZORQMILEdgeGetType type;
  ZORQMILGetEdgeType(b.tags[e], &type);
  EXPECT_EQ(type.vertexKind, ZORQMIL_EDGE_CLOSED);
  std::vector<ZORQMILTag> dotVertices = listOf(ZORQMILLoopGetVertices, b.tags[dot]);
  ASSERT_EQ(dotVertices.size(), 1u);
  EXPECT_EQ(dotVertices[0], b.tags[lone]);
  EXPECT_TRUE(listOf(ZORQMILLoopGetCoedges, b.tags[dot]).empty());

  EXPECT_NE(ZORQMILLoopDeleteIsolated(listOf(ZORQMILFaceGetLoops, b.tags[closing])[0]), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILLoopDeleteIsolated(b.tags[dot]), ZORQMIL_OK);
  // The lone vertex goes with its loop, leaving the one on the closed edge.
  EXPECT_EQ(censusOf(b.body).vertices, 1);
  EXPECT_EQ(listOf(ZORQMILFaceGetLoops, b.tags[disc]).size(), 1u);
}

// One way of spoiling good relations in place, with the fault the builder must then report.
struct Refusal {
  const char* name;
  std::function<void(Relations&)> spoil;
  ZORQMILBodyFaultsEnm fault;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// The cube's relations, each spoiled in one way.
const Refusal kRefusals[] = {
    {"IndexBeyondTheClasses", [](Relations& r) { r.children[0] = 999; }, ZORQMIL_BODYFAULT_BAD_INDEX},
    {"UnknownClass", [](Relations& r) { r.classes.push_back(ZORQMIL_CLASS_CIRCLE); }, ZORQMIL_BODYFAULT_BAD_CLASS},
    {"FaceUnderAnEdge",
     [](Relations& r) {
       // These are positions in the cube's relations and hold only for the order in which makeCube
       // adds its entries; a change there means new numbers here. The three arrays grow together
       // because one index reads all of them.
       const int edge = 11, face = 9;
       r.parents.push_back(edge), r.children.push_back(face), r.senses.push_back(ZORQMIL_SENSE_NONE);
     },
     ZORQMIL_BODYFAULT_BAD_CLASS},
    {"FinTurnedRound",
     [](Relations& r) {
       // Turns the first fin that has a sense and stops, so a single fin disagrees with its
       // neighbours.
       for (auto& s : r.senses)
         if (s != ZORQMIL_SENSE_NONE) {
           s = s == ZORQMIL_SENSE_ALONG ? ZORQMIL_SENSE_AGAINST : ZORQMIL_SENSE_ALONG;
           break;
         }
     },
     ZORQMIL_BODYFAULT_BAD_STRUCTURE},
    {"FaceLeftOpen",
     [](Relations& r) {
       for (std::size_t k = 0; k < r.parents.size(); ++k)
         if (r.classes[r.parents[k]] == ZORQMIL_CLASS_LOOP) {
           // Erases the same position from all three arrays to keep them in step. The break
           // matters too: after the erase, k names the next relation, and going on would remove
           // more than one fin.
           r.parents.erase(r.parents.begin() + k), r.children.erase(r.children.begin() + k);
           r.senses.erase(r.senses.begin() + k);
           break;
         }
     },
     ZORQMIL_BODYFAULT_BAD_STRUCTURE},
    {"VertexOnNothing", [](Relations& r) { r.vertex(); }, ZORQMIL_BODYFAULT_BAD_STRUCTURE},
};

class BuilderRefuses : public KernelSession, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BuilderRefuses, WithFaultAndNoBody) {
  // Works on a copy of the relations; the good cube itself has been built and stays in the
  // partition.
  Relations r = makeCube().relations;
  GetParam().spoil(r);
  // Counted after the good cube is made, so an equal count at the end shows that the refused build
  // left no entity behind.
  const std::size_t before = store().list(store().currentPartition(), ListKind::All).size();
  Relations::Built b = r.solid();
  EXPECT_NE(b.result, ZORQMIL_OK);
  EXPECT_EQ(b.body, 0);
  EXPECT_EQ(b.fault, GetParam().fault);
  // The fault comes with the index of an entry, never a negative one.
  EXPECT_GE(b.faultIndex, 0);
  EXPECT_EQ(store().list(store().currentPartition(), ListKind::All).size(), before);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Topology, BuilderRefuses, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing
