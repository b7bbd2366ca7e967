// Attribute definitions, attributes and their typed fields, and definition callbacks.
#include "jmil/attribute.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "api/output.h"
#include "store/attributes.h"

using kernel::Session;

namespace kernel {
namespace {

// Definitions whose attributes come several to an entity: a note keeps one attribute per
// parameter, and marks pile up on one entity.
constexpr const char* kSeveralPerEntity[] = {"ATTRIB_JGENERIC_MARKER", "ZORATTRIB_NOTE"};

// Comparing a std::string with each known name compares the characters, so the match is exact and
// case counts.
bool severalPerEntity(const std::string& name) {
  return std::any_of(std::begin(kSeveralPerEntity), std::end(kSeveralPerEntity),
                     [&](const char* known) { return name == known; });
}

// A range test: it relies on the group being the lowest class code and the intersection curve the
// highest. A class added outside those two would be refused as an owner until the bounds are
// moved.
bool knownClass(int c) { return c >= ZORQMIL_CLASS_GROUP && c <= ZORQMIL_CLASS_INTERSECTION_CURVE; }
// The same kind of test, with the integer and Unicode types as the ends of the range.
bool knownFieldType(int t) { return t >= ZORQMIL_FIELD_INTEGER && t <= ZORQMIL_FIELD_UNICODE; }

// Builds the store's form of a definition without touching the store, so a refusal part of the way
// through leaves nothing behind.
AttributeDefinition definitionFrom(const ZORQMILAttribDefnDef& def) {
  AttributeDefinition d;
  d.name = def.name;
  d.definitionClass = def.definitionClass;
  // Owner classes arrive as plain integers and are tested before the cast, so no value outside the
  // known range becomes a ClassCode.
  for (int owner : def.ownerClasses) {
    if (!knownClass(owner)) refuse(ZORQMIL_ERR_BAD_VALUE);
    d.owners.push_back(static_cast<ClassCode>(owner));
  }
  // All types are tested first, then the list is copied whole.
  for (ZORQMILAttbFieldTypeEnm type : def.fieldTypes)
    if (!knownFieldType(type)) refuse(ZORQMIL_ERR_BAD_VALUE);
  d.fieldTypes = def.fieldTypes;
  d.fieldNames = def.fieldNames;
  // The list of names can turn this on but not off: "ZORATTRIB_NOTE" given with false is still
  // stored as true, while any other name keeps what the caller gave.
  d.severalPerEntity = def.severalPerEntity || severalPerEntity(def.name);
  return d;
}

// Creates the definition, or names the one of that name with result 5.
ZORQMILResult createDefinition(Store& store, const ZORQMILAttribDefnDef* def, ZORQMILTag* tag) {
  needPointer(def);
  needPointer(tag);
  // Only the name decides. The rest of the caller's definition is not compared with the existing
  // one, which may have other fields or owners.
  if (int existing = store.definitionByName(def->name)) {
    *tag = existing;
    // Returned after the tag is written, not refused, so the caller gets both the result and a
    // usable tag.
    return ZORQMIL_ERR_DEFINITION_EXISTS;
  }
  *tag = take(store.createDefinition(definitionFrom(*def)));
  return ZORQMIL_OK;
}

// Tells a tag that names nothing from one that names an entity of another class. The reference is
// to the store's own definition, and installHooks writes the callbacks through it.
AttributeDefinition& needDefinition(Store& store, int tag) {
  AttributeDefinition* d = store.definition(tag);
  if (!d) refuse(store.classOf(tag) == ZORQMIL_CLASS_NONE ? ZORQMIL_ERR_NOT_AN_ENTITY : ZORQMIL_ERR_WRONG_CLASS);
  return *d;
}

// ---- Callbacks: the caller's slots, wrapped into the store's hooks as the flags allow.

int ownerOf(const Store& store, int attribute) {
  // An attribute without data gives owner 0 instead of an error, as this runs inside a callback
  // where there is no call to refuse.
  const AttributeData* a = store.get<AttributeData>(attribute);
  return a ? a->owner : 0;
}

// Rebuilds the store's callbacks from the session's record. A callback is installed when its flag
// is on and its function is set, and both registering and setting flags end here, so the two may
// come in either order.
void installHooks(Store& store, int definition, const AttributeHooks& hooks) {
  const ZORQMILAttribDefCallbackFunctions& f = hooks.functions;
  const ZORQMILAttribDefCallbackFlags& on = hooks.flags;
  AttributeCallbacks& c = needDefinition(store, definition).callbacks;
  // Cleared first, so that a callback whose flag or function has since gone does not stay
  // installed.
  c = {};
  if (on.merge && f.merge) c.merged = f.merge;
  if (on.split && f.split) c.split = f.split;
  // The store reports one deleted attribute at a time, while the caller's function takes a count
  // and an array. The array is the lambda's own parameter, so the pointer is good only during the
  // call.
  if (on.deleted && f.deleted)
    c.deleted = [call = f.deleted, definition](int attribute) { call(definition, 1, &attribute); };
  // The store is held by reference and must outlive the callback. The owners are looked up when
  // the copy happens, not when the callback is installed.
  if (on.copy && f.copy)
    c.copied = [call = f.copy, &store](int original, int copy) {
      call(ownerOf(store, original), original, copy, ownerOf(store, copy));
    };
  // The function pointer is captured by value, so a later change to the session's record has no
  // effect until installHooks runs again.
  if (on.transform && f.transform)
    c.transformed = [call = f.transform, definition](int n, const int* attributes) { call(definition, n, attributes); };
  if (on.receive && f.receive)
    c.received = [call = f.receive, definition](int n, const int* attributes) { call(definition, n, attributes); };
}

// A null function leaves the slot as it was, unless all are being replaced, when it clears it.
// With a merge function registered earlier, registering only a split function keeps the merge one
// if replaceAll is false and drops it if true.
template <class Slot>
void setSlot(Slot& slot, Slot given, bool replaceAll) {
  if (given || replaceAll) slot = given;
}

void registerFunctions(Session& s, int definition, const ZORQMILAttribDefCallbackFunctions* given, bool replaceAll) {
  // Checked before the session's hooks are indexed by the tag, so a bad tag reaches no entry
  // there.
  needDefinition(s.store, definition);
  needPointer(given);
  AttributeHooks& hooks = s.attributeHooks[definition];
  // The new functions are combined with the old ones in the session's record, since the store
  // holds them already wrapped and filtered by the flags. The flags are left as they are.
  ZORQMILAttribDefCallbackFunctions& f = hooks.functions;
  setSlot(f.merge, given->merge, replaceAll);
  setSlot(f.split, given->split, replaceAll);
  setSlot(f.deleted, given->deleted, replaceAll);
  setSlot(f.copy, given->copy, replaceAll);
  setSlot(f.transform, given->transform, replaceAll);
  setSlot(f.receive, given->receive, replaceAll);
  installHooks(s.store, definition, hooks);
}

// ---- Fields

const AttributeData& needAttribute(const Store& store, int tag) { return needData<AttributeData>(store, tag); }

// The field's stored value, which must hold a T.
template <class T>
const T& readField(const Store& store, int attribute, int field) {
  const AttributeData& a = needAttribute(store, attribute);
  // The size is cast to int so that a negative index is compared as a signed number.
  if (field < 0 || field >= static_cast<int>(a.fields.size())) refuse(ZORQMIL_ERR_BAD_VALUE);
  // Null when the field holds another type, so nothing is converted: integers cannot be read from
  // a field of doubles. The reference returned points into the attribute and should not be kept
  // across a write.
  const T* value = std::get_if<T>(&a.fields[field]);
  if (!value) refuse(ZORQMIL_ERR_WRONG_CLASS);
  return *value;
}

// T comes from the value passed and must be exactly the type the field already holds, so a write
// can change a field's content but not its type.
template <class T>
void writeField(Store& store, int attribute, int field, T value) {
  readField<T>(store, attribute, field);  // refuses a dead attribute, a bad index or another type
  check(setField(store, attribute, field, FieldValue(std::move(value))));
}

// Null is accepted with a count of 0. The setters then build an empty vector from an empty range,
// which is how a field is emptied.
template <class In>
const In* values(int count, const In* given) {
  if (count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (count > 0) needPointer(given);
  return given;
}

template <class T, class In>
std::vector<T> convertAll(int count, const In* given, T (*convert)(const In&)) {
  // Must come before the reserve: a negative count turned into an unsigned size would be enormous.
  values(count, given);
  std::vector<T> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) out.push_back(convert(given[i]));
  return out;
}

// The way back, from stored values to the caller's types. The two forms differ in their number of
// arguments, and the converter passed fixes the element types.
template <class Out, class T>
std::vector<Out> convertAll(const std::vector<T>& stored, Out (*convert)(const T&)) {
  std::vector<Out> out;
  out.reserve(stored.size());
  for (const T& v : stored) out.push_back(convert(v));
  return out;
}

template <class T>
void readIth(const std::vector<T>& stored, int index, T* value) {
  needPointer(value);
  // Indices start at 0, so with three stored values 0 to 2 are good and 3 is refused.
  if (index < 0 || index >= static_cast<int>(stored.size())) refuse(ZORQMIL_ERR_BAD_VALUE);
  *value = stored[index];
}

// The order x, y, z is the storage order that toVector reads back; the two must change together.
Coords3 fromVector(const ZORQMILVector& v) { return {v.x, v.y, v.z}; }
ZORQMILVector toVector(const Coords3& c) { return {c[0], c[1], c[2]}; }
Axis fromAxis(const ZORQMILSingleAxisDef& a) { return {fromVector(a.location), fromVector(a.direction)}; }
ZORQMILSingleAxisDef toAxis(const Axis& a) { return {toVector(a.location), toVector(a.direction)}; }
// The parameter is a reference to a const pointer because convertAll passes its elements as const
// In&, with In being void*. The store keeps just the address as a number, and toPointer gives the
// same pointer back.
std::uintptr_t fromPointer(void* const& p) { return reinterpret_cast<std::uintptr_t>(p); }
void* toPointer(const std::uintptr_t& p) { return reinterpret_cast<void*>(p); }

// A NUL-terminated copy for the caller; null for an empty text.
template <class Char>
Char* handOutText(const std::basic_string<Char>& text) {
  // A stored empty text therefore reaches the caller as null with a good result, not as an empty
  // string.
  if (text.empty()) return nullptr;
  // Sized in bytes with room for the terminator: three char16_t characters take (3 + 1) * 2 = 8
  // bytes. c_str() supplies the terminator, so one copy moves both.
  auto* copy = static_cast<Char*>(allocate((text.size() + 1) * sizeof(Char)));
  std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(Char));
  return copy;
}

}  // namespace
}  // namespace kernel

// ---- Definitions

ZORQMILResult ZORQMILCreateAttribDef(const ZORQMILAttribDefnDef* def, ZORQMILTag* definition) {
  // The lambda returns the result, so that an existing definition is reported to the caller as
  // such.
  return kernel::change("ZORQMILCreateAttribDef",
                        [&](Session& s) { return kernel::createDefinition(s.store, def, definition); });
}

// Shares createDefinition, which reads the fields of ZORQMILAttribDefnDef; anything the second
// form holds beyond those is not used.
ZORQMILResult ZORQMILCreateAttribDef_2(const ZORQMILAttribDef2ndDef* def, ZORQMILTag* definition) {
  return kernel::change("ZORQMILCreateAttribDef_2",
                        [&](Session& s) { return kernel::createDefinition(s.store, def, definition); });
}

// An unknown name is not an error: the caller gets the 0 that createDefinition also takes to mean
// there is no such definition.
ZORQMILResult ZORQMILGetAttribDefByName(const char* name, ZORQMILTag* definition) {
  return kernel::query("ZORQMILGetAttribDefByName", [&](Session& s) {
    kernel::needPointer(name);
    kernel::needPointer(definition);
    *definition = s.store.definitionByName(name);
  });
}

ZORQMILResult ZORQMILGetAttribDef(ZORQMILTag definition, ZORQMILAttribDefnDef* def) {
  return kernel::query("ZORQMILGetAttribDef", [&](Session& s) {
    kernel::needPointer(def);
    const kernel::AttributeDefinition& d = kernel::needDefinition(s.store, definition);
    // Filled as a local and moved out at the end, so the caller's struct is not left half written.
    ZORQMILAttribDefnDef out;
    out.name = d.name;
    out.definitionClass = d.definitionClass;
    out.ownerClasses.assign(d.owners.begin(), d.owners.end());
    out.fieldTypes = d.fieldTypes;
    out.fieldNames = d.fieldNames;
    // This is the value in force, which can be true for a listed name even if the definition was
    // created with false.
    out.severalPerEntity = d.severalPerEntity;
    *def = std::move(out);
  });
}

ZORQMILResult ZORQMILPartGetAllAttribDefs(ZORQMILTag part, int* count, ZORQMILTag** definitions) {
  return kernel::query("ZORQMILPartGetAllAttribDefs", [&](Session& s) {
    // The part is checked but does not narrow the answer: the list is that of the whole store.
    if (!kernel::isPartClass(kernel::needEntity(s.store, part).cls)) kernel::refuse(ZORQMIL_ERR_WRONG_CLASS);
    kernel::handOut(s.store.definitions(), count, definitions);
  });
}

// ---- Callbacks

ZORQMILResult ZORQMILAttribDefRegisterCallbacks(ZORQMILTag definition,
                                                const ZORQMILAttribDefCallbackFunctions* functions) {
  // With false, null functions leave the ones registered earlier in place.
  return kernel::query("ZORQMILAttribDefRegisterCallbacks",
                       [&](Session& s) { kernel::registerFunctions(s, definition, functions, false); });
}

ZORQMILResult ZORQMILAttribDefRegisterCB(ZORQMILTag definition, const ZORQMILAttribDefCallbackFunctions* functions,
                                         const ZORQMILAttDefRegisterCB* options) {
  return kernel::query("ZORQMILAttribDefRegisterCB", [&](Session& s) {
    // Without options, or with replace other than 1, this behaves like
    // ZORQMILAttribDefRegisterCallbacks.
    kernel::registerFunctions(s, definition, functions, options && options->replace == 1);
  });
}

ZORQMILResult ZORQMILAttribDefSetCallbacksFlags(ZORQMILTag definition, const ZORQMILAttribDefCallbackFlags* flags) {
  return kernel::query("ZORQMILAttribDefSetCallbacksFlags", [&](Session& s) {
    kernel::needDefinition(s.store, definition);
    kernel::needPointer(flags);
    kernel::AttributeHooks& hooks = s.attributeHooks[definition];
    // The flags are replaced as a set, not combined with the old ones. The functions stay in the
    // record, so turning a flag off and on again brings its callback back without registering it
    // anew.
    hooks.flags = *flags;
    // Needed for the flags to take effect, as the store does not look at the session's record.
    kernel::installHooks(s.store, definition, hooks);
  });
}

// ---- Attributes on entities

ZORQMILResult ZORQMILEntityCanOwnAttribDefn(ZORQMILTag entity, ZORQMILTag definition, bool* canOwn) {
  return kernel::query("ZORQMILEntityCanOwnAttribDefn", [&](Session& s) {
    kernel::needPointer(canOwn);
    // An attribute cannot own attributes, whatever owner classes the definition lists.
    kernel::ClassCode c = kernel::needEntity(s.store, entity).cls;
    const kernel::AttributeDefinition& d = kernel::needDefinition(s.store, definition);
    *canOwn = c != ZORQMIL_CLASS_ATTRIBUTE && d.allowsOwner(c);
  });
}

ZORQMILResult ZORQMILCreateEmptyAttrib(ZORQMILTag entity, ZORQMILTag definition, ZORQMILTag* attribute) {
  return kernel::change("ZORQMILCreateEmptyAttrib", [&](Session& s) {
    kernel::needPointer(attribute);
    kernel::needEntity(s.store, entity);
    // Whether the entity may own such an attribute is not asked here; an error from
    // createAttribute comes back through take.
    kernel::needDefinition(s.store, definition);
    *attribute = kernel::take(kernel::createAttribute(s.store, definition, entity));
  });
}

ZORQMILResult ZORQMILEntityGetAttribs(ZORQMILTag entity, ZORQMILTag definition, int* count, ZORQMILTag** attributes) {
  return kernel::query("ZORQMILEntityGetAttribs", [&](Session& s) {
    kernel::needEntity(s.store, entity);
    kernel::needDefinition(s.store, definition);
    kernel::handOut(kernel::attributesOf(s.store, entity, definition), count, attributes);
  });
}

ZORQMILResult ZORQMILEntityGetFirstAttrib(ZORQMILTag entity, ZORQMILTag definition, ZORQMILTag* attribute) {
  return kernel::query("ZORQMILEntityGetFirstAttrib", [&](Session& s) {
    kernel::needPointer(attribute);
    kernel::needEntity(s.store, entity);
    kernel::needDefinition(s.store, definition);
    // Having none is an ordinary answer, given as ZORQMIL_NO_TAG.
    std::vector<int> all = kernel::attributesOf(s.store, entity, definition);
    *attribute = all.empty() ? ZORQMIL_NO_TAG : all.front();
  });
}

ZORQMILResult ZORQMILEntityDeleteAttribs(ZORQMILTag entity, ZORQMILTag definition) {
  return kernel::change("ZORQMILEntityDeleteAttribs", [&](Session& s) {
    kernel::needEntity(s.store, entity);
    kernel::needDefinition(s.store, definition);
    kernel::check(kernel::deleteAttributes(s.store, entity, definition));
  });
}

ZORQMILResult ZORQMILAttribGetAttribDef(ZORQMILTag attribute, ZORQMILTag* definition) {
  return kernel::query("ZORQMILAttribGetAttribDef", [&](Session& s) {
    kernel::needPointer(definition);
    *definition = kernel::needAttribute(s.store, attribute).definition;
  });
}

// ---- Fields, one pair of functions per stored type

ZORQMILResult ZORQMILAttribSetIntegers(ZORQMILTag attribute, int field, int count, const int* values) {
  return kernel::change("ZORQMILAttribSetIntegers", [&](Session& s) {
    // Checked before the vector is built from the pointer, as that reads count elements.
    const int* given = kernel::values(count, values);
    kernel::writeField(s.store, attribute, field, std::vector<int>(given, given + count));
  });
}

ZORQMILResult ZORQMILAttribGetIntegers(ZORQMILTag attribute, int field, int* count, int** values) {
  return kernel::query("ZORQMILAttribGetIntegers", [&](Session& s) {
    kernel::handOut(kernel::readField<std::vector<int>>(s.store, attribute, field), count, values);
  });
}

ZORQMILResult ZORQMILAttribGetIthInteger(ZORQMILTag attribute, int field, int index, int* value) {
  return kernel::query("ZORQMILAttribGetIthInteger", [&](Session& s) {
    kernel::readIth(kernel::readField<std::vector<int>>(s.store, attribute, field), index, value);
  });
}

ZORQMILResult ZORQMILAttribSetDoubles(ZORQMILTag attribute, int field, int count, const double* values) {
  return kernel::change("ZORQMILAttribSetDoubles", [&](Session& s) {
    const double* given = kernel::values(count, values);
    // The vector's element type selects the field type, so doubles given for an integer field are
    // refused by writeField.
    kernel::writeField(s.store, attribute, field, std::vector<double>(given, given + count));
  });
}

ZORQMILResult ZORQMILAttribGetDoubles(ZORQMILTag attribute, int field, int* count, double** values) {
  return kernel::query("ZORQMILAttribGetDoubles", [&](Session& s) {
    kernel::handOut(kernel::readField<std::vector<double>>(s.store, attribute, field), count, values);
  });
}

ZORQMILResult ZORQMILAttribGetIthDouble(ZORQMILTag attribute, int field, int index, double* value) {
  return kernel::query("ZORQMILAttribGetIthDouble", [&](Session& s) {
    kernel::readIth(kernel::readField<std::vector<double>>(s.store, attribute, field), index, value);
  });
}

ZORQMILResult ZORQMILAttribSetString(ZORQMILTag attribute, int field, const char* text) {
  return kernel::change("ZORQMILAttribSetString", [&](Session& s) {
    // Must come first, since building a string from a null pointer is undefined. The text ends at
    // its first NUL.
    kernel::needPointer(text);
    kernel::writeField(s.store, attribute, field, std::string(text));
  });
}

ZORQMILResult ZORQMILAttribGetString(ZORQMILTag attribute, int field, char** text) {
  return kernel::query("ZORQMILAttribGetString", [&](Session& s) {
    kernel::needPointer(text);
    *text = kernel::handOutText(kernel::readField<std::string>(s.store, attribute, field));
  });
}

ZORQMILResult ZORQMILAttribSetVector(ZORQMILTag attribute, int field, int count, const ZORQMILVector* vectors) {
  return kernel::change("ZORQMILAttribSetVector", [&](Session& s) {
    // The vectors are converted before writeField runs, so a bad count is refused before the
    // attribute is looked at.
    kernel::writeField(s.store, attribute, field, kernel::convertAll(count, vectors, kernel::fromVector));
  });
}

ZORQMILResult ZORQMILAttribGetVectors(ZORQMILTag attribute, int field, int* count, ZORQMILVector** vectors) {
  return kernel::query("ZORQMILAttribGetVectors", [&](Session& s) {
    const auto& stored = kernel::readField<std::vector<kernel::Coords3>>(s.store, attribute, field);
    kernel::handOut(kernel::convertAll(stored, kernel::toVector), count, vectors);
  });
}

ZORQMILResult ZORQMILAttribGetIthVector(ZORQMILTag attribute, int field, int index, ZORQMILVector* vector) {
  return kernel::query("ZORQMILAttribGetIthVector", [&](Session& s) {
    // Tested here because readIth sees the address of the local value, which is never null, and so
    // cannot notice a null from the caller.
    kernel::needPointer(vector);
    kernel::Coords3 value{};
    kernel::readIth(kernel::readField<std::vector<kernel::Coords3>>(s.store, attribute, field), index, &value);
    *vector = kernel::toVector(value);
  });
}

ZORQMILResult ZORQMILAttribSetAxes(ZORQMILTag attribute, int field, int count, const ZORQMILSingleAxisDef* axes) {
  return kernel::change("ZORQMILAttribSetAxes", [&](Session& s) {
    // Location and direction are stored as given; the direction is not normalised on the way in or
    // out.
    kernel::writeField(s.store, attribute, field, kernel::convertAll(count, axes, kernel::fromAxis));
  });
}

ZORQMILResult ZORQMILAttribGetAxes(ZORQMILTag attribute, int field, int* count, ZORQMILSingleAxisDef** axes) {
  return kernel::query("ZORQMILAttribGetAxes", [&](Session& s) {
    const auto& stored = kernel::readField<std::vector<kernel::Axis>>(s.store, attribute, field);
    kernel::handOut(kernel::convertAll(stored, kernel::toAxis), count, axes);
  });
}

ZORQMILResult ZORQMILAttribSetPointers(ZORQMILTag attribute, int field, int count, void* const* pointers) {
  return kernel::change("ZORQMILAttribSetPointers", [&](Session& s) {
    // What the pointers point at is neither copied nor owned, so keeping it alive is up to the
    // caller.
    kernel::writeField(s.store, attribute, field, kernel::convertAll(count, pointers, kernel::fromPointer));
  });
}

ZORQMILResult ZORQMILAttribGetPointers(ZORQMILTag attribute, int field, int* count, void*** pointers) {
  return kernel::query("ZORQMILAttribGetPointers", [&](Session& s) {
    const auto& stored = kernel::readField<std::vector<std::uintptr_t>>(s.store, attribute, field);
    kernel::handOut(kernel::convertAll(stored, kernel::toPointer), count, pointers);
  });
}

ZORQMILResult ZORQMILAttribSetUniCodeString(ZORQMILTag attribute, int field, const char16_t* text) {
  return kernel::change("ZORQMILAttribSetUniCodeString", [&](Session& s) {
    kernel::needPointer(text);
    // Stored as a std::u16string, a different type from the plain string field, so the two pairs
    // of text functions cannot be used on each other's fields.
    kernel::writeField(s.store, attribute, field, std::u16string(text));
  });
}

ZORQMILResult ZORQMILAttribGetUniCodeString(ZORQMILTag attribute, int field, char16_t** text) {
  return kernel::query("ZORQMILAttribGetUniCodeString", [&](Session& s) {
    kernel::needPointer(text);
    *text = kernel::handOutText(kernel::readField<std::u16string>(s.store, attribute, field));
  });
}
