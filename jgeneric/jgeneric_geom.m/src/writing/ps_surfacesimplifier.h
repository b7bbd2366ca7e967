// The simplification of a B-surface into a simpler surface, which belongs to the trimming utilities.
#pragma once

#include "postprocessing/pssimpgeom.h"

// A simpler kernel surface for the surface, owned by the caller, or 0.
inline int Ps_SimplifySurface(int surface) {
  int simpler = 0;
  return PSSimpGeom(surface).SimplifySurf(&simpler) ? simpler : 0;
}
