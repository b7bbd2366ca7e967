// Imprinting a curve into a wire body shares the vertices it meets, adds vertices at free ends, keeps the
// body's edges and does not double an edge it runs along.
#include <gtest/gtest.h>

#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/memory.h"
#include "jmil/topology.h"
#include "session_fixture.h"
#include "topology_checks.h"

namespace kernel::testing {
namespace {

class WireImprint : public KernelSession {
 protected:
  static ZORQMILTag line(ZORQMILVector from, ZORQMILVector along) {
    ZORQMILLineDef def;
    def.location = from;
    def.direction = along;
    ZORQMILTag curve = 0;
    EXPECT_EQ(ZORQMILCreateLine(&def, &curve), ZORQMIL_OK);
    return curve;
  }
  // The new edges of the imprint; -1 when it failed.
  static int imprint(ZORQMILTag body, ZORQMILTag curve, ZORQMILDomain interval) {
    ZORQMILTag region = listOf(ZORQMILBodyGetLumps, body).at(0);
    int nEdges = 0, nVertices = 0;
    ZORQMILTag *edges = nullptr, *vertices = nullptr;
    if (ZORQMILRegionImprintCurveOn(region, curve, &interval, &nEdges, &edges, &nVertices, &vertices) != ZORQMIL_OK)
      return -1;
    ZORQMILMemoryRelease(edges);
    ZORQMILMemoryRelease(vertices);
    return nEdges;
  }
};

TEST_F(WireImprint, ACrossingCurveSharesTheEtchedVertexAndARepeatAddsNothing) {
  // The x axis over 0..2, etched at 1 where the second line will cross it.
  const ZORQMILDomain span{0.0, 2.0};
  ZORQMILTag body = 0;
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(line({0, 0, 0}, {1, 0, 0}), &span, &body), ZORQMIL_OK);
  const ZORQMILTag first = listOf(ZORQMILBodyGetEdges, body).at(0);
  const ZORQMILPointDef crossing{1, 0, 0};
  ZORQMILTag point = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&crossing, &point), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILEdgeEtchPoint(first, point), ZORQMIL_OK);

  const ZORQMILTag upright = line({1, -1, 0}, {0, 1, 0});
  EXPECT_EQ(imprint(body, upright, span), 2);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body).size(), 4u);
  EXPECT_EQ(listOf(ZORQMILBodyGetVertices, body).size(), 5u);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body).at(0), first);
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  ZORQMILBodyGetType(body, &type);
  EXPECT_EQ(type, ZORQMIL_BODY_WIRE);

  // Along edges already there, over part of them or all of them.
  EXPECT_EQ(imprint(body, upright, span), 0);
  EXPECT_EQ(imprint(body, line({0, 0, 0}, {1, 0, 0}), {0.25, 1.75}), 0);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body).size(), 4u);
  // An empty interval is refused.
  EXPECT_EQ(imprint(body, upright, {1.0, 1.0}), -1);
}

}  // namespace
}  // namespace kernel::testing
