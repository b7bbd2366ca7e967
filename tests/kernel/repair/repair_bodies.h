// Bodies for the repair tests, made behind the interface as an importer would deliver them.
#pragma once

#include <jmil/jmil.h>

#include <memory>
#include <vector>

#include "../topology/session_fixture.h"
#include "geometry/surface.h"
#include "support/kernel/readings.h"

namespace kernel::testing {

// A whole sphere about the origin as a face whose only loop is one edge used twice, the edge
// running along a meridian of the circle through +x: from the south pole's vertex to the north
// pole's (on the surface's seam, u = 0), or from the north pole's to the south pole's (through
// -x, a slit at u = pi).
// A ball of the radius bounded by such a face.
ZORQMILTag seamBall(double radius, bool fromNorth = false);
// A loopless ball of radius outer with a spherical cavity of radius inner bounded by such a face.
ZORQMILTag hollowSeamBall(double outer, double inner, bool fromNorth = false);
// Gives the two coedges of such a face (on the seam) parameter curves: the one up at u = 0, the
// one down at u = 2 pi.
void giveSeamParameterCurves(ZORQMILTag face);

// The session's continuity and self-intersection checks switched off, so that faulty geometry
// can be made into sheets to be mended.
class RepairSession : public KernelSession {
 protected:
  void SetUp() override;
};

// A roof over [0, 1]² of degree 1 across its ridge: from height 0 up to `height` at the middle
// and down again, along u (direction 0) or along v (direction 1), the ridge a knot of full
// multiplicity. Height 0 is a flat plate with the same knots: no tangent break.
std::shared_ptr<const Surface> roof(int direction, double height);
// A solid house: the unit square [0, 1]² from z = -1 up to z = 0, under roof(0, height): two
// gable faces in y = 0 and y = 1 topped by the roof's polyline edges, two eave walls, a floor.
// Its volume is 1 + height / 2.
ZORQMILTag roofHouse(double height);
// A periodic tube about z, rational and exact: radius 1 from z = 0 to 1 (v in [0, 1]), then
// widening as a cone to radius 2 at z = 2 (v in [1, 2]); the kink at v = 1 is a tangent break.
std::shared_ptr<const Surface> kinkedTube();
// A strip over y in [0, 1] whose profile in the xz-plane, degree 1 in u over [0, 4], runs from
// (0, 0) to (2, 0), (2, 1), (1, 1) and down to (1, -1), crossing its first segment at u = 0.5
// and u = 3.5.
std::shared_ptr<const Surface> crossingStrip();
// A one-face sheet over the whole of the surface's span (SurfaceMakeSheetBody).
ZORQMILTag sheetOver(const std::shared_ptr<const Surface>& surface, const ZORQMILSpan* span = nullptr);
// A solid of one loopless face on the surface, closed on itself (sphere, torus, B-spline
// closed both ways).
ZORQMILTag looplessSolid(const std::shared_ptr<const Surface>& surface);

// Area (faces, sheets) or volume (solids), and periphery.
struct Measure {
  double amount = 0, periphery = 0;
};
Measure measure(ZORQMILTag entity);
// The fault codes of a full check of the body.

}  // namespace kernel::testing
