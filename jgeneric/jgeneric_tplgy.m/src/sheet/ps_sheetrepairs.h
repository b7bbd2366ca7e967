// The repairs that sheet building and sewing borrow from the healers and the post-processing utilities.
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
// The sliver-face removal of a new sheet (Ps_PostProcessUtil): true with the pieces left appended.
bool fixSliverFacesFromBody(Ps_BodyTag* body, ZORQDynamicArray<Ps_BodyTag*>& pieces);
// Whether the body is a sliver sheet (Ps_PostProcessUtil); result as that test leaves it.
bool isSliverSheet(Ps_BodyTag* body, ZORQMILResult& result);
// The area of a sheet body (Ps_PostProcessUtil's measure); false when the kernel cannot measure it.
bool findEntityMassProp(int entity, double& area);

}  // namespace Ps_SheetRepairs
