// Solids nested in one another resolved into single bodies.
#include <gtest/gtest.h>

#include <functional>

#include "postprocessing/ps_containmenttree.h"
#include "postutil_fixture.h"
#include "topology/ps_createbody.h"
#include "topology/ps_entitytag.h"

using namespace postutil_testing;

namespace {

class Containment : public jgeneric::testing::LoadedComponent {};

std::vector<ZORQMILTag> resolve(const std::vector<ZORQMILTag>& bodies) {
  ZORQDynamicArray<Ps_BodyTag*> input = Ps_AsTags<Ps_BodyTag>(bodies);
  return tagsOf(Ps_CreateBody::resolveContainment(input));
}

// Cubes about the centre (5, 5, 5) of the sides given, and two apart from them.
ZORQMILTag centred(double side) { return cube(side, {5 - side / 2, 5 - side / 2, 5 - side / 2}); }

struct Family {
  const char* name;
  std::function<std::vector<ZORQMILTag>()> make;
  std::vector<double> volumes;  // of the result, in order
};

const Family families[] = {
    {"two apart",
     [] {
       return std::vector<ZORQMILTag>{cube(1), cube(2, {10, 0, 0})};
     },
     {1, 8}},
    {"inner after outer",
     [] {
       return std::vector<ZORQMILTag>{centred(3), centred(2)};
     },
     {27 - 8}},
    {"inner before outer",
     [] {
       return std::vector<ZORQMILTag>{centred(2), centred(3)};
     },
     {27 - 8}},
    {"three nested",
     [] {
       return std::vector<ZORQMILTag>{centred(3), centred(2), centred(1)};
     },
     {27 - 8 + 1}},
    {"three nested, inmost first",
     [] {
       return std::vector<ZORQMILTag>{centred(1), centred(3), centred(2)};
     },
     {27 - 8 + 1}},
    {"later solid contains two of three",
     // X and Z inside W, Y apart: W minus X and Z, then Y.
     [] {
       return std::vector<ZORQMILTag>{cube(1, {1, 1, 1}), cube(1, {20, 0, 0}), cube(1, {3, 1, 1}), cube(6)};
     },
     {216 - 2, 1}},
};

TEST_F(Containment, EveryFamilyBecomesOneBodyOfTheAlternatingVolume) {
  for (const Family& f : families) {
    const std::vector<ZORQMILTag> result = resolve(f.make());
    ASSERT_EQ(result.size(), f.volumes.size()) << f.name;
    for (size_t i = 0; i < result.size(); ++i) {
      EXPECT_NEAR(amountOf(result[i]), f.volumes[i], 1e-6) << f.name << " body " << i;
      EXPECT_TRUE(isClean(result[i])) << f.name << " body " << i;
    }
  }
}

TEST_F(Containment, OtherBodiesFollowTheSolidsUntouched) {
  const ZORQMILTag sheet = rectangleSheet(1, 1);
  const ZORQMILTag outer = centred(3);
  const std::vector<ZORQMILTag> result = resolve({sheet, outer, centred(1)});
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0], outer);
  EXPECT_EQ(result[1], sheet);
  EXPECT_NEAR(amountOf(sheet), 1.0, 1e-12);
  EXPECT_EQ(resolve({sheet}), std::vector<ZORQMILTag>{sheet});
  EXPECT_TRUE(resolve({}).empty());
}

TEST_F(Containment, NewRootAdoptsTheSolidsItContains) {
  // X the root, Y and Z beside it; W contains X and Z.
  const ZORQMILTag x = cube(1, {1, 1, 1}), y = cube(1, {20, 0, 0}), z = cube(1, {3, 1, 1}), w = cube(6);
  auto* root = new Ps_ContainmentNode(x);
  for (ZORQMILTag body : {y, z, w}) {
    auto* node = new Ps_ContainmentNode(body);
    Ps_ContainmentNode *parent = root, *current = root;
    Ps_ContainmentTree::insertNode(parent, current, node, root);
  }
  EXPECT_EQ(root->getBody(), w);
  ASSERT_NE(root->getSibling(), nullptr);
  EXPECT_EQ(root->getSibling()->getBody(), y);
  EXPECT_EQ(root->getSibling()->getSibling(), nullptr);
  ASSERT_NE(root->getChild(), nullptr);
  EXPECT_EQ(root->getChild()->getBody(), x);
  ASSERT_NE(root->getChild()->getSibling(), nullptr);
  EXPECT_EQ(root->getChild()->getSibling()->getBody(), z);
  delete root->getChild()->getSibling();
  delete root->getChild();
  delete root->getSibling();
  delete root;
}

}  // namespace
