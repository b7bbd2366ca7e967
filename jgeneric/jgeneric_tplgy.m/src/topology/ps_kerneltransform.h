// The framework's morph as a kernel transform entity, made through the kernel's transform record.
#pragma once

#include "zorqmorph.h"

// A new kernel transform entity of the morph; 0 when the kernel refuses it.
int Ps_KernelTransform(const ZORQMorph3D& morph);
