// A tolerant edge whose two coedge curves lie 0.01 apart: the older healer widens its tolerance, doubling
// from the measured gap, until the check no longer finds the curves apart.
#include <cmath>

#include "fixer_access.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/memory.h"
#include "jmil/pcurve.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"

namespace {

using namespace oldfixers_testing;

constexpr double Gap = 0.01;

ZORQMILTag faceOf(ZORQMILTag coedge) {
  ZORQMILTag face = 0;
  ZORQMILCoedgeGetFace(coedge, &face);
  return face;
}

// The parameter curve on the face's plane of the line between the points.
void attachProjection(ZORQMILTag coedge, const Point& from, const Point& to) {
  const ZORQMILTag line = makeLine(from, to);
  const ZORQMILDomain interval(0.0, std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]));
  int count = 0;
  ZORQMILTag* pcurves = nullptr;
  ASSERT_EQ(ZORQMILCreatePCurveFromCurveAndSurface(line, &interval, surfaceOf(faceOf(coedge)), false, true, 1e-6,
                                                   &count, &pcurves),
            ZORQMIL_OK);
  ASSERT_EQ(count, 1);
  ZORQMILDomain domain;
  ZORQMILGetCurveDomain(pcurves[0], &domain);
  EXPECT_EQ(ZORQMILCoedgesAttachCurves(1, &coedge, pcurves, &domain), ZORQMIL_OK);
  ZORQMILMemoryRelease(pcurves);
}

// The unit cube whose edge from (0, 0, 0) to (1, 0, 0) is tolerant, one coedge curve moved Gap into its face
// (which also leaves the edge's vertices off that curve).
ZORQMILTag cubeWithApartCoedges(ZORQMILTag& edge) {
  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  for (ZORQMILTag candidate : edgesOf(cube)) {
    ZORQMILVector ends[2];
    ZORQMILTag curve = 0;
    int cls = 0;
    ZORQMILDomain interval;
    bool sense = true;
    ZORQMILEdgeGetGeometry(candidate, true, &curve, &cls, ends, &interval, &sense);
    const bool alongX = std::abs(ends[0].y) + std::abs(ends[0].z) + std::abs(ends[1].y) + std::abs(ends[1].z) < 1e-12;
    if (alongX) edge = candidate;
  }
  const std::vector<ZORQMILTag> coedges = jgeneric::testing::listOf(ZORQMILEdgeGetCoedges, edge);
  EXPECT_EQ(coedges.size(), 2u);
  // The first coedge's face is one of the planes y = 0 or z = 0; its curve moves within that plane.
  ZORQMILPlaneDef plane;
  ZORQMILGetPlane(surfaceOf(faceOf(coedges[0])), &plane);
  const bool onZ0 = std::abs(plane.basis.axis.z) > 0.5;
  const Point shift = onZ0 ? Point{0, Gap, 0} : Point{0, 0, Gap};
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(edge), ZORQMIL_OK);
  attachProjection(coedges[0], shift, {1, shift[1], shift[2]});
  attachProjection(coedges[1], {0, 0, 0}, {1, 0, 0});
  return cube;
}

TEST_F(OldFixers, ApartCoedgeCurvesGetAWideEnoughTolerance) {
  ZORQMILTag edge = 0;
  const ZORQMILTag cube = cubeWithApartCoedges(edge);
  ASSERT_TRUE(hasFault(cube, ZORQMIL_FAULT_COEDGE_CURVES_APART));

  Ps_HealerFixerAccess fixer(cube);
  EXPECT_TRUE(fixer.healer.fixEdgeBadSPCurves(edge));
  double tolerance = 0.0;
  ZORQMILEdgeGetTolerance(edge, &tolerance);
  // The first tolerance tried is the gap itself; the ladder doubles from there and stops below 0.16.
  EXPECT_GE(tolerance, Gap * (1 - 1e-6));
  EXPECT_LT(tolerance, 0.16);
  EXPECT_FALSE(hasFault(cube, ZORQMIL_FAULT_COEDGE_CURVES_APART));
  EXPECT_EQ(facesOf(cube).size(), 6u);
}

TEST_F(OldFixers, AnEdgeAlreadyAsWideAsTheBoundIsLeft) {
  ZORQMILTag edge = 0;
  const ZORQMILTag cube = cubeWithApartCoedges(edge);
  int count = 0;
  ZORQMILTag* changed = nullptr;
  ASSERT_EQ(ZORQMILEdgeSetTolerance(edge, 0.2, &count, &changed), ZORQMIL_OK);
  if (changed) ZORQMILMemoryRelease(changed);
  Ps_HealerFixerAccess fixer(cube);
  EXPECT_FALSE(fixer.healer.fixEdgeBadSPCurves(edge));
  double tolerance = 0.0;
  ZORQMILEdgeGetTolerance(edge, &tolerance);
  EXPECT_NEAR(tolerance, 0.2, 1e-12);
}

}  // namespace
