// The post-processing recipes of STEP data: faces trimmed to the useful range of their surfaces, every body
// healed with the default healer, and parts shared between root assemblies separated.
#include "document/ps_documenttag.h"
#include "healing/ps_healer2.h"
#include "jmil/entity.h"
#include "options/ps_optiondoc.h"
#include "postprocessing/zorqassemduplrem.h"
#include "preprocessing/ps_trimmingutil.h"
#include "processing/ps_documentsolids.h"
#include "processing/ps_sliverremovaloff.h"
#include "processing/zorqgenericpostprocessutils.h"
#include "sheet/ps_stitcher.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"
#include "zorqtranslationevents.h"

namespace {

using Bodies = ZORQDynamicArray<Ps_BodyTag*>;

enum class Outcome { Stays, Replaced, Discarded };

struct Healed {
  Outcome outcome = Outcome::Stays;
  Bodies replacements;
};

void deleteBody(int body) { ZORQMILDeleteEntity(1, &body); }

// The healer points the instances that placed a replaced body at its replacements, and takes a discarded body
// out of its instances, so what is left here is the kernel's clean-up.
Healed healStepBody(Ps_BodyTag* body) {
  Ps_TrimmingUtil().trimFaces(body);
  Ps_Healer2 healer(Ps_TagOf(body));
  healer.healBody();
  Healed healed;
  if (healer.shdRemoveBody()) {
    healed.outcome = Outcome::Discarded;
    if (!healer.delBody()) deleteBody(Ps_TagOf(body));
    return healed;
  }
  healer.processCocoon();
  const ZORQDynamicArray<int> tags = healer.getCocoon();
  if (tags.isEmpty()) return healed;
  healed.outcome = Outcome::Replaced;
  healed.replacements = Ps_AsTags<Ps_BodyTag>(tags);
  if (!healed.replacements.contains(body)) deleteBody(Ps_TagOf(body));
  return healed;
}

// Replacements go to the end of the list and are not healed again. The repair event counts the bodies that
// have stayed in place so far.
void healWorkList(Bodies& list) {
  int i = 0, n = list.count();
  while (i < n) {
    Ps_BodyTag* body = list[i];
    const Healed healed = healStepBody(body);
    switch (healed.outcome) {
      case Outcome::Stays: ++i; break;
      case Outcome::Replaced:
        list.removeAt(list.find(body));
        list.append(healed.replacements);
        --n;
        break;
      case Outcome::Discarded:
        list.removeAt(list.find(body));
        --n;
        continue;
    }
    ZORQStartTranslateRepairEvent::Fire("ToGenericRepair", "BRep", i);
  }
}

// The document's assemblies after the duplicate removal, so that replaced roots are walked in their new form.
void healAssemblyBodies(Ps_DocumentTag* document) {
  for (Ps_AssemblyTag* assembly : document->GetAssemblies()) {
    Bodies bodies;
    assembly->fetchReferredBodies(bodies);
    for (Ps_BodyTag* body : bodies)
      if (healStepBody(body).outcome == Outcome::Discarded) document->removeEmptyAssemblies();
  }
}

void separateSharedParts(Ps_DocumentTag* document) {
  ZORQDynamicArray<Ps_AssemblyTag*> roots = document->GetAssemblies();
  ZORQAssemDuplRem remover(roots);
  remover.removeDuplParts();
  ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*> replaced;
  remover.getChangedPartMap(replaced);
  if (replaced.count() > 0) document->replaceAssemblies(replaced);
}

}  // namespace

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesStepBrep(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  Bodies list = document->GetSolids();
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::SewBody, true)) {
    const Ps_SliverRemovalOff sliversKept;
    Ps_Stitcher stitcher;
    stitcher.stitchBodies(list, true);
  }
  healWorkList(list);
  Ps_SetDocumentSolids(document, list);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesStep(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  document->removeEmptyAssemblies();
  Bodies list = document->GetSolids();
  separateSharedParts(document);
  healWorkList(list);
  healAssemblyBodies(document);
  document->removeEmptyAssemblies();
  Ps_SetDocumentSolids(document, list);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesStepAssembly(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  document->removeEmptyAssemblies();
  separateSharedParts(document);
  healAssemblyBodies(document);
  document->removeEmptyAssemblies();
  return ZORIResult::Success;
}
