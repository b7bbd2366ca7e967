/*
 * Asks the kernel for the smallest distance between a geometry and a point, searching without a
 * starting guess and to the tolerance Gk_Def::FuzzPos; found tells how the search ended.
 */
#include "topology/ps_geomdistance.h"

#include "gk_def.h"
#include "session/ps_guardedcall.h"

double Ps_MinDistance(ZORQMILTag geometry, const ZORQPoint3D& point, ZORQMIRangeResultEnm& found) {
  ZORQMILGeomRangeVectorOpt options;
  options.localOnly = false;
  options.tolerance = Gk_Def::FuzzPos;
  options.guess.kind = ZORQMIL_GUESS_NONE;
  const ZORQMILVector at(point[0], point[1], point[2]);
  ZORQMILRangeSingleReport report;
  found = ZORQMIL_RANGE_NOT_FOUND;
  PS_CALL(ZORQMILGeomGetMinDistanceFromVector, geometry, &at, &options, &found, &report);
  return report.distance;
}
