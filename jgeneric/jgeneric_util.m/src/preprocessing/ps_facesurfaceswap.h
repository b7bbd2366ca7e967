// Putting a new surface on a face: the parameter curves of the face's tolerant coedges are projected onto
// the new surface first, then the face's surface is exchanged and the old one deleted. The trimming
// utility and the surface-rebuild utilities differ only in the rules below, so the swap is written once.
//
// The swap edits the face in place and does not undo a half-done swap; callers that must keep the face as
// it was on failure run it as a rollback-protected step.
#pragma once

#include "jmil/types.h"

struct Ps_SurfaceSwapRules {
  // Any geometry fault of the new surface blocks the swap; otherwise only degeneracy does, and
  // self-intersection when selfIntersectionBlocks.
  bool anyFaultBlocks = false;
  bool selfIntersectionBlocks = false;
  // The face turns over relative to its surface.
  bool reverse = false;
  // A refused attachment is tried once more with the session's self-intersection and continuity
  // checks off, answering ZORQMIL_ERR_CHECKS_OFF_ONLY when that one succeeds.
  bool retryWithChecksOff = true;
};

// 0 when the face lies on the surface; ZORQMIL_ERR_NOTHING_DONE when the surface is 0, blocked by its check,
// or the face has no loops or a coedge no single projected curve; otherwise the kernel's refusal.
ZORQMILResult Ps_SwapFaceSurface(int face, int surface, const Ps_SurfaceSwapRules& rules);
