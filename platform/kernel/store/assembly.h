// Assemblies and their instances. An instance places a part (a body or an assembly) in its
// assembly under a transform (0: identity). An assembly never contains itself, directly or
// through its sub-assemblies.
#pragma once

#include <vector>

#include "store/store.h"

namespace kernel {

int createAssembly(Store& store);
// The instance lands in the assembly's partition. Refuses a cycle; the transform, when given,
// must be a transform entity (whether it is rigid is the caller's to check).
Result<int> createInstance(Store& store, int assembly, int part, int transform);
// The parts an assembly places directly, each once, in order of first placement.
Result<std::vector<int>> assemblyParts(const Store& store, int assembly);
// True when `part` is `assembly` or lies somewhere below it.
bool contains(const Store& store, int part, int assembly);
// The instances, of any assembly, that place the part; ascending tags, which is creation order.
std::vector<int> referringInstances(const Store& store, int part);

// Makes the instance place another body or assembly, keeping its transform. Refuses a cycle.
Error replacePart(Store& store, int instance, int part);
// A new assembly in the current partition with one instance per path from the assembly down to
// a body, placing that body under the product of the transforms along the path (0 when none of
// them has one). The bodies are shared; transforms and instances are new, so the result outlives
// its source. Each new instance carries copies of the attributes of the instance that placed the
// body last.
Result<int> flattenAssembly(Store& store, int assembly);
// Applies the matrix after each of the assembly's own instance transforms. Each instance gets a
// transform of its own, so that instances elsewhere sharing a transform stay where they are.
Error transformAssembly(Store& store, int assembly, const Matrix4& matrix);

}  // namespace kernel
