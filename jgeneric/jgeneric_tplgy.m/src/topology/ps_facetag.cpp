#include "topology/ps_facetag.h"

#include "attributes/ps_attent.h"
#include "conversion/ps_domain.h"
#include "jmil/jmil.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_looptag.h"
#include "topology/ps_taglist.h"

ZORQDynamicArray<Ps_LoopTag*> Ps_FaceTag::getLoops() const {
  return PS_LIST(Ps_LoopTag, ZORQMILFaceGetLoops, getDef());
}

int Ps_FaceTag::getNumberOfLoops() const { return getLoops().count(); }

Ps_LoopTag* Ps_FaceTag::getLoopAt(int index) const { return Ps_TagAt(getLoops(), index); }

namespace {

// The face's replacement geometry recorded by the writer: sense and surface as integers, the span as
// u low, v low, u high, v high. Each part counts only when its array is long enough to hold it.
constexpr int SenseAndSurface = 2;
constexpr int SpanCorners = 4;

}  // namespace

bool Ps_FaceTag::isForward() const {
  ZORQDynamicArray<int> recorded;
  if (Ps_AttEnt::Instance().getIntegerAttribs(getDef(), recorded) && recorded.count() >= SenseAndSurface)
    return recorded[0] != 0;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  bool sense = true;
  PS_CALL(ZORQMILFaceGetOrientedSurface, getDef(), &surface, &sense);
  return sense;
}

Gk_Span Ps_FaceTag::getSpan() const {
  ZORQDynamicArray<double> recorded;
  if (Ps_AttEnt::Instance().getDoubleAttribs(getDef(), recorded) && recorded.count() >= SpanCorners)
    return Gk_Span(Gk_Domain(recorded[0], recorded[2], Gk_Def::FuzzKnot),
                   Gk_Domain(recorded[1], recorded[3], Gk_Def::FuzzKnot));
  ZORQMILSpan span{0.0, 0.0, 0.0, 0.0};
  PS_CALL(ZORQMILFaceGetSpan, getDef(), &span);
  return Ps_Span(span);
}

// The framework surface over a kernel surface arrives with the surface wrappers; until then no face
// hands out a surface, and the exporter answers that the face has none.
Gk_Surface3Handle Ps_FaceTag::GetSurface() const { return Gk_Surface3Handle(); }

Gk_Surface3Handle Ps_FaceTag::GetSurfaceAnalytic() const { return Gk_Surface3Handle(); }
