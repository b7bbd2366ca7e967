// A canonical text of a partition's live entities, in tag order, every field included: two
// states are the same exactly when their dumps are. For tests and for debugging.
#pragma once

#include <string>

#include "store/store.h"

namespace kernel {

std::string dump(const Store& store, int partition);

// One entity's record, without its tag.
std::string dumpEntity(const Entity& entity);

}  // namespace kernel
