// The kernel questions that the post-processing utilities ask over and over, each written once.
#pragma once

#include <vector>

#include "jmil/check.h"
#include "jmil/types.h"
#include "session/ps_checkguards.h"
#include "session/ps_kernelarray.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

namespace Ps_PostProcessKernel {

// The body's type; ZORQMIL_BODY_POINT when the kernel cannot say.
ZORQMILBodyTypeEnm bodyType(int body);
// A kernel list of the entity (faces, edges, loops, lumps), empty when the query fails.
using ListQuery = ZORQMILResult (*)(ZORQMILTag, int*, ZORQMILTag**);
std::vector<int> listOf(ListQuery query, int entity);
// The faults of the body's check with default options; empty when it has none or the check fails.
std::vector<ZORQMILCheckError> checkFaults(int body);
// Whether the check ran and found no fault (default options).
bool bodyIsClean(int body);
bool geometryIsClean(int geometry);
// The body tag as an entry of a result list.
Ps_BodyTag* asBody(int body);

// Both session checks switched off for one scope, the previous settings back on every exit.
class ChecksOff {
 public:
  ChecksOff() = default;

 private:
  SelfIntersectionCheckGuard selfIntersection_{false};
  ContinuityCheckGuard continuity_{false};
};

}  // namespace Ps_PostProcessKernel
