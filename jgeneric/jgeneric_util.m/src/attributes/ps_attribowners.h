// The entity classes that may carry the component's general attribute definitions, in the order the
// definitions pass them to the kernel.
#pragma once

#include "jmil/types.h"

inline constexpr int Ps_GeneralAttribOwners[] = {
    ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_INSTANCE, ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL,
    ZORQMIL_CLASS_FACE,     ZORQMIL_CLASS_LOOP,     ZORQMIL_CLASS_EDGE, ZORQMIL_CLASS_VERTEX, ZORQMIL_CLASS_GROUP,
    ZORQMIL_CLASS_SURFACE,  ZORQMIL_CLASS_CURVE,    ZORQMIL_CLASS_POINT};
inline constexpr int Ps_GeneralAttribOwnerCount = static_cast<int>(sizeof(Ps_GeneralAttribOwners) / sizeof(int));
