// Face repair of surfaces that cross themselves, and what repairs refuse.
#include <gtest/gtest.h>

#include "api/session.h"
#include "repair_bodies.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"
#include "topology/editor.h"

#include <cmath>

namespace kernel::testing {
namespace {

ZORQMILTag surfaceOfFace(ZORQMILTag face) {
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILFaceGetSurface(face, &s), ZORQMIL_OK);
  return s;
}

class FaceRepair : public RepairSession {};

// The strip crosses itself between u = 0.5 and u = 3.5. A face over u in [0, 2] holds only one
// of the two sheets: its surface, and the curves of its edges along u, are cut down to the face,
// which keeps its area (3 by 1).
TEST_F(FaceRepair, CutsAwayASelfIntersectionOutsideTheFace) {
  const ZORQMILSpan part{0, 0, 2, 1};
  const ZORQMILTag sheet = sheetOver(crossingStrip(), &part);
  ASSERT_NE(sheet, 0);
  const ZORQMILTag face = facesOf(sheet).front(), before = surfaceOfFace(face);
  // The strip's corners are tangent breaks too; splitting there is another test's business.
  const ZORQMILFaceRepairOpt selfOnly{false, true};
  ZORQMILTplgyTrack track;
  ASSERT_EQ(ZORQMILFaceRepair(face, &selfOnly, &track), ZORQMIL_OK);
  ASSERT_EQ(track.count, 3);
  EXPECT_EQ(track.originals[0], face);
  EXPECT_EQ(track.products[0], face);
  for (int i = 0; i < track.count; ++i) EXPECT_EQ(track.kinds[i], ZORQMIL_TRACK_CHANGED);
  ZORQMILTrackMemoryFree(&track);
  EXPECT_NE(surfaceOfFace(face), before);
  EXPECT_NEAR(measure(face).amount, 3.0, 1e-9);
  for (int code : faultCodes(sheet)) ADD_FAILURE() << "fault " << code;
  ZORQMILGeomCheckOpt deep;
  int n = -1;
  ZORQMILCheckError* faults = nullptr;
  ASSERT_EQ(ZORQMILGeometryCheck(surfaceOfFace(face), &deep, &n, &faults), ZORQMIL_OK);
  EXPECT_EQ(n, 0);
  ZORQMILArrayDelete(faults);
}

// Over u in [0, 3.8] the face holds both sheets: 86, and the face keeps its surface.
TEST_F(FaceRepair, AnswersSelfIntersectionInsideTheFace) {
  const ZORQMILSpan most{0, 0, 3.8, 1};
  const ZORQMILTag sheet = sheetOver(crossingStrip(), &most);
  ASSERT_NE(sheet, 0);
  const ZORQMILTag face = facesOf(sheet).front(), before = surfaceOfFace(face);
  ZORQMILTplgyTrack track;
  const ZORQMILFaceRepairOpt selfOnly{false, true};
  EXPECT_EQ(ZORQMILFaceRepair(face, &selfOnly, &track), ZORQMIL_ERR_SURFACE_SELF_X);
  EXPECT_EQ(track.count, 0);
  EXPECT_EQ(surfaceOfFace(face), before);
}

TEST_F(FaceRepair, ValidFacesAreUntouched) {
  const std::vector<ZORQMILTag> bodies{makeCube(true).body, makeSeamedCylinder(1, 2).body, seamBall(1),
                                       sheetOver(roof(0, 0.0))};
  for (ZORQMILTag body : bodies) {
    const auto faces = facesOf(body), edges = edgesOf(body);
    std::vector<ZORQMILTag> surfaces;
    for (ZORQMILTag f : faces) surfaces.push_back(surfaceOfFace(f));
    for (ZORQMILTag f : faces) {
      ZORQMILTplgyTrack track;
      EXPECT_EQ(ZORQMILFaceRepair(f, nullptr, &track), ZORQMIL_OK);
      EXPECT_EQ(track.count, 0);
    }
    EXPECT_EQ(facesOf(body), faces);
    EXPECT_EQ(edgesOf(body), edges);
    for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(surfaceOfFace(faces[i]), surfaces[i]);
    EXPECT_TRUE(faultCodes(body).empty());
  }
}

// A face the cut cannot handle (a vertex loop on the ridge) refuses, and the edges already split
// at the ridge are put back.
TEST_F(FaceRepair, RefusalsLeaveTheModelAsItWas) {
  const ZORQMILTag sheet = sheetOver(roof(0, 0.3));
  const ZORQMILTag face = facesOf(sheet).front();
  {
    Store& s = runningSession()->store;
    TopologyEditor edit(s);
    Vertex v = edit.addVertex(Body(s, sheet));
    ASSERT_EQ(edit.attachPoint(v, createPoint(s, {0.5, 0.5, 0.3})), Error::None);
    ASSERT_TRUE(edit.addIsolatedLoop(Face(s, face), v));
  }
  const auto edges = edgesOf(sheet);
  EXPECT_EQ(ZORQMILBodySplitAtG1Discontinuity(sheet), ZORQMIL_ERR_NOT_SUPPORTED);
  EXPECT_EQ(ZORQMILFaceRepair(face, nullptr, nullptr), ZORQMIL_ERR_NOT_SUPPORTED);
  EXPECT_EQ(edgesOf(sheet), edges);
  EXPECT_EQ(facesOf(sheet).size(), 1u);

  ZORQMILTplgyTrack track;
  EXPECT_EQ(ZORQMILFaceRepair(0, nullptr, &track), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILFaceRepair(sheet, nullptr, &track), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(track.count, 0);
  EXPECT_EQ(ZORQMILBodySplitAtG1Discontinuity(face), ZORQMIL_ERR_WRONG_CLASS);
}

TEST_F(FaceRepair, ApproximationIsAcceptedForLiveFacesOnly) {
  const ZORQMILTag face = facesOf(sheetOver(roof(0, 0.3))).front();
  EXPECT_EQ(ZORQMILFaceSetApprox(1, &face), ZORQMIL_OK);
  EXPECT_NEAR(measure(face).amount, 2 * std::sqrt(0.25 + 0.09), 1e-9);
  EXPECT_EQ(ZORQMILFaceUnsetApprox(1, &face), ZORQMIL_OK);
  const ZORQMILTag dead = 999999;
  EXPECT_EQ(ZORQMILFaceSetApprox(1, &dead), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILFaceSetApprox(1, nullptr), ZORQMIL_ERR_NULL_ARGUMENT);
  EXPECT_EQ(ZORQMILFaceUnsetApprox(0, nullptr), ZORQMIL_OK);
}

}  // namespace
}  // namespace kernel::testing
