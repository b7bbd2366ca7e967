// Solids nested in one another resolved into single bodies.
#include <gtest/gtest.h>

#include <functional>

#include "jmil/boolean.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/topology.h"
#include "postprocessing/ps_containmenttree.h"
#include "postutil_fixture.h"
#include "support/jgeneric/shapes.h"
#include "support/jgeneric/tagreadings.h"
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

// The cube of centred(side) with a cavity of the inner side: a hollow solid.
ZORQMILTag hollow(double side, double inner) {
  const ZORQMILTag outer = centred(side), cavity = centred(inner);
  int count = 0;
  ZORQMILTag* pieces = nullptr;
  EXPECT_EQ(ZORQMILBodySubtractBodies(outer, 1, &cavity, &count, &pieces), ZORQMIL_OK);
  EXPECT_EQ(count, 1);
  ZORQMILMemoryRelease(pieces);
  return outer;
}

// The body with one corner lifted off its edges and faces: a fault that the kernel finds in every
// boolean result made from the body, and so refuses.
ZORQMILTag liftedCorner(ZORQMILTag body) {
  const ZORQMILTag vertex = jgeneric::testing::listOf(ZORQMILBodyGetVertices, body).front();
  ZORQMILTag point = 0, lifted = 0;
  ZORQMILPointDef at;
  EXPECT_EQ(ZORQMILVertexGetPoint(vertex, &point), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILGetPoint(point, &at), ZORQMIL_OK);
  at.z += 1e-3;
  EXPECT_EQ(ZORQMILCreatePoint(&at, &lifted), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(vertex), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILVertexAttachPoint(1, &vertex, &lifted), ZORQMIL_OK);
  return body;
}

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
    {"hollow solid inside",
     // The subtraction leaves the outer shell and the cube in the hollow's cavity: one body again.
     [] {
       return std::vector<ZORQMILTag>{centred(6), hollow(4, 2)};
     },
     {216 - 64 + 8}},
};

// A level whose boolean the kernel refuses is not consumed: its solids, and all inside them, come back
// as bodies of their own after the families, and the target stays as it was.
struct Refusal {
  const char* name;
  std::function<std::vector<ZORQMILTag>()> make;
  std::vector<double> volumes;  // of the result, in order
  bool cleanFirst;              // whether the first body of the result checks clean
};

const Refusal refusals[] = {
    {"subtraction from a faulty solid",
     [] {
       return std::vector<ZORQMILTag>{liftedCorner(centred(6)), centred(2)};
     },
     {216, 8},
     false},
    {"subtraction refused, the solid inside the tool comes back too",
     [] {
       return std::vector<ZORQMILTag>{liftedCorner(centred(6)), centred(4), centred(2)};
     },
     {216, 64, 8},
     false},
    {"union with a faulty solid refused",
     [] {
       return std::vector<ZORQMILTag>{centred(6), centred(4), liftedCorner(centred(2))};
     },
     {216 - 64, 8},
     true},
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

TEST_F(Containment, ARefusedBooleanLeavesItsSolidsAsBodiesOfTheirOwn) {
  for (const Refusal& r : refusals) {
    const std::vector<ZORQMILTag> input = r.make();
    const std::vector<ZORQMILTag> result = resolve(input);
    EXPECT_GT(jgeneric::testing::takeAssertions(), 0) << r.name;
    ASSERT_EQ(result.size(), r.volumes.size()) << r.name;
    EXPECT_EQ(result[0], input[0]) << r.name;
    for (size_t i = 0; i < result.size(); ++i)
      EXPECT_NEAR(amountOf(result[i]), r.volumes[i], 1e-2) << r.name << " body " << i;
    EXPECT_EQ(isClean(result[0]), r.cleanFirst) << r.name;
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
