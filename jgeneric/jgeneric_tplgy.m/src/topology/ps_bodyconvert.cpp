// Converting a body's face surfaces to B-splines before export, or recording native trimmed geometry on
// its faces and fins in their place.

#include "geometry/ps_surfacetag.h"
#include "healing/ps_healer.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_facetag.h"
#include "zorqenvironment.h"
#include "zorqoption.h"

namespace {

constexpr ZORIResult VariableMissing = static_cast<ZORIResult>(0x1000001);

bool on(ZORQOption* option) { return ZORQOptionUtils::GetBoolValue(option); }

bool seamSplittingDisabled() {
  const bool split = on(Ps_OptionDoc::SplitPeriodic);
  bool disable = !split;
  if (ZORQEnvironment::GetVariable("ZORQDisableSeamEdges", disable) == VariableMissing) return !split;
  return disable;
}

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

// The full repair of one body by the older healer, with an open count of progress; the phase ends also
// when the healing throws.
void heal(Ps_BodyTag* body) {
  Ps_OptionDoc::HealPhase.setMax(-1);
  struct PhaseOver {
    ~PhaseOver() { Ps_OptionDoc::HealPhase.setOver(); }
  } over;
  Ps_Healer healer(Ps_TagOf(body));
  healer.healBody();
}

// The trimmed-surface preparation belongs to another part of the component and is not in this library yet.
// Until it is, no face is prepared as a native trimmed surface, so each falls back to the B-spline
// conversion when one is wanted.
bool prepareTrimSurf(Ps_FaceTag*) { return false; }

}  // namespace

void Ps_BodyTag::bspline(bool skipSeamSplit, bool allowRational, bool nonAnalyticOnly) {
  if (on(Ps_OptionDoc::UseNativeRegion)) {
    regionConverter();
    Ps_OptionDoc::SplinePhase.setOver();
    return;
  }
  if (!skipSeamSplit && !seamSplittingDisabled()) {
    splitPeriodicFacesImpl(getDef(), false, 2);
    // The trimming of the split faces follows the seam split once the trimming utility is here.
  }
  const ZORQDynamicArray<Ps_FaceTag*> faces = getFaces();
  Ps_OptionDoc::SplinePhase.setMax(faces.count());
  bool attempted = false;
  for (int i = 0; i < faces.count(); ++i) {
    if (nonAnalyticOnly) {
      ZORQMILTag surface = ZORQMIL_NO_TAG;
      ZORQMILFaceGetSurface(Ps_TagOf(faces[i]), &surface);
      if (convertedWhenNonAnalyticOnly(Ps_ClassOf(surface))) {
        Ps_FaceTag::makeBSpline(faces[i], allowRational, attempted);
        attempted = false;
      }
    } else {
      Ps_FaceTag::makeBSpline(faces[i], allowRational, attempted);
    }
    Ps_OptionDoc::SplinePhase.setDone(i);
  }
  if (attempted) heal(this);
  Ps_OptionDoc::SplinePhase.setOver();
}

bool Ps_BodyTag::regionConverter() {
  const bool asBSpline = on(Ps_OptionDoc::TrimSurfBsurf);
  const bool onlyBlends = on(Ps_OptionDoc::TrimOnlyBlendsf);
  for (Ps_FaceTag* face : getFaces()) {
    ZORQMILTag surface = ZORQMIL_NO_TAG;
    ZORQMILFaceGetSurface(Ps_TagOf(face), &surface);
    const bool prepared = (!onlyBlends || Ps_ClassOf(surface) == ZORQMIL_CLASS_BLEND_SURFACE) && prepareTrimSurf(face);
    const bool wanted = asBSpline || face->getSurface()->isApproximated();
    if (!prepared && wanted) {
      bool attempted = false;
      Ps_FaceTag::makeBSpline(face, !on(Ps_OptionDoc::TrimSurfBsurfNonRational), attempted);
    }
  }
  return true;
}

void Ps_BodyTag::releaseNativeRegionNodes(Ps_BodyTag* body) {
  for (Ps_FaceTag* face : body->getFaces()) Ps_FaceTag::clearFaceAttribs(face);
}
