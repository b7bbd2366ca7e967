/*
 * Runs the kernel's geometry check and reads its faults, either as a plain pass or fail or by
 * looking for one fault code.
 */
#include "writing/ps_geometrycheck.h"

#include "jmil/check.h"
#include "session/ps_guardedcall.h"

namespace {

// A few faults are enough to refuse; the depth is the one the writers use throughout.
constexpr int kFewFaults = 5;
constexpr int kUsualDepth = ZORQMIL_GEOMCHECK_SELF_X;

}  // namespace

ZORQMILResult Ps_CheckGeometry(ZORQMILTag geometry, const ZORQMILGeomCheckOpt& options, Ps_GeometryFaults& faults) {
  return PS_CALL(ZORQMILGeometryCheck, geometry, &options, faults.count(), faults.data());
}

bool PassesGeometryCheck(ZORQMILTag geometry) {
  if (geometry == ZORQMIL_NO_TAG) return false;
  ZORQMILGeomCheckOpt options;
  options.maxFaults = kFewFaults;
  options.geometry = kUsualDepth;
  Ps_GeometryFaults faults;
  // The call's result and the fault list are tested separately, so a check that could not run does
  // not count as a pass merely because its list is empty.
  return Ps_CheckGeometry(geometry, options, faults) == ZORQMIL_OK && faults.empty();
}

bool Ps_HasFault(const Ps_GeometryFaults& faults, ZORQMILCheckFaultEnm code) {
  for (const ZORQMILCheckError& fault : faults)
    if (fault.code == code) return true;
  return false;
}
