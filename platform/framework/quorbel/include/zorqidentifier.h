// The identifier of a source entity handed across the representation interfaces.
//
// The entity field is the entity itself, as the exporter that made the identifier understands it (a kernel
// tag, an object's address). An identifier is valid exactly when that field is not null, and identifiers
// hash and compare by that field alone: the type constant, the owning representation and the type name are
// informative only, so the same entity reached by two routes is one key. The type and the type name are not
// copied: they are literals (the type constants are their own names as text, "ZORQBRepTypeShell").
#pragma once

#include <cstdint>

#include "zorqdynamicarray.h"
#include "zorqhashing.h"
#include "zorqreferencecount.h"

class ZORQRepresentation;

// An optional reference to a framework object that stands behind the identifier (a surface a consumer may
// walk without the exporter). Holding it keeps the object alive; an empty handle is the usual case.
using ZORQIdentifierCastHandle = ZORQReferenceHandle;

class ZORQIdentifier {
 public:
  ZORQIdentifier() = default;
  ZORQIdentifier(void* entity, const char* type, ZORQRepresentation* representation, const char* typeName,
                 const ZORQIdentifierCastHandle& cast = ZORQIdentifierCastHandle())
      : entity_(entity), type_(type), representation_(representation), typeName_(typeName), cast_(cast) {}

  // A kernel tag or other integer key carried in the entity field.
  static void* EntityOf(std::intptr_t value) { return reinterpret_cast<void*>(value); }

  bool IsValid() const { return entity_ != nullptr; }

  void* GetEntity() const { return entity_; }
  std::intptr_t GetEntityValue() const { return reinterpret_cast<std::intptr_t>(entity_); }
  const char* GetType() const { return type_; }
  ZORQRepresentation* GetRepresentation() const { return representation_; }
  const char* GetTypeName() const { return typeName_; }
  const ZORQIdentifierCastHandle& GetCastHandle() const { return cast_; }

  void SetEntity(void* entity) { entity_ = entity; }
  void SetType(const char* type) { type_ = type; }
  void SetRepresentation(ZORQRepresentation* representation) { representation_ = representation; }
  void SetTypeName(const char* typeName) { typeName_ = typeName; }
  void SetCastHandle(const ZORQIdentifierCastHandle& cast) { cast_ = cast; }

  // True when the type constant is the given one, compared as text.
  bool IsOfType(const char* type) const;

  bool operator==(const ZORQIdentifier& other) const { return entity_ == other.entity_; }
  bool operator!=(const ZORQIdentifier& other) const { return entity_ != other.entity_; }
  // The hash of the entity field alone.
  std::uint32_t GetHashValue() const { return ZORQHashTraits<void*>::hash(entity_); }

 private:
  void* entity_ = nullptr;
  const char* type_ = nullptr;
  ZORQRepresentation* representation_ = nullptr;
  const char* typeName_ = nullptr;
  ZORQIdentifierCastHandle cast_;
};

using ZORQIdentifiers = ZORQDynamicArray<ZORQIdentifier>;

// Identifiers as hash keys: by the entity field alone.
template <>
struct ZORQHashTraits<ZORQIdentifier> {
  static std::uint32_t hash(const ZORQIdentifier& key) { return key.GetHashValue(); }
  static bool equal(const ZORQIdentifier& a, const ZORQIdentifier& b) { return a == b; }
};
