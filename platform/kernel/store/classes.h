// Entity classes of the store, and the families that rules about entities speak of.
//
// The codes are the public ones, so that the interface layer passes them through unchanged;
// the one alias below is the only place the store names their type.
#pragma once

#include <jmil/types.h>

namespace kernel {

using ClassCode = ZORQMILClassEnm;

inline constexpr bool isCurveClass(ClassCode c) {
  return (c >= ZORQMIL_CLASS_LINE && c <= ZORQMIL_CLASS_TRIMMED_CURVE) || c == ZORQMIL_CLASS_INTERSECTION_CURVE;
}
inline constexpr bool isSurfaceClass(ClassCode c) {
  return c >= ZORQMIL_CLASS_PLANE && c <= ZORQMIL_CLASS_BLEND_SURFACE;
}
inline constexpr bool isGeometryClass(ClassCode c) {
  return isCurveClass(c) || isSurfaceClass(c) || c == ZORQMIL_CLASS_POINT;
}

// The pieces a body is made of; each knows its body.
inline constexpr bool isTopologyClass(ClassCode c) {
  switch (c) {
    case ZORQMIL_CLASS_REGION:
    case ZORQMIL_CLASS_SHELL:
    case ZORQMIL_CLASS_FACE:
    case ZORQMIL_CLASS_LOOP:
    case ZORQMIL_CLASS_COEDGE:
    case ZORQMIL_CLASS_EDGE:
    case ZORQMIL_CLASS_VERTEX: return true;
    default: return false;
  }
}

// What an instance may place, and what may own groups.
inline constexpr bool isPartClass(ClassCode c) { return c == ZORQMIL_CLASS_BODY || c == ZORQMIL_CLASS_ASSEMBLY; }

// True when an entity of class `actual` satisfies an owner class of an attribute definition;
// the abstract surface and curve classes stand for all their concrete ones.
inline constexpr bool classMatches(ClassCode wanted, ClassCode actual) {
  if (wanted == actual) return true;
  if (wanted == ZORQMIL_CLASS_SURFACE) return isSurfaceClass(actual);
  if (wanted == ZORQMIL_CLASS_CURVE) return isCurveClass(actual);
  return false;
}

}  // namespace kernel
