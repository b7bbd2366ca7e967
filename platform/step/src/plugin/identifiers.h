// How the reader's exporters name the entities of a model. The entity field of an identifier carries the kind of
// entity in its low bits and the entity's number above them, so that it is never null, is the same for the same
// entity reached by any route, and differs between kinds, even when an importer keeps only its low 32 bits: an
// importer may hand it back without type or owner.
#pragma once

#include <cstdint>
#include <optional>

#include "zorqidentifier.h"

namespace step::plugin {

enum class Kind : std::uintptr_t {  // fewer than 1 << KindBits
  Body = 1,
  Lump,
  Volume,  // one for each lump, numbered as it
  Shell,
  Face,
  Loop,
  Coedge,
  Edge,
  Vertex,
  Wire,     // a body's number and the wire's index
  Acorn,    // the points of a point body, numbered as the body
  Curve,    // of the edge of that number
  PCurve,   // of the coedge of that number
  Surface,  // of the face of that number
  Point,    // of the vertex of that number
  Profile,  // a curve reached through a surface, numbered by the geometry exporter
  Base,     // a surface reached through another one, likewise
  Definition,
  Component,  // a definition's number (0 for the roots) and the component's index
};

inline constexpr int KindBits = 5;
inline constexpr std::uintptr_t KindMask = (std::uintptr_t(1) << KindBits) - 1;
inline constexpr int PairShift = 20;  // the second number of a pair

inline void* entityOf(Kind kind, std::uintptr_t number) {
  return ZORQIdentifier::EntityOf(static_cast<std::intptr_t>((number << KindBits) | static_cast<std::uintptr_t>(kind)));
}

inline std::uintptr_t pair(std::uintptr_t first, std::uintptr_t second) { return (first << PairShift) | second; }
inline std::uintptr_t firstOf(std::uintptr_t number) { return number >> PairShift; }
inline std::uintptr_t secondOf(std::uintptr_t number) { return number & ((std::uintptr_t(1) << PairShift) - 1); }

// The number an identifier of that kind carries; none for another kind or none at all.
inline std::optional<std::uintptr_t> numberOf(const ZORQIdentifier& id, Kind kind) {
  const auto value = static_cast<std::uintptr_t>(id.GetEntityValue());
  if (!id.IsValid() || (value & KindMask) != static_cast<std::uintptr_t>(kind)) return std::nullopt;
  return value >> KindBits;
}

}  // namespace step::plugin
