// One face's trimmed surface as the kernel gives it for export: a B-spline (or the face's own) surface with
// its sense, and the parameter curves of the face's fins grouped by loop. prepareTrimSurf asks the kernel
// over a ladder of tolerances; processLoop writes each fin's curves and their intervals onto the loop's
// coedges as native-geometry attributes (Ps_AttEnt), which the coedge readers take in place of the
// kernel's own geometry. One record serves one face.
#pragma once

#include "gk_domain.h"
#include "zorqdynamicarray.h"

class Ps_FaceTag;
class Ps_LoopTag;

class Ps_TrimSurf {
 public:
  Ps_TrimSurf() = default;
  Ps_TrimSurf(const Ps_TrimSurf&) = default;
  Ps_TrimSurf& operator=(const Ps_TrimSurf&) = default;
  ~Ps_TrimSurf() = default;

  // True when the kernel gave a trimmed surface with trimming curves that all trim alike; the groups are
  // kept also when the trims differ.
  bool prepareTrimSurf(Ps_FaceTag* face);
  // Writes the attributes of the loop's coedges from the loop's group; false, after the framework's
  // assertion, when the loop has no coedges or no group.
  bool processLoop(Ps_LoopTag* loop);
  bool attacheAttribsToLoop(Ps_LoopTag* loop, int group);

  int getNatvSurface() const { return surface_; }
  bool getNatvSense() const { return sense_; }
  ZORQDynamicArray<ZORQDynamicArray<int>> getNatvSPCurves() const { return curves_; }
  ZORQDynamicArray<ZORQDynamicArray<int>> getNatvFins() const { return fins_; }
  ZORQDynamicArray<ZORQDynamicArray<Gk_Domain>> getNatvPCurDoms() const { return domains_; }

 private:
  int groupOf(Ps_LoopTag* loop, int firstCoedge) const;
  int groupHolding(int coedge) const;

  ZORQDynamicArray<ZORQDynamicArray<int>> curves_;
  ZORQDynamicArray<ZORQDynamicArray<int>> fins_;
  ZORQDynamicArray<ZORQDynamicArray<Gk_Domain>> domains_;
  int surface_ = 0;
  bool sense_ = true;
};
