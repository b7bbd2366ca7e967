// Deep copy into the current partition. A body comes with its topology, the geometry that
// topology uses (shared payloads, new entities), the attributes of everything copied, and its
// groups with their attributes and the members that were copied. An assembly comes with new
// instances and transforms that place the same parts. Every tag inside is remapped; attribute
// field values are not, being opaque.
#pragma once

#include <map>

#include "store/store.h"

namespace kernel {

// Accepts bodies, assemblies, curves, surfaces, points and transforms of any partition.
// `mapping`, when given, receives each source tag with its copy's tag.
Result<int> copyEntity(Store& store, int tag, std::map<int, int>* mapping = nullptr);

}  // namespace kernel
