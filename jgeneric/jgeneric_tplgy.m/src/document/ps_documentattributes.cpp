#include "document/ps_documentattributes.h"

#include "document/ps_pendingkernel.h"
#include "session/ps_kernelarray.h"

namespace Ps_DocumentAttributes {

namespace {

int firstAttribute(int entity, const char* definitionName) {
  const int owner = definition(definitionName);
  int attribute = 0;
  if (owner == 0 || ZORQMILEntityGetFirstAttrib(entity, owner, &attribute) != ZORQMIL_OK) return 0;
  return attribute;
}

}  // namespace

int definition(const char* name) {
  int tag = 0;
  if (ZORQMILGetAttribDefByName(name, &tag) != ZORQMIL_OK) return 0;
  return tag;
}

bool firstInteger(int entity, const char* definitionName, int& value) {
  const int attribute = firstAttribute(entity, definitionName);
  return attribute != 0 && ZORQMILAttribGetIthInteger(attribute, 0, 0, &value) == ZORQMIL_OK;
}

bool firstText(int entity, const char* definitionName, ZORQString& text) {
  const int attribute = firstAttribute(entity, definitionName);
  char* read = nullptr;
  if (attribute == 0 || ZORQMILAttribGetString(attribute, 0, &read) != ZORQMIL_OK) return false;
  text = ZORQString(read ? read : "");
  ZORQMILMemoryRelease(read);
  return true;
}

bool markManufacturingPointBody(int body) {
  const int owners[] = {ZORQMIL_CLASS_BODY};
  const ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
  const ZORQMILAttribDefnDef def(ManufacturingPointBody, ZORQMIL_DEFCLASS_PLAIN, 1, owners, 1, &field);
  int owner = 0, attribute = 0;
  const int marked = 1;
  const ZORQMILResult defined = ZORQMILCreateAttribDef(&def, &owner);
  if (defined != ZORQMIL_OK && defined != ZORQMIL_ERR_DEFINITION_EXISTS) return false;
  if (ZORQMILCreateEmptyAttrib(body, owner, &attribute) == ZORQMIL_ERR_ATTRIBUTE_EXISTS)
    ZORQMILEntityGetFirstAttrib(body, owner, &attribute);
  return attribute != 0 && ZORQMILAttribSetIntegers(attribute, 0, 1, &marked) == ZORQMIL_OK;
}

}  // namespace Ps_DocumentAttributes
