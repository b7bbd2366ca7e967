#include "session/ps_checkguards.h"

#include "jmil/session.h"

ContinuityCheckGuard::ContinuityCheckGuard(bool on) : saved_(ZORQMILSessionIsContinuityCheckEnabled()) {
  ZORQMILSessionSetContinuityCheckFlag(on);
}

ContinuityCheckGuard::~ContinuityCheckGuard() { ZORQMILSessionSetContinuityCheckFlag(saved_); }

SelfIntersectionCheckGuard::SelfIntersectionCheckGuard(bool on) : saved_(ZORQMILSessionIsSelf_X_CheckEnabled()) {
  ZORQMILSessionSetSelf_X_CheckFlag(on);
}

SelfIntersectionCheckGuard::~SelfIntersectionCheckGuard() { ZORQMILSessionSetSelf_X_CheckFlag(saved_); }
