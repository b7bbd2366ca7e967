// Operations on a kernel entity of any class.
#include <gtest/gtest.h>

#include <algorithm>

#include "jmil/topology.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"

namespace {

using jgeneric::testing::isEntity;
using jgeneric::testing::makeAssembly;
using jgeneric::testing::place;

// Builds small assemblies and one solid in the kernel and checks what the tag wrappers answer
// about them. Ps_AsTag turns a tag into the object whose method is called, and the results are
// compared as tags. Tree supplies nesting and a shared part, so gathering and deleting have to
// reach parts two levels down.
class EntityTag : public jgeneric::testing::LoadedComponent {};

// top places sub twice and other once; sub places leaf.
struct Tree {
  ZORQMILTag top = makeAssembly();
  ZORQMILTag sub = makeAssembly();
  ZORQMILTag other = makeAssembly();
  ZORQMILTag leaf = makeAssembly();
  Tree() {
    place(sub, leaf);
    place(top, sub);
    // The second instance puts sub and leaf on two paths from top, which is what could yield
    // duplicates.
    place(top, sub);
    place(top, other);
  }
};

TEST_F(EntityTag, ListsEveryPartUnderAnAssemblyOnce) {
  const Tree tree;
  const ZORQDynamicArray<int> parts = Ps_AsTag<Ps_AssemblyTag>(tree.top)->getAllUniqRefferedParts();
  // Both lists are sorted because the order is left open. A list by path would hold five tags,
  // with sub and leaf twice, and so differ from the three expected.
  std::vector<int> sorted(parts.begin(), parts.end());
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected{tree.sub, tree.other, tree.leaf};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
}

TEST_F(EntityTag, DeletesAnAssemblyWithEveryPartUnderIt) {
  const Tree tree;
  const ZORQMILTag unrelated = makeAssembly();
  EXPECT_TRUE(Ps_EntityTag::deleteEntity(tree.top));
  for (ZORQMILTag tag : {tree.top, tree.sub, tree.other, tree.leaf}) EXPECT_FALSE(isEntity(tag)) << tag;
  EXPECT_TRUE(isEntity(unrelated));
}

TEST_F(EntityTag, RefusesToDeleteWhatIsNoEntity) {
  const ZORQMILTag dead = makeAssembly();
  ASSERT_TRUE(Ps_EntityTag::deleteEntity(dead));
  EXPECT_FALSE(Ps_EntityTag::deleteEntity(dead));
}

TEST_F(EntityTag, FindsNoBodyOutsideBodies) {
  const Tree tree;
  // The third tag is an instance, which is what place returns.
  for (ZORQMILTag tag : {0, tree.top, place(tree.top, tree.leaf)})
    EXPECT_EQ(Ps_AsTag<Ps_AssemblyTag>(tag)->getBody(), nullptr) << tag;
}

TEST_F(EntityTag, FindsTheBodyOfEveryPieceOfTopology) {
  const jgeneric::testing::Tetrahedron t = jgeneric::testing::makeTetrahedron();
  std::vector<ZORQMILTag> pieces{t.body, t.shell, t.faces[1], t.loops[2], t.edges[3], t.vertices[0]};
  // Taking the second lump needs a body that lists at least two.
  pieces.push_back(jgeneric::testing::listOf(ZORQMILBodyGetLumps, t.body).at(1));
  pieces.push_back(jgeneric::testing::listOf(ZORQMILLoopGetCoedges, t.loops[0]).at(0));
  for (ZORQMILTag piece : pieces) EXPECT_EQ(Ps_TagOf(Ps_AsTag<Ps_EntityTag>(piece)->getBody()), t.body) << piece;
}

}  // namespace
