// The faults a check finds, handed out in one deterministic order: by code in the order a caller
// that reads only the first needs (corrupt structure, missing geometry and bad geometry before
// what follows from them), then by entity tag, second tag and point. A corrupt structure is
// reported alone, since nothing else can be trusted then.
#pragma once

#include <jmil/check.h>

#include <vector>

#include "geometry/vector.h"

namespace kernel {

class FaultList {
 public:
  void add(ZORQMILCheckFaultEnm code, int entity, int second = 0, const Vec3* point = nullptr);
  // Whether a fault of the code was found, on the entity when one is named.
  bool has(ZORQMILCheckFaultEnm code, int entity = 0) const;
  bool corrupt() const { return has(ZORQMIL_FAULT_CORRUPT); }
  // The faults in report order, at most `limit` of them (a limit below 1 keeps them all).
  std::vector<ZORQMILCheckError> ordered(int limit) const;

 private:
  std::vector<ZORQMILCheckError> faults_;
};

}  // namespace kernel
