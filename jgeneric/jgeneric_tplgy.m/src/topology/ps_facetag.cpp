#include "topology/ps_facetag.h"

#include "conversion/ps_domain.h"
#include "document/ps_pendingkernel.h"
#include "jmil/topology.h"
#include "topology/ps_looptag.h"
#include "topology/ps_taglist.h"

ZORQDynamicArray<Ps_LoopTag*> Ps_FaceTag::getLoops() const {
  return PS_LIST(Ps_LoopTag, ZORQMILFaceGetLoops, getDef());
}

int Ps_FaceTag::getNumberOfLoops() const { return getLoops().count(); }

Ps_LoopTag* Ps_FaceTag::getLoopAt(int index) const { return Ps_TagAt(getLoops(), index); }

bool Ps_FaceTag::isForward() const {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  bool sense = true;
  PS_CALL(ZORQMILFaceGetOrientedSurface, getDef(), &surface, &sense);
  return sense;
}

Gk_Span Ps_FaceTag::getSpan() const {
  ZORQMILSpan span{0.0, 0.0, 0.0, 0.0};
  PS_CALL_PENDING(ZORQMILFaceGetSpan, getDef(), &span);
  return Ps_Span(span);
}

// The framework surface over a kernel surface arrives with the surface wrappers; until then no face
// hands out a surface, and the exporter answers that the face has none.
Gk_Surface3Handle Ps_FaceTag::GetSurface() const { return Gk_Surface3Handle(); }

Gk_Surface3Handle Ps_FaceTag::GetSurfaceAnalytic() const { return Gk_Surface3Handle(); }
