// The default healer's pipeline: a fixed order of repairs on the body, and the post-processing of the
// bodies that replace it.
#include "healing/ps_healer2.h"
#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "topology/ps_entitytag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"
#include "zorqtranslationevents.h"

namespace {

// The option value that switches on the deep steps; with any other value healBody and
// processCocoon do just their basic part.
constexpr int DeepHealingFull = 1;

bool deepHealing() { return ZORQOptionUtils::GetIntValue(Ps_OptionDoc::_deepHealing) == DeepHealingFull; }

void simplifyGeometry(int body) {
  // The option pointer is tested before its value is read.
  if (!deepHealing() || !Ps_OptionDoc::SimplifyBodyBeforeHealing ||
      !ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::SimplifyBodyBeforeHealing))
    return;
  int replaced = 0;
  // Stays in force if the protected step ends before the kernel answers, so that no replacement is
  // reported.
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  Ps_Rollback::protect([&] {
    result = ZORQMILBodySimplifyGeometry(body, true, &replaced, nullptr);
    if (result != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  if (result == ZORQMIL_OK && replaced > 0)
    ZORQMessageEvent::Fire(
        "Geometry of body simplified to analytic or non-rational form. No. of geometries replaced = %d", replaced);
}

void deleteRedundantTopology(int body) {
  // An option that cannot be found counts as switched off here.
  const ZORQOption* clean =
      ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_Import_Postprocess_CleanModel);
  if (!clean || !ZORQOptionUtils::GetBoolValue(clean)) return;
  Ps_Rollback::protect([&] { PS_CALL(ZORQMILDeleteRedundantTplgy, body); });
}

// Points every instance that refers to the body at a new assembly holding one instance per result body.
void pointInstancesAt(int body, const ZORQDynamicArray<int>& results) {
  Ps_KernelArray<int> instances;
  ZORQMILPartGetReferringInstances(body, instances.count(), instances.data());
  // Leaves before the assembly is created, so that a body no instance refers to does not leave an
  // empty one behind.
  if (instances.empty() || results.isEmpty()) return;
  ZORQMILTag assembly = ZORQMIL_NO_TAG;
  if (ZORQMILCreateEmptyAssembly(&assembly) != ZORQMIL_OK) return;
  for (int result : results) {
    ZORQMILInstanceDef def;
    def.part = result;
    def.transform = ZORQMIL_NO_TAG;
    def.assembly = assembly;
    ZORQMILTag instance = ZORQMIL_NO_TAG;
    ZORQMILInstanceCreate(&def, &instance);
  }
  // A body used by two instances and healed into three pieces yields one assembly with three
  // instances, and both old instances then refer to that assembly.
  for (int instance : instances) ZORQMILInstanceReplacePart(instance, assembly);
}

}  // namespace

// The order matters: the mending steps set or clear cleanModel, which is read right after them,
// and RemoveBadLoop adds faces to badFaces before the bad faces are removed. The steps' own
// results are ignored, so the answer is true even if some of them failed.
bool Ps_Healer2::healBody() {
  simplifyGeometry(body);
  DoBasicTolerantModelling();
  if (bodyType == ZORQMIL_BODY_SHEET) {
    DoAdvTolerantModelling();
  } else {
    MendBody2();
  }
  if (cleanModel) deleteRedundantTopology(body);
  RemFaceSelfIntersection();
  if (deepHealing()) {
    RemoveBadLoop();
    RemoveBadFacesFromBody();
  }
  return true;
}

void Ps_Healer2::processCocoon() {
  // Nothing has replaced the body, so the body itself is examined, and any pieces go straight into
  // the cocoon.
  if (cocoon.isEmpty()) {
    if (!deepHealing()) return;
    for (Ps_BodyTag* piece : fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(body), true)) cocoon.add(Ps_TagOf(piece));
    return;
  }
  ZORQDynamicArray<int> results;
  for (int result : cocoon) {
    const ZORQDynamicArray<Ps_BodyTag*> pieces =
        deepHealing() ? fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(result), false) : ZORQDynamicArray<Ps_BodyTag*>();
    // Without deep healing the list of pieces is empty and each result is kept as it is.
    if (pieces.isEmpty()) {
      results.add(result);
      continue;
    }
    for (Ps_BodyTag* piece : pieces) results.add(Ps_TagOf(piece));
    // The pieces now stand for this result, so it is deleted and only they go on to the instances.
    ZORQMILDeleteEntity(1, &result);
  }
  pointInstancesAt(body, results);
  cocoon = results;
}
