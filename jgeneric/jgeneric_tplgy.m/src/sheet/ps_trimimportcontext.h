// What the sheet builder needs to know of the imported surface while it reads a face's parameter curves:
// the source's surface parameters mapped onto the kernel surface's, the approximation info of a surface
// that was approximated, the kernel surface and the conversion's import context. A value, copied freely.
#pragma once

#include "gk_linmap.h"
#include "zorqgeometryhandles.h"

class Gk_ImportContext;
class Ps_SurfaceTag;

class Ps_TrimImportContext {
 public:
  // Identity parameter maps, no approximation info and no surface yet.
  explicit Ps_TrimImportContext(Gk_ImportContext* context)
      : map_(Gk_LinMapExt(true), Gk_LinMapExt(false)), context_(context) {}
  Ps_TrimImportContext(Ps_SurfaceTag* surface, const Gk_BiLinMap& map, Gk_SurfApproxInfoHandle approxInfo,
                       Gk_ImportContext* context)
      : map_(map), approxInfo_(approxInfo), surface_(surface), context_(context) {}

  const Gk_BiLinMap& getMap() const { return map_; }
  Ps_SurfaceTag* getSurface() const { return surface_; }
  Gk_SurfApproxInfoHandle getApproxInfo() const { return approxInfo_; }
  Gk_ImportContext* getImportContext() const { return context_; }

 private:
  Gk_BiLinMap map_;
  Gk_SurfApproxInfoHandle approxInfo_;
  Ps_SurfaceTag* surface_ = nullptr;
  Gk_ImportContext* context_;
};
