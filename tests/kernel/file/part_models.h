// Models for the part-file tests, built in the current partition with the kernel's test bodies,
// the store's editor and the geometry makers, and a canonical text of a partition that two
// partitions share exactly when they hold the same entities under renamed tags.
#pragma once

#include <string>
#include <vector>

#include "store/store.h"

namespace kernel::testing {

struct PartModels {
  std::vector<int> tops;  // what a save is given, in order
  int cube = 0;           // placed twice by the sub-assembly, not a top itself
  int everyField = 0;     // an attribute with a value in every field type
};

// A cube, a cylinder, a sphere with a cavity, a sheet, a wire with tolerances, a point body,
// two bodies carrying a curve and a surface of every class, an assembly placing a sub-assembly
// that places the cube twice (one transform shared), groups, and attributes of every field type.
PartModels buildPartModels(Store& store);

// A small body: a point body with one attribute.
int buildPointBody(Store& store);

// Every live entity of the partition in tag order, each tag written as its rank in the
// partition, attribute definitions by name, and geometry by its class and defining values.
std::string canonical(const Store& store, int partition);

}  // namespace kernel::testing
