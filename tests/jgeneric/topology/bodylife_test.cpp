// Copying, deleting, transforming, writing, merging and exploding whole bodies.
#include <cmath>
#include <numbers>

#include "conversion/ps_morph.h"
#include "jmil/repair.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_lumptag.h"
#include "topology_fixture.h"
#include "zorqmorph.h"

namespace {

using namespace topology_testing;
using jgeneric::testing::isEntity;
using kernel::testing::makeCube;

// Runs the operations that act on whole bodies and checks which bodies live on afterwards. Copy
// and explode make new bodies and leave the source alone, apply and resetPrecisioninEdges change
// the body in place, and mergeBodies turns one of its inputs into the result and deletes the
// others. Where a call changes or consumes a body, the tests note tags, vertices or curves before
// it and compare them after it, with isEntity telling whether a tag is still alive. Geometry is
// checked through vertex positions and the box around them.
TEST_F(Topology, ACopyIsANewBodyOfTheSameTopologyAndReleaseDeletesIt) {
  Ps_BodyTag* cube = as<Ps_BodyTag>(makeCube().body);
  Ps_BodyTag* copy = cube->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, cube);
  EXPECT_EQ(copy->getNumberOfFaces(), 6);
  copy->release();
  EXPECT_FALSE(isEntity(Ps_TagOf(copy)));
  EXPECT_TRUE(isEntity(Ps_TagOf(cube)));
}

TEST_F(Topology, MorphsMatchTheKernelsTransformRecordBothWays) {
  const ZORQMorph3D morph(ZORQAffine3D::Rotation(ZORQPoint3D(0, 0, 1), std::numbers::pi / 2), ZORQPoint3D(1, 2, 3),
                          2.0);
  const ZORQMILMorphDef record = Ps_Morph(morph);
  EXPECT_NEAR(record.m[1], -1.0, 1e-15) << "row 0 of a quarter turn about z is (0, -1, 0)";
  // The matrix is stored by rows with the shift at the end of each: x = 1 is stored as it is,
  // although the scale is 2, and the scale goes to the last element as 1 / 2 = 0.5.
  EXPECT_EQ(record.m[3], 1.0);
  EXPECT_EQ(record.m[15], 0.5) << "1 / scale";
  EXPECT_TRUE(Ps_Morph(record).isEqual(morph, 1e-15));
}

TEST_F(Topology, ApplyMovesEveryVertexAsTheMorphDoesAndKeepsOrScalesTheVolume) {
  struct Case {
    const char* name;
    ZORQMorph3D morph;
    double volume;
  };
  const ZORQPoint3D shift(1, 2, 3);
  const Case cases[] = {
      {"identity", ZORQMorph3D(), 1.0},
      {"turn and shift", ZORQMorph3D(ZORQAffine3D::Rotation(ZORQPoint3D(0, 0, 1), std::numbers::pi / 2), shift), 1.0},
      {"mirror", ZORQMorph3D(ZORQAffine3D::FromColumns({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}), shift), 1.0},
      // Without a shift: whether the kernel scales the translation too is the platform's open question.
      {"scale by 2", ZORQMorph3D(2.0), 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ZORQMILTag cube = makeCube(true).body;
    // The body is changed in place, so the old points must be read first. Pairing them by index
    // relies on the vertex order staying the same.
    const std::vector<ZORQMILPointDef> before = vertexPoints(cube);
    as<Ps_BodyTag>(cube)->apply(c.morph);
    const std::vector<ZORQMILPointDef> after = vertexPoints(cube);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      const ZORQPoint3D expected = c.morph.ApplyToPoint(ZORQPoint3D(before[i].x, before[i].y, before[i].z));
      EXPECT_NEAR(after[i].x, expected[0], 1e-12);
      EXPECT_NEAR(after[i].y, expected[1], 1e-12);
      EXPECT_NEAR(after[i].z, expected[2], 1e-12);
    }
    // This measures the box around the vertices, which equals the cube's volume only because the
    // turn is a quarter turn; after 45 degrees it would be 2.
    EXPECT_NEAR(vertexBoxVolume(cube), c.volume, 1e-12);
    EXPECT_EQ(bodyType(cube), ZORQMIL_BODY_SOLID);
  }
}

int faceId(ZORQMILTag face) {
  ZORQMILTag definition = 0, attribute = 0;
  int id = -1;
  ZORQMILGetAttribDefByName("ATTRIB_JGENERIC_FACEID", &definition);
  ZORQMILEntityGetFirstAttrib(face, definition, &attribute);
  ZORQMILAttribGetIthInteger(attribute, 0, 0, &id);
  return id;
}

TEST_F(Topology, FaceIdsNumberTheFacesInKernelOrderFromTheCounter) {
  const ZORQMILTag cube = makeCube().body;
  int counter = 7;
  as<Ps_BodyTag>(cube)->attachFaceIDs(&counter);
  // Six faces take the ids 7 to 12 and the counter is left at the next free one, so one counter
  // can number several bodies in turn.
  EXPECT_EQ(counter, 13);
  const std::vector<ZORQMILTag> faces = listOf(ZORQMILBodyGetFaces, cube);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(faceId(faces[i]), 7 + i);
  as<Ps_BodyTag>(kernel::testing::makeWire(1).body)->attachFaceIDs(&counter);
  EXPECT_EQ(counter, 13) << "a body without faces";
}

TEST_F(Topology, AttributesAreCopiedFromTheSourceToEveryTarget) {
  const ZORQMILTag source = makeCube().body;
  setText(source, "ATTRIB_JGENERIC_NAME", "Bolt");
  ZORQDynamicArray<Ps_BodyTag*> targets;
  targets.add(as<Ps_BodyTag>(makeCube().body));
  targets.add(as<Ps_BodyTag>(makeCube().body));
  Ps_BodyTag::transferAttribs(as<Ps_BodyTag>(source), targets);
  for (Ps_BodyTag* target : targets) {
    ZORQString name;
    target->GetName(name);
    EXPECT_TRUE(name == "Bolt");
  }
}

TEST_F(Topology, ADumpThatCannotWriteAnswersFalseAndLeavesTheBodyAlive) {
  Ps_BodyTag* cube = as<Ps_BodyTag>(makeCube().body);
  EXPECT_FALSE(cube->dump("/nonexistent/folder/body.x_t"));
  EXPECT_TRUE(isEntity(Ps_TagOf(cube)));
  // A failed write may raise assertions; they are taken here and their number is left open.
  takeAssertions();
}

TEST_F(Topology, ExplodeMakesOneSheetPerFaceAndLeavesTheBody) {
  Ps_BodyTag* cube = as<Ps_BodyTag>(makeCube().body);
  const ZORQDynamicArray<Ps_BodyTag*> sheets = cube->explode();
  ASSERT_EQ(sheets.count(), 6);
  for (Ps_BodyTag* sheet : sheets) {
    EXPECT_EQ(sheet->getBodyType(), ZORQMIL_BODY_SHEET);
    EXPECT_EQ(sheet->getNumberOfFaces(), 1);
  }
  EXPECT_EQ(cube->getNumberOfFaces(), 6);
}

ZORQDynamicArray<Ps_BodyTag*> bodiesOf(std::initializer_list<ZORQMILTag> tags) {
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  // The order is kept, and it matters to mergeBodies: among bodies of equal standing the first one
  // becomes the result.
  for (ZORQMILTag tag : tags) bodies.add(as<Ps_BodyTag>(tag));
  return bodies;
}

TEST_F(Topology, MergingAnEmptyListOrOneBodyChangesNothing) {
  EXPECT_EQ(Ps_BodyTag::mergeBodies({}), nullptr);
  const ZORQMILTag wire = kernel::testing::makeWire(2).body;
  EXPECT_EQ(Ps_TagOf(Ps_BodyTag::mergeBodies(bodiesOf({wire}))), wire);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, wire).size(), 2u);
}

TEST_F(Topology, MergingMovesBodiesIntoTheFirstBodysVoidWithoutBooleans) {
  struct Case {
    const char* name;
    std::vector<ZORQMILTag> bodies;
    std::size_t result;  // which of the bodies
    int type, faces, lumps;
  };
  // The three cubes come from the same call, so a boolean union of them would leave 6 faces; 18
  // shows that they were only moved together. With a sheet first and a solid second, the solid is
  // the target, and 1 + 6 = 7 faces make a general body.
  const Case cases[] = {
      {"three one-piece solids", {makeCube().body, makeCube().body, makeCube().body}, 0, ZORQMIL_BODY_SOLID, 18, 3},
      {"a sheet and a solid",
       {kernel::testing::makeSquareSheet().body, makeCube().body},
       1,
       ZORQMIL_BODY_GENERAL,
       7,
       1},
      {"sheets only",
       {kernel::testing::makeSquareSheet().body, kernel::testing::makeSquareSheet().body},
       0,
       ZORQMIL_BODY_SHEET,
       2,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORQDynamicArray<Ps_BodyTag*> bodies;
    for (ZORQMILTag tag : c.bodies) bodies.add(as<Ps_BodyTag>(tag));
    Ps_BodyTag* merged = Ps_BodyTag::mergeBodies(bodies);
    ASSERT_EQ(Ps_TagOf(merged), c.bodies[c.result]);
    EXPECT_EQ(merged->getBodyType(), c.type);
    EXPECT_EQ(merged->getNumberOfFaces(), c.faces);
    EXPECT_EQ(merged->getNumberOfLumps(), c.lumps);
    for (std::size_t i = 0; i < c.bodies.size(); ++i) {
      // Inputs other than the result are gone, so their pointers must not be used after a merge.
      if (i == c.result) continue;
      EXPECT_FALSE(isEntity(c.bodies[i])) << "consumed: " << i;
    }
  }
}

TEST_F(Topology, ASolidOfSeveralPiecesTakesTheOthersByABoolean) {
  const auto cubeAt = [](double x) {
    Ps_BodyTag* cube = as<Ps_BodyTag>(makeCube(true).body);
    cube->apply(ZORQMorph3D(ZORQAffine3D(), ZORQPoint3D(x, 0, 0)));
    return cube;
  };
  // Two one-piece solids merge without a boolean, which gives a solid of two lumps. The cubes at
  // 0, 2 and 4 leave gaps of 1, so the union further down fuses nothing: 3 * 6 = 18 faces and 3
  // lumps.
  Ps_BodyTag* twoPieces = Ps_BodyTag::mergeBodies(bodiesOf({Ps_TagOf(cubeAt(0)), Ps_TagOf(cubeAt(2))}));
  ASSERT_EQ(twoPieces->getNumberOfLumps(), 2);
  Ps_BodyTag* single = cubeAt(4);

  Ps_BodyTag* merged = Ps_BodyTag::mergeBodies(bodiesOf({Ps_TagOf(single), Ps_TagOf(twoPieces)}));

  EXPECT_EQ(merged, twoPieces) << "the solid of several pieces is the target";
  EXPECT_FALSE(isEntity(Ps_TagOf(single)));
  EXPECT_EQ(merged->getNumberOfFaces(), 18);
  EXPECT_EQ(merged->getNumberOfLumps(), 3);
  EXPECT_NEAR(vertexBoxVolume(Ps_TagOf(merged)), 5.0, 1e-9) << "x from 0 to 5";
}

// Answers 0 for an edge without a curve of its own. The sense is received only because the call
// hands it out as well.
ZORQMILTag curveOf(ZORQMILTag edge) {
  ZORQMILTag curve = 0;
  bool sense = true;
  ZORQMILEdgeGetOrientedCurve(edge, &curve, &sense);
  return curve;
}

TEST_F(Topology, ResettingPrecisionGivesTolerantEdgesExactCurvesAndLeavesExactEdgesAlone) {
  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  const std::vector<ZORQMILTag> edges = listOf(ZORQMILBodyGetEdges, cube);
  std::vector<ZORQMILTag> curves;
  // The curve tags are taken before anything changes, so an exact edge whose curve was replaced by
  // an equal one would be noticed too.
  for (ZORQMILTag edge : edges) curves.push_back(curveOf(edge));
  ASSERT_EQ(ZORQMILEdgeSetTolerance(edges[0], 1e-5, nullptr, nullptr), ZORQMIL_OK);
  ASSERT_EQ(curveOf(edges[0]), 0) << "a tolerant edge has no curve of its own";

  as<Ps_BodyTag>(cube)->resetPrecisioninEdges();

  EXPECT_NE(curveOf(edges[0]), 0);
  for (std::size_t i = 1; i < edges.size(); ++i) EXPECT_EQ(curveOf(edges[i]), curves[i]) << "edge " << i;
  EXPECT_NEAR(vertexBoxVolume(cube), 1.0, 1e-12);
}

}  // namespace
