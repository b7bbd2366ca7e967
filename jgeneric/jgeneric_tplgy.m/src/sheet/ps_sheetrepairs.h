// The repairs that sheet building and sewing borrow from the healers and the post-processing utilities.
// The healer's repairs are calls into it; the post-processing utilities are not built yet: each of their
// stand-ins below answers honestly that it did nothing, and its caller goes on as it does when the repair
// finds nothing to do. When one arrives, its line here becomes a call into it.
#pragma once

#include "jmil/types.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

namespace Ps_SheetRepairs {

// The older healer's mending of a body: 0 when the kernel's repair and the checks after it succeeded
// (the repair may still have been undone as harmful), ZORQMIL_ERR_NOTHING_DONE otherwise.
ZORQMILResult mendBody(int body);
// The older healer's face-face inconsistency repair: the sheets that replace the body, or none.
ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag* body, bool flag);
// The sliver-face removal of a new sheet: false, nothing made.
bool fixSliverFacesFromBody(Ps_BodyTag* body, ZORQDynamicArray<Ps_BodyTag*>& pieces);
// Whether the body is a sliver sheet: false, result untouched.
bool isSliverSheet(Ps_BodyTag* body, ZORQMILResult& result);
// The area of a sheet body (its faces' total), through the kernel's mass properties; false when the
// kernel cannot measure it.
bool findEntityMassProp(int entity, double& area);

}  // namespace Ps_SheetRepairs
