// The older healer's repair of the curve geometry of wire and general bodies: the first fault of a body
// check chooses one of the post-processing utility's curve fixes.
#include "attributes/ps_attribtransfer.h"
#include "healing/ps_healer.h"
#include "jmil/check.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "postprocessing/ps_postprocessutil.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zorqoption.h"

namespace {

// The gap the discontinuity fix leaves between pieces, in the curve's parameter.
constexpr double DiscontinuityGap = 0.0001;

bool curveFixesWanted() {
  const ZORQOption* option = Ps_OptionDoc::FixCurveGeomErrors;
  return !option || ZORQOptionUtils::GetBoolValue(option);
}

bool hasCurveBodyType(int body) {
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SOLID;
  if (ZORQMILBodyGetType(body, &type) != ZORQMIL_OK) return false;
  return type == ZORQMIL_BODY_WIRE || type == ZORQMIL_BODY_GENERAL;
}

// The fix for the first fault; false when no fix ran (the answer is then already decided).
bool fixFirstFault(Ps_BodyTag* body, ZORQMILCheckError fault, ZORQDynamicArray<Ps_BodyTag*>& result) {
  Ps_PostProcessUtil util(Ps_TagOf(body));
  switch (fault.code) {
    case ZORQMIL_FAULT_WIRE_EDGES_CROSS: util.fixBadEdgeEdge(result); return true;
    case ZORQMIL_FAULT_VERTEX_OFF_EDGE: util.fixCurveBadEdgeVertex(result); return true;
    case ZORQMIL_FAULT_GEOMETRY_SELF_X: util.fixCurveSelfIntersection(fault.point, result); return true;
    case ZORQMIL_FAULT_G1_DISCONTINUITY:
      util.fixCurveDiscontinuity(fault.entity, result, DiscontinuityGap);
      return true;
    case ZORQMIL_FAULT_INVALID_GEOMETRY:
      // A body beyond the size box is dropped: the answer stays empty.
      if (!util.isTopolOutsideBox()) result.add(body);
      return false;
    default: result.add(body); return false;
  }
}

}  // namespace

ZORQDynamicArray<Ps_BodyTag*> Ps_Healer::fixCurveGeomErrors(Ps_BodyTag* body) {
  ZORQDynamicArray<Ps_BodyTag*> result;
  const int tag = Ps_TagOf(body);
  if (!curveFixesWanted() || !hasCurveBodyType(tag)) {
    result.add(body);
    return result;
  }
  const ZORQMILBodyCheckOpt defaults;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults;
  ZORQMILCheckBody(tag, &defaults, faults.count(), faults.data());
  if (faults.empty()) {
    result.add(body);
    return result;
  }
  if (!fixFirstFault(body, faults[0], result)) return result;
  // The fixes hand back the body itself when they fail; giving it its own attributes would first delete them.
  for (Ps_BodyTag* made : result)
    if (made != body) Ps_AttribTransfer::transferAttribs(tag, Ps_TagOf(made));
  return result;
}
