/*
 * Forwards the sliver tests and the area measure to Ps_PostProcessUtil, passing the body's kernel
 * tag, while the two healer repairs return at once with the body unchanged.
 */
#include "sheet/ps_sheetrepairs.h"

#include <cmath>

#include "jmil/measure.h"
#include "postprocessing/ps_postprocessutil.h"
#include "topology/ps_entitytag.h"

namespace Ps_SheetRepairs {

ZORQMILResult mendBody(int) { return ZORQMIL_ERR_NOTHING_DONE; }

ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag*, bool) { return {}; }

bool fixSliverFacesFromBody(Ps_BodyTag* body, ZORQDynamicArray<Ps_BodyTag*>& pieces) {
  return Ps_PostProcessUtil(Ps_TagOf(body)).fixSliverFacesFromBody(pieces);
}

bool isSliverSheet(Ps_BodyTag* body, ZORQMILResult& result) {
  return Ps_PostProcessUtil(Ps_TagOf(body)).isSliverSheet(result);
}

bool findEntityMassProp(int entity, double& area) {
  double periphery = 0.0;
  // The periphery is measured but dropped, and an area of NaN counts as not measured.
  return Ps_PostProcessUtil::findEntityMassProp(entity, area, periphery) && !std::isnan(area);
}

}  // namespace Ps_SheetRepairs
