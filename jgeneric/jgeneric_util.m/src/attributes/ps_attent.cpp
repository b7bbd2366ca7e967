/*
 * Reads and writes the double and integer fields of one attribute per entity, and empties those
 * fields when attributes arrive from outside the session. The four accessors pass their field
 * number and the matching kernel function to two templates, which share the lookup of the single
 * attribute. Entity 0 and definition 0 are refused before any kernel call.
 */
#include "attributes/ps_attent.h"

#include "jmil/attribute.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"

namespace {

// The entity's single attribute of the definition: 0 when it has none or several.
int single(int entity, int definition, bool& several) {
  Ps_KernelArray<int> attributes;
  PS_CALL(ZORQMILEntityGetAttribs, entity, definition, attributes.count(), attributes.data());
  several = attributes.size() > 1;
  return attributes.size() == 1 && !attributes.empty() ? attributes[0] : 0;
}

// Values are added behind what the array already holds: [7] with a field of [1, 2] becomes [7, 1,
// 2]. A missing attribute, several attributes or an empty field give false and add nothing.
template <class T, class Read>
bool appendField(int entity, int definition, int field, Read read, ZORQDynamicArray<T>& out) {
  if (definition == 0) return false;
  bool several = false;
  const int attribute = single(entity, definition, several);
  if (attribute == 0) return false;
  int count = 0;
  T* values = nullptr;
  if (read(attribute, field, &count, &values) != ZORQMIL_OK || !values) return false;
  if (count <= 0) {
    ZORQMILMemoryRelease(values);
    return false;
  }
  // The copy must come before the release, as values points into the kernel's buffer.
  for (int i = 0; i < count; ++i) out.add(values[i]);
  return ZORQMILMemoryRelease(values) == ZORQMIL_OK;
}

template <class T, class Write>
bool writeField(int entity, int definition, int field, Write write, const ZORQDynamicArray<T>& values) {
  if (definition == 0) return false;
  bool canOwn = false;
  PS_CALL(ZORQMILEntityCanOwnAttribDefn, entity, definition, &canOwn);
  if (!canOwn) return false;
  bool several = false;
  int attribute = single(entity, definition, several);
  // Several attributes also give 0 from single, so without this test the next line would create
  // yet another one.
  if (several) return false;
  // The attribute stays 0 if none could be created, and the return below then reports false
  // without writing.
  if (attribute == 0) ZORQMILCreateEmptyAttrib(entity, definition, &attribute);
  return attribute != 0 && write(attribute, field, values.count(), values.data()) == ZORQMIL_OK;
}

}  // namespace

void Ps_AttEnt::init() { Ps_AttField::callOnReceiveOnly(Instance().getDefinition(), &receiveCallback); }

// Face and coedge arrays are the ones with integers (an instance keeps only its scale): both fields go, so
// that the readers fall back on the kernel's own geometry.
void Ps_AttEnt::receiveCallback(int /*definition*/, int count, const int* attributes) {
  const int tag = Instance().getDefinition();
  for (int i = 0; i < count; ++i) {
    int owner = 0, integers = 0;
    int* values = nullptr;
    ZORQMILAttribGetAttribDef(attributes[i], &owner);
    // Attributes of other definitions are passed over, so their fields are never touched.
    if (owner != tag || ZORQMILAttribGetIntegers(attributes[i], Integers, &integers, &values) != ZORQMIL_OK) continue;
    if (values) ZORQMILMemoryRelease(values);
    // A face with integers [sense, surface] and four box doubles loses both arrays; an instance
    // with no integers and one double keeps its scale.
    if (integers == 0) continue;
    ZORQMILAttribSetIntegers(attributes[i], Integers, 0, nullptr);
    ZORQMILAttribSetDoubles(attributes[i], Doubles, 0, nullptr);
  }
}

bool Ps_AttEnt::getDoubleAttribs(int entity, ZORQDynamicArray<double>& values) const {
  return entity != 0 && appendField(entity, tag_, Doubles, ZORQMILAttribGetDoubles, values);
}

bool Ps_AttEnt::getIntegerAttribs(int entity, ZORQDynamicArray<int>& values) const {
  return entity != 0 && appendField(entity, tag_, Integers, ZORQMILAttribGetIntegers, values);
}

bool Ps_AttEnt::setDoubleAttribs(int entity, ZORQDynamicArray<double> values) const {
  return entity != 0 && writeField(entity, tag_, Doubles, ZORQMILAttribSetDoubles, values);
}

bool Ps_AttEnt::setIntegerAttribs(int entity, ZORQDynamicArray<int> values) const {
  return entity != 0 && writeField(entity, tag_, Integers, ZORQMILAttribSetIntegers, values);
}
