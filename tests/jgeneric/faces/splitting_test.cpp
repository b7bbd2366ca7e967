// Ring edges get their vertices, the seam-split gate obeys the environment over the option, and the
// body-wide B-spline conversion leaves analytic faces alone when asked to.
#include <cmath>
#include <cstdlib>

#include "faces_fixture.h"
#include "options/ps_optiondoc.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_vertextag.h"

namespace {

using namespace faces_testing;

std::vector<ZORQMILTag> ringEdges(ZORQMILTag body) {
  std::vector<ZORQMILTag> rings;
  for (ZORQMILTag edge : listOf(ZORQMILBodyGetEdges, body)) {
    ZORQMILEdgeGetType type;
    EXPECT_EQ(ZORQMILGetEdgeType(edge, &type), ZORQMIL_OK);
    if (type.vertexKind == ZORQMIL_EDGE_RING) rings.push_back(edge);
  }
  return rings;
}

double volumeOf(ZORQMILTag body) {
  double amount = 0.0, mass = 0.0, centre[3], inertia[9], periphery = 0.0;
  ZORQMILTplgyMassPropsOpt options;
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.99, &options, &amount, &mass, centre, inertia, &periphery, false),
            ZORQMIL_OK);
  return amount;
}

// A ring circle of radius 1 about z, starting at (1, 0): its start and middle are (1, 0) and (-1, 0).
TEST_F(Faces, RingEdgesGetVerticesAtTheirStartAndMiddleAndKeepTheVolume) {
  const ZORQMILTag body = kernel::testing::makeSolidCylinder(1.0, 2.0).body;
  const double volume = volumeOf(body);
  ASSERT_EQ(ringEdges(body).size(), 2u);
  EXPECT_EQ(as<Ps_BodyTag>(body)->SplitRingEdges(), ZORQMIL_OK);
  EXPECT_TRUE(ringEdges(body).empty());
  int middles = 0;
  for (ZORQMILTag vertex : listOf(ZORQMILBodyGetVertices, body)) {
    const ZORQPoint3D p = as<Ps_VertexTag>(vertex)->getPoint();
    EXPECT_NEAR(std::fabs(p[0]), 1.0, 1e-9);
    EXPECT_NEAR(p[1], 0.0, 1e-9);
    if (std::fabs(p[0] + 1.0) < 1e-9) ++middles;
  }
  EXPECT_EQ(middles, 2);
  EXPECT_EQ(listOf(ZORQMILBodyGetVertices, body).size(), 4u);
  EXPECT_NEAR(volumeOf(body), volume, 1e-9);
  EXPECT_NEAR(volume, 2.0 * M_PI, 1e-3);
  // An edge with vertices is left alone.
  const size_t edges = listOf(ZORQMILBodyGetEdges, body).size();
  EXPECT_EQ(as<Ps_BodyTag>(body)->SplitRingEdges(), ZORQMIL_OK);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body).size(), edges);
}

TEST_F(Faces, RingEdgesStayWhenTheOptionIsOffUnlessTheBodyHasNoFaces) {
  const OptionOn off(Ps_OptionDoc::SplitRingEdge, false);
  // A plate's hole is a ring on a plane, which no periodic split cuts.
  const ZORQMILTag body = kernel::testing::makePlateWithHole(2.0, 0.5).body;
  EXPECT_EQ(as<Ps_BodyTag>(body)->SplitRingEdges(), ZORQMIL_OK);
  Ps_BodyTag::splitPeriodicFacesImpl(body, false, 2);
  EXPECT_EQ(ringEdges(body).size(), 1u);
}

// A cylinder side that does not cross its seam is left alone unless forced; with splitting disabled by
// the environment nothing is asked of the face at all.
TEST_F(Faces, TheEnvironmentDecidesOverTheOptionWhetherSeamsAreSplit) {
  const ZORQMILTag body = kernel::testing::makeSeamedCylinder(1.0, 2.0).body;
  const size_t faces = listOf(ZORQMILBodyGetFaces, body).size();
  setenv("ZORQDisableSeamEdges", "1", 1);
  as<Ps_BodyTag>(body)->splitPeriodics(true, 2);
  unsetenv("ZORQDisableSeamEdges");
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, body).size(), faces);
}

TEST_F(Faces, NonAnalyticOnlyConversionLeavesPlanesAndCylindersAsTheyAre) {
  const ZORQMILTag body = kernel::testing::makeSeamedCylinder(1.0, 2.0).body;
  std::vector<ZORQMILTag> surfaces;
  for (ZORQMILTag face : listOf(ZORQMILBodyGetFaces, body)) {
    ZORQMILTag surface = 0;
    ZORQMILFaceGetSurface(face, &surface);
    surfaces.push_back(surface);
  }
  as<Ps_BodyTag>(body)->bspline(true, true, true);
  std::vector<ZORQMILTag> after;
  for (ZORQMILTag face : listOf(ZORQMILBodyGetFaces, body)) {
    ZORQMILTag surface = 0;
    ZORQMILFaceGetSurface(face, &surface);
    after.push_back(surface);
  }
  EXPECT_EQ(after, surfaces);
}

TEST_F(Faces, ReleasingNativeGeometryOfANeverConvertedBodyChangesNothing) {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  const std::vector<ZORQMILTag> faces = listOf(ZORQMILBodyGetFaces, body);
  Ps_BodyTag::releaseNativeRegionNodes(as<Ps_BodyTag>(body));
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, body), faces);
  for (ZORQMILTag face : faces) {
    bool found = true;
    as<Ps_FaceTag>(face)->extractAttributeSurf(found);
    EXPECT_FALSE(found);
  }
}

}  // namespace
