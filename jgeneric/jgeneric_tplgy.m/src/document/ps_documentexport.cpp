// The document's preparation of its bodies for the reader road: seam splits once per document and face
// numbering, over the solids and every body placed under an assembly.
#include "document/ps_documenttag.h"
#include "jmil/edit.h"
#include "jmil/topology.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"

namespace {

constexpr int SplitInTwo = 2;
constexpr int SplitOnce = 1;

bool internalOption(const char* name) {
  const ZORQOption* option = ZORQInternalOptionManager::GetOption(ZORQString(name));
  bool value = false;
  return option && option->GetValue(value) == ZORIResult::Success && value;
}

ZORQDynamicArray<Ps_BodyTag*> placedBodies(Ps_AssemblyTag* assembly) {
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  assembly->fetchReferredBodies(bodies);
  return bodies;
}

void prepareBody(Ps_BodyTag* body, bool clean, int pieces) {
  if (clean) ZORQMILDeleteRedundantTplgy(Ps_TagOf(body));
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  ZORQMILBodyGetType(Ps_TagOf(body), &type);
  if (type != ZORQMIL_BODY_WIRE) body->splitPeriodics(false, pieces);
}

}  // namespace

bool Ps_DocumentTag::prepareForExport() {
  const bool clean = internalOption(ZORQOptionName::JGeneric_Export_Preprocess_CleanModel);
  const int pieces =
      internalOption(ZORQOptionName::JGeneric_Import_Preprocess_Split_SplineCnt) ? SplitOnce : SplitInTwo;
  for (Ps_BodyTag* body : solids_) prepareBody(body, clean, pieces);
  for (Ps_AssemblyTag* assembly : assemblies_)
    for (Ps_BodyTag* body : placedBodies(assembly)) prepareBody(body, clean, pieces);
  preparedForExport_ = true;
  return true;
}

void Ps_DocumentTag::attachFaceIDs(bool continueNumbering) {
  int counter = 0;
  auto number = [&](Ps_BodyTag* body) {
    if (!continueNumbering) counter = 0;
    body->attachFaceIDs(&counter);
  };
  for (Ps_BodyTag* body : solids_) number(body);
  for (Ps_AssemblyTag* assembly : assemblies_)
    for (Ps_BodyTag* body : placedBodies(assembly)) number(body);
}
