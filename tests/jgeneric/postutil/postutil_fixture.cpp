/*
 * Builds small sheets, cubes and wires through the kernel's C interface and reads their faces,
 * edges, check result and size back for the tests. A body travels between the helpers as a bare
 * tag. Kernel calls checked with EXPECT record a failure but do not stop the helper, so a test may
 * go on with a tag still at 0.
 */
#include "postutil_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/measure.h"
#include "jmil/memory.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"

namespace postutil_testing {

ZORQMILTag planeZ0() {
  ZORQMILPlaneDef def;
  ZORQMILTag tag = 0;
  EXPECT_EQ(ZORQMILCreatePlane(&def, &tag), ZORQMIL_OK);
  return tag;
}

ZORQMILTag rectangleSheet(double a, double b) {
  const ZORQMILSpan span(0.0, 0.0, a, b);
  ZORQMILTag sheet = 0;
  EXPECT_EQ(ZORQMILSurfaceMakeSheetBody(planeZ0(), &span, &sheet), ZORQMIL_OK);
  return sheet;
}

ZORQMILTag polygonSheet(const std::vector<Point>& corners) {
  const ZORQMILTag sheet = kernel::testing::makePolygonSheet(corners);
  EXPECT_NE(sheet, 0);
  return sheet;
}

ZORQMILTag cube(double side, const Point& corner) {
  const ZORQMILTag body = kernel::testing::makeCube(true, side).body;
  // The corner is compared exactly, and a cube at the origin skips the transform. Otherwise only
  // the translation entries are written: corner {1, 2, 3} goes to m[3], m[7] and m[11].
  if (corner == Point{0, 0, 0}) return body;
  ZORQMILMorphDef morph;
  morph.m[3] = corner[0];
  morph.m[7] = corner[1];
  morph.m[11] = corner[2];
  ZORQMILTag transform = 0;
  EXPECT_EQ(ZORQMILCreateTransform(&morph, &transform), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILBodyTransform(body, transform, 1e-8), ZORQMIL_OK);
  return body;
}

ZORQMILTag polyline(const std::vector<Point>& points) {
  std::vector<double> vertices, knots;
  for (const Point& p : points) vertices.insert(vertices.end(), p.begin(), p.end());
  // The end knots are doubled to clamp the curve of order 2: three points give 0, 0, 1, 2, 2, as
  // many knots as points plus order. An empty list would wrap size() - 1, so the points must not
  // be empty.
  knots.push_back(0.0);
  for (size_t i = 0; i < points.size(); ++i) knots.push_back(static_cast<double>(i));
  knots.push_back(static_cast<double>(points.size() - 1));
  ZORQMILTag curve = 0;
  EXPECT_EQ(
      ZORQMILCreateBSplineCurve_2(3, 2, static_cast<int>(points.size()), vertices.data(), knots.data(), false, &curve),
      ZORQMIL_OK);
  return curve;
}

ZORQMILTag wire(const std::vector<ZORQMILTag>& curves, const std::vector<ZORQMILDomain>& intervals) {
  const ZORQMILCreateWireBodyFromCurveOpt options;
  ZORQMILTag body = 0;
  int nEdges = 0;
  ZORQMILTag* edges = nullptr;
  int* indexes = nullptr;
  // Only the curve count is passed, so intervals must hold at least as many entries as curves.
  EXPECT_EQ(ZORQMILCreateWireBodyFromCurve_2(static_cast<int>(curves.size()), curves.data(), intervals.data(), &options,
                                             &body, &nEdges, &edges, &indexes),
            ZORQMIL_OK);
  if (edges) ZORQMILMemoryRelease(edges);
  if (indexes) ZORQMILMemoryRelease(indexes);
  return body;
}

std::vector<ZORQMILTag> facesOf(ZORQMILTag body) { return jgeneric::testing::listOf(ZORQMILBodyGetFaces, body); }
std::vector<ZORQMILTag> edgesOf(ZORQMILTag body) { return jgeneric::testing::listOf(ZORQMILBodyGetEdges, body); }

bool isClean(ZORQMILTag body) {
  const ZORQMILBodyCheckOpt options;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  // A check that could not run counts as not clean, so a count left at 0 is not mistaken for a
  // pass.
  const bool ran = ZORQMILCheckBody(body, &options, &count, &faults) == ZORQMIL_OK;
  if (faults) ZORQMILArrayDelete(faults);
  return ran && count == 0;
}

double amountOf(ZORQMILTag entity) {
  double amount = 0.0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &entity, 0.0, nullptr, &amount, nullptr, nullptr, nullptr, nullptr, false),
            ZORQMIL_OK);
  return amount;
}

std::vector<ZORQMILTag> tagsOf(const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  std::vector<ZORQMILTag> tags;
  for (Ps_BodyTag* body : bodies) tags.push_back(Ps_TagOf(body));
  return tags;
}

}  // namespace postutil_testing
