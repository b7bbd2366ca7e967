// Converting a body's face surfaces to B-splines before export, or recording native trimmed geometry on
// its faces and fins in their place.

#include "attributes/ps_attent.h"
#include "geometry/ps_surfacetag.h"
#include "gk_span.h"
#include "healing/ps_healer.h"
#include "jmil/edit.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "preprocessing/ps_trimmingutil.h"
#include "preprocessing/ps_trimsurf.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "writing/ps_surfacechecks.h"
#include "zorqenvironment.h"
#include "zorqoption.h"

namespace {

constexpr ZORIResult VariableMissing = static_cast<ZORIResult>(0x1000001);

bool on(ZORQOption* option) { return ZORQOptionUtils::GetBoolValue(option); }

// The environment variable outranks the option, which decides only when the variable is missing.
// With SplitPeriodic on and no variable the answer is false, so bspline goes on to split. Note
// that the two have opposite senses: the option asks for splitting, the variable forbids it.
bool seamSplittingDisabled() {
  const bool split = on(Ps_OptionDoc::SplitPeriodic);
  bool disable = !split;
  if (ZORQEnvironment::GetVariable("ZORQDisableSeamEdges", disable) == VariableMissing) return !split;
  return disable;
}

// Chooses the faces that bspline converts when nonAnalyticOnly is set. A class that is not named
// here keeps its surface, so a new surface class stays unconverted on that route until it is
// added.
bool convertedWhenNonAnalyticOnly(ZORQMILClassEnm kind) {
  switch (kind) {
    case ZORQMIL_CLASS_BSURFACE:
    case ZORQMIL_CLASS_OFFSET_SURFACE:
    case ZORQMIL_CLASS_SWEPT_SURFACE:
    case ZORQMIL_CLASS_SPUN_SURFACE:
    case ZORQMIL_CLASS_BLEND_SURFACE: return true;
    default: return false;
  }
}

Gk_Domain domainOf(const ZORQMILParamDef& p) {
  Gk_Domain domain(p.low, p.high, Gk_Def::FuzzPos);
  const bool low = p.lowKind != 0, high = p.highKind != 0;
  // The end condition adds 1 for a low end and 2 for a high end whose kind is not zero: 0 is
  // neither, 3 is both.
  domain.setEndCondition(low && high ? 3 : low ? 1 : high ? 2 : 0);
  return domain;
}

// The span the face's attribute records: a B-spline's own parametrisation, widened to the face when the
// surface closes in neither direction and does not cover it; the face's span on any other surface.
Gk_Span recordedSpan(ZORQMILTag face, ZORQMILTag native) {
  ZORQMILSpan kernelSpan;
  PS_CALL(ZORQMILFaceGetSpan, face, &kernelSpan);
  const Gk_Span faceSpan(Gk_Domain(kernelSpan.umin, kernelSpan.umax, Gk_Def::FuzzPos),
                         Gk_Domain(kernelSpan.vmin, kernelSpan.vmax, Gk_Def::FuzzPos));
  if (Ps_ClassOf(native) != ZORQMIL_CLASS_BSURFACE) return faceSpan;
  ZORQMILParamDef params[2];
  PS_CALL(ZORQMILSurfaceGetParametrization, native, params);
  Gk_Span span(domainOf(params[0]), domainOf(params[1]));
  // Widening needs both directions open. With a spline over 0 to 1 and a face reaching 1.2 in u,
  // the recorded u range grows to 1.2; if the surface's ends match in either direction, the
  // spline's own span is recorded unchanged.
  if (!Ps_HasMatchingSurfaceUEnds(native) && !Ps_HasMatchingSurfaceVEnds(native) && !span.Contains(faceSpan))
    span.extend(faceSpan);
  return span;
}

// The order of the values is the format of the attribute. The integers are the sense as 1 or 0,
// then the tag of the native surface; the doubles are the low corner, then the high one, so u from
// 0 to 2 and v from 1 to 5 are stored as 0, 1, 2, 5. If the integers cannot be set, no span is
// written either.
void recordNativeSurface(Ps_FaceTag* face, const Ps_TrimSurf& trimmed) {
  const ZORQMILTag native = trimmed.getNatvSurface();
  const Gk_Span span = recordedSpan(Ps_TagOf(face), native);
  ZORQDynamicArray<int> integers;
  integers.add(trimmed.getNatvSense() ? 1 : 0);
  integers.add(native);
  if (!Ps_AttEnt::Instance().setIntegerAttribs(Ps_TagOf(face), integers)) return;
  ZORQDynamicArray<double> doubles;
  for (double value : {span.uDomain().low(), span.vDomain().low(), span.uDomain().high(), span.vDomain().high()})
    doubles.add(value);
  Ps_AttEnt::Instance().setDoubleAttribs(Ps_TagOf(face), doubles);
}

// Isolated loops have no fins of their own; when the kernel gave fewer fin groups than the face has
// loops, they go before the loops are matched to the groups.
void recordNativeFins(Ps_FaceTag* face, Ps_TrimSurf& trimmed) {
  ZORQDynamicArray<Ps_LoopTag*> loops = face->getLoops();
  if (loops.count() > trimmed.getNatvFins().count()) {
    for (Ps_LoopTag* loop : loops) {
      bool isolated = false;
      ZORQMILLoopIsIsolated(Ps_TagOf(loop), &isolated);
      if (isolated) ZORQMILLoopDeleteIsolated(Ps_TagOf(loop));
    }
    // The loops are read again because the array still holds the ones just deleted, which must not
    // reach processLoop.
    loops = face->getLoops();
  }
  for (Ps_LoopTag* loop : loops) trimmed.processLoop(loop);
}

}  // namespace

// Has two routes. With UseNativeRegion on, regionConverter does the work and the three arguments
// have no effect. Otherwise periodic faces are split first, the surfaces are converted face by
// face, and the body is repaired at most once at the end. Both routes close the progress phase.
void Ps_BodyTag::bspline(bool skipSeamSplit, bool allowRational, bool nonAnalyticOnly) {
  if (on(Ps_OptionDoc::UseNativeRegion)) {
    regionConverter();
    Ps_OptionDoc::SplinePhase.setOver();
    return;
  }
  if (!skipSeamSplit && !seamSplittingDisabled()) {
    splitPeriodicFacesImpl(getDef(), false, 2);
    Ps_TrimmingUtil().trimFaces(this);
  }
  // The faces are listed only after splitting and trimming, since those steps can change which
  // faces the body has.
  const ZORQDynamicArray<Ps_FaceTag*> faces = getFaces();
  Ps_OptionDoc::SplinePhase.setMax(faces.count());
  bool attempted = false;
  for (int i = 0; i < faces.count(); ++i) {
    if (nonAnalyticOnly) {
      ZORQMILTag surface = ZORQMIL_NO_TAG;
      ZORQMILFaceGetSurface(Ps_TagOf(faces[i]), &surface);
      if (convertedWhenNonAnalyticOnly(Ps_ClassOf(surface))) {
        Ps_FaceTag::makeBSpline(faces[i], allowRational, attempted);
        // The flag is cleared after each face, so the repair below the loop does not run when only
        // the non-analytic faces are converted.
        attempted = false;
      }
    } else {
      Ps_FaceTag::makeBSpline(faces[i], allowRational, attempted);
    }
    Ps_OptionDoc::SplinePhase.setDone(i);
  }
  if (attempted) doRepair();
  Ps_OptionDoc::SplinePhase.setOver();
}

// Each face takes one of three ways. If native trimming can be prepared, the native surface and
// fins are recorded and the face is not converted. Failing that, it becomes a B-spline when
// TrimSurfBsurf is on or its surface was approximated. Otherwise it is left as it is: with
// TrimOnlyBlendsf on and TrimSurfBsurf off, a plane that was not approximated is not touched. The
// result is true in every case and does not tell which way was taken.
bool Ps_BodyTag::regionConverter() {
  const bool asBSpline = on(Ps_OptionDoc::TrimSurfBsurf);
  const bool onlyBlends = on(Ps_OptionDoc::TrimOnlyBlendsf);
  for (Ps_FaceTag* face : getFaces()) {
    ZORQMILTag surface = ZORQMIL_NO_TAG;
    ZORQMILFaceGetSurface(Ps_TagOf(face), &surface);
    Ps_TrimSurf trimmed;
    // The class is tested first, so with TrimOnlyBlendsf on no preparation is attempted for a face
    // that is not a blend.
    const bool prepared =
        (!onlyBlends || Ps_ClassOf(surface) == ZORQMIL_CLASS_BLEND_SURFACE) && trimmed.prepareTrimSurf(face);
    if (prepared) {
      recordNativeSurface(face, trimmed);
      recordNativeFins(face, trimmed);
    } else if (asBSpline || face->getSurface()->isApproximated()) {
      // The flag is local to the face and not read afterwards; unlike bspline, this route ends
      // without a repair.
      bool attempted = false;
      Ps_FaceTag::makeBSpline(face, !on(Ps_OptionDoc::TrimSurfBsurfNonRational), attempted);
    }
  }
  return true;
}

void Ps_BodyTag::releaseNativeRegionNodes(Ps_BodyTag* body) {
  for (Ps_FaceTag* face : body->getFaces()) Ps_FaceTag::clearFaceAttribs(face);
}
