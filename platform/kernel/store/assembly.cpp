/*
 * Builds and edits trees of assemblies, whose instances each place a part or another assembly
 * under an optional transform. Instances are added or redirected after contains has ruled out a
 * cycle, and flattening relies on that, since its recursion has no guard of its own. Tag 0 as a
 * transform means unmoved.
 */
#include "store/assembly.h"

#include <algorithm>
#include <set>

#include "store/attributes.h"
#include "store/geometry.h"
#include "store/transform.h"

namespace kernel {

namespace {

const Matrix4& matrixOf(const Store& store, int transform) {
  return transform ? store.get<TransformData>(transform)->matrix : kIdentity;
}

// Puts copies of the source's attributes on the target, a new instance without any, so that
// creation cannot be refused; field values are copied unchanged.
void copyAttributes(Store& store, int source, int target) {
  for (int a : attributesOf(store, source)) {
    const AttributeData& from = *store.get<AttributeData>(a);
    int copy = createAttribute(store, from.definition, target).value;
    store.modifyData<AttributeData>(copy, [&](AttributeData& d) { d.fields = from.fields; });
  }
}

// Walks the tree depth first and adds one instance to flat for each path that ends in a part that
// is no assembly. A sub-assembly placed twice is therefore expanded twice. Only the attributes of
// the last instance on a path are carried over, not those of the sub-assembly instances above it.
struct Flattener {
  Store& store;
  int flat;

  void place(int assembly, const Matrix4& above, bool placed) {
    for (int i : std::vector<int>(store.get<AssemblyData>(assembly)->instances)) {
      const InstanceData instance = *store.get<InstanceData>(i);
      Matrix4 matrix = compose(above, matrixOf(store, instance.transform));
      // Stays false while no instance on the path has a transform, so such a copy gets 0 instead
      // of a needless identity transform.
      bool moved = placed || instance.transform != 0;
      if (store.get<AssemblyData>(instance.part)) {
        place(instance.part, matrix, moved);
        continue;
      }
      int transform = moved ? createTransform(store, matrix) : 0;
      int copy = createInstance(store, flat, instance.part, transform).value;
      copyAttributes(store, i, copy);
    }
  }
};

}  // namespace

int createAssembly(Store& store) { return store.create(ZORQMIL_CLASS_ASSEMBLY, AssemblyData{}); }

// The start itself counts, so contains(x, x) is true and an assembly cannot be placed in itself.
bool contains(const Store& store, int part, int assembly) {
  // Each sub-assembly is looked into once, however many paths lead to it.
  std::set<int> seen;
  std::vector<int> pending{part};
  while (!pending.empty()) {
    int next = pending.back();
    pending.pop_back();
    if (next == assembly) return true;
    const AssemblyData* a = store.get<AssemblyData>(next);
    if (!a || !seen.insert(next).second) continue;
    for (int i : a->instances) pending.push_back(store.get<InstanceData>(i)->part);
  }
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
  // If A already holds B, placing A in B walks from A to B and is refused. This and the checks
  // above come before the create, so a refusal leaves the store unchanged.
  if (contains(store, part, assembly)) return Error::AssemblyCycle;
  int tag =
      store.create(ZORQMIL_CLASS_INSTANCE, InstanceData{assembly, part, transform}, store.find(assembly)->partition);
  store.modifyData<AssemblyData>(assembly, [&](AssemblyData& d) { d.instances.push_back(tag); });
  return tag;
}

// Direct instances only, in order of first use: instances of parts 7, 9, 7 give 7, 9.
Result<std::vector<int>> assemblyParts(const Store& store, int assembly) {
  auto a = store.need<AssemblyData>(assembly);
  if (!a) return a.error;
  std::vector<int> parts;
  std::set<int> seen;
  for (int i : a.value->instances) {
    int part = store.get<InstanceData>(i)->part;
    if (seen.insert(part).second) parts.push_back(part);
  }
  return parts;
}

std::vector<int> referringInstances(const Store& store, int part) {
  std::vector<int> out;
  for (int user : store.users(part))
    if (store.classOf(user) == ZORQMIL_CLASS_INSTANCE) out.push_back(user);
  return out;
}

// The instance keeps its tag, owner and transform; only the part it refers to changes.
Error replacePart(Store& store, int instance, int part) {
  auto i = store.need<InstanceData>(instance);
  if (!i) return i.error;
  if (!store.alive(part)) return Error::NotAnEntity;
  if (!isPartClass(store.classOf(part))) return Error::WrongClass;
  if (contains(store, part, i.value->assembly)) return Error::AssemblyCycle;
  store.modifyData<InstanceData>(instance, [&](InstanceData& d) { d.part = part; });
  return Error::None;
}

Result<int> flattenAssembly(Store& store, int assembly) {
  auto a = store.need<AssemblyData>(assembly);
  if (!a) return a.error;
  Flattener flattener{store, createAssembly(store)};
  flattener.place(assembly, kIdentity, false);
  return flattener.flat;
}

Error transformAssembly(Store& store, int assembly, const Matrix4& matrix) {
  auto a = store.need<AssemblyData>(assembly);
  if (!a) return a.error;
  int partition = store.find(assembly)->partition;
  for (int i : std::vector<int>(a.value->instances)) {
    Matrix4 moved = compose(matrix, matrixOf(store, store.get<InstanceData>(i)->transform));
    // A new transform is made for each instance because createInstance lets several share one;
    // changing a shared one in place would move its other users too.
    int transform = store.create(ZORQMIL_CLASS_TRANSFORM, TransformData{moved}, partition);
    store.modifyData<InstanceData>(i, [&](InstanceData& d) { d.transform = transform; });
  }
  return Error::None;
}

}  // namespace kernel
