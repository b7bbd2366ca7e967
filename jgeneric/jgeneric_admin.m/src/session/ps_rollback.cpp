#include "session/ps_rollback.h"

#include "jmil/memory.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"

namespace {

// Set around risky kernel steps; nothing reads it, and no signal handler is installed.
unsigned char signalFlag = 0;

ZORQMILTag currentPartition() {
  ZORQMILTag partition = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILSessionGetCurrentPartition, &partition);
  return partition;
}

}  // namespace

void ZORQSetSignals() {
  if (signalFlag == 0) signalFlag = 1;
}

void ZORQUnsetSignals() { signalFlag = 0; }

bool Ps_Rollback::isEnabled() {
  bool enabled = false;
  PS_CALL(ZORQMILSessionGetRollbackStatus, &enabled);
  return enabled;
}

void Ps_Rollback::mark() {
  const ZORQMILTag partition = currentPartition();
  ZORQMILTag milestone = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILPartitionMakeMilestone, partition, &milestone);
  Ps_System::Instance.addPMark(milestone, partition);
}

void Ps_Rollback::undo() {
  Ps_KernelArray<ZORQMILTag> restored, changed, removed;
  ZORQMILMilestoneGoto(Ps_System::Instance.getPMarkForRollBack(), restored.count(), restored.data(), changed.count(),
                       changed.data(), removed.count(), removed.data());
}

void Ps_Rollback::set() {
  const ZORQMILTag partition = currentPartition();
  bool unchanged = false;
  PS_CALL(ZORQMILPartitionGetMilestone, partition, &getStartMilestone(), &unchanged);
}

void Ps_Rollback::del() {
  if (getStartMilestone() != ZORQMIL_NO_TAG) Ps_System::Instance.DeleteAllMileStones();
}

bool& Ps_Rollback::getSeriousErrorStatus() { return ZORQMILGlobals::getRollbackErrorStatus(); }

int& Ps_Rollback::getStartMilestone() {
  static int startMilestone = ZORQMIL_NO_TAG;
  return startMilestone;
}

void Ps_Rollback::beginStep() {
  getSeriousErrorStatus() = false;
  if (isEnabled()) mark();
  ZORQSetSignals();
}

void Ps_Rollback::endStep() {
  ZORQUnsetSignals();
  if (getSeriousErrorStatus() && isEnabled()) undo();
  if (isEnabled()) Ps_System::Instance.deletePMarkFromStillToBeRolledList();
}

void Ps_Rollback::endAbortedStep() {
  struct AbortHeldBack {
    AbortHeldBack() { Gk_ErrMgr::clearAbort(); }
    ~AbortHeldBack() { Gk_ErrMgr::requestAbort(); }
  } held;
  endStep();
}

void Ps_Rollback::cleanUpSession() { ZORQMILCleanUpSession(); }
