// Groups: named sets of entities owned by a part (a body or an assembly). Members may be of
// any class, or of one class when the group says so, and must live in the group's partition,
// so that going back there restores both sides of the membership together.
#pragma once

#include "store/store.h"

namespace kernel {

Result<int> createGroup(Store& store, int part, ClassCode memberClass = ZORQMIL_CLASS_ANY);
Error addMember(Store& store, int group, int member);

}  // namespace kernel
