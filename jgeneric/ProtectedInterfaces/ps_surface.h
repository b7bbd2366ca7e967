// The framework's surface over a kernel surface and a parameter span. The framework reads it with traverse,
// which hands the definition that suits the kernel surface to the callback; the other operations ask the
// surface tag. The kernel surface is never owned. The profile, base, supports and spine of procedural
// surfaces are kept from the first traverse that makes them, so later traversals hand out the same objects.
#pragma once

#include "geometry/ps_surfacetag.h"
#include "gk_span.h"
#include "gk_surface3.h"
#include "zorqcurve3d.h"

class Ps_BaseSurface : public Gk_BaseSurface3 {
 public:
  // The span is what approximations and bspline without a span read.
  Ps_BaseSurface(Ps_SurfaceTag* surface, const Gk_Span& span) : surface_(surface), span_(span) {}
  Ps_BaseSurface(const Ps_BaseSurface& other);

  const char* GetName() const override { return "Ps_BaseSurface"; }
  Ps_SurfaceTag* getSurface() const { return surface_; }

  // Over a kernel copy that nothing deletes afterwards, with framework copies of the kept sub-geometry.
  Gk_BaseSurface3Handle clone() const override;
  Gk_SurfaceType3::Enum GetGkSurfaceType3() const override;
  bool isAnalytic() const override { return surface_->isAnalytic(); }
  ZORQPoint3D eval(const ZORQPoint2D& uv, Gk_Flat3* derivatives = nullptr) const override {
    return surface_->eval(uv, derivatives);
  }
  ZORQPoint2D invert(const ZORQPoint3D& point, Gk_Flat3* derivatives = nullptr) const override {
    return surface_->invert(point, derivatives);
  }
  double uPeriod() const { return surface_->uPeriod(); }
  double vPeriod() const { return surface_->vPeriod(); }
  Gk_Domain uPrincipalRange() const override { return surface_->uPrincipalRange(); }
  Gk_Domain vPrincipalRange() const override { return surface_->vPrincipalRange(); }
  ZORQBSplineNetDef3D bspline(const Gk_Span& span) const override { return surface_->bspline(span); }
  // Over the stored span; what is asked of the approximation is not read.
  ZORQBSplineNetDef3D bspline(const Gk_ApproxInfo*, Gk_SurfApproxInfoHandle*) const override {
    return surface_->bspline(span_);
  }
  using Gk_BaseSurface3::bspline;
  ZORIResult GetBoundingBox(const Gk_Span& span, ZORQBox3D& box) const override {
    return surface_->GetBoundingBox(span, box);
  }
  // Kernel surfaces are not moved through their wrapper: asserts and leaves the surface as it is.
  void apply(const ZORQMorph3D& morph) override;
  void traverse(Gk_SurfaceCallback3* callback) const override;
  ZORQSnapper3D* getSnapper() const override { return nullptr; }
  ZORQDynamicArray<Gk_SurfacePole> getPoles() const override { return surface_->getPoles(); }
  unsigned GetPersistentIdentifier() const override { return static_cast<unsigned>(surface_->getDef()); }
  Gk_Span GetSpan() const override { return surface_->getSpan(); }
  Gk_Span getSpanForAllFaces() const override { return surface_->getSpanForAllFaces(); }

 private:
  void traverseApproximation(Gk_SurfaceCallback3* callback, bool sense) const;

  Ps_SurfaceTag* surface_;
  // Base of an offset, or first support of a blend.
  mutable Gk_Surface3Handle first_;
  // Second support of a blend.
  mutable Gk_Surface3Handle second_;
  // Profile of a spun or swept surface, or spine of a blend.
  mutable ZORQCurve3DHandle curve_;
  Gk_Span span_;
};

using Ps_BaseSurfaceHandle = ZORQReferenceHandleOf<Ps_BaseSurface>;
