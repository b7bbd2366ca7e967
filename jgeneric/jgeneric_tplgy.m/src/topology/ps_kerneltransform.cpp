/*
 * Converts a morph to the kernel's transform record and creates a new entity from it on each call.
 */
#include "topology/ps_kerneltransform.h"

#include "conversion/ps_morph.h"
#include "jmil/assembly.h"
#include "session/ps_guardedcall.h"

int Ps_KernelTransform(const ZORQMorph3D& morph) {
  const ZORQMILMorphDef record = Ps_Morph(morph);
  ZORQMILTag transform = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateTransform, &record, &transform);
  return transform;
}
