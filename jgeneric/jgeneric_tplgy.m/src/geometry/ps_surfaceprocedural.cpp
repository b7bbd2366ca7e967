// The surface tag's procedural definitions: spun, swept, offset and blend surfaces, whose profiles, bases,
// supports and spines go to the framework as objects over the kernel's own curves and surfaces.
#include "conversion/ps_domain.h"
#include "conversion/ps_point.h"
#include "geometry/ps_curvetag.h"
#include "geometry/ps_surfacetag.h"
#include "gk_def.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "ps_curve.h"
#include "ps_surface.h"
#include "session/ps_guardedcall.h"

namespace {

// The empty domain, which stands for the whole curve.
Gk_Domain wholeCurve() { return Gk_Domain(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot); }

// A new framework curve over the kernel curve; empty for tag 0.
ZORQBaseCurve3DHandle curveOver(ZORQMILTag curve) {
  if (!curve) return {};
  return new Ps_BaseCurve(Ps_AsTag<Ps_CurveTag>(curve), wholeCurve());
}

// A new framework surface over the kernel surface; empty for tag 0.
Gk_BaseSurface3Handle surfaceOver(ZORQMILTag surface) {
  if (!surface) return {};
  return new Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(surface), Gk_Span());
}

ZORQMILDomain curveDomain(ZORQMILTag curve) {
  ZORQMILDomain domain;
  ZORQMILGetCurveDomain(curve, &domain);
  return domain;
}

}  // namespace

Gk_SpunSurface3Def Ps_SurfaceTag::getSpunSurface(const ZORQCurve3DHandle& cached) const {
  // The kernel is asked for a spun definition only when the surface is spun; another type gives
  // the empty definition. The other getters here start with the same kind of test.
  if (typeId() != Gk_SurfaceType3::Spun) return {};
  ZORQMILSpunSurfaceDef spun;
  PS_CALL(ZORQMILGetSpunSurface, getDef(), &spun);
  ZORQMILTag profile = spun.profile;
  int cls = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(profile, &cls);
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::SubsetSpinCurve) &&
      (cls == ZORQMIL_CLASS_CIRCLE || cls == ZORQMIL_CLASS_ELLIPSE)) {
    // A conic profile goes as a B-spline over the part of it that the surface spans.
    ZORQMILSpan span;
    ZORQMILSurfaceGetSpan(getDef(), &span);
    // The surface's u runs along the profile, so its u range is the part of the conic in use. A
    // circle spun over u from 0 to π goes out as a half circle.
    const ZORQMILDomain piece{span.umin, span.umax};
    ZORQMILTag converted = ZORQMIL_NO_TAG;
    bool exact = true;
    // The profile is replaced only on success; if the conversion is refused, the conic itself goes
    // on.
    if (ZORQMILGetBSplineOfCurve(profile, &piece, false, false, 1e-6, &converted, &exact) == ZORQMIL_OK)
      profile = converted;
  }
  const ZORQBaseCurve3DHandle made = curveOver(profile);
  // Read after the possible replacement, so that a converted conic reports the domain of its piece
  // and not that of the full conic.
  const ZORQMILDomain d = curveDomain(profile);
  const Gk_Domain domain(d.low, d.high, Gk_Def::FuzzKnot);
  const ZORQPoint3D origin(0.0, 0.0, 0.0);
  // A valid cached curve takes the place of the new one, but the axis and domain still come from
  // the kernel.
  if (cached.IsValid()) return {cached, Ps_Pt3(spun.axisLocation), Ps_Pt3(spun.axisDirection), origin, domain};
  return {made, Ps_Pt3(spun.axisLocation), Ps_Pt3(spun.axisDirection), origin, domain};
}

Gk_SweptSurface3Def Ps_SurfaceTag::getSweptSurface(const ZORQCurve3DHandle& cached) const {
  if (typeId() != Gk_SurfaceType3::Swept) return {};
  ZORQMILSweptSurfaceDef swept;
  PS_CALL(ZORQMILGetSweptSurface, getDef(), &swept);
  // Returning here avoids building a second framework curve for a profile the caller already
  // holds. The direction is the kernel's in both cases.
  if (cached.IsValid()) return {cached, Ps_Pt3(swept.direction)};
  return {curveOver(swept.profile), Ps_Pt3(swept.direction)};
}

Gk_OffsetSurface3Def Ps_SurfaceTag::getOffsetSurface(const Gk_Surface3Handle& cached) const {
  if (typeId() != Gk_SurfaceType3::Offset) return {};
  ZORQMILOffsetSurfaceDef offset;
  PS_CALL(ZORQMILGetOffsetSurface, getDef(), &offset);
  if (cached.IsValid()) return {cached, offset.distance};
  const Gk_BaseSurface3Handle base = surfaceOver(offset.base);
  // A missing base still passes on the distance, with an empty surface handle that the receiver
  // has to test for.
  if (!base.IsValid()) return {Gk_Surface3Handle(), offset.distance};
  return {base, offset.distance};
}

ZORQConstRadiusRBBlendDef Ps_SurfaceTag::getConstRadiusRBBlend(const Gk_Surface3Handle& first,
                                                               const Gk_Surface3Handle& second,
                                                               const ZORQCurve3DHandle& spine) const {
  if (typeId() != Gk_SurfaceType3::Blend) return {};
  ZORQMILBlendSurfDef blend;
  ZORQMILGetBlendSurface(getDef(), &blend);
  const Gk_BiLinMap identity(Gk_LinMapExt(true), Gk_LinMapExt(false));
  // Each support is settled by itself: a valid surface from the caller wins, otherwise one is made
  // over the kernel's tag, and a tag of 0 gives an empty handle. A caller can therefore supply one
  // support and leave the other to be built.
  auto support = [&](const Gk_Surface3Handle& kept, ZORQMILTag tag) -> Gk_Surface3Handle {
    if (kept.IsValid()) return kept;
    const Gk_BaseSurface3Handle base = surfaceOver(tag);
    return base.IsValid() ? Gk_Surface3::Create(base, true, identity) : Gk_Surface3Handle();
  };
  ZORQCurve3DHandle path = spine;
  // The spine follows the same rule as the supports: the caller's curve first, then the kernel's,
  // and an empty handle when the blend has no spine tag.
  if (!path.IsValid()) {
    const ZORQBaseCurve3DHandle base = curveOver(blend.spine);
    if (base.IsValid()) path = ZORQCurve3D::Create(base, nullptr);
  }
  ZORQDynamicArray<double> radii;
  // The radii keep the kernel's order and sign.
  for (double r : blend.radii) radii.add(r);
  return {support(first, blend.firstSupport), support(second, blend.secondSupport), path, radii,
          ZORQConstRadiusRBBlendTypeCircular};
}
