#include "attributes/ps_attribtransfer.h"

#include "jmil/assembly.h"
#include "jmil/attribute.h"
#include "jmil/entity.h"
#include "session/ps_kernelarray.h"

namespace {

// A field copied from one attribute to another: the read hands out an array, the write takes it.
template <class T, class Get, class Set>
bool copyArray(Get get, Set set, int from, int to, int field) {
  Ps_KernelArray<T> values;
  if (get(from, field, values.count(), values.data()) != ZORQMIL_OK) return false;
  return set(to, field, values.size(), values.begin()) == ZORQMIL_OK;
}

template <class Char, class Get, class Set>
bool copyText(Get get, Set set, int from, int to, int field) {
  Char* text = nullptr;
  if (get(from, field, &text) != ZORQMIL_OK) return false;
  const bool copied = !text || set(to, field, text) == ZORQMIL_OK;
  ZORQMILMemoryRelease(text);
  return copied;
}

bool copyField(ZORQMILAttbFieldTypeEnm type, int from, int to, int field) {
  switch (type) {
    case ZORQMIL_FIELD_INTEGER:
      return copyArray<int>(ZORQMILAttribGetIntegers, ZORQMILAttribSetIntegers, from, to, field);
    case ZORQMIL_FIELD_DOUBLE:
      return copyArray<double>(ZORQMILAttribGetDoubles, ZORQMILAttribSetDoubles, from, to, field);
    case ZORQMIL_FIELD_STRING: return copyText<char>(ZORQMILAttribGetString, ZORQMILAttribSetString, from, to, field);
    case ZORQMIL_FIELD_UNICODE:
      return copyText<char16_t>(ZORQMILAttribGetUniCodeString, ZORQMILAttribSetUniCodeString, from, to, field);
    case ZORQMIL_FIELD_VECTOR:
    case ZORQMIL_FIELD_POSITION:
    case ZORQMIL_FIELD_DIRECTION:
      return copyArray<ZORQMILVector>(ZORQMILAttribGetVectors, ZORQMILAttribSetVector, from, to, field);
    case ZORQMIL_FIELD_AXES:
      return copyArray<ZORQMILSingleAxisDef>(ZORQMILAttribGetAxes, ZORQMILAttribSetAxes, from, to, field);
    case ZORQMIL_FIELD_POINTER:
      return copyArray<void*>(ZORQMILAttribGetPointers, ZORQMILAttribSetPointers, from, to, field);
    default: return true;
  }
}

// The target's attribute of the definition: a new one, or the one it has when it may carry only one.
int targetAttribute(int target, int definition) {
  int attribute = 0;
  const ZORQMILResult made = ZORQMILCreateEmptyAttrib(target, definition, &attribute);
  if (made == ZORQMIL_ERR_ATTRIBUTE_EXISTS) ZORQMILEntityGetFirstAttrib(target, definition, &attribute);
  return attribute;
}

bool transferDefinition(int source, int target, int definition) {
  bool canOwn = false;
  if (ZORQMILEntityCanOwnAttribDefn(target, definition, &canOwn) != ZORQMIL_OK || !canOwn) return true;
  Ps_KernelArray<int> attributes;
  if (ZORQMILEntityGetAttribs(source, definition, attributes.count(), attributes.data()) != ZORQMIL_OK) return false;
  if (attributes.empty()) return true;
  ZORQMILAttribDefnDef def;
  if (ZORQMILGetAttribDef(definition, &def) != ZORQMIL_OK) return false;
  bool copied = true;
  for (int attribute : attributes) {
    const int copy = targetAttribute(target, definition);
    if (copy == 0) return false;
    for (int field = 0; field < static_cast<int>(def.fieldTypes.size()); ++field)
      copied = copyField(def.fieldTypes[field], attribute, copy, field) && copied;
  }
  return copied;
}

// A body or assembly to ask for the session's definitions; any live part serves.
int anyPart(int entity) {
  int entityClass = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(entity, &entityClass);
  if (entityClass == ZORQMIL_CLASS_BODY || entityClass == ZORQMIL_CLASS_ASSEMBLY) return entity;
  ZORQMILInstanceDef instance;
  if (entityClass == ZORQMIL_CLASS_INSTANCE && ZORQMILInstanceGetData(entity, &instance) == ZORQMIL_OK)
    return instance.assembly;
  return 0;
}

}  // namespace

bool Ps_AttribTransfer::transferAttribs(int source, int target) {
  Ps_KernelArray<int> definitions;
  const int part = anyPart(source) ? anyPart(source) : anyPart(target);
  if (ZORQMILPartGetAllAttribDefs(part, definitions.count(), definitions.data()) != ZORQMIL_OK) return false;
  bool copied = true;
  for (int definition : definitions) copied = transferDefinition(source, target, definition) && copied;
  return copied;
}

bool Ps_AttribTransfer::transferAttribs(int source, int target, const char* definitionName) {
  int definition = 0;
  if (ZORQMILGetAttribDefByName(definitionName, &definition) != ZORQMIL_OK) return false;
  return definition == 0 || transferDefinition(source, target, definition);
}
