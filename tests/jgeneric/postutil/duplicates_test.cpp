// Root assemblies that share parts are separated.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "jmil/assembly.h"
#include "postprocessing/zorqassemduplrem.h"
#include "postutil_fixture.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_entitytag.h"

using namespace postutil_testing;
using jgeneric::testing::isEntity;
using jgeneric::testing::makeAssembly;
using jgeneric::testing::place;

namespace {

// Builds root assemblies that place common or separate parts, runs the separation over them and
// compares the parts before and after. The first root to hold a shared part keeps it, and a later
// root that shares it is replaced by a new assembly with copies. The table of changes leads from
// the old root to the new one, and roots absent from it are unchanged.
class Duplicates : public jgeneric::testing::LoadedComponent {};

// Lists one part per instance, so a part placed twice appears twice.
std::vector<ZORQMILTag> placedParts(ZORQMILTag assembly) {
  std::vector<ZORQMILTag> parts;
  for (ZORQMILTag instance : jgeneric::testing::listOf(ZORQMILAssemblyGetInstances, assembly)) {
    ZORQMILInstanceDef def;
    EXPECT_EQ(ZORQMILInstanceGetData(instance, &def), ZORQMIL_OK);
    parts.push_back(def.part);
  }
  return parts;
}

// A part repeated in the list is placed once per mention, all instances referring to the same
// part.
ZORQMILTag rootWith(const std::vector<ZORQMILTag>& parts) {
  const ZORQMILTag assembly = makeAssembly();
  for (ZORQMILTag part : parts) place(assembly, part);
  return assembly;
}

// Runs the separation over the roots; the table of replaced roots, as tags.
std::map<ZORQMILTag, ZORQMILTag> separate(const std::vector<ZORQMILTag>& roots) {
  ZORQDynamicArray<Ps_AssemblyTag*> tags = Ps_AsTags<Ps_AssemblyTag>(roots);
  ZORQAssemDuplRem remover(tags);
  remover.removeDuplParts();
  // The table is read after the separation has run, and is empty when no root had to be replaced.
  ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*> changed;
  remover.getChangedPartMap(changed);
  std::map<ZORQMILTag, ZORQMILTag> result;
  // Walks the raw slots of the hash table, in which unused ones have to be skipped.
  for (int slot = 0; slot < changed.slotCount(); ++slot)
    if (changed.isUsed(slot)) result[Ps_TagOf(changed.keyAt(slot))] = Ps_TagOf(changed.valueAt(slot));
  return result;
}

// Compares bodies with bodies and assemblies with assemblies; find gives a negative index when the
// tag is missing.
bool shareAPart(ZORQMILTag a, ZORQMILTag b) {
  ZORQDynamicArray<int> bodiesA, assembliesA, bodiesB, assembliesB;
  ZORQAssemDuplRem::getBodiesAndAssems(a, bodiesA, assembliesA);
  ZORQAssemDuplRem::getBodiesAndAssems(b, bodiesB, assembliesB);
  for (int body : bodiesA)
    if (bodiesB.find(body) >= 0) return true;
  for (int assembly : assembliesA)
    if (assembliesB.find(assembly) >= 0) return true;
  return false;
}

TEST_F(Duplicates, RootsWithoutSharedPartsStayAsTheyAre) {
  const ZORQMILTag a = cube(1), b = cube(1);
  const ZORQMILTag only = rootWith({a});
  EXPECT_TRUE(separate({only}).empty());
  const ZORQMILTag other = rootWith({b});
  EXPECT_TRUE(separate({only, other}).empty());
  EXPECT_EQ(placedParts(only), std::vector<ZORQMILTag>{a});
  EXPECT_EQ(placedParts(other), std::vector<ZORQMILTag>{b});
}

TEST_F(Duplicates, SharedBodyGetsOneCopyPerOwningAssembly) {
  const ZORQMILTag shared = cube(1), own = cube(2);
  const ZORQMILTag first = rootWith({shared});
  const ZORQMILTag second = rootWith({shared, shared, own});
  const std::map<ZORQMILTag, ZORQMILTag> changed = separate({first, second});
  ASSERT_EQ(changed.size(), 1u);
  ASSERT_EQ(changed.count(second), 1u);
  const ZORQMILTag flat = changed.at(second);
  // The old root is deleted, so from here its tag serves only as a key of the table.
  EXPECT_FALSE(isEntity(second));
  EXPECT_EQ(placedParts(first), std::vector<ZORQMILTag>{shared});
  EXPECT_FALSE(shareAPart(first, flat));
  const std::vector<ZORQMILTag> parts = placedParts(flat);
  ASSERT_EQ(parts.size(), 3u);
  // Both instances of the shared body place the same copy of it, of its volume.
  const std::set<ZORQMILTag> distinct(parts.begin(), parts.end());
  // Three instances but two parts: the copy of the shared body, placed twice, and the root's own
  // cube.
  EXPECT_EQ(distinct.size(), 2u);
  double volume = 0;
  for (ZORQMILTag part : parts) volume += amountOf(part);
  // Summed per instance: the unit cube counts twice and the cube of side 2 adds 8, giving 10.
  EXPECT_NEAR(volume, 1 + 1 + 8, 1e-9);
}

TEST_F(Duplicates, OnlyTheRootThatSharesIsFlattened) {
  const ZORQMILTag shared = cube(1);
  const ZORQMILTag first = rootWith({shared});
  const ZORQMILTag apart = rootWith({cube(1)});
  const ZORQMILTag third = rootWith({shared});
  // Taken before the run, to show that the root between the two sharing ones keeps the very same
  // parts.
  const std::vector<ZORQMILTag> apartParts = placedParts(apart);
  const std::map<ZORQMILTag, ZORQMILTag> changed = separate({first, apart, third});
  ASSERT_EQ(changed.size(), 1u);
  ASSERT_EQ(changed.count(third), 1u);
  EXPECT_TRUE(isEntity(apart));
  EXPECT_EQ(placedParts(apart), apartParts);
  EXPECT_FALSE(shareAPart(first, changed.at(third)));
}

TEST_F(Duplicates, SharedSubAssemblyIsSeparatedToo) {
  // Both roots place this assembly and not its cube directly, so the sharing lies one level down
  // as well: neither the assembly nor the cube may stay common.
  const ZORQMILTag sub = rootWith({cube(1)});
  const ZORQMILTag first = rootWith({sub});
  const ZORQMILTag second = rootWith({sub});
  const std::map<ZORQMILTag, ZORQMILTag> changed = separate({first, second});
  ASSERT_EQ(changed.count(second), 1u);
  EXPECT_FALSE(shareAPart(first, changed.at(second)));
}

}  // namespace
