// The kernel's body check as the post-processing reads it: the call's result and the faults found, freed when
// the reading ends.
#pragma once

#include "jmil/check.h"
#include "session/ps_kernelarray.h"

class Ps_BodyFaults {
 public:
  Ps_BodyFaults(int body, const ZORQMILBodyCheckOpt& options = ZORQMILBodyCheckOpt()) {
    result_ = ZORQMILCheckBody(body, &options, faults_.count(), faults_.data());
  }

  ZORQMILResult result() const { return result_; }
  bool empty() const { return faults_.empty(); }
  int count() const { return faults_.empty() ? 0 : faults_.size(); }
  // Only when not empty.
  const ZORQMILCheckError& first() const { return faults_[0]; }
  const ZORQMILCheckError* begin() const { return faults_.begin(); }
  const ZORQMILCheckError* end() const { return faults_.end(); }

 private:
  ZORQMILResult result_ = ZORQMIL_OK;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults_;
};
