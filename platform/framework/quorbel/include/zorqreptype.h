// Representation types: the kinds of data a document can hand out or take in (B-rep, assembly, header ...).
// A type is its name; two types are equal when their names are. ZORQRepTypes keeps the order of insertion,
// which is the order of preference of the document that filled it.
#pragma once

#include <cstring>
#include <vector>

#include "zoriresult.h"

class ZORQRepType {
 public:
  constexpr ZORQRepType() : name_("") {}
  constexpr explicit ZORQRepType(const char* name) : name_(name ? name : "") {}

  // The name is not copied: a type is made from a literal or from one of the constants below.
  const char* GetName() const { return name_; }
  bool operator==(const ZORQRepType& other) const { return std::strcmp(name_, other.name_) == 0; }
  bool operator==(const char* name) const { return name && std::strcmp(name_, name) == 0; }

  static const ZORQRepType BRep;
  static const ZORQRepType Assembly;
  static const ZORQRepType Visualization;
  static const ZORQRepType Mesh;
  static const ZORQRepType PMI;
  static const ZORQRepType Manufacturing;
  static const ZORQRepType DocumentFeature;
  static const ZORQRepType Header;
  static const ZORQRepType Geometry;

 private:
  const char* name_;
};

inline constexpr ZORQRepType ZORQRepType::BRep{"BRep"};
inline constexpr ZORQRepType ZORQRepType::Assembly{"Assembly"};
inline constexpr ZORQRepType ZORQRepType::Visualization{"Visualization"};
inline constexpr ZORQRepType ZORQRepType::Mesh{"Mesh"};
inline constexpr ZORQRepType ZORQRepType::PMI{"PMI"};
inline constexpr ZORQRepType ZORQRepType::Manufacturing{"Manufacturing"};
inline constexpr ZORQRepType ZORQRepType::DocumentFeature{"DocumentFeature"};
inline constexpr ZORQRepType ZORQRepType::Header{"Header"};
inline constexpr ZORQRepType ZORQRepType::Geometry{"Geometry"};

class ZORQRepTypes {
 public:
  // Appends a type not yet present; a type already present keeps its place. Both succeed.
  ZORIResult Add(const ZORQRepType& type);
  bool Contains(const ZORQRepType& type) const;
  int GetCount() const { return static_cast<int>(types_.size()); }
  void Clear() { types_.clear(); }

  auto begin() const { return types_.begin(); }
  auto end() const { return types_.end(); }

 private:
  std::vector<ZORQRepType> types_;
};
