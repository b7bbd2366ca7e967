// Deleting entities, with the rules that keep the model whole: geometry still used by
// topology or other geometry is refused, and so is a part still placed by an instance unless
// the instance (or its assembly) goes in the same call. Deleting a body deletes its topology
// and groups; deleting an assembly its instances and groups, never its parts. A refusal
// deletes nothing.
#pragma once

#include <vector>

#include "store/store.h"

namespace kernel {

struct DeleteOptions {
  // Also delete the geometry that the deleted topology used and nothing else uses. Off by
  // default: callers often still hold the curve or surface a body was made from.
  bool orphanGeometry = false;
};

// Accepts bodies, assemblies, instances, transforms, groups, attributes, curves, surfaces and
// points, of any partition. No tags is success.
Error deleteEntities(Store& store, const std::vector<int>& tags, DeleteOptions options = {});

// Destroys one entity after its topology links are undone by the caller: deletes its
// attributes (telling their definitions), takes it out of its groups, and takes an
// attribute, instance or group out of its owner.
void discardEntity(Store& store, int tag);

}  // namespace kernel
