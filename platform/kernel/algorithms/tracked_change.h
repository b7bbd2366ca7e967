// One change that an operation made to an entity, as the interface's track reports it: the
// original, its product (0 when it went) and the kind of change.
#pragma once

#include <vector>

#include "jmil/repair.h"

namespace kernel {

struct TrackedChange {
  int original = 0, product = 0;
  ZORQMILTrackKindEnm kind = ZORQMIL_TRACK_CHANGED;
};

using ChangeTrack = std::vector<TrackedChange>;

}  // namespace kernel
