#include "attributes/ps_attpmi.h"

#include "jmil/attribute.h"
#include "session/ps_kernelarray.h"

bool ZORQGenericNoteAttrib::Set(int group, const ZORQString& name, const ZORQString& value, const int& type) const {
  const int attribute = toWrite(group, reuse);
  if (attribute == 0) return false;
  // A failed field leaves the ones before it, and nothing after it is written.
  return Ps_AttField::setText(tag_, attribute, 0, name) && Ps_AttField::setText(tag_, attribute, 1, value) &&
         Ps_AttField::setIntegers(attribute, 2, 1, &type);
}

bool ZORQGenericAttribDimensionExtremities::SetDimensionLineExtremities(int g, const ZORQMILVector& first,
                                                                        const ZORQMILVector& second) const {
  const ZORQMILVector ends[] = {first, second};
  return Ps_AttField::setVectors(toWrite(g, reuse), 0, 2, ends);
}

bool ZORQGenericAttribDimensionExtremities::GetDimensionLineExtremities(int g, ZORQMILVector& first,
                                                                        ZORQMILVector& second) const {
  const int attribute = toRead(g);
  Ps_KernelArray<ZORQMILVector, Ps_KernelRelease::Records> ends;
  if (attribute == 0 || ZORQMILAttribGetVectors(attribute, 0, ends.count(), ends.data()) != ZORQMIL_OK ||
      !ends.holds(1))
    return false;
  first = ends[0];
  second = ends[1];
  return true;
}
