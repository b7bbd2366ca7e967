#include "topology/ps_topologyattributes.h"

#include "jmil/attribute.h"
#include "jmil/memory.h"

namespace Ps_TopologyAttributes {

namespace {

constexpr const char* PartDefinition = "ATTRIB_JGENERIC_PART_DEFINITION";
constexpr const char* ManufacturingPointBody = "ZORATTRIB_MI_BODY";

// The kernel definition of that name; 0 when there is none.
int definitionNamed(const char* name) {
  int tag = 0;
  if (ZORQMILGetAttribDefByName(name, &tag) != ZORQMIL_OK) return 0;
  return tag;
}

int firstAttribute(int entity, const char* definitionName) {
  const int owner = definitionNamed(definitionName);
  int attribute = 0;
  if (owner == 0 || ZORQMILEntityGetFirstAttrib(entity, owner, &attribute) != ZORQMIL_OK) return 0;
  return attribute;
}

// The first integer of field 0 of the entity's first attribute of the named definition.
bool firstInteger(int entity, const char* definitionName, int& value) {
  const int attribute = firstAttribute(entity, definitionName);
  return attribute != 0 && ZORQMILAttribGetIthInteger(attribute, 0, 0, &value) == ZORQMIL_OK;
}

// The text of field 0 of the entity's first attribute of the named definition.
bool firstText(int entity, const char* definitionName, ZORQString& text) {
  const int attribute = firstAttribute(entity, definitionName);
  char* read = nullptr;
  if (attribute == 0 || ZORQMILAttribGetString(attribute, 0, &read) != ZORQMIL_OK) return false;
  text = ZORQString(read ? read : "");
  ZORQMILMemoryRelease(read);
  return true;
}

constexpr const char* Name = "ATTRIB_JGENERIC_NAME";
constexpr const char* WideName = "ZORATTRIB_UNICODENAME";
constexpr const char* Id = "ATTRIB_JGENERIC_ID";
constexpr const char* WideId = "ZORATTRIB_UNICODEID";
constexpr const char* StoragePath = "UnicodeStoragePath";
constexpr const char* UnboundedPlane = "ATTRIB_JGENERIC_UNBOUNDED_PLANE";
constexpr const char* FaceId = "ATTRIB_JGENERIC_FACEID";

bool narrowText(int entity, const char* definitionName, ZORQString& text) {
  return firstText(entity, definitionName, text);
}

// Field 0 of the entity's first attribute of the named definition, a UTF-16 text.
bool wideText(int entity, const char* definitionName, ZORQString& text) {
  const int definition = definitionNamed(definitionName);
  int attribute = 0;
  char16_t* read = nullptr;
  if (definition == 0 || ZORQMILEntityGetFirstAttrib(entity, definition, &attribute) != ZORQMIL_OK) return false;
  if (attribute == 0 || ZORQMILAttribGetUniCodeString(attribute, 0, &read) != ZORQMIL_OK || !read) return false;
  text = ZORQString(read);
  ZORQMILMemoryRelease(read);
  return true;
}

using TextReader = bool (*)(int, const char*, ZORQString&);

// The first of the two readings that gives a non-empty text; else the second as it reads.
bool preferNonEmpty(int entity, TextReader first, const char* firstName, TextReader second, const char* secondName,
                    ZORQString& text) {
  ZORQString read;
  if (first(entity, firstName, read) && read.GetLength() > 0) {
    text = read;
    return true;
  }
  return second(entity, secondName, text);
}

// The named definition of one integer field owned by faces; made when the session has none.
int faceIntegerDefinition(const char* name) {
  if (const int definition = definitionNamed(name)) return definition;
  const int owners[] = {ZORQMIL_CLASS_FACE};
  const ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
  const ZORQMILAttribDefnDef def(name, ZORQMIL_DEFCLASS_PLAIN, 1, owners, 1, &field);
  int definition = 0;
  ZORQMILCreateAttribDef(&def, &definition);
  return definition;
}

}  // namespace

bool label(int entity, ZORQString& text) { return preferNonEmpty(entity, wideText, WideName, narrowText, Name, text); }

bool id(int entity, ZORQString& text) { return preferNonEmpty(entity, narrowText, Id, wideText, WideId, text); }

bool partDefinition(int entity, ZORQString& text) { return narrowText(entity, PartDefinition, text); }

bool storagePath(int entity, ZORQString& text) { return wideText(entity, StoragePath, text); }

bool isManufacturingPointBody(int part) {
  int flag = 0;
  return firstInteger(part, ManufacturingPointBody, flag) && flag == 1;
}

bool unboundedPlane(int face, bool& unbounded) {
  int flag = 0;
  if (!firstInteger(face, UnboundedPlane, flag)) return false;
  unbounded = flag == 1;
  return true;
}

bool setFaceId(int face, int id) {
  const int definition = faceIntegerDefinition(FaceId);
  int attribute = 0;
  if (definition == 0 || ZORQMILCreateEmptyAttrib(face, definition, &attribute) != ZORQMIL_OK) return false;
  return ZORQMILAttribSetIntegers(attribute, 0, 1, &id) == ZORQMIL_OK;
}

}  // namespace Ps_TopologyAttributes
