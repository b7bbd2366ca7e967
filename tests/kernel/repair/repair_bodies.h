// Bodies for the repair tests, made behind the interface as an importer would deliver them.
#pragma once

#include <jmil/jmil.h>

#include <memory>
#include <vector>

#include "../topology/session_fixture.h"
#include "geometry/surface.h"

namespace kernel::testing {

// A whole sphere about the origin as a face whose only loop is one edge used twice, the edge
// running along a meridian of the circle through +x: from the south pole's vertex to the north
// pole's (on the surface's seam, u = 0), or from the north pole's to the south pole's (through
// -x, a slit at u = pi).
// A ball of the radius bounded by such a face.
ZORQMILTag seamBall(double radius, bool fromNorth = false);
// A loopless ball of radius outer with a spherical cavity of radius inner bounded by such a face.
ZORQMILTag hollowSeamBall(double outer, double inner, bool fromNorth = false);

// A one-face sheet over the whole of the surface's span (SurfaceMakeSheetBody).
ZORQMILTag sheetOver(const std::shared_ptr<const Surface>& surface);
// A solid of one loopless face on the surface, closed on itself (sphere, torus, B-spline
// closed both ways).
ZORQMILTag looplessSolid(const std::shared_ptr<const Surface>& surface);

// Area (faces, sheets) or volume (solids), and periphery.
struct Measure {
  double amount = 0, periphery = 0;
};
Measure measure(ZORQMILTag entity);
// The fault codes of a full check of the body.
std::vector<int> faultsOf(ZORQMILTag body);
std::vector<ZORQMILTag> facesOf(ZORQMILTag body);
std::vector<ZORQMILTag> edgesOf(ZORQMILTag body);

}  // namespace kernel::testing
