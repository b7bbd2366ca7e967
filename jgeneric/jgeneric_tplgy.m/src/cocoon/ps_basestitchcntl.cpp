#include "cocoon/ps_basestitchcntl.h"

#include "sheet/ps_stitcher.h"

Ps_BaseStitchCntl::Ps_BaseStitchCntl(Ps_CocoonTag* cocoon, Gk_ImportContext* context, ZORQBRepExporter* source)
    : context_(context), source_(source) {
  if (!cocoon) return;
  cocoon_ = Ps_CocoonTagHandle(new Ps_CocoonTag);
  for (Ps_BodyTag* body : cocoon->extractSolids())
    if (body) cocoon_->insertSolids(body);
}

ZORIResult Ps_BaseStitchCntl::sewBodies() {
  ZORQDynamicArray<Ps_BodyTag*> bodies = cocoon_->extractSolids();
  Ps_Stitcher stitcher;
  const ZORIResult result = stitcher.stitchBodies(bodies, true);
  // A failed sewing without rollback may have consumed bodies; the stitcher's list holds those still there.
  cocoon_->setBodyVector(bodies);
  return result;
}
