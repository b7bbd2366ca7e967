/*
 * Makes one kernel stitching call for a single body under rollback and reduces its outcome to a
 * bool; the ladder travels in the options, apart from the tolerance argument.
 */
#include "sheet/ps_sewalone.h"

#include "jmil/jmil.h"
#include "jmil/sew.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sewladder.h"
#include "zorqoption.h"

std::vector<double> Ps_OptionSewLadder() {
  return Ps_SewLadder(ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::MinSewTol),
                      ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::MaxSewTol),
                      ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::SewTolStep));
}

bool Ps_SewBodyAlone(int body, const std::vector<double>& ladder, double tolerance) {
  ZORQMILSewBodiesOpt options;
  options.makeSolids = true;
  options.orientSheets = true;
  options.allowGeneral = false;
  options.splitResult = 0;
  options.nTolerances = static_cast<int>(ladder.size());
  // The options borrow the vector's storage, so the ladder must stay alive and unresized until the
  // stitching returns.
  options.tolerances = ladder.data();
  int nSewn = 0, nUnsewn = 0, nProblems = 0;
  ZORQMILTag *sewn = nullptr, *unsewn = nullptr;
  ZORQMILBodyProblemGroup* problems = nullptr;
  const bool done = Ps_Rollback::protect([&] {
    ZORQMILStitchBodies(1, &body, tolerance, &options, &nSewn, &sewn, &nUnsewn, &unsewn, &nProblems, &problems);
  });
  if (!done) return false;  // undone: what the sewing handed out is gone with it
  if (nSewn && sewn) PS_CALL(ZORQMILMemoryRelease, sewn);
  if (nUnsewn && unsewn) PS_CALL(ZORQMILMemoryRelease, unsewn);
  if (problems) {
    // Each group's entity array goes first, since the pointer to it lives in the array of groups
    // deleted below.
    for (int i = 0; i < nProblems; ++i)
      if (problems[i].entities) ZORQMILArrayDelete(problems[i].entities);
    ZORQMILArrayDelete(problems);
  }
  // A call that held but reported no sewn body gives false too, with nothing rolled back.
  return nSewn > 0;
}
