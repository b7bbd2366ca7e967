#include "store/change_guard.h"

namespace kernel {

// A milestone of a live partition is always made.
ChangeGuard::ChangeGuard(Store& store) : store_(store) {
  for (int partition : store.partitions()) milestones_.push_back(store.makeMilestone(partition).value);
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

}  // namespace kernel
