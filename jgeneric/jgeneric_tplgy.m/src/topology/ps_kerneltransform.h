// The framework's morph as the kernel's transform record and entity, and back. A morph acts as
// s·(A·p + t); the record keeps A and t and 1/s in its last element, which the kernel divides by.
#pragma once

#include "jmil/values.h"
#include "zorqmorph.h"

ZORQMILMorphDef Ps_KernelMorph(const ZORQMorph3D& morph);
ZORQMorph3D Ps_FrameworkMorph(const ZORQMILMorphDef& record);
// A new kernel transform entity of the morph; 0 when the kernel refuses it.
int Ps_KernelTransform(const ZORQMorph3D& morph);
