// A conversion stage for the length of a scope: fired when made, finished and fired again when left, also
// when the work inside leaves by an exception.
#pragma once

#include "zorcconversionstageevent.h"
#include "zorcevent.h"

class Ps_ImportStage {
 public:
  Ps_ImportStage(const char* name, int count, double weight, bool detail) : event_(name, count, weight, detail) {
    ZORCEventBus::Fire(event_);
  }
  ~Ps_ImportStage() { finish(); }
  Ps_ImportStage(const Ps_ImportStage&) = delete;
  Ps_ImportStage& operator=(const Ps_ImportStage&) = delete;

  void finish() {
    if (event_.IsFinished()) return;
    event_.SetFinished();
    ZORCEventBus::Fire(event_);
  }

 private:
  ZORQConversionStageEvent event_;
};
