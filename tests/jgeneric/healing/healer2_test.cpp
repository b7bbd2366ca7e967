// The default healer over broken and sound bodies: the check finds the fault before, the healer runs, and the
// body (or what replaces it) passes the check afterwards, with every good face and its area kept.
#include <algorithm>
#include <set>

#include "gk_errmgr.h"
#include "healing/ps_healer2.h"
#include "jmil/jmil.h"
#include "session/ps_guardedcall.h"
#include "support/healing/broken_bodies.h"
#include "support/healing/healing_fixture.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"

namespace {

using namespace healing_testing;

class Healer2 : public jgeneric::testing::LoadedComponent {};

// Heals as the repair dispatch and the recipes do: the pipeline, then the result list.
void heal(Ps_Healer2& healer) {
  EXPECT_TRUE(healer.healBody());
  healer.processCocoon();
}

struct Broken {
  std::string name;
  ZORQMILTag (*make)();
  int fault;
  int deepHealing;
  bool replaced;  // whether bodies replace it, or it is repaired in place
  int faces;      // faces of the results
  double area;    // their area
};

const Broken brokenBodies[] = {
    {"ReversedFace", cubeWithReversedFace, ZORQMIL_FAULT_BAD_LOOPS, 1, false, 6, 6.0},
    {"LooplessFace", sheetWithLooplessFace, ZORQMIL_FAULT_BAD_LOOPS, 1, true, 1, 1.0},
    {"TinyEdge", squareWithTinyEdge, ZORQMIL_FAULT_EDGE_VERTICES_CLOSE, 0, false, 1, 1.0},
    {"DoubledTinyEdge", squareWithDoubledTinyEdge, ZORQMIL_FAULT_EDGE_VERTICES_CLOSE, 0, false, 1, 1.0},
    {"InsideOut", insideOutCube, ZORQMIL_FAULT_INSIDE_OUT, 1, false, 6, 6.0},
    {"CrossingFaces", crossingSquares, ZORQMIL_FAULT_FACES_CLASH, 1, true, 2, 6.0},
    {"Omega", notchedSquare, ZORQMIL_FAULT_BOUNDARY_SELF_X, 0, false, 2, 3.0},
    {"Spike", slitSquare, ZORQMIL_FAULT_BOUNDARY_SELF_X, 0, false, 1, 4.0},
    {"LiftedVertex", squareWithLiftedVertex, ZORQMIL_FAULT_VERTEX_OFF_EDGE, 0, false, 1, 1.0},
    {"LiftedEdge", squareWithLiftedEdge, ZORQMIL_FAULT_EDGE_OFF_FACE, 0, false, 1, 1.0},
};

class HealsBrokenBody : public Healer2, public ::testing::WithParamInterface<Broken> {};

TEST_P(HealsBrokenBody, UntilTheCheckIsCleanKeepingFacesAndArea) {
  const Broken& c = GetParam();
  setDeepHealing(c.deepHealing);
  const ZORQMILTag body = c.make();
  ASSERT_NE(body, 0);
  ASSERT_TRUE(hasFault(body, c.fault));

  Ps_Healer2 healer(body);
  heal(healer);

  EXPECT_FALSE(healer.shdRemoveBody());
  EXPECT_EQ(healer.getCocoon().isEmpty(), !c.replaced);
  const std::vector<ZORQMILTag> results = resultsOf(healer, body);
  for (ZORQMILTag result : results) EXPECT_EQ(faultCodes(result), std::vector<int>{}) << "body " << result;
  EXPECT_EQ(faceCount(results), c.faces);
  EXPECT_NEAR(areaOf(results), c.area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Table, HealsBrokenBody, ::testing::ValuesIn(brokenBodies),
                         [](const auto& info) { return info.param.name; });

// Whatever the kernel offers, the healer ends on every broken body and loses none of its good faces.
TEST_F(Healer2, EndsOnEveryBrokenBodyAndLosesNoGoodFace) {
  for (const Broken& c : brokenBodies) {
    for (int deepHealing : {0, 1}) {
      setDeepHealing(deepHealing);
      const ZORQMILTag body = c.make();
      const int good = std::min(c.faces, static_cast<int>(facesOf(body).size()));
      Ps_Healer2 healer(body);
      heal(healer);
      EXPECT_FALSE(healer.shdRemoveBody()) << c.name;
      EXPECT_GE(faceCount(resultsOf(healer, body)), good) << c.name << " with DeepHealing " << deepHealing;
    }
  }
}

TEST_F(Healer2, TurnsAnInsideOutSolidBackSoThatItEnclosesItsVolume) {
  setDeepHealing(1);
  const ZORQMILTag body = insideOutCube();
  Ps_Healer2 healer(body);
  heal(healer);
  double volume = 0.0;
  ASSERT_EQ(ZORQMILGetMassProps(1, &body, 0.0, nullptr, &volume, nullptr, nullptr, nullptr, nullptr, false),
            ZORQMIL_OK);
  EXPECT_NEAR(volume, 1.0, 1e-9);
}

// A tiny edge is collapsed; a second one between the same two vertices, closed by that collapse, goes when the
// healer cleans the model.
TEST_F(Healer2, CollapsesTinyEdgesLeavingFourCorners) {
  for (ZORQMILTag (*make)() : {squareWithTinyEdge, squareWithDoubledTinyEdge}) {
    const ZORQMILTag body = make();
    Ps_Healer2 healer(body);
    heal(healer);
    EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetEdges, body).size(), 4u);
    EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetVertices, body).size(), 4u);
  }
}

// Sound bodies of every surface kind: the healer leaves them as they are, entities and all.
class LeavesSoundBody : public Healer2, public ::testing::WithParamInterface<std::tuple<Case, int>> {};

TEST_P(LeavesSoundBody, Unchanged) {
  const auto& [c, deepHealing] = GetParam();
  setDeepHealing(deepHealing);
  const ZORQMILTag body = c.make();
  ASSERT_NE(body, 0);
  const SoundReading before = readSound(body);

  Ps_Healer2 healer(body);
  heal(healer);

  EXPECT_FALSE(healer.shdRemoveBody());
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  expectUnchanged(before, body);
}

INSTANTIATE_TEST_SUITE_P(Table, LeavesSoundBody,
                         ::testing::Combine(::testing::ValuesIn(soundBodies()), ::testing::Values(0, 1)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_DeepHealing" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_F(Healer2, EndsOnBodiesWithoutFacesAndOnDeadTags) {
  const ZORQMILTag wire = kernel::testing::makeWire(3).body;
  const ZORQMILTag point = kernel::testing::makePointBody({1, 2, 3});
  ZORQMILTag dead = makeSquare(0, 0, 1).body;
  ZORQMILDeleteEntity(1, &dead);
  for (int deepHealing : {0, 1}) {
    setDeepHealing(deepHealing);
    for (ZORQMILTag body : {wire, point}) {
      Ps_Healer2 healer(body);
      heal(healer);
      EXPECT_FALSE(healer.shdRemoveBody());
      EXPECT_TRUE(healer.getCocoon().isEmpty());
    }
  }
  Ps_Healer2 onDead(dead);
  heal(onDead);
  Gk_ErrMgr::resetAssertions();  // the body-type query of a dead tag fails, as a guarded call
  EXPECT_TRUE(onDead.getCocoon().isEmpty());
}

}  // namespace
