/*
 * Finds the instances that place a part and points them at a newly created assembly, either filled
 * with one instance per replacement body or left empty before the part is deleted. Neither
 * function creates an assembly when no instance refers to the part.
 */
#include "healing/ps_healerinstances.h"

#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_entitytag.h"

void Ps_PointInstancesAtBodies(int part, const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  Ps_KernelArray<int> instances;
  ZORQMILPartGetReferringInstances(part, instances.count(), instances.data());
  // Tested before the assembly is created, so that an early return leaves no unused assembly
  // behind.
  if (instances.empty() || bodies.isEmpty()) return;
  ZORQMILTag assembly = ZORQMIL_NO_TAG;
  if (ZORQMILCreateEmptyAssembly(&assembly) != ZORQMIL_OK) return;
  for (Ps_BodyTag* made : bodies) {
    ZORQMILInstanceDef def;
    def.part = Ps_TagOf(made);
    def.transform = ZORQMIL_NO_TAG;
    def.assembly = assembly;
    ZORQMILTag instance = ZORQMIL_NO_TAG;
    ZORQMILInstanceCreate(&def, &instance);
  }
  for (int instance : instances) ZORQMILInstanceReplacePart(instance, assembly);
}

bool Ps_DeleteBodyFromInstances(int body) {
  Ps_KernelArray<int> instances;
  ZORQMILPartGetReferringInstances(body, instances.count(), instances.data());
  if (!instances.empty()) {
    ZORQMILTag assembly = ZORQMIL_NO_TAG;
    if (ZORQMILCreateEmptyAssembly(&assembly) != ZORQMIL_OK) return false;
    for (int instance : instances)
      if (ZORQMILInstanceReplacePart(instance, assembly) != ZORQMIL_OK) return false;
  }
  // Reached only when each instance found has been moved, or when there was none.
  instances.free();
  ZORQMILDeleteEntity(1, &body);
  return true;
}
