// Owners of what one attempt at a trimmed sheet makes in the kernel: the trim data with the parameter
// curves made for it, and the attempt's body.
#pragma once

#include "jmil/trim.h"

// The trim data handed to the kernel: n parameter-curve slots of its own (zeroed, kernel memory) over the
// caller's domain, loop and trim-flag arrays. Unless kept, release deletes the curves made into the slots.
class Ps_TrimDataHolder {
 public:
  Ps_TrimDataHolder(int n, ZORQMILDomain* domains, int* loops, int* trimFlags);
  ~Ps_TrimDataHolder() { release(); }
  Ps_TrimDataHolder(const Ps_TrimDataHolder&) = delete;
  Ps_TrimDataHolder& operator=(const Ps_TrimDataHolder&) = delete;

  ZORQMILSurfaceTrimDataDef& data() { return data_; }
  ZORQMILTag& slot(int i) { return data_.pcurves[i]; }
  void keep() { keep_ = true; }
  bool kept() const { return keep_; }
  void release();

 private:
  ZORQMILSurfaceTrimDataDef data_;
  bool keep_ = false;
};

// A kernel tag that is deleted on release only when it is owned.
struct Ps_OwnedTagHolder {
  ZORQMILTag tag = 0;
  bool owns = false;
  void release();
};
