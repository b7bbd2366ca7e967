#include "preprocessing/ps_trimmingutil.h"

#include "gk_surface3.h"
#include "jmil/entity.h"
#include "preprocessing/ps_facesurfaceswap.h"
#include "preprocessing/ps_trimutilcallback.h"
#include "session/ps_rollback.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_facetag.h"

namespace {

constexpr unsigned char KeepSense = 1;

bool acceptable(ZORQMILResult result) { return result == ZORQMIL_OK || result == ZORQMIL_ERR_CHECKS_OFF_ONLY; }

}  // namespace

// A swap that fails may already have taken the face's geometry away, so it runs as a step that is undone
// unless the surface went on.
ZORQMILResult Ps_TrimmingUtil::replaceSurfOrKeepFace(int face, int surface) {
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  const bool done = Ps_Rollback::protect([&] {
    result = psFaceReplaceSurf(face, surface, KeepSense, false);
    if (!acceptable(result)) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  if (!done && acceptable(result)) return ZORQMIL_ERR_NOTHING_DONE;
  return result;
}

void Ps_TrimmingUtil::trimFaces(Ps_BodyTag* body) {
  for (Ps_FaceTag* face : body->getFaces()) {
    Ps_TrimUtilCallback callback(face);
    const int before = callback.getSurfaceTag();
    if (!callback.needsTrimming()) continue;
    const Gk_Surface3Handle wrapped = face->wrappedSurface();
    if (!wrapped.IsValid()) continue;
    wrapped->traverse(&callback);
    int cut = callback.getSurfaceTag();
    if (cut == before) continue;
    if (!acceptable(replaceSurfOrKeepFace(Ps_TagOf(face), cut))) ZORQMILDeleteEntity(1, &cut);
  }
}

ZORQMILResult Ps_TrimmingUtil::psFaceReplaceSurf(int face, int surface, unsigned char sense, bool tolerant) {
  Ps_SurfaceSwapRules rules;
  rules.selfIntersectionBlocks = tolerant;
  rules.reverse = sense != KeepSense;
  return Ps_SwapFaceSurface(face, surface, rules);
}
