// The members of Ps_BodyTag that merge bodies into one and split a body into sheets.
#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/topology.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_bodyunite.h"
#include "topology/ps_facetag.h"
#include "topology/ps_lumptag.h"
#include "topology/ps_taglist.h"

namespace {

// A solid of one piece has exactly two regions: its material and the void outside.
constexpr int OnePieceRegions = 2;

ZORQDynamicArray<Ps_LumpTag*> regionsOf(const Ps_BodyTag* body) {
  return PS_LIST(Ps_LumpTag, ZORQMILBodyGetLumps, Ps_TagOf(body));
}

// The bodies to merge, in input order: one-piece solids can be gathered by moving them into a void of
// the first; other solids need booleans; the rest are moved in like the one-piece solids.
struct MergeLists {
  ZORQDynamicArray<Ps_BodyTag*> onePieceSolids, otherSolids, nonSolids;

  explicit MergeLists(const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
    for (Ps_BodyTag* body : bodies) {
      if (body->getBodyType() != ZORQMIL_BODY_SOLID)
        nonSolids.add(body);
      else if (regionsOf(body).count() == OnePieceRegions)
        onePieceSolids.add(body);
      else
        otherSolids.add(body);
    }
  }
};

// The body's first region without material (its outside void for a solid); 0 when every region is solid.
ZORQMILTag firstVoidOf(const Ps_BodyTag* body) {
  for (Ps_LumpTag* region : regionsOf(body))
    if (!region->isSolid()) return Ps_TagOf(region);
  return ZORQMIL_NO_TAG;
}

// Moves each body's contents into the region; a refusal reaches the framework's assertion.
void moveInto(ZORQMILTag region, const ZORQDynamicArray<Ps_BodyTag*>& bodies, int from) {
  for (int i = from; i < bodies.count(); ++i) {
    if (Ps_ClassOf(Ps_TagOf(bodies[i])) != ZORQMIL_CLASS_BODY) continue;
    PS_CALL(ZORQMILRegionCombineBodies, region, Ps_TagOf(bodies[i]));
  }
}

// A tool whose union fails stays outside the result, as it was.
void uniteInto(Ps_BodyTag* target, Ps_BodyTag* tool) { Ps_UniteBodies(Ps_TagOf(target), {Ps_TagOf(tool)}); }

}  // namespace

Ps_BodyTag* Ps_BodyTag::mergeBodies(ZORQDynamicArray<Ps_BodyTag*> bodies) {
  if (bodies.isEmpty()) return nullptr;
  if (bodies.count() == 1) return bodies[0];
  MergeLists lists(bodies);
  if (!lists.onePieceSolids.isEmpty()) {
    Ps_BodyTag* first = lists.onePieceSolids[0];
    moveInto(firstVoidOf(first), lists.onePieceSolids, 1);
    lists.otherSolids.add(first);
  }
  Ps_BodyTag* result = nullptr;
  if (!lists.otherSolids.isEmpty()) {
    result = lists.otherSolids[0];
    for (int i = 1; i < lists.otherSolids.count(); ++i) uniteInto(result, lists.otherSolids[i]);
  }
  if (!lists.nonSolids.isEmpty()) {
    int from = 0;
    if (!result || result == lists.nonSolids[0]) {
      result = lists.nonSolids[0];
      from = 1;
    }
    moveInto(firstVoidOf(result), lists.nonSolids, from);
  }
  return result;
}

ZORQDynamicArray<Ps_BodyTag*> Ps_BodyTag::explode() const {
  ZORQDynamicArray<Ps_BodyTag*> sheets;
  for (Ps_FaceTag* face : getFaces()) {
    const ZORQMILTag tag = Ps_TagOf(face);
    ZORQMILTag sheet = ZORQMIL_NO_TAG;
    ZORQMILFaceMakeSheetBody(1, &tag, &sheet);
    sheets.add(Ps_AsTag<Ps_BodyTag>(sheet));
  }
  return sheets;
}
