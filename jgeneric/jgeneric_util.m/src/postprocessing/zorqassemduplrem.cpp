#include "postprocessing/zorqassemduplrem.h"

#include <vector>

#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "postprocessing/ps_postprocesskernel.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"

using Ps_PostProcessKernel::listOf;

namespace {

void addOnce(ZORQDynamicArray<int>& list, int tag) {
  if (list.find(tag) < 0) list.add(tag);
}

template <class K, class V>
void record(ZORQHashMap<K, V>& map, const K& key, const V& value) {
  if (!map.add(key, value)) map.replace(key, value);
}

int ownerOf(int instance) {
  ZORQMILInstanceDef def;
  if (ZORQMILInstanceGetData(instance, &def) != ZORQMIL_OK) return 0;
  return def.assembly;
}

// A copy of the entity, 0 when the kernel made none.
int copyOf(int entity) {
  int copy = 0;
  if (ZORQMILCopyEntity(entity, &copy) != ZORQMIL_OK) return 0;
  return copy;
}

std::vector<int> referringInstances(int part) { return listOf(ZORQMILPartGetReferringInstances, part); }

}  // namespace

ZORQAssemDuplRem::ZORQAssemDuplRem(ZORQDynamicArray<Ps_AssemblyTag*>& roots) : roots(roots) {}

void ZORQAssemDuplRem::getChangedPartMap(ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*>& map) const {
  map = changedPartMap;
}

void ZORQAssemDuplRem::getBodiesAndAssems(int entity, ZORQDynamicArray<int>& bodies,
                                          ZORQDynamicArray<int>& assemblies) {
  int cls = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(entity, &cls);
  if (cls == ZORQMIL_CLASS_BODY) {
    addOnce(bodies, entity);
  } else if (cls == ZORQMIL_CLASS_ASSEMBLY) {
    addOnce(assemblies, entity);
    for (int part : listOf(ZORQMILAssemblyGetParts, entity)) getBodiesAndAssems(part, bodies, assemblies);
  }
}

bool ZORQAssemDuplRem::isPartPresent(int entity, int assembly) {
  ZORQDynamicArray<int> treeBodies, treeAssemblies;
  getBodiesAndAssems(assembly, treeBodies, treeAssemblies);
  return treeBodies.find(entity) >= 0 || treeAssemblies.find(entity) >= 0;
}

bool ZORQAssemDuplRem::hasPartInOtherAssem(int root) {
  ZORQDynamicArray<int> otherBodies, otherAssemblies, ownBodies, ownAssemblies;
  for (Ps_AssemblyTag* other : roots)
    if (Ps_TagOf(other) != root) getBodiesAndAssems(Ps_TagOf(other), otherBodies, otherAssemblies);
  getBodiesAndAssems(root, ownBodies, ownAssemblies);
  for (int body : ownBodies)
    if (otherBodies.find(body) >= 0) return true;
  for (int assembly : ownAssemblies)
    if (otherAssemblies.find(assembly) >= 0) return true;
  return false;
}

void ZORQAssemDuplRem::replaceRoot(int index, int replacement) {
  Ps_AssemblyTag* old = roots[index];
  roots[index] = Ps_AsTag<Ps_AssemblyTag>(replacement);
  record(changedPartMap, old, roots[index]);
  const int oldTag = Ps_TagOf(old);
  ZORQMILDeleteEntity(1, &oldTag);
}

void ZORQAssemDuplRem::removeDuplParts() {
  if (roots.count() < 2) return;
  getBodiesAndAssems(Ps_TagOf(roots[0]), bodies, assemblies);
  std::vector<bool> kept(roots.count(), false);
  bool allKept = true;
  for (int i = 1; i < roots.count(); ++i) {
    int flat = 0;
    // A root the kernel cannot flatten stays as it is, and is kept.
    if (hasPartInOtherAssem(Ps_TagOf(roots[i])) && ZORQMILFlattenAssembly(Ps_TagOf(roots[i]), &flat) == ZORQMIL_OK &&
        flat) {
      getBodiesAndAssems(flat, bodies, assemblies);
      replaceRoot(i, flat);
      allKept = false;
    } else {
      kept[i] = true;
    }
  }
  if (allKept) return;
  for (int i = 0; i < roots.count(); ++i) {
    if (kept[i]) continue;
    const int root = Ps_TagOf(roots[i]);
    fixAssembly(root);
    if (assemblies.find(root) < 0 || referringInstances(root).empty()) continue;
    if (const int copy = copyOf(root)) replaceRoot(i, copy);
  }
}

void ZORQAssemDuplRem::fixAssembly(int root) {
  ZORQDynamicArray<int> treeBodies, treeAssemblies;
  getBodiesAndAssems(root, treeBodies, treeAssemblies);
  for (int assembly : treeAssemblies)
    for (int instance : referringInstances(assembly)) {
      if (isPartPresent(ownerOf(instance), root)) continue;
      if (const int copy = copyOf(assembly)) ZORQMILInstanceReplacePart(instance, copy);
    }
  for (int body : treeBodies) {
    std::vector<int> instances = referringInstances(body);
    changePartsForInstances(body, instances.data(), static_cast<int>(instances.size()), root);
  }
}

void ZORQAssemDuplRem::changePartsForInstances(int part, int* instances, int count, int root) {
  ZORQHashMap<int, int> copies;
  for (int i = 0; i < count; ++i) {
    const int owner = ownerOf(instances[i]);
    if (isPartPresent(owner, root)) continue;
    int copy = 0;
    if (!copies.get(owner, copy)) {
      copy = copyOf(part);
      if (!copy) continue;  // the instance keeps its part
      record(copies, owner, copy);
    }
    ZORQMILInstanceReplacePart(instances[i], copy);
  }
}
