// The repairs that sheet building and sewing borrow from the healers and the post-processing utilities.
// The sliver tests are the post-processing utility's. The healer's repairs are not built yet: each of their
// stand-ins below answers honestly that it did nothing, and its caller goes on as it does when the repair
// finds nothing to do. When a repair arrives, its line here becomes a call into it.
#pragma once

#include "jmil/types.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

namespace Ps_SheetRepairs {

// The older healer's mending of a body (its mendBody): ZORQMIL_ERR_NOTHING_DONE, the body untouched.
ZORQMILResult mendBody(int body);
// The older healer's face-face inconsistency repair: no bodies, the body untouched.
ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag* body, bool flag);
// The sliver-face removal of a new sheet (Ps_PostProcessUtil): true with the pieces left appended.
bool fixSliverFacesFromBody(Ps_BodyTag* body, ZORQDynamicArray<Ps_BodyTag*>& pieces);
// Whether the body is a sliver sheet (Ps_PostProcessUtil); result as that test leaves it.
bool isSliverSheet(Ps_BodyTag* body, ZORQMILResult& result);
// The area of a sheet body (Ps_PostProcessUtil's measure); false when the kernel cannot measure it.
bool findEntityMassProp(int entity, double& area);

}  // namespace Ps_SheetRepairs
