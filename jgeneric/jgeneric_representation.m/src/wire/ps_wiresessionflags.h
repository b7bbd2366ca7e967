// The kernel session set up for building wires from source geometry, for one scope: general topology on,
// the self-intersection and continuity checks off. The previous settings come back on every exit.
#pragma once

#include "session/ps_checkguards.h"

class Ps_WireSessionFlags {
 public:
  Ps_WireSessionFlags();
  Ps_WireSessionFlags(const Ps_WireSessionFlags&) = delete;
  Ps_WireSessionFlags& operator=(const Ps_WireSessionFlags&) = delete;
  ~Ps_WireSessionFlags();

 private:
  bool general_ = false;
  SelfIntersectionCheckGuard selfIntersection_{false};
  ContinuityCheckGuard continuity_{false};
};
