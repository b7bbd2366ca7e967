/*
 * Guards a change with one milestone per partition present at construction. Undoing rolls each
 * partition back before its milestone is deleted; keeping only deletes them. Either way the list
 * is cleared, so the destructor's own keep finds nothing left to do.
 */
#include "api/call.h"

namespace kernel::detail {

ChangeGuard::ChangeGuard(Store& store) : store_(store) {
  for (int partition : store.partitions()) milestones_.push_back(take(store.makeMilestone(partition)));
}

ChangeGuard::~ChangeGuard() { keep(); }

void ChangeGuard::keep() {
  for (int milestone : milestones_) store_.deleteMilestone(milestone);
  milestones_.clear();
}

void ChangeGuard::undo() {
  for (int milestone : milestones_) store_.gotoMilestone(milestone);
  keep();
}

}  // namespace kernel::detail
