#include "attributes/ps_attmark.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <source_location>

#include "attributes/ps_attribdefinition.h"
#include "attributes/ps_attvdclass.h"
#include "gk_errmgr.h"
#include "jmil/attribute.h"
#include "jmil/entity.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"

int Ps_Attmark::psAtDef = ZORQMIL_NO_TAG;

namespace {

enum MarkerField : int { NameField = 0, ObjectField = 1, OwnedField = 2 };

constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_STRING, ZORQMIL_FIELD_DOUBLE, ZORQMIL_FIELD_INTEGER};

constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_MARKER", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13, fields,
                                      Ps_AttCreation::Strict};

void raiseAssertion(const std::source_location& where = std::source_location::current()) {
  Gk_ErrMgr::doAssert(where.file_name(), static_cast<int>(where.line()));
}

bool hasName(int attribute, const char* name) {
  Ps_KernelArray<char> text;
  ZORQMILAttribGetString(attribute, NameField, text.data());
  return text.begin() && std::strcmp(text.begin(), name) == 0;
}

// The entity's marker attribute of that name, or 0.
int findMark(int entity, const Gk_Marker& mark) {
  Ps_KernelArray<ZORQMILTag> attributes;
  ZORQMILEntityGetAttribs(entity, Ps_Attmark::psAtDef, attributes.count(), attributes.data());
  for (ZORQMILTag attribute : attributes)
    if (hasName(attribute, mark.name)) return attribute;
  return ZORQMIL_NO_TAG;
}

int findOrMakeMark(int entity, const Gk_Marker& mark) {
  int attribute = findMark(entity, mark);
  if (attribute != ZORQMIL_NO_TAG) return attribute;
  ZORQMILCreateEmptyAttrib(entity, Ps_Attmark::psAtDef, &attribute);
  ZORQMILAttribSetString(attribute, NameField, mark.name);
  return attribute;
}

void* objectOf(int attribute) {
  double bits = 0.0;
  if (attribute == ZORQMIL_NO_TAG || ZORQMILAttribGetIthDouble(attribute, ObjectField, 0, &bits) != ZORQMIL_OK)
    return nullptr;
  return reinterpret_cast<void*>(std::bit_cast<std::uintptr_t>(bits));
}

void writeObject(int attribute, const void* object) {
  const double bits = std::bit_cast<double>(reinterpret_cast<std::uintptr_t>(object));
  ZORQMILAttribSetDoubles(attribute, ObjectField, 1, &bits);
}

void writeOwned(int attribute, bool owned) {
  const int flag = owned ? 1 : 0;
  ZORQMILAttribSetIntegers(attribute, OwnedField, 1, &flag);
}

// A pointer that does not read back as written means the attribute is not what it should be.
void checkReadBack(int entity, const Gk_Marker& mark, const void* object) {
  Gk_ErrMgr::checkAbort();
  if (objectOf(findMark(entity, mark)) != object) raiseAssertion();
}

bool isMarker(int attribute) {
  ZORQMILTag owner = ZORQMIL_NO_TAG;
  ZORQMILAttribGetAttribDef(attribute, &owner);
  return owner != ZORQMIL_NO_TAG && owner == Ps_Attmark::psAtDef;
}

}  // namespace

// The receive callback is registered on a found definition too: a session that already holds the definition
// (an adopted session, or a part read earlier) would otherwise hand out addresses from part files.
void Ps_Attmark::init() {
  psAtDef = Ps_AttField::findOrCreate(definition);
  if (psAtDef == ZORQMIL_NO_TAG) return;
  ZORQMILAttribDefCallbackFunctions functions;
  functions.receive = &receiveCallback;
  PS_CALL(ZORQMILAttribDefRegisterCallbacks, psAtDef, &functions);
  ZORQMILAttribDefCallbackFlags flags{false, false, true, false, false, true};
  PS_CALL(ZORQMILAttribDefSetCallbacksFlags, psAtDef, &flags);
}

void Ps_Attmark::Clear() { psAtDef = ZORQMIL_NO_TAG; }

void Ps_Attmark::setMark(int entity, const Gk_Marker& mark) { findOrMakeMark(entity, mark); }

bool Ps_Attmark::testMark(int entity, const Gk_Marker& mark) { return findMark(entity, mark) != ZORQMIL_NO_TAG; }

void Ps_Attmark::deleteMark(int entity, const Gk_Marker& mark) {
  const int attribute = findMark(entity, mark);
  if (attribute != ZORQMIL_NO_TAG) ZORQMILDeleteEntity(1, &attribute);
}

int Ps_Attmark::setPtr(int entity, const Gk_Marker& mark, void* object) {
  const int attribute = findOrMakeMark(entity, mark);
  writeObject(attribute, object);
  writeOwned(attribute, false);
  checkReadBack(entity, mark, object);
  return attribute;
}

void* Ps_Attmark::getPtr(int entity, const Gk_Marker& mark) { return objectOf(findMark(entity, mark)); }

int Ps_Attmark::setVDCPtr(int entity, const Gk_Marker& mark, Ps_AttVDClass* object) {
  const int attribute = setPtr(entity, mark, object);
  writeOwned(attribute, true);
  checkReadBack(entity, mark, object);
  return attribute;
}

Ps_AttVDClass* Ps_Attmark::getVDCPtr(int entity, const Gk_Marker& mark) {
  return static_cast<Ps_AttVDClass*>(getPtr(entity, mark));
}

void Ps_Attmark::receiveCallback(int /*definition*/, int count, const int* const attributes) {
  for (int i = 0; i < count; ++i)
    if (isMarker(attributes[i])) writeObject(attributes[i], nullptr);
}

void Ps_Attmark::deleteCallback(int /*definition*/, int count, const int* const attributes) {
  for (int i = 0; i < count; ++i) {
    if (!isMarker(attributes[i])) continue;
    int owned = 0;
    ZORQMILAttribGetIthInteger(attributes[i], OwnedField, 0, &owned);
    if (owned == 1) delete static_cast<Ps_AttVDClass*>(objectOf(attributes[i]));
  }
}
