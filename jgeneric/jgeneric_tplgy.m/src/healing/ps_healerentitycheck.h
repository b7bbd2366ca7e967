// The kernel's checks of a body, a face or an edge as the older healer runs them: optionally as a
// rollback-protected step, with the faults owned until the check goes. A check that threw has no faults and
// the result it had before the call (success); one that answered non-zero keeps that result.
#pragma once

#include "jmil/check.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"

inline ZORQMILResult Ps_RunCheck(int entity, const ZORQMILBodyCheckOpt& options, int* count,
                                 ZORQMILCheckError** faults) {
  return ZORQMILCheckBody(entity, &options, count, faults);
}
inline ZORQMILResult Ps_RunCheck(int entity, const ZORQMILFaceCheckOpt& options, int* count,
                                 ZORQMILCheckError** faults) {
  return ZORQMILFaceCheck(entity, &options, count, faults);
}
inline ZORQMILResult Ps_RunCheck(int entity, const ZORQMILEdgeCheckOpt& options, int* count,
                                 ZORQMILCheckError** faults) {
  return ZORQMILEdgeCheck(entity, &options, count, faults);
}

enum class Ps_CheckStep { Protected, Plain };

template <class Options>
class Ps_EntityCheck {
 public:
  Ps_EntityCheck(int entity, const Options& options, Ps_CheckStep step = Ps_CheckStep::Protected) {
    if (step == Ps_CheckStep::Plain) {
      result_ = Ps_RunCheck(entity, options, faults_.count(), faults_.data());
      return;
    }
    const bool done = Ps_Rollback::protect([&] {
      result_ = Ps_RunCheck(entity, options, faults_.count(), faults_.data());
      if (result_ != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
    });
    threw_ = !done && result_ == ZORQMIL_OK;
    if (threw_) faults_.free();
  }

  ZORQMILResult result() const { return result_; }
  // Whether the check ended in an exception rather than with an answer.
  bool threw() const { return threw_; }
  bool clean() const { return faults_.empty(); }
  int count() const { return faults_.empty() ? 0 : faults_.size(); }
  const ZORQMILCheckError* begin() const { return faults_.begin(); }
  const ZORQMILCheckError* end() const { return faults_.end(); }
  const ZORQMILCheckError& operator[](int i) const { return faults_[i]; }
  bool has(int code) const {
    for (const ZORQMILCheckError& fault : *this)
      if (fault.code == code) return true;
    return false;
  }
  void release() { faults_.free(); }

 private:
  ZORQMILResult result_ = ZORQMIL_OK;
  bool threw_ = false;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults_;
};

using Ps_BodyCheck = Ps_EntityCheck<ZORQMILBodyCheckOpt>;
using Ps_FaceCheck = Ps_EntityCheck<ZORQMILFaceCheckOpt>;
using Ps_EdgeCheck = Ps_EntityCheck<ZORQMILEdgeCheckOpt>;
