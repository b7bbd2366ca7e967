#include "healing/ps_healer.h"
#include "healing/ps_healer2.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "processing/ps_partreplacement.h"
#include "ps_cocoontag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_createbody.h"
#include "topology/ps_entitytag.h"
#include "zorqtranslationevents.h"

namespace {

// The value of "DeepHealing" that selects the older healer, and the one that adds its face-face repairs to the
// default healer's work.
constexpr int OlderHealerLevel = 2;
constexpr int FaceFaceRepairLevel = 1;

void fireRepairEvent(int index) { ZORQStartTranslateRepairEvent::Fire("ToGenericRepair", "BRep", index + 1); }

bool healingOn() {
  return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::DoHealing, true) &&
         !ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AbsolutelyNoHealing);
}

int deepHealing() { return ZORQOptionUtils::GetIntValue(Ps_OptionDoc::_deepHealing); }

// Bodies that data from this source needs healed no further; wire and general bodies are always healed.
bool passesThrough(Ps_BodyTag* body) {
  return Ps_OptionDoc::HealBodyPostProcessUg && ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::HealBodyPostProcessUg) &&
         !body->IsWireBody();
}

bool isCurveBody(ZORQMILBodyTypeEnm type) { return type == ZORQMIL_BODY_WIRE || type == ZORQMIL_BODY_GENERAL; }

void appendCurveFixed(Ps_BodyTag* body, ZORQDynamicArray<Ps_BodyTag*>& result) {
  if (Ps_OptionDoc::FixCurveGeomErrors && ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::FixCurveGeomErrors))
    result.append(Ps_Healer::fixCurveGeomErrors(body));
  else
    result.add(body);
}

// The body replaced by the face-face repair's pieces, or the body itself when the repair did nothing.
void appendFaceFaceFixed(Ps_BodyTag* body, ZORQDynamicArray<Ps_BodyTag*>& result) {
  const ZORQDynamicArray<Ps_BodyTag*> fixed = Ps_Healer::fixFaFaInconsistency(body, false);
  if (fixed.isEmpty()) {
    result.add(body);
    return;
  }
  result.append(fixed);
  Ps_RetireBody(Ps_TagOf(body), fixed);
}

// Heals the bodies in turn, each by healOne(body, index, result), which appends what the body became and says
// whether its repair event fires; a body that needs no healing passes through as it is.
template <class HealOne>
ZORQDynamicArray<Ps_BodyTag*> healEach(const ZORQDynamicArray<Ps_BodyTag*>& bodies, HealOne healOne) {
  ZORQDynamicArray<Ps_BodyTag*> result;
  for (int i = 0; i < bodies.count(); ++i) {
    Ps_OptionDoc::HealPhase.setMax(-1);
    bool fires = true;
    if (passesThrough(bodies[i]))
      result.add(bodies[i]);
    else
      fires = healOne(bodies[i], i, result);
    if (fires) fireRepairEvent(i);
  }
  return result;
}

}  // namespace

void Ps_CocoonTag::doRepair() {
  ZORQDynamicArray<Ps_BodyTag*> input = extractSolids();
  if (!healingOn()) {
    setBodyVector(input);
    return;
  }
  ZORQDynamicArray<Ps_BodyTag*> healed = deepHealing() == OlderHealerLevel ? UseOldHealer(input) : UseNewHealer(input);
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::ResolveContainment) && !healed.isEmpty())
    healed = Ps_CreateBody::resolveContainment(healed);
  bodies_ = healed;
}

ZORQDynamicArray<Ps_BodyTag*> Ps_CocoonTag::UseNewHealer(ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  return healEach(bodies, [this](Ps_BodyTag* body, int i, ZORQDynamicArray<Ps_BodyTag*>& result) {
    Ps_Healer2 healer(Ps_TagOf(body));
    healer.healBody();
    Ps_OptionDoc::HealPhase.setOver();
    if (healer.shdRemoveBody()) {
      Ps_RetireBody(Ps_TagOf(body), {});
    } else if (isCurveBody(healer.getBodyType())) {
      appendCurveFixed(body, result);
    } else {
      ZORQDynamicArray<int> tags = healer.getCocoon();
      ZORQDynamicArray<Ps_BodyTag*> pieces;
      if (tags.isEmpty())
        pieces.add(body);
      else
        pieces = fillIntermediateBodyVec(tags, i);
      for (Ps_BodyTag* piece : pieces) {
        if (deepHealing() == FaceFaceRepairLevel)
          fixFaceInconsistency(piece, i, result);
        else
          result.add(piece);
      }
    }
    return true;
  });
}

ZORQDynamicArray<Ps_BodyTag*> Ps_CocoonTag::UseOldHealer(ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  return healEach(bodies, [this](Ps_BodyTag* body, int i, ZORQDynamicArray<Ps_BodyTag*>& result) {
    Ps_Healer healer(Ps_TagOf(body));
    healer.healBody();
    ZORQDynamicArray<int> tags = healer.getCocoon();
    if (!tags.isEmpty() && !healer.shdRemoveBody()) {
      // The older healer's replacements fire no repair event.
      const ZORQDynamicArray<Ps_BodyTag*> pieces = fillIntermediateBodyVec(tags, i);
      Ps_OptionDoc::HealPhase.setOver();
      for (Ps_BodyTag* piece : pieces) fixFaceInconsistency(piece, i, result);
      return false;
    }
    // A body that the older healer discards is left in the kernel.
    if (!healer.shdRemoveBody()) {
      if (isCurveBody(healer.getBodyType()))
        appendCurveFixed(body, result);
      else
        fixFaceInconsistency(body, i, result);
    }
    return true;
  });
}

void Ps_CocoonTag::fixFaceInconsistency(Ps_BodyTag* body, int, ZORQDynamicArray<Ps_BodyTag*>& result) {
  const ZORQDynamicArray<Ps_BodyTag*> regions = Ps_Healer::fixFaFaInconsistencyAcrossRegions(body, false);
  if (regions.isEmpty()) {
    appendFaceFaceFixed(body, result);
    return;
  }
  for (Ps_BodyTag* region : regions) appendFaceFaceFixed(region, result);
}

ZORQDynamicArray<Ps_BodyTag*> Ps_CocoonTag::fillIntermediateBodyVec(ZORQDynamicArray<int>& tags, int index) {
  const ZORQDynamicArray<Ps_BodyTag*> listed = extractSolids();
  Ps_BodyTag* healed = index < listed.count() ? listed[index] : nullptr;
  ZORQDynamicArray<Ps_BodyTag*> result = Ps_AsTags<Ps_BodyTag>(tags);
  if (healed && !result.contains(healed)) Ps_RetireBody(Ps_TagOf(healed), result);
  return result;
}
