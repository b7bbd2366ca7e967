// The per-body and per-shell topology caches: what an entry holds, and that it is never refreshed.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/zorqpscachemap.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/topology.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_entitytag.h"

namespace {

using jgeneric::testing::listOf;
using jgeneric::testing::makeTetrahedron;
using jgeneric::testing::makeTriangleSheet;
using jgeneric::testing::Tetrahedron;

// The fixture adds nothing of its own; it only gives these tests the setup of LoadedComponent
// under a separate suite name.
class Caches : public jgeneric::testing::LoadedComponent {};

template <class Tag>
ZORQMILTag tagOf(Tag* tag) {
  return Ps_TagOf(tag);
}

// Returns the cache by value, so each test holds its own filled copy and reads it without going
// back to fill.
ZORQPSBodyCache filledFor(ZORQMILTag body) {
  ZORQPSBodyCache cache;
  cache.fill(Ps_AsTag<Ps_BodyTag>(body));
  return cache;
}

TEST_F(Caches, OfASolidHoldItsFacesEdgesAndSolidRegion) {
  const Tetrahedron t = makeTetrahedron();
  const ZORQPSBodyCache cache = filledFor(t.body);

  const std::vector<ZORQMILTag> faces = listOf(ZORQMILBodyGetFaces, t.body);
  ASSERT_EQ(cache.getNumberOfFaces(), 4);
  // Order counts as well as number: entry i of the cache has to be the i-th face the kernel lists
  // for the body.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tagOf(cache.getFaceAt(i)), faces[i]);
  EXPECT_EQ(cache.getNumberOfEdges(), 6);
  EXPECT_EQ(cache.getNumberOfWireEdges(), 0);
  EXPECT_EQ(cache.getNumberOfDotVertices(), 0);
  // The kernel lists the void as region 0 and the material as region 1. The cache leaves the void
  // out, so its lump 0 is the kernel's lump 1.
  ASSERT_EQ(cache.getNumberOfLumps(), 1);
  EXPECT_EQ(tagOf(cache.getLumpAt(0)), listOf(ZORQMILBodyGetLumps, t.body).at(1)) << "the void comes first";
  EXPECT_EQ(cache.getNumberOfShells(), 0);
  EXPECT_EQ(cache.getNumberOfWireFrameShells(), 0);
}

TEST_F(Caches, AnswerNullOutsideTheirLists) {
  const ZORQPSBodyCache cache = filledFor(makeTetrahedron().body);
  // Four faces make 0 to 3 the valid indexes, so -1 and 4 are the nearest misses on either side.
  for (int index : {-1, 4, 1 << 30}) EXPECT_EQ(cache.getFaceAt(index), nullptr) << index;
  for (int index : {-1, 6}) EXPECT_EQ(cache.getEdgeAt(index), nullptr) << index;
  EXPECT_EQ(cache.getLumpAt(-1), nullptr);
  EXPECT_EQ(cache.getWireEdgeAt(0), nullptr);
}

TEST_F(Caches, OfASheetHoldItsFirstRegionAndItsOpenShell) {
  const ZORQMILTag sheet = makeTriangleSheet();
  const ZORQPSBodyCache cache = filledFor(sheet);
  ASSERT_EQ(cache.getNumberOfLumps(), 1);
  EXPECT_EQ(tagOf(cache.getLumpAt(0)), listOf(ZORQMILBodyGetLumps, sheet).at(0));
  ASSERT_EQ(cache.getNumberOfShells(), 1);
  EXPECT_EQ(tagOf(cache.getShellAt(0)), listOf(ZORQMILBodyGetShells, sheet).at(0));
  EXPECT_EQ(cache.getNumberOfFaces(), 1);
  EXPECT_EQ(cache.getNumberOfEdges(), 3);
}

TEST_F(Caches, OfAShellHoldEachFaceOnceInAscendingOrder) {
  const Tetrahedron t = makeTetrahedron();
  const ZORQMILTag sheet = makeTriangleSheet();
  const ZORQMILTag sheetShell = listOf(ZORQMILBodyGetShells, sheet).at(0);
  struct Case {
    ZORQMILTag shell;
    std::vector<ZORQMILTag> faces;
  };
  int listed = 0;
  ZORQMILTag* faces = nullptr;
  bool* senses = nullptr;
  ASSERT_EQ(ZORQMILGetFacesFromShell(sheetShell, &listed, &faces, &senses), ZORQMIL_OK);
  // Both arrays are released before the next assertion, because a failed ASSERT returns from the
  // test at once and would leak them.
  ZORQMILMemoryRelease(faces);
  ZORQMILDelete(senses);
  ASSERT_EQ(listed, 2) << "the sheet's shell is bounded by both sides of its face";
  // The shell cache is expected in ascending tag order, so the expected faces are sorted first.
  // The sheet has a single face and needs no sorting, but the kernel lists it twice for the shell,
  // so a plain copy of that list would fail here.
  std::vector<ZORQMILTag> tetrahedronFaces = t.faces;
  std::sort(tetrahedronFaces.begin(), tetrahedronFaces.end());
  for (const Case& c : {Case{t.shell, tetrahedronFaces}, Case{sheetShell, listOf(ZORQMILBodyGetFaces, sheet)}}) {
    ZORQPSShellCache cache;
    cache.fill(Ps_AsTag<Ps_ShellTag>(c.shell));
    std::vector<ZORQMILTag> cached;
    for (int i = 0; i < cache.getNumberOfFaces(); ++i) cached.push_back(tagOf(cache.getFaceAt(i)));
    EXPECT_EQ(cached, c.faces) << "shell " << c.shell;
    EXPECT_EQ(cache.getNumberOfWireEdges(), 0);
  }
}

TEST_F(Caches, KeepTheListsTheyWereFilledWith) {
  const Tetrahedron t = makeTetrahedron();
  const ZORQPSBodyCache cache = filledFor(t.body);
  const std::vector<ZORQMILTag> faces = listOf(ZORQMILBodyGetFaces, t.body);
  // From here on the cached tags name deleted entities. They may still be compared as numbers,
  // which is all the last line does with them.
  ASSERT_EQ(ZORQMILDeleteEntity(1, &t.body), ZORQMIL_OK);
  ASSERT_EQ(cache.getNumberOfFaces(), 4);
  EXPECT_EQ(tagOf(cache.getFaceAt(3)), faces[3]);
}

TEST(CacheMap, FindsReplacesAndClearsItsEntries) {
  ZORQPSCacheMap map;
  for (int tag = 1; tag <= 20; ++tag) map.insert(Ps_AsTag<Ps_BodyTag>(tag), new ZORQPSBodyCache);
  EXPECT_EQ(map.count(), 20);
  ZORQPSBodyCache* replacement = new ZORQPSBodyCache;
  map.insert(Ps_AsTag<Ps_BodyTag>(7), replacement);
  EXPECT_EQ(map.count(), 20);
  // Starts as a pointer that is neither null nor the replacement and is never dereferenced, so
  // both the hit and the miss below must write to it to pass.
  ZORQPSBodyCache* found = replacement + 1;
  EXPECT_TRUE(map.find(Ps_AsTag<Ps_BodyTag>(7), found));
  EXPECT_EQ(found, replacement);
  EXPECT_FALSE(map.find(Ps_AsTag<Ps_BodyTag>(21), found));
  EXPECT_EQ(found, nullptr);
  map.clear();
  EXPECT_EQ(map.count(), 0);
  EXPECT_EQ(map.find(Ps_AsTag<Ps_BodyTag>(7)), nullptr);
}

}  // namespace
