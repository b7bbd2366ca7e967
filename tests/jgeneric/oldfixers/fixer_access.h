// The older healer's fixers called one at a time on small broken bodies, and the readings their tests
// share beside the healers' common ones.
#pragma once

#include <vector>

#include "healing/ps_healer.h"
#include "jmil/values.h"
#include "support/healing/broken_bodies.h"
#include "support/healing/healing_fixture.h"
#include "support/jgeneric/component.h"

// Opens the healer's private fixers to these tests.
class Ps_HealerFixerAccess {
 public:
  explicit Ps_HealerFixerAccess(int body) : healer(body) {}
  Ps_Healer healer;

  ZORQMILResult makeVertexTolerant(int vertex) { return healer.makeVertexTolerant(vertex); }
  int AttachMissingCurve(int edge) { return healer.AttachMissingCurve(edge); }
  bool removeSmallEdges(int edge) { return healer.removeSmallEdges(edge); }
  bool removeSmallEdgesFromVertex(int vertex, double maxLength) {
    return healer.removeSmallEdgesFromVertex(vertex, maxLength);
  }
  int fixEdgeVerticesTouch(int edge) { return healer.fixEdgeVerticesTouch(edge); }
  bool fixSurface(int surface, ZORQMILVector point, bool tolerant, bool skip) {
    return healer.fixSurface(surface, point, tolerant, skip);
  }
  bool fixSurfaceDiscontinuity(int face, bool lenient) { return healer.fixSurfaceDiscontinuity(face, lenient); }
  void fixdegeneracy(int entity) { healer.fixdegeneracy(entity); }
  ZORQMILResult reverseFaceSurfOrient(int face) { return healer.reverseFaceSurfOrient(face); }
  ZORQMILResult repairFace(int& face) { return healer.repairFace(face); }
  ZORQMILResult fixBadLoops(int face) { return healer.fixBadLoops(face); }
  ZORQMILResult splitOffFace(int face, int surface) { return healer.splitOffFace(face, surface); }
  void fixEntityStateInvalid(int surface) { healer.fixEntityStateInvalid(surface); }
  ZORQMILResult splitBodyAtG1Disc(int body) { return healer.splitBodyAtG1Disc(body); }
  void fixCrvSelfIntersection(int curve, ZORQMILVector point) { healer.fixCrvSelfIntersection(curve, point); }
  ZORQMILResult fixTrCurve(int curve) { return healer.fixTrCurve(curve); }
  ZORQMILResult RepairEdge(int edge) { return healer.RepairEdge(edge); }
  ZORQMILResult reverseEdge(int edge) { return healer.reverseEdge(edge); }
  ZORQMILResult splitEdgeAtG1Disc(int edge) { return healer.splitEdgeAtG1Disc(edge); }
  ZORQMILResult getDistanceOfCurveFromFace(int curve, const ZORQMILDomain& domain, int face, double& distance) {
    return healer.getDistanceOfCurveFromFace(curve, domain, face, distance);
  }
};

namespace oldfixers_testing {

using namespace healing_testing;

class OldFixers : public jgeneric::testing::LoadedComponent {};

std::vector<ZORQMILTag> edgesOf(ZORQMILTag entity);
std::vector<ZORQMILTag> loopsOf(ZORQMILTag face);
ZORQMILTag surfaceOf(ZORQMILTag face);
ZORQMILTag curveOf(ZORQMILTag edge);
// A wire body along the line between two points.
ZORQMILTag wireBetween(const Point& from, const Point& to);
// The unit cube whose edge from (0, 0, 0) to (1, 0, 0) is doubled, with a sliver face between the two
// copies: a face of two edges on coincident lines, which has no extent.
ZORQMILTag cubeWithSliverFace(ZORQMILTag& sliver);

}  // namespace oldfixers_testing
