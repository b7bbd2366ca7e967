// The kernel-to-kernel transfer and the plane-unboundedness reading, which walk the kernel's lists.
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attribtransfer.h"
#include "jmil/assembly.h"
#include "jmil/attribute.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "session/ps_kernelarray.h"

namespace {

template <class T, Ps_KernelRelease release = Ps_KernelRelease::Memory, class Get, class Set>
void copyArray(Get get, Set set, int from, int to, int field) {
  Ps_KernelArray<T, release> values;
  if (get(from, field, values.count(), values.data()) == ZORQMIL_OK) set(to, field, values.size(), values.begin());
}

template <class Char, class Get, class Set>
void copyText(Get get, Set set, int from, int to, int field) {
  Ps_KernelArray<Char> text;
  if (get(from, field, text.data()) == ZORQMIL_OK && text.begin()) set(to, field, text.begin());
}

// Every field type is copied as it is stored; pointers keep their addresses.
void copyField(ZORQMILAttbFieldTypeEnm type, int from, int to, int field) {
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
      return copyArray<ZORQMILVector, Ps_KernelRelease::Records>(ZORQMILAttribGetVectors, ZORQMILAttribSetVector, from,
                                                                 to, field);
    case ZORQMIL_FIELD_AXES:
      return copyArray<ZORQMILSingleAxisDef>(ZORQMILAttribGetAxes, ZORQMILAttribSetAxes, from, to, field);
    case ZORQMIL_FIELD_POINTER:
      return copyArray<void*>(ZORQMILAttribGetPointers, ZORQMILAttribSetPointers, from, to, field);
    case ZORQMIL_FIELD_UNKNOWN: return;
  }
}

void transferDefinition(int source, int target, int definition) {
  bool canOwn = false;
  if (ZORQMILEntityCanOwnAttribDefn(target, definition, &canOwn) != ZORQMIL_OK || !canOwn) return;
  Ps_KernelArray<int> attributes;
  if (ZORQMILEntityGetAttribs(source, definition, attributes.count(), attributes.data()) != ZORQMIL_OK) return;
  ZORQMILAttribDefnDef record;
  if (attributes.empty() || ZORQMILGetAttribDef(definition, &record) != ZORQMIL_OK || record.fieldTypes.empty()) return;
  ZORQMILEntityDeleteAttribs(target, definition);
  for (int attribute : attributes) {
    int copy = 0;
    if (ZORQMILCreateEmptyAttrib(target, definition, &copy) != ZORQMIL_OK || copy == 0) continue;
    for (int field = 0; field < static_cast<int>(record.fieldTypes.size()); ++field)
      copyField(record.fieldTypes[static_cast<std::size_t>(field)], attribute, copy, field);
  }
}

// A part to ask for the session's definitions (any part serves: the list is the session's).
int partOf(int entity) {
  int entityClass = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(entity, &entityClass);
  if (entityClass == ZORQMIL_CLASS_BODY || entityClass == ZORQMIL_CLASS_ASSEMBLY) return entity;
  ZORQMILInstanceDef instance;
  if (entityClass == ZORQMIL_CLASS_INSTANCE && ZORQMILInstanceGetData(entity, &instance) == ZORQMIL_OK)
    return instance.assembly;
  using BodyOf = ZORQMILResult (*)(ZORQMILTag, ZORQMILTag*);
  struct Topology {
    int entityClass;
    BodyOf bodyOf;
  };
  static constexpr Topology topology[] = {
      {ZORQMIL_CLASS_REGION, ZORQMILRegionGetBody}, {ZORQMIL_CLASS_SHELL, ZORQMILShellGetBody},
      {ZORQMIL_CLASS_FACE, ZORQMILFaceGetBody},     {ZORQMIL_CLASS_LOOP, ZORQMILLoopGetBody},
      {ZORQMIL_CLASS_COEDGE, ZORQMILCoedgeGetBody}, {ZORQMIL_CLASS_EDGE, ZORQMILEdgeGetBody},
      {ZORQMIL_CLASS_VERTEX, ZORQMILVertexGetBody}};
  int body = 0;
  for (const Topology& t : topology)
    if (t.entityClass == entityClass) t.bodyOf(entity, &body);
  return body;
}

}  // namespace

bool Ps_AttribTransfer::transferAttribs(int source, int target) {
  // Copying onto itself would delete what it is about to read.
  if (source == target) return true;
  const int part = partOf(source) ? partOf(source) : partOf(target);
  Ps_KernelArray<int> definitions;
  if (ZORQMILPartGetAllAttribDefs(part, definitions.count(), definitions.data()) != ZORQMIL_OK) return false;
  for (int definition : definitions) transferDefinition(source, target, definition);
  return true;
}

bool Ps_AttribTransfer::GetPlaneUnboundedness(int entity, bool& unbounded) {
  int entityClass = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(entity, &entityClass);
  int face = entity;
  if (entityClass == ZORQMIL_CLASS_BODY) {
    Ps_KernelArray<int> faces;
    if (entity == 0 || ZORQMILBodyGetFaces(entity, faces.count(), faces.data()) != ZORQMIL_OK || faces.size() != 1 ||
        faces.empty())
      return false;
    face = faces[0];
  } else if (entityClass != ZORQMIL_CLASS_FACE) {
    unbounded = false;
    return false;
  }
  return Ps_AttUnboundPlane::Instance().get(face, unbounded);
}
