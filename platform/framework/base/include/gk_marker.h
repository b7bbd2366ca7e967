#pragma once

#include <cstring>

// A key under which user data is kept on an entity. Marks are told apart by their name alone, byte for byte.
struct Gk_Marker {
  const char* name;

  explicit constexpr Gk_Marker(const char* markName) : name(markName) {}
  bool operator==(const Gk_Marker& other) const { return std::strcmp(name, other.name) == 0; }
};
