/*
 * Reads labels, ids and marks from attributes found by their definition's name, and writes face
 * ids. The readers all go through firstAttribute, which turns each way of having no attribute into
 * 0, so a missing definition, attribute or value ends as a plain false. Labels and ids have an
 * 8-bit and a UTF-16 form, and preferNonEmpty chooses between them. The kernel is called directly,
 * not through PS_CALL, so an absent attribute is an ordinary answer and raises no assertion.
 */
#include "topology/ps_topologyattributes.h"

#include "jmil/attribute.h"
#include "jmil/memory.h"

namespace Ps_TopologyAttributes {

namespace {

constexpr const char* Name = "ATTRIB_JGENERIC_NAME";
constexpr const char* WideName = "ZORATTRIB_UNICODENAME";
constexpr const char* Id = "ATTRIB_JGENERIC_ID";
constexpr const char* WideId = "ZORATTRIB_UNICODEID";
constexpr const char* PartDefinition = "ATTRIB_JGENERIC_PART_DEFINITION";
constexpr const char* StoragePath = "UnicodeStoragePath";
constexpr const char* ManufacturingPointBody = "ZORATTRIB_MI_BODY";
constexpr const char* UnboundedPlane = "ATTRIB_JGENERIC_UNBOUNDED_PLANE";
constexpr const char* FaceId = "ATTRIB_JGENERIC_FACEID";

// The entity's first attribute of the named definition; 0 when the session has no such definition or the
// entity no such attribute.
int firstAttribute(int entity, const char* definitionName) {
  int definition = 0, attribute = 0;
  // An error code and a zero tag both count as no definition, so the entity is never queried with
  // definition 0.
  if (ZORQMILGetAttribDefByName(definitionName, &definition) != ZORQMIL_OK || definition == 0) return 0;
  if (ZORQMILEntityGetFirstAttrib(entity, definition, &attribute) != ZORQMIL_OK) return 0;
  return attribute;
}

// Field 0 of the first attribute as text, in the definition's 8-bit or UTF-16 form.
template <class Char, class Read>
bool readText(int entity, const char* definitionName, Read read, ZORQString& text) {
  const int attribute = firstAttribute(entity, definitionName);
  Char* read_text = nullptr;
  // The order matters: the read runs only on a real attribute, and the null test catches a read
  // that succeeds without giving a text.
  if (attribute == 0 || read(attribute, 0, &read_text) != ZORQMIL_OK || !read_text) return false;
  // The ZORQString has to be made before the kernel's buffer is released; up to this point the
  // caller's text is untouched.
  text = ZORQString(read_text);
  ZORQMILMemoryRelease(read_text);
  return true;
}

bool narrowText(int entity, const char* definitionName, ZORQString& text) {
  return readText<char>(entity, definitionName, ZORQMILAttribGetString, text);
}

bool wideText(int entity, const char* definitionName, ZORQString& text) {
  return readText<char16_t>(entity, definitionName, ZORQMILAttribGetUniCodeString, text);
}

// The first of the two forms that gives a non-empty text; else the second as it reads.
template <class First, class Second>
bool preferNonEmpty(int entity, First first, const char* firstName, Second second, const char* secondName,
                    ZORQString& text) {
  ZORQString read;
  // The first form is read into a local, so an empty one does not disturb text: an empty wide name
  // beside the 8-bit name "Bolt" makes label give "Bolt".
  if (first(entity, firstName, read) && read.GetLength() > 0) {
    text = read;
    return true;
  }
  // An empty text is accepted here: if the second form exists but is empty, the answer is true
  // with an empty text.
  return second(entity, secondName, text);
}

bool firstInteger(int entity, const char* definitionName, int& value) {
  const int attribute = firstAttribute(entity, definitionName);
  return attribute != 0 && ZORQMILAttribGetIthInteger(attribute, 0, 0, &value) == ZORQMIL_OK;
}

// The named definition of one integer field owned by faces; made when the session has none.
int faceIntegerDefinition(const char* name) {
  int definition = 0;
  if (ZORQMILGetAttribDefByName(name, &definition) == ZORQMIL_OK && definition != 0) return definition;
  const int owners[] = {ZORQMIL_CLASS_FACE};
  const ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
  // The two 1s are the lengths of the owner list and of the field list, and must change with them.
  const ZORQMILAttribDefnDef def(name, ZORQMIL_DEFCLASS_PLAIN, 1, owners, 1, &field);
  // The result code is not looked at; setFaceId recognises a failed creation by the definition
  // still being 0.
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
  // A missing mark and a mark of any value but 1 both answer false.
  return firstInteger(part, ManufacturingPointBody, flag) && flag == 1;
}

bool unboundedPlane(int face, bool& unbounded) {
  int flag = 0;
  // unbounded is not written when there is no flag, so the caller must look at the return value
  // first. A flag of 0 returns true with unbounded false.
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
