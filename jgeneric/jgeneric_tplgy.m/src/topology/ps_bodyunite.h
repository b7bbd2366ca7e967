// The union of whole bodies by the kernel's boolean, as one rollback-protected step: the body merge and the
// containment tree both unite this way.
#pragma once

#include <vector>

// Unites the tools with the target, which keeps its tag, merging faces and edges that share geometry and
// keeping disjoint pieces in one body. Anything but one result body is a failure: the framework's assertion
// is raised, the step is undone (target and tools as they were) and the answer is false.
bool Ps_UniteBodies(int target, const std::vector<int>& tools);
