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

}  // namespace kernel
