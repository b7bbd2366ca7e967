// What the wire splitting needs of the older healer's curve fixes (its static fixCurveGeomErrors), which
// are not in this library yet. Until they are, the seam answers honestly that nothing was fixed: the piece
// stands for itself. When the healer arrives, the definition becomes a call into it.
#pragma once

#include "zorqdynamicarray.h"

class Ps_BodyTag;

namespace Ps_CurveFixSeam {

// The bodies that stand for the body after its curve fixes.
ZORQDynamicArray<Ps_BodyTag*> fixCurveGeomErrors(Ps_BodyTag* body);

}  // namespace Ps_CurveFixSeam
