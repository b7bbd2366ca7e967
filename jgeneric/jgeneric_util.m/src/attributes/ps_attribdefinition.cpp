#include "attributes/ps_attribdefinition.h"

#include <cstring>
#include <vector>

#include "gk_errmgr.h"
#include "jmil/attribute.h"
#include "jmil/memory.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"

namespace Ps_AttField {

namespace {

int lookUp(const char* name) {
  int tag = 0;
  if (!name || ZORQMILGetAttribDefByName(name, &tag) != ZORQMIL_OK) return 0;
  return tag;
}

ZORQMILResult create(const Ps_AttDefinition& d, const char* name, int& tag) {
  const int nOwners = static_cast<int>(d.owners.size());
  const int nFields = static_cast<int>(d.fields.size());
  if (d.fieldNames.empty()) {
    const ZORQMILAttribDefnDef record(name, d.definitionClass, nOwners, d.owners.data(), nFields, d.fields.data());
    return ZORQMILCreateAttribDef(&record, &tag);
  }
  std::vector<char*> names;
  for (const char* fieldName : d.fieldNames) names.push_back(const_cast<char*>(fieldName));
  const ZORQMILAttribDef2ndDef record(name, d.definitionClass, nOwners, d.owners.data(), nFields, d.fields.data(),
                                      names.data(), nullptr);
  return ZORQMILCreateAttribDef_2(&record, &tag);
}

// A wide text as a kernel buffer, so that the caller releases it as any other.
wchar_t* wideBuffer(const ZORQString& text) {
  const int size = text.getConvertToWideCharacterSize();
  void* block = nullptr;
  if (ZORQMILMemoryAllocate(sizeof(wchar_t) * static_cast<std::size_t>(size), &block) != ZORQMIL_OK) return nullptr;
  auto* wide = static_cast<wchar_t*>(block);
  text.convertToWideCharacter(wide, size);
  return wide;
}

char* narrowBuffer(const ZORQString& text) {
  const ZORQStringAsciiCharUtil narrow(text);
  void* block = nullptr;
  if (ZORQMILMemoryAllocate(static_cast<std::size_t>(narrow.length()) + 1, &block) != ZORQMIL_OK) return nullptr;
  std::memcpy(block, narrow.get(), static_cast<std::size_t>(narrow.length()) + 1);
  return static_cast<char*>(block);
}

// The field's text in whichever form the definition stores it.
bool readText(int definition, int attribute, int field, ZORQString& text) {
  if (attribute == 0) return false;
  if (fieldType(definition, field) == ZORQMIL_FIELD_STRING) {
    Ps_KernelArray<char> narrow;
    if (ZORQMILAttribGetString(attribute, field, narrow.data()) != ZORQMIL_OK || narrow.begin() == nullptr)
      return false;
    text = ZORQString(narrow.begin());
    return true;
  }
  Ps_KernelArray<char16_t> wide;
  if (ZORQMILAttribGetUniCodeString(attribute, field, wide.data()) != ZORQMIL_OK || wide.begin() == nullptr)
    return false;
  text = ZORQString(wide.begin());
  return true;
}

}  // namespace

int findOrCreate(const Ps_AttDefinition& definition) { return findOrCreate(definition, definition.name); }

int findOrCreate(const Ps_AttDefinition& definition, const char* name) {
  if (const int preferred = lookUp(definition.preferredName)) return preferred;
  if (const int found = lookUp(name)) return found;
  if (definition.creation == Ps_AttCreation::LookupOnly) return 0;
  int tag = 0;
  const ZORQMILResult created = create(definition, name, tag);
  if (created == ZORQMIL_OK || created == ZORQMIL_ERR_DEFINITION_EXISTS) return tag;
  if (definition.creation == Ps_AttCreation::Strict) {
    Gk_ErrMgr::checkAbort();
    Gk_ErrMgr::doAssert(definition.where.file_name(), static_cast<int>(definition.where.line()));
  }
  return 0;
}

int toWrite(int entity, int definition, Ps_AttSetter setter) {
  bool canOwn = false;
  if (definition == 0 || ZORQMILEntityCanOwnAttribDefn(entity, definition, &canOwn) != ZORQMIL_OK || !canOwn) return 0;
  int attribute = 0;
  const ZORQMILResult made = ZORQMILCreateEmptyAttrib(entity, definition, &attribute);
  if (made == ZORQMIL_OK) return attribute;
  if (made != ZORQMIL_ERR_ATTRIBUTE_EXISTS || setter != Ps_AttSetter::Reusing) return 0;
  Ps_KernelArray<int> attributes;
  ZORQMILEntityGetAttribs(entity, definition, attributes.count(), attributes.data());
  return attributes.empty() ? 0 : attributes[0];
}

int toRead(int entity, int definition) {
  int attribute = 0;
  if (definition == 0 || ZORQMILEntityGetFirstAttrib(entity, definition, &attribute) != ZORQMIL_OK) return 0;
  return attribute;
}

bool setIntegers(int attribute, int field, int count, const int* values) {
  return attribute != 0 && ZORQMILAttribSetIntegers(attribute, field, count, values) == ZORQMIL_OK;
}
bool setDoubles(int attribute, int field, int count, const double* values) {
  return attribute != 0 && ZORQMILAttribSetDoubles(attribute, field, count, values) == ZORQMIL_OK;
}
bool setVectors(int attribute, int field, int count, const ZORQMILVector* values) {
  return attribute != 0 && ZORQMILAttribSetVector(attribute, field, count, values) == ZORQMIL_OK;
}
bool setPointers(int attribute, int field, int count, void* const* values) {
  return attribute != 0 && ZORQMILAttribSetPointers(attribute, field, count, values) == ZORQMIL_OK;
}

bool setText(int definition, int attribute, int field, const ZORQString& text, bool name) {
  if (attribute == 0) return false;
  if (fieldType(definition, field) == ZORQMIL_FIELD_STRING) {
    const ZORQStringAsciiCharUtil narrow(text, name);
    return ZORQMILAttribSetString(attribute, field, narrow.get()) == ZORQMIL_OK;
  }
  // Sized by the text, so that no text is cut short.
  std::vector<char16_t> wide(static_cast<std::size_t>(text.getConvertToUTF16Size()));
  if (!text.convertToUTF16(wide.data(), static_cast<int>(wide.size()))) return false;
  return ZORQMILAttribSetUniCodeString(attribute, field, wide.data()) == ZORQMIL_OK;
}

bool getInteger(int attribute, int field, int& value) {
  return attribute != 0 && ZORQMILAttribGetIthInteger(attribute, field, 0, &value) == ZORQMIL_OK;
}
bool getDouble(int attribute, int field, double& value) {
  return attribute != 0 && ZORQMILAttribGetIthDouble(attribute, field, 0, &value) == ZORQMIL_OK;
}
bool getVector(int attribute, int field, ZORQMILVector& value) {
  return attribute != 0 && ZORQMILAttribGetIthVector(attribute, field, 0, &value) == ZORQMIL_OK;
}
bool getIntegers(int attribute, int field, int& count, int*& values) {
  return attribute != 0 && ZORQMILAttribGetIntegers(attribute, field, &count, &values) == ZORQMIL_OK;
}

bool getText(int definition, int attribute, int field, ZORQString& text) {
  return readText(definition, attribute, field, text);
}

bool getText(int definition, int attribute, int field, wchar_t*& text) {
  ZORQString read;
  if (!readText(definition, attribute, field, read)) return false;
  text = wideBuffer(read);
  return text != nullptr;
}

bool getText(int definition, int attribute, int field, char*& text) {
  ZORQString read;
  if (!readText(definition, attribute, field, read)) return false;
  text = narrowBuffer(read);
  return text != nullptr;
}

void callOnReceiveOnly(int definition, ZORQMILAttribArrayCallback callback) {
  if (definition == 0) return;
  ZORQMILAttribDefCallbackFunctions functions;
  functions.receive = callback;
  PS_CALL(ZORQMILAttribDefRegisterCallbacks, definition, &functions);
  ZORQMILAttribDefCallbackFlags flags{false, false, false, false, false, true};
  PS_CALL(ZORQMILAttribDefSetCallbacksFlags, definition, &flags);
}

ZORQMILAttbFieldTypeEnm fieldType(int definition, int field) {
  ZORQMILAttribDefnDef record;
  if (ZORQMILGetAttribDef(definition, &record) != ZORQMIL_OK || field < 0 ||
      field >= static_cast<int>(record.fieldTypes.size()))
    return ZORQMIL_FIELD_UNKNOWN;
  return record.fieldTypes[static_cast<std::size_t>(field)];
}

}  // namespace Ps_AttField
