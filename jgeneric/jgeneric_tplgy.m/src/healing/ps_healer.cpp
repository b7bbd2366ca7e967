// The older healer as an object: construction, copying, the accessors and the post-processing of its result
// list.
#include "healing/ps_healer.h"

#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_entitytag.h"

Ps_Healer::Ps_Healer(int body) : body(body) { PS_CALL(ZORQMILBodyGetType, body, &bodyType); }

Ps_Healer::Ps_Healer(const Ps_Healer& other) = default;

Ps_Healer& Ps_Healer::operator=(const Ps_Healer& other) {
  if (this == &other) return *this;
  body = other.body;
  finalBody = other.finalBody;
  cocoon = other.cocoon;
  maxVertexTol = other.maxVertexTol;
  maxEdgeTol = other.maxEdgeTol;
  minEdgeTol = other.minEdgeTol;
  removeBody = other.removeBody;
  bodyType = other.bodyType;
  reversedFaces = other.reversedFaces;
  splitOffFaces = other.splitOffFaces;
  restSheet = other.restSheet;
  return *this;
}

// The bodies named by the healer are the caller's; only the lists go.
Ps_Healer::~Ps_Healer() = default;

namespace {

void appendTags(const ZORQDynamicArray<Ps_BodyTag*>& bodies, ZORQDynamicArray<int>& to) {
  for (Ps_BodyTag* piece : bodies) to.add(Ps_TagOf(piece));
}

// Places the bodies in a new assembly and points every instance of the replaced part at it.
void repointInstances(const Ps_KernelArray<int>& instances, const ZORQDynamicArray<int>& bodies) {
  ZORQMILTag assembly = ZORQMIL_NO_TAG;
  if (ZORQMILCreateEmptyAssembly(&assembly) != ZORQMIL_OK) return;
  for (int part : bodies) {
    ZORQMILInstanceDef def;
    def.part = part;
    def.assembly = assembly;
    ZORQMILTag instance = ZORQMIL_NO_TAG;
    ZORQMILInstanceCreate(&def, &instance);
  }
  for (int instance : instances) ZORQMILInstanceReplacePart(instance, assembly);
}

}  // namespace

void Ps_Healer::processCocoon() {
  if (cocoon.count() == 0) {
    appendTags(fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(body), true), cocoon);
    return;
  }
  ZORQDynamicArray<int> split;
  for (int result : cocoon) {
    const ZORQDynamicArray<Ps_BodyTag*> pieces = fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(result), false);
    if (pieces.count() == 0) {
      split.add(result);
      continue;
    }
    appendTags(pieces, split);
    ZORQMILDeleteEntity(1, &result);
  }
  Ps_KernelArray<int> instances;
  ZORQMILPartGetReferringInstances(body, instances.count(), instances.data());
  if (!instances.empty() && split.count() > 0) repointInstances(instances, split);
  cocoon = split;
}
