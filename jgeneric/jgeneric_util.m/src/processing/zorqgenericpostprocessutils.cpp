/*
 * Chooses the repair recipe for an imported document from the first heal-body option that is true,
 * runs it, and turns what remains in the document into the result. The three dispatchers share one
 * table of formats; the solid and document dispatchers can then drop solids that fail the kernel's
 * check, while the assembly dispatcher does not filter. The default recipes stand apart from the
 * table: they pass bodies through a Ps_CocoonTag and write only the free solids back to the
 * document.
 */
#include "processing/zorqgenericpostprocessutils.h"

#include "document/ps_documenttag.h"
#include "options/ps_optiondoc.h"
#include "processing/ps_bodyfaults.h"
#include "processing/ps_documentsolids.h"
#include "ps_cocoontag.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"

namespace {

using Recipe = ZORIResult (*)(Ps_DocumentTag*);
using Utils = ZORQGenericPostprocessUtils;

// One source format: the option that names it and what each dispatcher does for it (null: nothing). An
// assembly dispatcher that returns at once reports success without looking at the assemblies.
struct SourceFormat {
  // Address of the option pointer, not the pointer itself, so the table can be built before the
  // options exist; sourceFormat reads the pointer at each call.
  ZORQOption** option;
  Recipe brep;
  Recipe document;
  Recipe assembly;
  bool assemblyReturnsAtOnce;
};

// In the order the options are tested: the first that exists and is true decides.
const SourceFormat sourceFormats[] = {
    {&Ps_OptionDoc::HealBodyPostProcessV4, Utils::postProcessEntitiesV4, Utils::postProcessEntitiesV4, nullptr, true},
    {&Ps_OptionDoc::HealBodyPostProcessV5, Utils::postProcessEntitiesV5, Utils::postProcessEntitiesV5, nullptr, true},
    {&Ps_OptionDoc::HealBodyPostProcessStep, Utils::postProcessEntitiesStepBrep, Utils::postProcessEntitiesStep,
     Utils::postProcessEntitiesStepAssembly, false},
    {&Ps_OptionDoc::HealBodyPostProcessVda, Utils::postProcessEntitiesVda, Utils::postProcessEntitiesVda, nullptr,
     true},
    {&Ps_OptionDoc::HealBodyPostProcessIges, Utils::postProcessEntitiesIgesBrep, Utils::postProcessEntitiesIges,
     Utils::postProcessEntitiesIgesAssembly, false},
    {&Ps_OptionDoc::HealBodyPostProcessUg, nullptr, nullptr, nullptr, false},
    {&Ps_OptionDoc::HealBodyPostProcessProe, nullptr, nullptr, nullptr, false},
    {&Ps_OptionDoc::HealBodyPostProcessTovu, Utils::postProcessEntitiesTovuBrep, nullptr, nullptr, false},
    {&Ps_OptionDoc::HealBodyPostProcessIdeas, nullptr, nullptr, nullptr, false},
};

// Order matters when several options are true: with both the Step and the Iges option on, the Step
// entry is returned. Null means that no format applies, and the dispatchers then go straight on to
// their later steps.
const SourceFormat* sourceFormat() {
  for (const SourceFormat& format : sourceFormats)
    if (*format.option && ZORQOptionUtils::GetBoolValue(*format.option)) return &format;
  return nullptr;
}

// The recipe's own result is dropped; a dispatcher judges success by what it counts in the
// document afterwards.
void runRecipe(Recipe recipe, Ps_DocumentTag* document) {
  if (recipe) recipe(document);
}

// A check that cannot run proves nothing, so its body is not clean.
bool IsBodyCheckClean(int body) {
  // Geometry checking drops to the basic level unless StringentChecks is on, so that option can
  // make more solids fail and be removed.
  ZORQMILBodyCheckOpt options;
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::StringentChecks)) options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  const Ps_BodyFaults faults(body, options);
  return faults.result() == ZORQMIL_OK && faults.empty();
}

// Builds a second list and sets it at the end, so the document's list is not changed while it is
// walked. If no solid passes, the document ends up with an empty list.
void KeepOnlyValidParts(Ps_DocumentTag* document) {
  if (!document) return;
  ZORQDynamicArray<Ps_BodyTag*> kept;
  for (Ps_BodyTag* solid : document->GetSolids())
    if (IsBodyCheckClean(Ps_TagOf(solid))) kept.add(solid);
  Ps_SetDocumentSolids(document, kept);
}

void keepOnlyValidPartsOnRequest(Ps_DocumentTag* document) {
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::OutPutOnlyValidParts)) KeepOnlyValidParts(document);
}

ZORIResult anythingLeft(int count) { return count > 0 ? ZORIResult::Success : ZORIResult::Failure; }

// The bodies placed under the document's assemblies, collected in one list.
ZORQDynamicArray<Ps_BodyTag*> referredBodies(Ps_DocumentTag* document) {
  // One array is handed to each assembly in turn, which relies on fetchReferredBodies adding to it
  // rather than clearing it.
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  for (Ps_AssemblyTag* assembly : document->GetAssemblies())
    if (assembly) assembly->fetchReferredBodies(bodies);
  return bodies;
}

// The repair of the bodies placed in assemblies: the instances are re-pointed as the bodies are replaced, so the
// repaired list itself is not needed.
void repairAssemblyBodies(Ps_DocumentTag* document) {
  Ps_CocoonTag cocoon;
  cocoon.setBodyVector(referredBodies(document));
  cocoon.doRepair();
  // Has to follow the repair, so that assemblies which lost their bodies in it are removed too.
  document->removeEmptyAssemblies();
}

}  // namespace

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesDefaultBrep(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  Ps_CocoonTag cocoon;
  cocoon.appendSolids(document->GetSolids());
  cocoon.doRepair();
  // The solids are taken out after doRepair, because the repaired list can hold other bodies than
  // the ones appended; it replaces the document's list as a whole.
  Ps_SetDocumentSolids(document, cocoon.extractSolids());
  return ZORIResult::Success;
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesInDefaultWay(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  // The free solids are repaired and stored first; the assembly bodies are collected only
  // afterwards, in a container of their own.
  postProcessEntitiesDefaultBrep(document);
  repairAssemblyBodies(document);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesDefaultAssembly(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  repairAssemblyBodies(document);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesBrep(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  if (const SourceFormat* format = sourceFormat()) runRecipe(format->brep, document);
  // Filtering comes before the count: if three solids are left by the recipe and all three fail
  // the check, the count is 0 and the result is Failure.
  keepOnlyValidPartsOnRequest(document);
  return anythingLeft(document->GetNumberOfSolids());
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntities(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  if (const SourceFormat* format = sourceFormat()) runRecipe(format->document, document);
  keepOnlyValidPartsOnRequest(document);
  // The filter touches solids only, so a document with 0 solids and 2 assemblies still gives
  // Success.
  return anythingLeft(document->GetNumberOfSolids() + document->GetNumberOfAssemblies());
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesAssembly(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  if (const SourceFormat* format = sourceFormat()) {
    // Leaves before the count, so even a document without assemblies succeeds here. A format with
    // a null recipe but no such flag falls through to the count and fails at 0 assemblies.
    if (format->assemblyReturnsAtOnce) return ZORIResult::Success;
    runRecipe(format->assembly, document);
  }
  return anythingLeft(document->GetNumberOfAssemblies());
}
