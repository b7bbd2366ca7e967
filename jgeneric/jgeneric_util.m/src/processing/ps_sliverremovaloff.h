// Switches the removal of sliver sheets off for the length of a scope and puts the option back on every exit:
// the post-processing sews what it has itself judged, and the stitcher must not drop more.
#pragma once

#include "options/ps_optiondoc.h"

class Ps_SliverRemovalOff {
 public:
  Ps_SliverRemovalOff() : saved_(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::RemoveSliverSheets)) {
    if (Ps_OptionDoc::RemoveSliverSheets) Ps_OptionDoc::RemoveSliverSheets->SetValue(false);
  }
  Ps_SliverRemovalOff(const Ps_SliverRemovalOff&) = delete;
  Ps_SliverRemovalOff& operator=(const Ps_SliverRemovalOff&) = delete;
  ~Ps_SliverRemovalOff() {
    if (Ps_OptionDoc::RemoveSliverSheets) Ps_OptionDoc::RemoveSliverSheets->SetValue(saved_);
  }

 private:
  bool saved_;
};
