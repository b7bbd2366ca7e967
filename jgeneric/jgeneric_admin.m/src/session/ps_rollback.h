// The rollback-protected step: kernel work bracketed by a kernel milestone, so that a failure inside it
// leaves the kernel as it was before the step.
//
//   const bool done = Ps_Rollback::protect([&] { result = ZORQMILDeleteEntity(1, &tag); });
//
// A geometry exception, or any other exception (which also cleans up the kernel session), marks the step
// failed and is rolled back. Memory exhaustion is not: it leaves the step at once with its mark still on the
// stack. An abort is rolled back and then passed on, so that the conversion stops with the kernel clean.
// All steps share the kernel's one rollback error flag: an inner step clears it, and an inner failure left
// set also rolls the enclosing step back.
#pragma once

#include <new>

#include "gk_errmgr.h"

class Ps_Rollback {
 public:
  static bool isEnabled();
  // Makes a milestone in the current partition and records it as the innermost open mark.
  static void mark();
  // Goes back to the innermost open mark; the mark stays open.
  static void undo();
  // Records the session's start milestone, at the first engine start.
  static void set();
  // Deletes the recorded milestones, at the last engine stop, when a start milestone was recorded.
  static void del();
  static bool& getSeriousErrorStatus();
  static int& getStartMilestone();

  // Runs the work as a protected step; answers false when it failed.
  template <class Work>
  static bool protect(Work&& work);

 private:
  static void beginStep();
  static void endStep();
  // The end of a step while an abort is pending, whose guarded calls would otherwise throw again.
  static void endAbortedStep();
  static void cleanUpSession();
};

void ZORQSetSignals();
void ZORQUnsetSignals();

template <class Work>
bool Ps_Rollback::protect(Work&& work) {
  beginStep();
  try {
    work();
  } catch (const Gk_Exception&) {
    getSeriousErrorStatus() = true;
  } catch (const std::bad_alloc&) {  // ZORQAllocException among them
    throw ZORQAllocException();
  } catch (const ZORQAbortException&) {
    getSeriousErrorStatus() = true;
    endAbortedStep();
    throw;
  } catch (...) {
    getSeriousErrorStatus() = true;
    cleanUpSession();
  }
  endStep();
  return !getSeriousErrorStatus();
}
