// A stage of a conversion: a named piece of work of `count` steps, worth `weight` of its parent stage.
//
// A stage is fired once when it starts and, after SetFinished, once more when it ends. Stages nest: a stage
// started while another is open is inside it. Counts and weights of 0 are allowed (nothing to count, or work
// too small to show). A stage that is never finished closes with its parent, or when its event object dies.
// The detail flag marks a stage that only refines the progress of the stage around it.
#pragma once

#include <string>

#include "zorcevent.h"

class ZORCConversionStageEvent : public ZORCEvent {
 public:
  ZORCConversionStageEvent(const char* name, int count, double weight, bool detail);
  ~ZORCConversionStageEvent() override;
  ZORCConversionStageEvent(const ZORCConversionStageEvent&) = delete;
  ZORCConversionStageEvent& operator=(const ZORCConversionStageEvent&) = delete;

  void SetFinished() { finished_ = true; }
  bool IsFinished() const { return finished_; }

  const char* GetStageName() const { return name_.c_str(); }
  int GetCount() const { return count_; }
  double GetWeight() const { return weight_; }
  bool IsDetail() const { return detail_; }
  // Open stages around this one when it was last fired (0: outermost).
  int GetDepth() const { return depth_; }

 private:
  friend class ZORCEventBus;
  std::string name_;
  int count_;
  double weight_;
  bool detail_;
  bool finished_ = false;
  int depth_ = 0;
  unsigned long serial_;
};

// The name by which the representations make their stages.
class ZORQConversionStageEvent : public ZORCConversionStageEvent {
 public:
  using ZORCConversionStageEvent::ZORCConversionStageEvent;
};
