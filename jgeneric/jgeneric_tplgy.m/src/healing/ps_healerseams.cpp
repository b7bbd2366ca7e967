#include "healing/ps_healerseams.h"

#include "zoriresult.h"

namespace Ps_HealerSeams {

int stitchBodies(ZORQDynamicArray<Ps_BodyTag*>&, bool) { return static_cast<int>(ZORIResult::SewingFailure); }

}  // namespace Ps_HealerSeams
