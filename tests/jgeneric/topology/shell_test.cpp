// Lumps and shells: their lists, the shell's unique faces, its cache, and unhooking its faces.
#include <algorithm>

#include "document/ps_documenttag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_lumptag.h"
#include "topology/ps_shelltag.h"
#include "topology_fixture.h"

namespace {

using namespace topology_testing;

// The sort has to come first, since std::unique drops only neighbouring equals: 5, 3, 5 becomes 3,
// 5, 5 and then 3, 5.
std::vector<ZORQMILTag> sortedUnique(std::vector<ZORQMILTag> tags) {
  std::sort(tags.begin(), tags.end());
  tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
  return tags;
}

// Gives the faces as the kernel reports them, repeats included. The tags are copied into the
// vector before the kernel's array is released, and the two arrays are given back through
// different functions.
std::vector<ZORQMILTag> kernelShellFaces(ZORQMILTag shell) {
  int count = 0;
  ZORQMILTag* faces = nullptr;
  bool* senses = nullptr;
  EXPECT_EQ(ZORQMILGetFacesFromShell(shell, &count, &faces, &senses), ZORQMIL_OK);
  std::vector<ZORQMILTag> list(faces, faces + count);
  ZORQMILMemoryRelease(faces);
  ZORQMILDelete(senses);
  return list;
}

TEST_F(Topology, ALumpListsItsShellsAndASolidWithACavityHasTwo) {
  const Ps_LumpTag* lump = as<Ps_BodyTag>(kernel::testing::makeCubeWithCavity().body)->getLumpAt(0);
  const std::vector<ZORQMILTag> shells = listOf(ZORQMILRegionGetShells, Ps_TagOf(lump));
  ASSERT_EQ(lump->getNumberOfShells(), 2);
  EXPECT_EQ(tagsOf(lump->getShells()), shells);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Ps_TagOf(lump->getShellAt(i)), shells[i]);
  // The valid indices are 0 and 1; one past the end and a negative index both give null.
  EXPECT_EQ(lump->getShellAt(2), nullptr);
  EXPECT_EQ(lump->getShellAt(-1), nullptr);
  for (Ps_ShellTag* shell : lump->getShells()) EXPECT_EQ(shell->getLump(), lump);
}

TEST_F(Topology, AShellGivesEachFaceOnceInAscendingTagOrder) {
  struct Case {
    const char* name;
    ZORQMILTag body;
  };
  // The order matters, as the check after the loop picks the sheet as cases[1].
  const Case cases[] = {
      {"cavity", kernel::testing::makeCubeWithCavity().body},
      {"sheet, each face met from both sides", kernel::testing::makeSquareSheet().body},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (ZORQMILTag tag : listOf(ZORQMILBodyGetShells, c.body)) {
      const Ps_ShellTag* shell = as<Ps_ShellTag>(tag);
      // The expected list is derived from the kernel's raw answer, so the test needs no fixed face
      // counts and compares getFaces, getNumberOfFaces and getFaceAt with the same source.
      const std::vector<ZORQMILTag> expected = sortedUnique(kernelShellFaces(tag));
      EXPECT_EQ(tagsOf(shell->getFaces()), expected);
      ASSERT_EQ(shell->getNumberOfFaces(), static_cast<int>(expected.size()));
      for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Ps_TagOf(shell->getFaceAt(int(i))), expected[i]);
      EXPECT_EQ(shell->getFaceAt(int(expected.size())), nullptr);
    }
  }
  const ZORQMILTag sheet = cases[1].body;
  const ZORQMILTag sheetShell = listOf(ZORQMILBodyGetShells, sheet).at(0);
  // Makes sure that the sheet really tests the removal of repeats: if the kernel gave its face
  // once, the loop above would pass without it. Adding 0u turns the int count unsigned for the
  // comparison with size().
  EXPECT_GT(kernelShellFaces(sheetShell).size(), as<Ps_ShellTag>(sheetShell)->getFaces().count() + 0u)
      << "the kernel reports the sheet's face more than once";
}

TEST_F(Topology, WireEdgesOfAShellAreKnownOnlyToTheCache) {
  const ZORQMILTag wire = kernel::testing::makeWire(2).body;
  Ps_ShellTag* shell = as<Ps_ShellTag>(listOf(ZORQMILBodyGetShells, wire).at(0));
  // The wire has two edges, yet without a cache entry the shell answers 0 and null instead of
  // asking the kernel.
  EXPECT_EQ(shell->getNumberOfWireEdges(), 0);
  EXPECT_EQ(shell->getWireEdgeAt(0), nullptr);
  auto* entry = new ZORQPSShellCache;
  entry->fill(shell);
  // The entry is filled before it goes into the map, where the shell finds it by its own pointer.
  // From then on the same calls answer from the entry.
  Ps_DocumentTag::shellCacheMap.insert(shell, entry);
  EXPECT_EQ(shell->getNumberOfWireEdges(), 2);
  EXPECT_NE(shell->getWireEdgeAt(1), nullptr);
  EXPECT_EQ(shell->getWireEdgeAt(2), nullptr);
  // The map is static and outlives this test, so the entry has to go before another test runs.
  Ps_DocumentTag::shellCacheMap.clear();
}

TEST_F(Topology, UnhookingAShellMovesItsFacesIntoANewBody) {
  const ZORQMILTag cube = kernel::testing::makeCube().body;
  // The shell is taken from the second lump in the kernel's list; it carries all six faces of the
  // cube, which the new body must then have.
  Ps_ShellTag* shell = as<Ps_ShellTag>(listOf(ZORQMILRegionGetShells, listOf(ZORQMILBodyGetLumps, cube).at(1)).at(0));
  Ps_BodyTag* unhooked = shell->unhook();
  ASSERT_NE(unhooked, nullptr);
  EXPECT_NE(Ps_TagOf(unhooked), cube);
  EXPECT_EQ(unhooked->getNumberOfFaces(), 6);
}

bool reportsInsideOut(ZORQMILTag body) {
  const ZORQMILBodyCheckOpt options;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  EXPECT_EQ(ZORQMILCheckBody(body, &options, &count, &faults), ZORQMIL_OK);
  bool insideOut = false;
  // Other faults are passed over, so true means just that the inside-out fault is among those
  // found. With no faults the loop does not run and the answer is false.
  for (int i = 0; i < count; ++i) insideOut = insideOut || faults[i].code == ZORQMIL_FAULT_INSIDE_OUT;
  ZORQMILArrayDelete(faults);
  return insideOut;
}

// The body left behind when one of its lumps goes keeps the orientation it had: inside out here, which the
// unhook mends.
TEST_F(Topology, UnhookingTurnsAnInsideOutRemainderRightSideOut) {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  // Combining puts a second cube into the first lump of the body, which then has two separate sets
  // of six faces.
  ASSERT_EQ(
      ZORQMILRegionCombineBodies(listOf(ZORQMILBodyGetLumps, body).at(0), kernel::testing::makeCube(true, 0.5).body),
      ZORQMIL_OK);
  ASSERT_EQ(ZORQMILReverseBodyOrientation(body), ZORQMIL_OK);
  // Without this check the last expectation could pass on a body that was never inside out, and
  // would prove nothing about the unhook.
  ASSERT_TRUE(reportsInsideOut(body));
  const ZORQMILTag second = listOf(ZORQMILBodyGetLumps, body).at(2);
  as<Ps_ShellTag>(listOf(ZORQMILRegionGetShells, second).at(0))->unhook();
  // Of the twelve faces six have left with the unhooked shell, and the remainder keeps the tag of
  // the original body.
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, body).size(), 6u);
  EXPECT_FALSE(reportsInsideOut(body));
}

TEST_F(Topology, UnhookingAShellWithoutFacesGivesNull) {
  const ZORQMILTag wire = kernel::testing::makeWire(1).body;
  // The shell of a wire has edges but no faces, so there is nothing to make a body from and
  // callers of unhook must expect null.
  EXPECT_EQ(as<Ps_ShellTag>(listOf(ZORQMILBodyGetShells, wire).at(0))->unhook(), nullptr);
}

}  // namespace
