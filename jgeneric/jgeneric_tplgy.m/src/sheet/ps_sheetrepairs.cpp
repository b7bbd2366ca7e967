#include "sheet/ps_sheetrepairs.h"

#include <cmath>

#include "healing/ps_healer.h"
#include "jmil/measure.h"

namespace Ps_SheetRepairs {

ZORQMILResult mendBody(int body) {
  Ps_Healer healer(body);
  return healer.mendBody() ? ZORQMILResult{ZORQMIL_OK} : ZORQMILResult{ZORQMIL_ERR_NOTHING_DONE};
}

ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag* body, bool flag) {
  return Ps_Healer::fixFaFaInconsistency(body, flag);
}

bool fixSliverFacesFromBody(Ps_BodyTag*, ZORQDynamicArray<Ps_BodyTag*>&) { return false; }

bool isSliverSheet(Ps_BodyTag*, ZORQMILResult&) { return false; }

bool findEntityMassProp(int entity, double& area) {
  const ZORQMILTplgyMassPropsOpt options;
  double amount = 0.0, mass = 0.0, centre[3] = {}, inertia[9] = {}, periphery = 0.0;
  if (ZORQMILGetMassProps(1, &entity, 0.99, &options, &amount, &mass, centre, inertia, &periphery, false) !=
          ZORQMIL_OK ||
      std::isnan(amount))
    return false;
  area = amount;
  return true;
}

}  // namespace Ps_SheetRepairs
