// What the default healer needs of sewing, which another part of the component provides and which is not
// in this library yet. Until it is, it answers honestly that it did nothing: no sewing. The healer then
// takes its documented fallback (an unsewn sheet is kept).
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

namespace Ps_HealerSeams {

// Sews the bodies of the list, replacing them by the sewn ones; a single body is sewn too unless
// leaveSingleBody. 0 when the sewing succeeded.
int stitchBodies(ZORQDynamicArray<Ps_BodyTag*>& bodies, bool leaveSingleBody);

}  // namespace Ps_HealerSeams
