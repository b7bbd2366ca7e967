/*
 * Runs the kernel's body check inside a rollback-protected step: a result other than ZORQMIL_OK
 * raises the rollback's error flag, the step then counts as failed, and the faults already written
 * are freed.
 */
#include "healing/ps_healercheck.h"

#include "session/ps_rollback.h"

ZORQMILBodyCheckOpt Ps_HealerCheckOptions(std::initializer_list<Ps_CheckSwitch> switchedOn) {
  ZORQMILBodyCheckOpt options;
  options.maxFaults = 1000;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  for (Ps_CheckSwitch part : switchedOn) options.*part = 1;
  return options;
}

Ps_HealerCheck::Ps_HealerCheck(int body, const ZORQMILBodyCheckOpt& options) {
  const bool done = Ps_Rollback::protect([&] {
    result_ = ZORQMILCheckBody(body, &options, faults_.count(), faults_.data());
    if (result_ != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  if (!done) faults_.free();
}
