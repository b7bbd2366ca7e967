/*
 * Runs the kernel's boolean inside a rollback-protected step and frees what the kernel allocated
 * on success and failure alike. A failure reaches the framework through its serious-error status.
 */
#include "topology/ps_bodyunite.h"

#include "jmil/boolean.h"
#include "jmil/memory.h"
#include "jmil/repair.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "topology/ps_taglist.h"

namespace {

// What the kernel holds for a boolean's answer, freed whatever the answer was.
void release(ZORQMILBooleanResult& result, ZORQMILTplgyTrack& track) {
  if (result.count != 0 && result.bodies) ZORQMILArrayDelete(result.bodies);
  result.bodies = nullptr;
  if (result.holdsMemory != 0) ZORQMILBooleanMemoryFree(&result);
  if (track.count != 0) ZORQMILTrackMemoryFree(&track);
}

}  // namespace

bool Ps_UniteBodies(int target, const std::vector<int>& tools) {
  const ZORQMILBooleanConfigOpt config{true, true};
  ZORQMILBodyBooleanOpt options;
  options.config = &config;
  options.allowDisjoint = true;
  return Ps_Rollback::protect([&] {
    ZORQMILTplgyTrack track;
    ZORQMILBooleanResult result;
    const ZORQMILResult united =
        PS_CALL(ZORQMILBodyDoBoolean2, target, static_cast<int>(tools.size()), tools.data(), &options, &track, &result);
    // Judged before the release, which frees what the result holds. ZORQMIL_OK with two bodies, or
    // with none, counts as a failure just as an error code does.
    const bool one = united == ZORQMIL_OK && result.count == 1;
    release(result, track);
    if (!one) {
      Ps_Assert();
      Ps_Rollback::getSeriousErrorStatus() = true;
    }
  });
}
