#include "fixer_access.h"

#include <cmath>

#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/session.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"

// The healers' broken bodies and readings, built into this program as well.
#include "../healing/broken_bodies.cpp"
#include "../healing/healing_fixture.cpp"

namespace oldfixers_testing {

std::vector<ZORQMILTag> edgesOf(ZORQMILTag entity) {
  ZORQMILClassEnm cls = ZORQMIL_CLASS_NONE;
  int asked = cls;
  ZORQMILEntityGetClass(entity, &asked);
  return jgeneric::testing::listOf(asked == ZORQMIL_CLASS_FACE ? ZORQMILFaceGetEdges : ZORQMILBodyGetEdges, entity);
}

std::vector<ZORQMILTag> loopsOf(ZORQMILTag face) { return jgeneric::testing::listOf(ZORQMILFaceGetLoops, face); }

ZORQMILTag surfaceOf(ZORQMILTag face) {
  ZORQMILTag surface = 0;
  ZORQMILFaceGetSurface(face, &surface);
  return surface;
}

ZORQMILTag curveOf(ZORQMILTag edge) {
  ZORQMILTag curve = 0;
  ZORQMILEdgeGetCurve(edge, &curve);
  return curve;
}

void moveVertex(ZORQMILTag vertex, const Point& to) { movePoint(vertex, to); }

ZORQMILTag lineBetween(const Point& from, const Point& to) { return line(from, to); }

ZORQMILTag wireBetween(const Point& from, const Point& to) {
  const ZORQMILTag curve = line(from, to);
  const double length = std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
  const ZORQMILDomain interval(0.0, length);
  ZORQMILTag wire = 0;
  EXPECT_EQ(ZORQMILCreateWireBodyFromCurve(curve, &interval, &wire), ZORQMIL_OK);
  return wire;
}

ZORQMILTag polyline(const std::vector<Point>& points) {
  std::vector<double> vertices, knots{0.0};
  for (const Point& p : points) vertices.insert(vertices.end(), p.begin(), p.end());
  for (int i = 0; i < static_cast<int>(points.size()); ++i) knots.push_back(i);
  knots.push_back(static_cast<double>(points.size()) - 1);
  const bool continuity = ZORQMILSessionIsContinuityCheckEnabled();
  ZORQMILSessionSetContinuityCheckFlag(false);
  ZORQMILTag curve = 0;
  EXPECT_EQ(
      ZORQMILCreateBSplineCurve_2(3, 2, static_cast<int>(points.size()), vertices.data(), knots.data(), false, &curve),
      ZORQMIL_OK);
  ZORQMILSessionSetContinuityCheckFlag(continuity);
  return curve;
}

}  // namespace oldfixers_testing
