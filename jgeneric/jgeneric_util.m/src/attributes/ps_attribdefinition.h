// The pattern that every attribute-definition class follows. A definition is a table entry (name, class,
// owner classes, field types, how its creation is judged); a class is a singleton over one entry, reached
// through Instance, that finds the definition in the session by name or creates it, and whose setters and
// getters read and write numbered fields of an entity's attribute. Clear forgets the definition at the last
// engine stop, so that the next session looks it up again: a tag kept across sessions would be dead or
// would name another session's definition.
//
// Text fields are written and read in the form of the field type that the session's definition actually
// has (8-bit or UTF-16), so that two classes sharing a definition name never lose each other's text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <source_location>
#include <span>

#include "jmil/attribute.h"
#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqstring.h"

// The 13 and the 14 owner classes, in the order they are passed to the kernel.
inline constexpr int Ps_Owners13[] = {
    ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_INSTANCE, ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL,
    ZORQMIL_CLASS_FACE,     ZORQMIL_CLASS_LOOP,     ZORQMIL_CLASS_EDGE, ZORQMIL_CLASS_VERTEX, ZORQMIL_CLASS_GROUP,
    ZORQMIL_CLASS_SURFACE,  ZORQMIL_CLASS_CURVE,    ZORQMIL_CLASS_POINT};
inline constexpr int Ps_Owners14[] = {
    ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_INSTANCE, ZORQMIL_CLASS_BODY,   ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL,
    ZORQMIL_CLASS_FACE,     ZORQMIL_CLASS_LOOP,     ZORQMIL_CLASS_COEDGE, ZORQMIL_CLASS_EDGE,   ZORQMIL_CLASS_VERTEX,
    ZORQMIL_CLASS_SURFACE,  ZORQMIL_CLASS_CURVE,    ZORQMIL_CLASS_POINT,  ZORQMIL_CLASS_GROUP};

// How a failed creation is taken: strict raises the framework's assertion (results 0 and 5 are accepted),
// lenient leaves the tag 0; lookup-only definitions are never created by the component.
enum class Ps_AttCreation { Strict, Lenient, LookupOnly };

// Plain setters never overwrite (a second attribute refused by the kernel makes the write fail); reusing
// setters write into the entity's first attribute of the definition; stopping setters give up at once.
enum class Ps_AttSetter { Plain, Reusing, Stopping };

struct Ps_AttDefinition {
  const char* name;
  int definitionClass;
  std::span<const int> owners;
  std::span<const ZORQMILAttbFieldTypeEnm> fields;
  Ps_AttCreation creation = Ps_AttCreation::Lenient;
  // One name per field for definitions whose fields carry names; empty otherwise.
  std::span<const char* const> fieldNames = {};
  // Looked up before the name, and used when present; never created.
  const char* preferredName = nullptr;
  // Where the entry is written: what a strict creation reports.
  std::source_location where = std::source_location::current();
};

namespace Ps_AttField {

// The definition's tag, looked up by name and created when missing; 0 when there is none.
int findOrCreate(const Ps_AttDefinition& definition);
// Same lookup and creation for a definition named at run time.
int findOrCreate(const Ps_AttDefinition& definition, const char* name);

// The attribute to write on the entity, or 0: no definition, not an owner, or refused as the setter says.
int toWrite(int entity, int definition, Ps_AttSetter setter);
// The entity's first attribute of the definition, or 0.
int toRead(int entity, int definition);

bool setIntegers(int attribute, int field, int count, const int* values);
bool setDoubles(int attribute, int field, int count, const double* values);
bool setVectors(int attribute, int field, int count, const ZORQMILVector* values);
bool setPointers(int attribute, int field, int count, void* const* values);
// In the form of the field's type; the 8-bit form converted with the name flag. False when the text
// cannot be converted or the write fails.
bool setText(int definition, int attribute, int field, const ZORQString& text, bool name = false);

bool getInteger(int attribute, int field, int& value);
bool getDouble(int attribute, int field, double& value);
bool getVector(int attribute, int field, ZORQMILVector& value);
// The whole field; the caller releases the array with ZORQMILMemoryRelease.
bool getIntegers(int attribute, int field, int& count, int*& values);
// False, output untouched, when the field holds no text.
bool getText(int definition, int attribute, int field, ZORQString& text);
// The text as a kernel buffer of the caller's, released with ZORQMILMemoryRelease.
bool getText(int definition, int attribute, int field, wchar_t*& text);
bool getText(int definition, int attribute, int field, char*& text);

// The field's type in the session's definition; ZORQMIL_FIELD_UNKNOWN when it has no such field.
ZORQMILAttbFieldTypeEnm fieldType(int definition, int field);

// Has the kernel call back when a part file brings attributes of the definition, and on no other event; nothing
// for definition 0.
void callOnReceiveOnly(int definition, ZORQMILAttribArrayCallback callback);

}  // namespace Ps_AttField

// The singleton over one definition, with typed access to its fields. A class of the catalogue derives from
// it with itself as Derived and states its definition as `static constexpr Ps_AttDefinition definition`.
template <class Derived>
class Ps_AttSingleton {
 public:
  static Derived& Instance() {
    if (!instance_) instance_ = new Derived();
    return *instance_;
  }
  static void Clear() {
    if (!instance_) return;
    instance_->tag_ = 0;
    delete instance_;
    instance_ = nullptr;
  }
  int getDefinition() const { return tag_; }

 protected:
  Ps_AttSingleton() : tag_(Ps_AttField::findOrCreate(Derived::definition)) {}
  explicit Ps_AttSingleton(int tag) : tag_(tag) {}

  int toWrite(int entity, Ps_AttSetter setter) const { return Ps_AttField::toWrite(entity, tag_, setter); }
  int toRead(int entity) const { return Ps_AttField::toRead(entity, tag_); }

  bool setInteger(int entity, int field, int value, Ps_AttSetter setter = Ps_AttSetter::Plain) const {
    return Ps_AttField::setIntegers(toWrite(entity, setter), field, 1, &value);
  }
  bool setIntegers(int entity, int field, int count, const int* values, Ps_AttSetter setter) const {
    return Ps_AttField::setIntegers(toWrite(entity, setter), field, count, values);
  }
  bool setDouble(int entity, int field, double value, Ps_AttSetter setter = Ps_AttSetter::Plain) const {
    return Ps_AttField::setDoubles(toWrite(entity, setter), field, 1, &value);
  }
  bool setDoubles(int entity, int field, int count, const double* values, Ps_AttSetter setter) const {
    return Ps_AttField::setDoubles(toWrite(entity, setter), field, count, values);
  }
  bool setVector(int entity, int field, const ZORQMILVector& value, Ps_AttSetter setter) const {
    return Ps_AttField::setVectors(toWrite(entity, setter), field, 1, &value);
  }
  bool setVectors(int entity, int field, int count, const ZORQMILVector* values, Ps_AttSetter setter) const {
    return Ps_AttField::setVectors(toWrite(entity, setter), field, count, values);
  }
  bool setText(int entity, int field, const ZORQString& text, Ps_AttSetter setter, bool name = false) const {
    const int attribute = toWrite(entity, setter);
    return attribute != 0 && Ps_AttField::setText(tag_, attribute, field, text, name);
  }
  // A flag is the integer 1.
  bool setFlag(int entity, int field = 0, Ps_AttSetter setter = Ps_AttSetter::Plain) const {
    return setInteger(entity, field, 1, setter);
  }

  bool getInteger(int entity, int field, int& value) const {
    return Ps_AttField::getInteger(toRead(entity), field, value);
  }
  bool getIntegers(int entity, int field, int& count, int*& values) const {
    return Ps_AttField::getIntegers(toRead(entity), field, count, values);
  }
  bool getDouble(int entity, int field, double& value) const {
    return Ps_AttField::getDouble(toRead(entity), field, value);
  }
  bool getVector(int entity, int field, ZORQMILVector& value) const {
    return Ps_AttField::getVector(toRead(entity), field, value);
  }
  template <class Text>
  bool getText(int entity, int field, Text& text) const {
    return Ps_AttField::getText(tag_, toRead(entity), field, text);
  }
  // True only after a read of 1; the output is never set false.
  bool getFlag(int entity, bool& flag, int field = 0) const {
    int value = 0;
    const bool read = getInteger(entity, field, value);
    if (read && value == 1) flag = true;
    return read;
  }

  int tag_ = 0;

 private:
  static inline Derived* instance_ = nullptr;
};

// One integer in field 0: set plain (or as the class says), get index 0.
template <class Derived, Ps_AttSetter setter = Ps_AttSetter::Plain>
class Ps_AttIntegerValue : public Ps_AttSingleton<Derived> {
 public:
  bool set(int entity, int value) const { return this->setInteger(entity, 0, value, setter); }
  bool get(int entity, int& value) const { return this->getInteger(entity, 0, value); }
};

// One double in field 0.
template <class Derived, Ps_AttSetter setter = Ps_AttSetter::Plain>
class Ps_AttDoubleValue : public Ps_AttSingleton<Derived> {
 public:
  bool set(int entity, double value) const { return this->setDouble(entity, 0, value, setter); }
  bool get(int entity, double& value) const { return this->getDouble(entity, 0, value); }
};

// One vector in a field, 0 unless the definition declares others before it.
template <class Derived, int field = 0, Ps_AttSetter setter = Ps_AttSetter::Plain>
class Ps_AttVectorValue : public Ps_AttSingleton<Derived> {
 public:
  bool set(int entity, const ZORQMILVector& value) const { return this->setVector(entity, field, value, setter); }
  bool get(int entity, ZORQMILVector& value) const { return this->getVector(entity, field, value); }
};

// A mark stored as the integer 1 in field 0.
template <class Derived>
class Ps_AttFlagValue : public Ps_AttSingleton<Derived> {
 public:
  bool set(int entity) const { return this->setFlag(entity); }
  bool get(int entity, bool& flag) const { return this->getFlag(entity, flag); }
};

// One text in field 0.
template <class Derived, Ps_AttSetter setter = Ps_AttSetter::Plain, bool name = false>
class Ps_AttTextValue : public Ps_AttSingleton<Derived> {
 public:
  bool set(int entity, const ZORQString& text) const { return this->setText(entity, 0, text, setter, name); }
  bool Set(int entity, const ZORQString& text) const { return set(entity, text); }
  bool get(int entity, ZORQString& text) const { return this->getText(entity, 0, text); }
  bool Get(int entity, ZORQString& text) const { return get(entity, text); }
  bool Get(int entity, wchar_t*& text) const { return this->getText(entity, 0, text); }
};

// Field layouts that many definitions share.
inline constexpr ZORQMILAttbFieldTypeEnm Ps_OneInteger[] = {ZORQMIL_FIELD_INTEGER};
inline constexpr ZORQMILAttbFieldTypeEnm Ps_OneDouble[] = {ZORQMIL_FIELD_DOUBLE};
inline constexpr ZORQMILAttbFieldTypeEnm Ps_OneString[] = {ZORQMIL_FIELD_STRING};
inline constexpr ZORQMILAttbFieldTypeEnm Ps_OneUnicode[] = {ZORQMIL_FIELD_UNICODE};
inline constexpr ZORQMILAttbFieldTypeEnm Ps_OneVector[] = {ZORQMIL_FIELD_VECTOR};

inline constexpr int Ps_GroupOwner[] = {ZORQMIL_CLASS_GROUP};

// A definition name given as a template argument, so that a catalogue row of one-value definitions is one line.
template <std::size_t N>
struct Ps_AttDefName {
  char text[N];
  constexpr Ps_AttDefName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// A one-value definition on groups (the group that stands for a feature), created leniently; the value kind
// is that of Value (Ps_AttIntegerValue, Ps_AttDoubleValue or Ps_AttVectorValue).
template <class Derived, Ps_AttDefName name, template <class> class Value, const auto& fields>
class Ps_AttOnGroup : public Value<Derived> {
 public:
  static constexpr Ps_AttDefinition definition{name.text, ZORQMIL_DEFCLASS_PLAIN, Ps_GroupOwner, fields};
};
template <class Derived>
using Ps_AttVectorInField0 = Ps_AttVectorValue<Derived>;
template <class Derived, Ps_AttDefName name>
using Ps_AttGroupInteger = Ps_AttOnGroup<Derived, name, Ps_AttIntegerValue, Ps_OneInteger>;
template <class Derived, Ps_AttDefName name>
using Ps_AttGroupDouble = Ps_AttOnGroup<Derived, name, Ps_AttDoubleValue, Ps_OneDouble>;
template <class Derived, Ps_AttDefName name>
using Ps_AttGroupVector = Ps_AttOnGroup<Derived, name, Ps_AttVectorInField0, Ps_OneVector>;
