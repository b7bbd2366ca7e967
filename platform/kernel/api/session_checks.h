// The session's continuity and self-intersection checks, as creators and attachments apply them
// to the geometry they are given: a refusal names the check that failed.
#pragma once

#include "api/call.h"
#include "geometry/check.h"
#include "store/geometry.h"

namespace kernel {

inline void refuseFaults(const Store& store, const std::vector<GeometryFault>& faults) {
  for (const GeometryFault& f : faults) {
    if (f.code == ZORQMIL_FAULT_GEOMETRY_SELF_X && store.settings.selfIntersectionCheck)
      refuse(ZORQMIL_ERR_SELF_INTERSECTING);
    if (f.code == ZORQMIL_FAULT_G1_DISCONTINUITY && store.settings.continuityCheck)
      refuse(ZORQMIL_ERR_CONTINUITY_REFUSED);
  }
}

inline GeometryCheckOptions sessionCheckOptions(const Store& store) {
  GeometryCheckOptions o;
  o.depth = store.settings.selfIntersectionCheck ? 2 : 0;
  o.tangentBreaks = store.settings.continuityCheck;
  return o;
}

inline void applySessionChecks(const Store& store, const Curve& curve) {
  if (store.settings.selfIntersectionCheck || store.settings.continuityCheck)
    refuseFaults(store, checkCurve(curve, sessionCheckOptions(store)));
}

inline void applySessionChecks(const Store& store, const Surface& surface) {
  if (store.settings.selfIntersectionCheck || store.settings.continuityCheck)
    refuseFaults(store, checkSurface(surface, sessionCheckOptions(store)));
}

}  // namespace kernel
