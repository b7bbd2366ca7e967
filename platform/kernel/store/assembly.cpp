#include "store/assembly.h"

#include <algorithm>

namespace kernel {

int createAssembly(Store& store) { return store.create(ZORQMIL_CLASS_ASSEMBLY, AssemblyData{}); }

bool contains(const Store& store, int part, int assembly) {
  if (part == assembly) return true;
  const AssemblyData* a = store.get<AssemblyData>(part);
  if (!a) return false;
  for (int i : a->instances)
    if (contains(store, store.get<InstanceData>(i)->part, assembly)) return true;
  return false;
}

Result<int> createInstance(Store& store, int assembly, int part, int transform) {
  auto a = store.need<AssemblyData>(assembly);
  if (!a) return a.error;
  if (!store.alive(part)) return Error::NotAnEntity;
  if (!isPartClass(store.classOf(part))) return Error::WrongClass;
  if (transform) {
    if (!store.alive(transform)) return Error::NotAnEntity;
    if (store.classOf(transform) != ZORQMIL_CLASS_TRANSFORM) return Error::WrongClass;
  }
  if (contains(store, part, assembly)) return Error::AssemblyCycle;
  int tag =
      store.create(ZORQMIL_CLASS_INSTANCE, InstanceData{assembly, part, transform}, store.find(assembly)->partition);
  store.modifyData<AssemblyData>(assembly, [&](AssemblyData& d) { d.instances.push_back(tag); });
  return tag;
}

Result<std::vector<int>> assemblyParts(const Store& store, int assembly) {
  auto a = store.need<AssemblyData>(assembly);
  if (!a) return a.error;
  std::vector<int> parts;
  for (int i : a.value->instances) {
    int part = store.get<InstanceData>(i)->part;
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
  }
  return parts;
}

}  // namespace kernel
