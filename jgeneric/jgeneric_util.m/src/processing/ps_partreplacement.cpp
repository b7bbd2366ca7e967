/*
 * Looks up the instances that place a part and points them all at one substitute tag. placingOnly
 * builds that substitute and repoint applies it, for both public functions. They differ when there
 * are no replacements: one leaves the instances alone, the other gives them an empty assembly.
 */
#include "processing/ps_partreplacement.h"

#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_entitytag.h"

namespace {

// Three bodies give an assembly of three instances, while a single body is returned as it is,
// without a wrapper.
ZORQMILTag placingOnly(const ZORQDynamicArray<Ps_BodyTag*>& replacements) {
  if (replacements.count() == 1) return Ps_TagOf(replacements[0]);
  ZORQMILTag assembly = ZORQMIL_NO_TAG;
  if (ZORQMILCreateEmptyAssembly(&assembly) != ZORQMIL_OK) return ZORQMIL_NO_TAG;
  for (Ps_BodyTag* body : replacements) {
    ZORQMILInstanceDef def;
    def.part = Ps_TagOf(body);
    def.assembly = assembly;
    ZORQMILTag instance = ZORQMIL_NO_TAG;
    ZORQMILInstanceCreate(&def, &instance);
  }
  return assembly;
}

bool repoint(const Ps_KernelArray<int>& instances, ZORQMILTag part) {
  if (part == ZORQMIL_NO_TAG) return false;
  for (int instance : instances) ZORQMILInstanceReplacePart(instance, part);
  return true;
}

}  // namespace

bool Ps_ReplacePartInInstances(int part, const ZORQDynamicArray<Ps_BodyTag*>& replacements) {
  Ps_KernelArray<int> instances;
  ZORQMILPartGetReferringInstances(part, instances.count(), instances.data());
  if (instances.empty() || replacements.isEmpty()) return false;
  return repoint(instances, placingOnly(replacements));
}

void Ps_RetireBody(int body, const ZORQDynamicArray<Ps_BodyTag*>& replacements) {
  {
    Ps_KernelArray<int> instances;
    ZORQMILPartGetReferringInstances(body, instances.count(), instances.data());
    if (!instances.empty()) {
      ZORQMILTag part = ZORQMIL_NO_TAG;
      if (replacements.isEmpty())
        ZORQMILCreateEmptyAssembly(&part);
      else
        part = placingOnly(replacements);
      repoint(instances, part);
    }
  }
  // Comes last, because the instances must already point elsewhere when the body goes.
  ZORQMILDeleteEntity(1, &body);
}
