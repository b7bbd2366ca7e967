// The body check that drives the healer's repairs: the kernel's check, run as a rollback-protected step,
// with the faults it found. A check that fails or is rolled back has no faults, so that its caller treats
// the body as clean rather than act on half a list.
#pragma once

#include <initializer_list>

#include "jmil/check.h"
#include "session/ps_kernelarray.h"

// One part of the body check, switched on by its field of the option record.
using Ps_CheckSwitch = int ZORQMILBodyCheckOpt::*;

// The options of the healer's body checks: at most 1000 faults, the basic geometry depth, and the switches
// named turned on; the others keep the record's defaults.
ZORQMILBodyCheckOpt Ps_HealerCheckOptions(std::initializer_list<Ps_CheckSwitch> switchedOn);

class Ps_HealerCheck {
 public:
  Ps_HealerCheck(int body, const ZORQMILBodyCheckOpt& options);

  ZORQMILResult result() const { return result_; }
  bool clean() const { return faults_.empty(); }
  int count() const { return faults_.empty() ? 0 : faults_.size(); }
  const ZORQMILCheckError* begin() const { return faults_.begin(); }
  const ZORQMILCheckError* end() const { return faults_.end(); }
  // Frees the faults early, for callers that go on to change the body.
  void release() { faults_.free(); }

 private:
  ZORQMILResult result_ = ZORQMIL_OK;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults_;
};
