/*
 * Presents a kernel surface to the framework by passing a callback the definition that matches its
 * type, or a B-spline approximation where no exact form is wanted or known. Options decide how
 * special tori, blends and parameter maps are treated. Support surfaces and curves found during
 * the first traversal are cached in the object, so later traversals refer to the same ones. A
 * surface that cannot be converted leaves a message in the error option and makes no callback.
 */
#include "ps_surface.h"

#include "gk_errmgr.h"
#include "gk_surfacecallback3.h"
#include "gk_surfacedefs3.h"
#include "options/ps_optiondoc.h"

namespace {

bool option(ZORQOption* which) { return ZORQOptionUtils::GetBoolValue(which); }

void skipped(const char* text) { Ps_OptionDoc::ErrorMsg.setString(ZORQString(text)); }

constexpr const char* kNotConverted = " surface not converted. skipping...";
constexpr const char* kBlendNotConverted = " Blend surface not converted/created. skipping...";

}  // namespace

// Takes over the members as they stand, cached supports included; clone is the one that copies the
// surface and its supports.
Ps_BaseSurface::Ps_BaseSurface(const Ps_BaseSurface& other)
    : Gk_BaseSurface3(other),
      surface_(other.surface_),
      first_(other.first_),
      second_(other.second_),
      curve_(other.curve_),
      span_(other.span_) {}

Gk_BaseSurface3Handle Ps_BaseSurface::clone() const {
  Ps_BaseSurface* copy = new Ps_BaseSurface(surface_->copy(), span_);
  // The cached supports are copied as well, so the clone's definitions refer to its own supports
  // and not to this object's.
  copy->first_ = Gk_Surface3::Copy(first_);
  copy->second_ = Gk_Surface3::Copy(second_);
  copy->curve_ = ZORQCurve3D::Copy(curve_);
  return copy;
}

Gk_SurfaceType3::Enum Ps_BaseSurface::GetGkSurfaceType3() const {
  const Gk_SurfaceType3::Enum type = surface_->typeId();
  switch (type) {
    case Gk_SurfaceType3::Torus:
      // Must agree with traverse, which sends a torus of nonzero type as an approximation under
      // the same option.
      return surface_->getTorus().type() != 0 && option(Ps_OptionDoc::NoSpecialTorus) ? Gk_SurfaceType3::BSpline
                                                                                      : Gk_SurfaceType3::Torus;
    // A surface without a known type is announced as a B-spline because traverse approximates it.
    case Gk_SurfaceType3::None: return Gk_SurfaceType3::BSpline;
    default: return type;
  }
}

void Ps_BaseSurface::apply(const ZORQMorph3D&) {
  Gk_ErrMgr::checkAbort();
  Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}

void Ps_BaseSurface::traverse(Gk_SurfaceCallback3* callback) const {
  if (!callback) return;
  const Gk_SurfaceType3::Enum type = surface_->typeId();
  const bool sense = surface_->isForward();
  // Cones and cylinders need the parameter map in every case, other types only under the option.
  // It has to be set before the callback receives the definition, since the callback uses it from
  // then on.
  if (type == Gk_SurfaceType3::Cone || type == Gk_SurfaceType3::Cylinder ||
      option(Ps_OptionDoc::PCurvesForAnalyticSurf)) {
    Gk_BiLinMap map = callback->getMap();
    map.compose(surface_->getMap(), false);
    callback->setMap(map);
  }
  switch (type) {
    case Gk_SurfaceType3::Plane: return callback->doCallback(surface_->getPlane(), sense);
    case Gk_SurfaceType3::Sphere: return callback->doCallback(surface_->getSphere(), sense);
    case Gk_SurfaceType3::Cone: return callback->doCallback(surface_->getCone(), sense);
    case Gk_SurfaceType3::Cylinder: return callback->doCallback(surface_->getCylinder(), sense);
    case Gk_SurfaceType3::Torus: {
      const Gk_Torus3Def torus = surface_->getTorus();
      if (torus.type() != 0 && option(Ps_OptionDoc::NoSpecialTorus)) return traverseApproximation(callback, sense);
      return callback->doCallback(torus, sense);
    }
    case Gk_SurfaceType3::BSpline: return callback->doCallback(Gk_BSSurface3Def(surface_->getSplineSurface()), sense);
    case Gk_SurfaceType3::Spun: {
      // The first traversal passes an empty handle and keeps the profile curve that comes back.
      // Later ones pass that curve in, so repeated traversals do not produce a new profile each
      // time.
      const Gk_SpunSurface3Def spun = surface_->getSpunSurface(curve_.IsValid() ? curve_ : ZORQCurve3DHandle());
      if (!curve_.IsValid()) curve_ = spun.RevolvedCurve();
      return callback->doCallback(spun, sense);
    }
    case Gk_SurfaceType3::Swept: {
      const Gk_SweptSurface3Def swept = surface_->getSweptSurface(curve_.IsValid() ? curve_ : ZORQCurve3DHandle());
      if (!curve_.IsValid()) curve_ = swept.SweptCurve();
      return callback->doCallback(swept, sense);
    }
    case Gk_SurfaceType3::Offset: {
      const Gk_OffsetSurface3Def offset = surface_->getOffsetSurface(first_.IsValid() ? first_ : Gk_Surface3Handle());
      if (!first_.IsValid()) first_ = offset.ReferenceSurface();
      // An offset has no meaning without its reference surface, so it is reported and dropped. The
      // cache stays empty and the next traversal tries again.
      if (!first_.IsValid()) return skipped(kNotConverted);
      return callback->doCallback(offset, sense);
    }
    case Gk_SurfaceType3::Blend: {
      if (!option(Ps_OptionDoc::CreateBlendSurface)) return traverseApproximation(callback, sense);
      // The two supports and the spine belong together: if one is missing, all three are requested
      // anew, so that parts of different builds are not mixed.
      const bool cached = first_.IsValid() && second_.IsValid() && curve_.IsValid();
      const ZORQConstRadiusRBBlendDef blend =
          cached ? surface_->getConstRadiusRBBlend(first_, second_, curve_)
                 : surface_->getConstRadiusRBBlend(Gk_Surface3Handle(), Gk_Surface3Handle(), ZORQCurve3DHandle());
      if (!cached) {
        first_ = blend.FirstSupportSurface();
        second_ = blend.SecondSupportSurface();
        curve_ = blend.GetSpineCurve();
      }
      // Checked after the cache is filled, so an incomplete blend is reported instead of
      // delivered.
      if (!first_.IsValid() || !second_.IsValid() || !curve_.IsValid()) return skipped(kBlendNotConverted);
      return callback->doCallback(blend, sense);
    }
    default: return traverseApproximation(callback, sense);
  }
}

void Ps_BaseSurface::traverseApproximation(Gk_SurfaceCallback3* callback, bool sense) const {
  const ZORQBSplineNetDef3D net = surface_->getApproxSurface(span_);
  // Degree 0 marks an empty net, meaning that no approximation was obtained for the span.
  if (net.uDegree() == 0) return skipped(kNotConverted);
  callback->doCallback(Gk_BSSurface3Def(net), sense);
}
