// A kernel step of the healers that a non-zero result rolls back, as a rollback-protected step whose error
// flag the step raises itself: the protected step rolls back only on exceptions.
#pragma once

#include "healing/ps_healer2.h"
#include "session/ps_rollback.h"

// The step's result; the healers' failure when the step ended in an exception.
template <class Step>
ZORQMILResult Ps_UndoneOnFailure(Step&& step) {
  ZORQMILResult result = Ps_HealerFailed;
  const bool done = Ps_Rollback::protect([&] {
    result = step();
    if (result != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  return done || result != ZORQMIL_OK ? result : Ps_HealerFailed;
}
