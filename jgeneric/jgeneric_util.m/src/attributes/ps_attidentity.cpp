/*
 * Implements the identity accessors that need more than a plain inline get or set, and the
 * emptying of received layer pointers. Readers get the attribute from toRead, where 0 means none,
 * and then take values from field 0; writers pass the attribute from toWrite to the field setter.
 */
#include "attributes/ps_attidentity.h"

#include "jmil/attribute.h"
#include "session/ps_kernelarray.h"

namespace {

// The first value of the whole field: false when the field holds none.
template <class T, class Read>
bool firstOfField(int attribute, Read read, T& value) {
  Ps_KernelArray<T> values;
  if (attribute == 0 || read(attribute, 0, values.count(), values.data()) != ZORQMIL_OK || values.empty()) return false;
  value = values[0];
  return true;
}

}  // namespace

bool Ps_AttColor::set(int entity, const double* const rgb) const {
  return Ps_AttField::setDoubles(toWrite(entity, Ps_AttSetter::Reusing), 0, 3, rgb);
}

bool Ps_AttColor::get(int entity, double* const rgb) const {
  const int attribute = toRead(entity);
  Ps_KernelArray<double> values;
  if (attribute == 0 || ZORQMILAttribGetDoubles(attribute, 0, values.count(), values.data()) != ZORQMIL_OK ||
      values.size() != 3 || values.empty())
    return false;
  for (int i = 0; i < 3; ++i) rgb[i] = values[i];
  return true;
}

bool Ps_AttFaceID::get(int face, int* const id) const {
  // Only the presence of the attribute is tested here; its value is not read.
  if (!id) return tag_ != 0 && toRead(face) != 0;
  return getInteger(face, 0, *id);
}

bool Ps_AttGroupType::get(int entity, ZORQGenericGroupType& type) const {
  const int attribute = toRead(entity);
  if (attribute == 0) return false;
  int value = 0;
  const bool read = Ps_AttField::getInteger(attribute, 0, value);
  // Without an attribute type stays untouched; with an unreadable one it becomes 0, UnknownGroup,
  // and the result is false. Unnamed numbers pass through, so 37 comes out as 37.
  type = static_cast<ZORQGenericGroupType>(read ? value : 0);
  return read;
}

bool Ps_AttLayer::get(int entity, int& layer) const {
  return firstOfField(toRead(entity), ZORQMILAttribGetIntegers, layer);
}

void Ps_AttPointer::init() { Ps_AttField::callOnReceiveOnly(Instance().getDefinition(), &receiveCallback); }

void Ps_AttPointer::receiveCallback(int /*definition*/, int count, const int* attributes) {
  const int tag = Instance().getDefinition();
  for (int i = 0; i < count; ++i) {
    int owner = 0;
    ZORQMILAttribGetAttribDef(attributes[i], &owner);
    // Only the field is emptied; the attribute stays on its entity, and get then returns false
    // until a new layer is set.
    if (owner == tag) ZORQMILAttribSetPointers(attributes[i], 0, 0, nullptr);
  }
}

bool Ps_AttPointer::set(int entity, void* layer) const {
  // The field takes an array of pointers, so the parameter itself serves as an array of one.
  return Ps_AttField::setPointers(toWrite(entity, Ps_AttSetter::Reusing), 0, 1, &layer);
}

bool Ps_AttPointer::get(int entity, void*& layer) const {
  return firstOfField(toRead(entity), ZORQMILAttribGetPointers, layer);
}

bool Ps_AttPsTag::get(int entity, int& tag) const {
  const int attribute = toRead(entity);
  int count = 0;
  int* values = nullptr;
  if (attribute == 0 || ZORQMILAttribGetIntegers(attribute, 0, &count, &values) != ZORQMIL_OK) return false;
  if (!values || count <= 0) return false;
  // The value is copied out before its buffer is released.
  tag = values[0];
  return ZORQMILMemoryRelease(values) == ZORQMIL_OK;
}
