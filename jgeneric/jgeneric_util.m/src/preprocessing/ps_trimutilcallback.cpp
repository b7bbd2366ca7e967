/*
 * Cuts a face's surface by visiting its wrapped definition. The constructor settles which
 * parameter directions need cutting and sets the surface tag to the face's own; the doCallback for
 * the surface's type then builds a new kernel surface and replaces the tag only when the kernel
 * has made one, so a failed construction leaves the face's own surface as the answer. Offsets send
 * a second callback into their base, and swept and spun surfaces share cutProfile.
 */
#include "preprocessing/ps_trimutilcallback.h"

#include "conversion/ps_domain.h"
#include "conversion/ps_point.h"
#include "geometry/ps_curvetag.h"
#include "geometry/ps_surfacetag.h"
#include "gk_surfacedefs3.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_facetag.h"
#include "writing/ps_curvexltr.h"
#include "writing/ps_geometrycheck.h"
#include "writing/ps_splineutil.h"
#include "writing/ps_surfacexltr.h"
#include "zorqoption.h"

namespace {

// A closed profile whose ends also meet tangentially may be cut across its start.
constexpr double ProfileEndSnap = 1e-5;

using Type = Gk_SurfaceType3;

Type::Enum typeOf(int surface) { return Ps_AsTag<Ps_SurfaceTag>(surface)->typeId(); }

bool cutKind(Type::Enum type) {
  return type == Type::BSpline || type == Type::Offset || type == Type::Swept || type == Type::Spun;
}

// An unbounded range never counts as longer. The FuzzReal margin keeps equal lengths from
// triggering a cut: [0, 10] against [2, 5] is cut, [0, 3] against [2, 5] is not.
bool lengthExceeds(const Gk_Domain& range, const Gk_Domain& span) {
  return range.isFinite() && range.length() - Gk_Def::FuzzReal > span.length();
}

bool isClosedTangentContinuous(int curve) {
  ZORQMILDomain domain;
  if (ZORQMILGetCurveDomain(curve, &domain) != ZORQMIL_OK) return false;
  ZORQMILVector start[2], end[2];
  if (ZORQMILEvaluateCurve(curve, domain.low, 1, start) != ZORQMIL_OK ||
      ZORQMILEvaluateCurve(curve, domain.high, 1, end) != ZORQMIL_OK)
    return false;
  // Entry 0 is the position and entry 1 the first derivative, so equal directions with different
  // lengths do not pass.
  return start[0] == end[0] && start[1] == end[1];
}

// An offset whose base is a periodic B-spline shared by several faces is left whole when the option asks.
bool offsetStaysWhole(int offset) {
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::CheckOffsetBeforeTrimming)) return false;
  ZORQMILOffsetSurfaceDef def;
  ZORQMILGetOffsetSurface(offset, &def);
  Ps_KernelArray<ZORQMILTag> owners;
  ZORQMILSurfaceGetOwningFaces(offset, owners.count(), owners.data());
  if (Ps_ClassOf(def.base) != ZORQMIL_CLASS_BSURFACE || owners.size() <= 1) return false;
  ZORQMILBSplSrfDef net;
  ZORQMILGetBSplineSurface(def.base, &net);
  const bool periodic = net.uPeriodic || net.vPeriodic;
  ZORQMILBSplSrfMemoryFree(net);
  return periodic;
}

void deleteGuarded(int tag) {
  if (tag != ZORQMIL_NO_TAG) PS_CALL(ZORQMILDeleteEntity, 1, &tag);
}

// Builds a kernel curve from the wrapped profile; the callers own it and delete it once cutProfile
// has read it.
int translatedProfile(const ZORQCurve3DHandle& profile) {
  Ps_CurveTranslator translator(ZORQMorph3D(), Gk_Domain(), false);
  if (profile.IsValid()) profile->traverse(&translator);
  return translator.getCurve();
}

bool failsProfileCheck(int curve) {
  const ZORQMILGeomCheckOpt options;
  Ps_GeometryFaults faults;
  ZORQMILGeometryCheck(curve, &options, faults.count(), faults.data());
  return Ps_HasFault(faults, ZORQMIL_FAULT_DEGENERATE_GEOMETRY) || Ps_HasFault(faults, ZORQMIL_FAULT_INVALID_GEOMETRY);
}

}  // namespace

Ps_TrimUtilCallback::Ps_TrimUtilCallback(Ps_FaceTag* face) : face(face) {
  if (face) decideTrimming();
}

void Ps_TrimUtilCallback::decideTrimming() {
  Ps_SurfaceTag* own = face->getSurface();
  // Set before the kind is tested, so that getSurfaceTag answers the face's own surface even when
  // no cut is possible.
  surface = Ps_TagOf(own);
  const Type::Enum type = typeOf(surface);
  if (!cutKind(type)) return;
  uPrincipalRange = own->uPrincipalRange();
  vPrincipalRange = own->vPrincipalRange();
  if (!uPrincipalRange.isFinite() && !vPrincipalRange.isFinite() && type != Type::Offset) return;
  const Gk_Span span = face->getSpan();
  uSpan = span.uDomain();
  vSpan = span.vDomain();
  // Offsets are flagged in both directions without comparing lengths; the nested callback, made
  // for the same face, gets the same flags and cuts the base B-spline to the face's span.
  uTrim = type == Type::Offset || lengthExceeds(uPrincipalRange, uSpan);
  vTrim = type == Type::Offset || lengthExceeds(vPrincipalRange, vSpan);
  if (uTrim || vTrim || type != Type::Spun) return;
  if (!uPrincipalRange.isSame(Gk_Domain(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot))) return;
  // A full-circle profile has no principal range of its own, yet the face may use only an arc of it.
  ZORQMILSpunSurfaceDef spun;
  ZORQMILGetSpunSurface(surface, &spun);
  if (Ps_ClassOf(spun.profile) == ZORQMIL_CLASS_CIRCLE) uTrim = true;
}

Ps_SurfaceTag* Ps_TrimUtilCallback::getSurface() const { return Ps_AsTag<Ps_SurfaceTag>(surface); }

void Ps_TrimUtilCallback::doCallback(const Gk_OffsetSurface3Def& def, bool) {
  Ps_SurfaceTranslator translator{ZORQMorph3D()};
  if (def.ReferenceSurface().IsValid()) def.ReferenceSurface()->traverse(&translator);
  const int translated = translator.getSurface();
  // The nested callback starts from the same face, so its surface is the offset itself.
  // bsplineToCut recognises an offset's base by that, and a base that was not cut comes back as
  // the unchanged offset tag, which the test below catches.
  Ps_TrimUtilCallback base(face);
  if (def.ReferenceSurface().IsValid()) def.ReferenceSurface()->traverse(&base);
  const int cutBase = base.getSurfaceTag();
  // Without a cut base (an analytic one, or one left whole) the face keeps its offset: offsetting the
  // face's own offset again would apply the distance twice.
  const bool baseIsNew = cutBase != translated && cutBase != surface;
  int made = ZORQMIL_NO_TAG;
  if (baseIsNew) PS_CALL(ZORQMILCreateOffsetSurface, def.getDistance(), cutBase, &made);
  // The translated base serves only the comparison above, so it goes whether or not an offset was
  // made.
  deleteGuarded(translated);
  if (made != ZORQMIL_NO_TAG) surface = made;
}

int Ps_TrimUtilCallback::bsplineToCut(const Gk_BSSurface3Def& def) const {
  if (typeOf(surface) != Type::Offset) return surface;
  const ZORQBSplineNetDef3D net = def.getData().Copy();
  if (offsetStaysWhole(surface)) return ZORQMIL_NO_TAG;
  return Ps_SplineUtil::createSplineSurface(net, ZORQMorph3D());
}

void Ps_TrimUtilCallback::doCallback(const Gk_BSSurface3Def& def, bool) {
  const int s = bsplineToCut(def);
  if (s == ZORQMIL_NO_TAG || typeOf(s) != Type::BSpline) return;
  const Gk_Span own = Ps_AsTag<Ps_SurfaceTag>(s)->getSpan();
  // A direction not flagged keeps the surface's full range: with only uTrim set, a surface over
  // [0, 10] by [0, 1] and a face span of [2, 5] by [0, 1] give the patch [2, 5] by [0, 1].
  const Gk_Span span(uTrim ? uSpan : own.uDomain(), vTrim ? vSpan : own.vDomain());
  const ZORQMILSpan kernelSpan = Ps_Span(span);
  ZORQMILTag made = ZORQMIL_NO_TAG;
  bool exact = false;
  PS_CALL(ZORQMILSurfaceConvertToBSpline, s, &kernelSpan, false, false, 0.0, &made, &exact);
  if (made != ZORQMIL_NO_TAG && !exact) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
  if (made == ZORQMIL_NO_TAG) return;
  // Only a B-spline made by bsplineToCut is deleted; the face's own surface is still on the face.
  if (s != surface) deleteGuarded(s);
  surface = made;
}

int Ps_TrimUtilCallback::cutProfile(int profile) const {
  double a = uSpan.low(), b = uSpan.high();
  if (isClosedTangentContinuous(profile)) {
    const Gk_Domain range = Ps_AsTag<Ps_CurveTag>(profile)->principalRange();
    // A face may run past the profile's start, where its u interval lies one range length higher.
    // With a range of [0, 1], [1.2, 1.5] becomes [0.2, 0.5]; there is one shift, and only
    // downward.
    if (!range.isContained(Gk_Domain(a, b, Gk_Def::FuzzKnot))) {
      a -= range.length();
      b -= range.length();
    }
    // Ends within 1e-5 of the profile's own are pulled onto them, so that rounding leaves no
    // sliver: with a range starting at 0, a = 0.000004 becomes 0.
    if (Gk_Func::equal(a, range.low(), ProfileEndSnap)) a = range.low();
    if (Gk_Func::equal(b, range.high(), ProfileEndSnap)) b = range.high();
  }
  bool approximated = false;
  int cut = Ps_TagOf(Ps_AsTag<Ps_CurveTag>(profile)->bcurve(Gk_Domain(a, b, Gk_Def::FuzzKnot), approximated));
  // An approximated profile (a circle's arc has no exact B-spline in its own parameter) would move the
  // surface off the face's edges, so the face keeps its surface.
  if (cut != ZORQMIL_NO_TAG && approximated) {
    deleteGuarded(cut);
    cut = ZORQMIL_NO_TAG;
  }
  return cut;
}

void Ps_TrimUtilCallback::doCallback(const Gk_SpunSurface3Def& def, bool) {
  const int profile = translatedProfile(def.spinCurve());
  if (profile == ZORQMIL_NO_TAG) return;
  const int cut = cutProfile(profile);
  deleteGuarded(profile);
  if (cut == ZORQMIL_NO_TAG) return;
  ZORQMILSpunSurfaceDef spun;
  spun.axisLocation = Ps_Pt3(def.getAxisRoot());
  spun.axisDirection = Ps_Pt3(def.getAxisDirection().Normalized());
  spun.profile = cut;
  ZORQMILTag made = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateSpunSurface, &spun, &made);
  // The spun surface keeps a copy of its profile.
  deleteGuarded(cut);
  if (made != ZORQMIL_NO_TAG) surface = made;
}

void Ps_TrimUtilCallback::doCallback(const Gk_SweptSurface3Def& def, bool) {
  const int profile = translatedProfile(def.SweptCurve());
  if (profile == ZORQMIL_NO_TAG) return;
  const int cut = cutProfile(profile);
  // The order of the tests matters: the geometry check is not reached with ZORQMIL_NO_TAG, while
  // deleteGuarded below accepts it.
  if (cut == ZORQMIL_NO_TAG || failsProfileCheck(cut)) {
    deleteGuarded(cut);
    deleteGuarded(profile);
    return;
  }
  deleteGuarded(profile);
  ZORQMILSweptSurfaceDef swept;
  swept.direction = Ps_Pt3(def.getSweepVector().Normalized());
  swept.profile = cut;
  ZORQMILTag made = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateSweptSurface, &swept, &made);
  if (made != ZORQMIL_NO_TAG) surface = made;
}
