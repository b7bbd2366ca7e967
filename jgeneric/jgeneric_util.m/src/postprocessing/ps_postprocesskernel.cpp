/*
 * Wraps single kernel queries so that a failure becomes a plain value: a point body, an empty list
 * or false. Lists are copied out of the local kernel arrays, so callers own what they get. An
 * empty list can mean either that there is nothing or that the query failed; the two clean tests,
 * by contrast, answer true only when the check itself succeeded.
 */
#include "postprocessing/ps_postprocesskernel.h"

#include "jmil/topology.h"
#include "topology/ps_entitytag.h"

namespace Ps_PostProcessKernel {

ZORQMILBodyTypeEnm bodyType(int body) {
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  // The fallback is returned explicitly, so whatever a failed call left in type is ignored.
  if (ZORQMILBodyGetType(body, &type) != ZORQMIL_OK) return ZORQMIL_BODY_POINT;
  return type;
}

std::vector<int> listOf(ListQuery query, int entity) {
  Ps_KernelArray<ZORQMILTag> tags;
  if (query(entity, tags.count(), tags.data()) != ZORQMIL_OK) return {};
  return {tags.begin(), tags.end()};
}

namespace {

std::vector<ZORQMILCheckError> faultsOf(const ZORQMILCheckError* faults, int count) {
  return faults ? std::vector<ZORQMILCheckError>(faults, faults + count) : std::vector<ZORQMILCheckError>{};
}

}  // namespace

std::vector<ZORQMILCheckError> checkFaults(int body) {
  const ZORQMILBodyCheckOpt options;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults;
  if (ZORQMILCheckBody(body, &options, faults.count(), faults.data()) != ZORQMIL_OK) return {};
  return faultsOf(faults.begin(), faults.size());
}

bool bodyIsClean(int body) {
  const ZORQMILBodyCheckOpt options;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults;
  return ZORQMILCheckBody(body, &options, faults.count(), faults.data()) == ZORQMIL_OK && faults.size() == 0;
}

bool geometryIsClean(int geometry) {
  const ZORQMILGeomCheckOpt options;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults;
  return ZORQMILGeometryCheck(geometry, &options, faults.count(), faults.data()) == ZORQMIL_OK && faults.size() == 0;
}

Ps_BodyTag* asBody(int body) { return Ps_AsTag<Ps_BodyTag>(body); }

}  // namespace Ps_PostProcessKernel
