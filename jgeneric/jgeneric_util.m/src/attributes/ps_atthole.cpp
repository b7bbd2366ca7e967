/*
 * Reads the first integer of the top-face attribute, leaving count unchanged when there is no
 * attribute or no value.
 */
#include "attributes/ps_atthole.h"

#include "jmil/attribute.h"
#include "session/ps_kernelarray.h"

bool Ps_AttHoleTopFace::get(int entity, int& count) const {
  const int attribute = toRead(entity);
  Ps_KernelArray<int> values;
  if (attribute == 0 || ZORQMILAttribGetIntegers(attribute, 0, values.count(), values.data()) != ZORQMIL_OK ||
      values.empty())
    return false;
  count = values[0];
  return true;
}
