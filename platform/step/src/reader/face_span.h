// A face's extent in the parameters the framework gives its surface. The model keeps Open CASCADE's, which for a
// turned surface (and an offset of one) run angle first; the framework's run along the profile first.
#pragma once

#include "occ/topology.h"

namespace step::plugin {

inline bool profileFirst(const Surface& surface) {
  if (surface.kind == SurfaceKind::Spun) return true;
  return surface.kind == SurfaceKind::Offset && surface.base && profileFirst(*surface.base);
}

inline void faceSpan(const Face& face, double u[2], double v[2]) {
  const bool swap = profileFirst(face.surface);
  u[0] = swap ? face.vLow : face.uLow;
  u[1] = swap ? face.vHigh : face.uHigh;
  v[0] = swap ? face.uLow : face.vLow;
  v[1] = swap ? face.uHigh : face.vHigh;
}

}  // namespace step::plugin
