// Attribute definitions, attributes and their fields, and definition callbacks.
//
// Definitions belong to the session: they survive rollbacks and the loss of partitions, and part
// files match them by name. An entity carries at most one attribute of a definition unless the
// definition allows several. Fields are numbered from 0; a new attribute has every field empty,
// and a write replaces the whole field with any count, 0 included. Values are stored bit for bit
// and never converted, renumbered or transformed.
#pragma once

#include <string>
#include <vector>

#include "jmil/types.h"
#include "jmil/values.h"

// Definition of an attribute: name, class (kept, not interpreted), owner classes and fields.
// Built at library load, before any session: its constructors never call the kernel.
struct ZORQMILAttribDefnDef {
  std::string name;
  int definitionClass = ZORQMIL_DEFCLASS_PLAIN;  // ZORQMILAttbDefnClassEnm
  std::vector<int> ownerClasses;                 // ZORQMILClassEnm values
  std::vector<ZORQMILAttbFieldTypeEnm> fieldTypes;
  std::vector<std::string> fieldNames;  // empty, or one name per field
  // Several attributes of the definition per entity. The kernel sets it, on creation, for the
  // definitions known to need it ("ATTRIB_JGENERIC_MARKER", "ZORATTRIB_NOTE"); files keep it.
  bool severalPerEntity = false;

  ZORQMILAttribDefnDef() = default;
  ZORQMILAttribDefnDef(const char* name_, int definitionClass_, int nOwners, const int* owners, int nFields,
                       const ZORQMILAttbFieldTypeEnm* types)
      : name(name_ ? name_ : ""),
        definitionClass(definitionClass_),
        ownerClasses(owners, owners + (owners ? nOwners : 0)),
        fieldTypes(types, types + (types ? nFields : 0)) {}
};

// A definition whose fields carry names. The last argument is reserved and always null.
struct ZORQMILAttribDef2ndDef : ZORQMILAttribDefnDef {
  ZORQMILAttribDef2ndDef() = default;
  ZORQMILAttribDef2ndDef(const char* name_, int definitionClass_, int nOwners, const int* owners, int nFields,
                         const ZORQMILAttbFieldTypeEnm* types, char** names, int* /*reserved*/)
      : ZORQMILAttribDefnDef(name_, definitionClass_, nOwners, owners, nFields, types) {
    if (names) fieldNames.assign(names, names + nFields);
  }
};

// Callbacks of a definition, one slot per event. Entity callbacks get the surviving or original
// entity first and the other entity fourth, with their attributes between; array callbacks get
// the definition (callers may ignore it), a count and the attributes concerned. A deletion calls
// `deleted` once per attribute, just before it goes; a copy calls `copy` with the original's
// owner, the original, the copy and the copy's owner.
using ZORQMILAttribEntityCallback = void (*)(int entity, int attribute, int otherAttribute, int otherEntity);
using ZORQMILAttribArrayCallback = void (*)(int definition, int count, int const* attributes);

struct ZORQMILAttribDefCallbackFunctions {
  ZORQMILAttribEntityCallback merge = nullptr;     // two entities became one; the fourth dies
  ZORQMILAttribEntityCallback split = nullptr;     // an entity split; the fourth is the new piece
  ZORQMILAttribArrayCallback deleted = nullptr;    // attributes about to be deleted
  ZORQMILAttribEntityCallback copy = nullptr;      // an entity was copied; the fourth is the copy
  ZORQMILAttribArrayCallback transform = nullptr;  // owners of the attributes were transformed
  ZORQMILAttribArrayCallback receive = nullptr;    // attributes just read from a part file
};

// Which events call their slot. A set flag with a null slot is harmless.
struct ZORQMILAttribDefCallbackFlags {
  bool merge = true;
  bool split = true;
  bool deleted = true;
  bool copy = true;
  bool transform = true;
  bool receive = true;
};

// How ZORQMILAttribDefRegisterCB registers.
struct ZORQMILAttDefRegisterCB {
  int replace = 0;  // 1: replace every slot registered before; 0: set only the non-null slots
};

// Creates a definition; definition receives its tag. ZORQMIL_ERR_DEFINITION_EXISTS when one of
// that name exists: it is kept, and its tag is written.
ZORQMILResult ZORQMILCreateAttribDef(const ZORQMILAttribDefnDef* def, ZORQMILTag* definition);
// The same for a definition with named fields.
ZORQMILResult ZORQMILCreateAttribDef_2(const ZORQMILAttribDef2ndDef* def, ZORQMILTag* definition);
// The definition of that name; definition is set to 0 when there is none (result 0 still).
ZORQMILResult ZORQMILGetAttribDefByName(const char* name, ZORQMILTag* definition);
// Fills the record from a definition (the record owns its copy).
ZORQMILResult ZORQMILGetAttribDef(ZORQMILTag definition, ZORQMILAttribDefnDef* def);
// Every definition of the session; part is any live body or assembly, it does not narrow the list.
ZORQMILResult ZORQMILPartGetAllAttribDefs(ZORQMILTag part, int* count, ZORQMILTag** definitions);

// Registers callbacks of a definition, the non-null slots replacing the ones before.
ZORQMILResult ZORQMILAttribDefRegisterCallbacks(ZORQMILTag definition,
                                                const ZORQMILAttribDefCallbackFunctions* functions);
// Registers callbacks as the options say.
ZORQMILResult ZORQMILAttribDefRegisterCB(ZORQMILTag definition, const ZORQMILAttribDefCallbackFunctions* functions,
                                         const ZORQMILAttDefRegisterCB* options);
// Sets which events call back for the definition.
ZORQMILResult ZORQMILAttribDefSetCallbacksFlags(ZORQMILTag definition, const ZORQMILAttribDefCallbackFlags* flags);

// Whether the entity's class may own attributes of the definition: answers 0 for "no" too.
ZORQMILResult ZORQMILEntityCanOwnAttribDefn(ZORQMILTag entity, ZORQMILTag definition, bool* canOwn);
// Attaches an attribute with empty fields. ZORQMIL_ERR_ATTRIBUTE_EXISTS when the entity has one
// of a one-per-entity definition (attribute stays 0); ZORQMIL_ERR_WRONG_CLASS for a non-owner.
ZORQMILResult ZORQMILCreateEmptyAttrib(ZORQMILTag entity, ZORQMILTag definition, ZORQMILTag* attribute);
// The entity's attributes of the definition, in creation order; count 0 when none (result 0).
// Here and below the definition must be a live definition tag.
ZORQMILResult ZORQMILEntityGetAttribs(ZORQMILTag entity, ZORQMILTag definition, int* count, ZORQMILTag** attributes);
// The first of those, or 0.
ZORQMILResult ZORQMILEntityGetFirstAttrib(ZORQMILTag entity, ZORQMILTag definition, ZORQMILTag* attribute);
// Deletes every attribute of the definition on the entity; none is success.
ZORQMILResult ZORQMILEntityDeleteAttribs(ZORQMILTag entity, ZORQMILTag definition);
// The definition of an attribute.
ZORQMILResult ZORQMILAttribGetAttribDef(ZORQMILTag attribute, ZORQMILTag* definition);

// Field access. Writes to attribute 0, to a field of another type or to a bad index give
// ZORQMIL_ERR_NOT_AN_ENTITY, ZORQMIL_ERR_WRONG_CLASS or ZORQMIL_ERR_BAD_VALUE. Array reads of an
// empty field give count 0 and null; GetIth... of a missing value fails, leaving the output;
// string reads of an empty field give a null buffer.
ZORQMILResult ZORQMILAttribSetIntegers(ZORQMILTag attribute, int field, int count, const int* values);
ZORQMILResult ZORQMILAttribGetIntegers(ZORQMILTag attribute, int field, int* count, int** values);
ZORQMILResult ZORQMILAttribGetIthInteger(ZORQMILTag attribute, int field, int index, int* value);
ZORQMILResult ZORQMILAttribSetDoubles(ZORQMILTag attribute, int field, int count, const double* values);
ZORQMILResult ZORQMILAttribGetDoubles(ZORQMILTag attribute, int field, int* count, double** values);
ZORQMILResult ZORQMILAttribGetIthDouble(ZORQMILTag attribute, int field, int index, double* value);
// 8-bit text, NUL-terminated.
ZORQMILResult ZORQMILAttribSetString(ZORQMILTag attribute, int field, const char* text);
ZORQMILResult ZORQMILAttribGetString(ZORQMILTag attribute, int field, char** text);
// Vector, position and direction fields share these.
ZORQMILResult ZORQMILAttribSetVector(ZORQMILTag attribute, int field, int count, const ZORQMILVector* vectors);
ZORQMILResult ZORQMILAttribGetVectors(ZORQMILTag attribute, int field, int* count, ZORQMILVector** vectors);
ZORQMILResult ZORQMILAttribGetIthVector(ZORQMILTag attribute, int field, int index, ZORQMILVector* vector);
ZORQMILResult ZORQMILAttribSetAxes(ZORQMILTag attribute, int field, int count, const ZORQMILSingleAxisDef* axes);
ZORQMILResult ZORQMILAttribGetAxes(ZORQMILTag attribute, int field, int* count, ZORQMILSingleAxisDef** axes);
// 64-bit addresses, stored and given back unchanged.
ZORQMILResult ZORQMILAttribSetPointers(ZORQMILTag attribute, int field, int count, void* const* pointers);
ZORQMILResult ZORQMILAttribGetPointers(ZORQMILTag attribute, int field, int* count, void*** pointers);
// UTF-16 text, NUL-terminated.
ZORQMILResult ZORQMILAttribSetUniCodeString(ZORQMILTag attribute, int field, const char16_t* text);
ZORQMILResult ZORQMILAttribGetUniCodeString(ZORQMILTag attribute, int field, char16_t** text);
