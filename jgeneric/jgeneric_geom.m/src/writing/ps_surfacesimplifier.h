// The simplification of a B-surface into a simpler surface, which belongs to the trimming utilities. It is
// declared weak so that the writers bind to it as soon as those utilities are linked in; until then no
// simpler surface is offered.
#pragma once

// A simpler kernel surface for the surface, owned by the caller, or 0.
[[gnu::weak]] int PSSimpGeom_SimplifySurf(int surface);

inline int Ps_SimplifySurface(int surface) {
  return PSSimpGeom_SimplifySurf != nullptr ? PSSimpGeom_SimplifySurf(surface) : 0;
}
