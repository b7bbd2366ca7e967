#include "topology/ps_assemblytag.h"

#include "jmil/assembly.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_instancetag.h"
#include "zorqhashlist.h"

namespace {

void gatherParts(ZORQMILTag assembly, ZORQHashList<int>& parts) {
  Ps_KernelArray<ZORQMILTag> instances;
  PS_CALL(ZORQMILAssemblyGetInstances, assembly, instances.count(), instances.data());
  for (ZORQMILTag tag : instances) {
    const Ps_InstanceTag* instance = Ps_AsTag<Ps_InstanceTag>(tag);
    const int part = instance->getPart();
    if (parts.add(part) && instance->isPsAssem()) gatherParts(part, parts);
  }
}

}  // namespace

ZORQDynamicArray<int> Ps_AssemblyTag::getAllUniqRefferedParts() const {
  ZORQHashList<int> parts(17);
  gatherParts(getDef(), parts);
  ZORQDynamicArray<int> result;
  for (int part : parts) result.add(part);
  return result;
}
