/*
 * Answers a loop's topology questions by asking the kernel on each call, and keeps user pointers
 * for the loop and its coedges. The count and the indexed form are both drawn from the coedge
 * list. User data sits in one map object per loop and mark, held by the loop's marker attribute:
 * the setters go through madeMapOf, which creates the map at first use, while the getters go
 * through mapOf and create nothing.
 */
#include "topology/ps_looptag.h"

#include "attributes/ps_attmark.h"
#include "jmil/jmil.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_loopcoedgemap.h"
#include "topology/ps_taglist.h"
#include "topology/ps_vertextag.h"

namespace {

Ps_LoopCoedgeMap* mapOf(ZORQMILTag loop, const Gk_Marker& mark) {
  // The cast is unchecked, so whatever the loop holds under this mark must be a Ps_LoopCoedgeMap.
  return static_cast<Ps_LoopCoedgeMap*>(Ps_Attmark::getVDCPtr(loop, mark));
}

Ps_LoopCoedgeMap& madeMapOf(ZORQMILTag loop, const Gk_Marker& mark) {
  if (Ps_LoopCoedgeMap* map = mapOf(loop, mark)) return *map;
  Ps_LoopCoedgeMap* made = new Ps_LoopCoedgeMap;
  Ps_Attmark::setVDCPtr(loop, mark, made);
  return *made;
}

}  // namespace

ZORQDynamicArray<Ps_CoedgeTag*> Ps_LoopTag::getCoedges() const {
  return PS_LIST(Ps_CoedgeTag, ZORQMILLoopGetCoedges, getDef());
}

int Ps_LoopTag::getNumberOfCoedges() const { return getCoedges().count(); }

Ps_CoedgeTag* Ps_LoopTag::getCoedgeAt(int index) const { return Ps_TagAt(getCoedges(), index); }

bool Ps_LoopTag::isDegenerate() const {
  bool isolated = false;
  PS_CALL(ZORQMILLoopIsIsolated, getDef(), &isolated);
  return isolated;
}

bool Ps_LoopTag::isOuterLoop() const {
  ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_UNDECIDED;
  PS_CALL(ZORQMILLoopGetType, getDef(), &type);
  switch (type) {
    case ZORQMIL_LOOP_OUTER:
    case ZORQMIL_LOOP_WINDING:
    case ZORQMIL_LOOP_LIKELY_OUTER:
    case ZORQMIL_LOOP_OUTER_SINGULAR: return true;
    default: return false;
  }
}

Ps_FaceTag* Ps_LoopTag::getFace() const {
  ZORQMILTag face = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILLoopGetFace, getDef(), &face);
  return Ps_AsTag<Ps_FaceTag>(face);
}

Ps_VertexTag* Ps_LoopTag::getVertex() const {
  // Only a lone-vertex loop gets past this test; its vertex is the first of the kernel's list, and
  // an empty list gives null.
  if (!isDegenerate()) return nullptr;
  return Ps_TagAt(PS_LIST(Ps_VertexTag, ZORQMILLoopGetVertices, getDef()), 0);
}

void Ps_LoopTag::setPtr(const Gk_Marker& mark, void* object) { madeMapOf(getDef(), mark).loop = object; }

void* Ps_LoopTag::getPtr(const Gk_Marker& mark) const {
  const Ps_LoopCoedgeMap* map = mapOf(getDef(), mark);
  return map ? map->loop : nullptr;
}

void Ps_LoopTag::setVDCPtr(const Gk_Marker& mark, const Ps_CoedgeTag* coedge, void* object) {
  ZORQHashMap<const Ps_CoedgeTag*, void*>& coedges = madeMapOf(getDef(), mark).coedges;
  // replace fails when the coedge has no entry yet, so a second store for one coedge overwrites
  // the first instead of adding another.
  if (!coedges.replace(coedge, object)) coedges.add(coedge, object);
}

void* Ps_LoopTag::getVDCPtr(const Gk_Marker& mark, const Ps_CoedgeTag* coedge) const {
  const Ps_LoopCoedgeMap* map = mapOf(getDef(), mark);
  void* object = nullptr;
  if (map) map->coedges.get(coedge, object);
  return object;
}
