// The faults of the last check of each body, handed out again while nothing that a check reads has
// changed: a repair step asks for the same check of a body it then found nothing to mend on.
//
// A kept answer holds while the store has seen no change of any record's shape since (attribute and
// group lists a check never reads), with the same switches and the same settings it depends on.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "check/checker.h"
#include "store/store.h"

namespace kernel {

class CheckMemo {
 public:
  // The faults kept for the body's check with these switches, or null.
  const std::vector<ZORQMILCheckError>* find(const Store& store, int body, const CheckSwitches& on) const;
  void keep(const Store& store, int body, const CheckSwitches& on, std::vector<ZORQMILCheckError> faults);
  std::size_t served() const { return served_; }  // how many answers were served again, for tests

 private:
  struct Kept {
    std::uint64_t shapeChanges = 0;
    CheckSwitches on;
    double precision = 0;
    bool continuityCheck = false;
    std::vector<ZORQMILCheckError> faults;
  };
  std::unordered_map<int, Kept> kept_;
  mutable std::size_t served_ = 0;
};

}  // namespace kernel
