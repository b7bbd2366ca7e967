// Texts kept on entities: the name (label), alias, id text, layer name, part definition, material, storage
// path, and a string whose definition the caller names. Most exist in an 8-bit and a UTF-16 definition;
// Ps_AttribTransfer chooses which is written. Names and aliases have the characters that are invalid in
// names replaced by an underscore, with a warning, unless the fix is switched off.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "attributes/ps_attribdefinition.h"

// The name fix: the characters * / \ ? : " < > | become underscores.
namespace Ps_AttNameFix {
// The environment switch "DisableAttributeNamesFix" decides when it can be read; the option otherwise.
bool isDisabled();
// The text with the invalid characters replaced; a warning names both texts when one was.
ZORQString apply(const ZORQString& text);
}  // namespace Ps_AttNameFix

inline constexpr int Ps_AliasOwners[] = {ZORQMIL_CLASS_BODY,  ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL,
                                         ZORQMIL_CLASS_FACE,  ZORQMIL_CLASS_LOOP,   ZORQMIL_CLASS_EDGE,
                                         ZORQMIL_CLASS_VERTEX};
inline constexpr int Ps_IdOwners[] = {ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_BODY,     ZORQMIL_CLASS_FACE,
                                      ZORQMIL_CLASS_EDGE,     ZORQMIL_CLASS_INSTANCE, ZORQMIL_CLASS_VERTEX};
inline constexpr int Ps_LayerNameOwners[] = {ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_BODY,   ZORQMIL_CLASS_FACE,
                                             ZORQMIL_CLASS_EDGE,     ZORQMIL_CLASS_VERTEX, ZORQMIL_CLASS_INSTANCE};
inline constexpr int Ps_PartTextOwners[] = {ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_FACE,
                                            ZORQMIL_CLASS_EDGE};

// The 8-bit name. Never defined by the component: without the session's definition no name is kept.
class Ps_AttName : public Ps_AttSingleton<Ps_AttName> {
 public:
  static constexpr Ps_AttDefinition definition{
      "ATTRIB_JGENERIC_NAME", ZORQMIL_DEFCLASS_PLAIN, {}, Ps_OneString, Ps_AttCreation::LookupOnly};
  // Replaces the entity's name; an empty text keeps the attribute and writes nothing.
  bool set(int entity, const ZORQString& name) const;
  // The kernel buffer, the caller's to release.
  bool get(int entity, char*& name) const { return getText(entity, 0, name); }
  bool get(int entity, ZORQString& name) const { return getText(entity, 0, name); }
};

class ZORQGenericAttUnicodeName : public Ps_AttTextValue<ZORQGenericAttUnicodeName, Ps_AttSetter::Reusing> {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_UNICODENAME", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners14,
                                               Ps_OneUnicode};
};

// Aliases keep their first text: a second one is refused where the kernel allows one attribute.
class Ps_AttAlias : public Ps_AttSingleton<Ps_AttAlias> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_ALIAS", ZORQMIL_DEFCLASS_PLAIN, Ps_AliasOwners,
                                               Ps_OneString};
  bool set(int entity, const ZORQString& alias) const;
  bool get(int entity, ZORQString& alias) const { return getText(entity, 0, alias); }
};

class Ps_AttUnicodeAlias : public Ps_AttSingleton<Ps_AttUnicodeAlias> {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_UNICODEALIAS", ZORQMIL_DEFCLASS_PLAIN, Ps_AliasOwners,
                                               Ps_OneUnicode};
  // The fix applies to the wide text, so that characters outside 8 bits are kept.
  bool set(int entity, const ZORQString& alias) const;
  bool get(int entity, ZORQString& alias) const { return getText(entity, 0, alias); }
};

class Ps_AttId : public Ps_AttTextValue<Ps_AttId> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_ID", ZORQMIL_DEFCLASS_5, Ps_IdOwners, Ps_OneString};
};

class Ps_AttUniCodeId : public Ps_AttTextValue<Ps_AttUniCodeId> {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_UNICODEID", ZORQMIL_DEFCLASS_5, Ps_IdOwners, Ps_OneUnicode};
};

// The two layer-name classes share a definition name; each writes in the form the session's definition has.
class ZORQGenericAttLayerName : public Ps_AttTextValue<ZORQGenericAttLayerName, Ps_AttSetter::Plain, true> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_LAYER_NAME", ZORQMIL_DEFCLASS_PLAIN, Ps_LayerNameOwners,
                                               Ps_OneString, Ps_AttCreation::Strict};
  ZORQGenericAttLayerName& operator=(const ZORQGenericAttLayerName& other) {
    tag_ = other.tag_;
    return *this;
  }
};

// Prefers the session's "ZORATTRIB_LAYER_UNICODENAME".
class ZORQGenericAttLayerUnicodeName
    : public Ps_AttTextValue<ZORQGenericAttLayerUnicodeName, Ps_AttSetter::Plain, true> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_LAYER_NAME", ZORQMIL_DEFCLASS_PLAIN,
                                               Ps_LayerNameOwners,           Ps_OneUnicode,
                                               Ps_AttCreation::Strict,       {},
                                               "ZORATTRIB_LAYER_UNICODENAME"};
};

// "true" marks the node of the free parts of a file.
class ZORQGenericAttPartDefinition : public Ps_AttTextValue<ZORQGenericAttPartDefinition> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_PART_DEFINITION", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13,
                                               Ps_OneString, Ps_AttCreation::Strict};
};

class ZORQGenericAttMaterial : public Ps_AttTextValue<ZORQGenericAttMaterial> {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_MATERIAL_NAME", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners14,
                                               Ps_OneUnicode};
  ZORQGenericAttMaterial& operator=(const ZORQGenericAttMaterial& other) {
    tag_ = other.tag_;
    return *this;
  }
};

class Ps_AttStoragePath : public Ps_AttTextValue<Ps_AttStoragePath> {
 public:
  static constexpr Ps_AttDefinition definition{"UnicodeStoragePath", ZORQMIL_DEFCLASS_PLAIN, Ps_PartTextOwners,
                                               Ps_OneUnicode, Ps_AttCreation::Strict};
};

// A string definition named by the caller: one singleton per name, all forgotten by Clear.
template <class Derived>
class Ps_AttByName : public Ps_AttSingleton<Derived> {
 public:
  static Derived& Instance(const ZORQString& name) {
    const std::string key = ZORQStringAsciiCharUtil(name).get();
    std::unique_ptr<Derived>& slot = instances()[key];
    if (!slot) slot.reset(new Derived(Ps_AttField::findOrCreate(Derived::definition, key.c_str())));
    return *slot;
  }
  static void Clear() { instances().clear(); }

 protected:
  explicit Ps_AttByName(int tag) : Ps_AttSingleton<Derived>(tag) {}

 private:
  static std::map<std::string, std::unique_ptr<Derived>>& instances() {
    static std::map<std::string, std::unique_ptr<Derived>> byName;
    return byName;
  }
};

class Ps_AttString : public Ps_AttByName<Ps_AttString> {
 public:
  static constexpr Ps_AttDefinition definition{"", ZORQMIL_DEFCLASS_PLAIN, Ps_PartTextOwners, Ps_OneString,
                                               Ps_AttCreation::Strict};
  explicit Ps_AttString(int tag) : Ps_AttByName(tag) {}
  bool set(int entity, const ZORQString& text) const { return setText(entity, 0, text, Ps_AttSetter::Plain); }
  bool get(int entity, ZORQString* const text) const { return text && getText(entity, 0, *text); }
};

class Ps_AttUnicodeString : public Ps_AttByName<Ps_AttUnicodeString> {
 public:
  static constexpr Ps_AttDefinition definition{"", ZORQMIL_DEFCLASS_PLAIN, Ps_PartTextOwners, Ps_OneUnicode,
                                               Ps_AttCreation::Strict};
  explicit Ps_AttUnicodeString(int tag) : Ps_AttByName(tag) {}
  bool Set(int entity, const ZORQString& text) const { return setText(entity, 0, text, Ps_AttSetter::Plain); }
  bool Get(int entity, ZORQString* const text) const { return text && getText(entity, 0, *text); }
};
