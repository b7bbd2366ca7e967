// Milestones of every partition, taken before a change and dropped after it, so that a change can be undone
// whole: an interface function that fails, or an operation that tries again after a first attempt.
#pragma once

#include <vector>

#include "store/store.h"

namespace kernel {

class ChangeGuard {
 public:
  explicit ChangeGuard(Store& store);
  ChangeGuard(const ChangeGuard&) = delete;
  ChangeGuard& operator=(const ChangeGuard&) = delete;
  ~ChangeGuard();
  void keep();
  void undo();

 private:
  Store& store_;
  std::vector<int> milestones_;
};

}  // namespace kernel
