/*
 * Carries out the operations that work on an entity of any class, choosing by the class the kernel
 * reports where it matters. getBody looks the class up in a table of kernel queries, and
 * deleteEntity uses it to tell an assembly, whose parts go with it, from a single entity. Bounds
 * come straight from the kernel, and kept pointers go through Ps_Attmark under the entity's tag.
 */
#include "topology/ps_entitytag.h"

#include "attributes/ps_attmark.h"
#include "conversion/ps_box.h"
#include "jmil/entity.h"
#include "jmil/jmil.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "topology/ps_assemblytag.h"

namespace {

using OwningBodyQuery = ZORQMILResult (*)(ZORQMILTag, ZORQMILTag*);

struct OwningBody {
  ZORQMILClassEnm entityClass;
  OwningBodyQuery query;
};

// A class with a row here can be traced to its body; one without gets 0 from owningBodyOf. A body
// needs no row because it answers itself.
constexpr OwningBody owningBodyQueries[] = {
    {ZORQMIL_CLASS_REGION, ZORQMILRegionGetBody}, {ZORQMIL_CLASS_SHELL, ZORQMILShellGetBody},
    {ZORQMIL_CLASS_FACE, ZORQMILFaceGetBody},     {ZORQMIL_CLASS_LOOP, ZORQMILLoopGetBody},
    {ZORQMIL_CLASS_EDGE, ZORQMILEdgeGetBody},     {ZORQMIL_CLASS_COEDGE, ZORQMILCoedgeGetBody},
    {ZORQMIL_CLASS_VERTEX, ZORQMILVertexGetBody},
};

ZORQMILTag owningBodyOf(ZORQMILTag entity) {
  const ZORQMILClassEnm entityClass = Ps_ClassOf(entity);
  if (entityClass == ZORQMIL_CLASS_BODY) return entity;
  for (const OwningBody& owning : owningBodyQueries) {
    if (owning.entityClass != entityClass) continue;
    ZORQMILTag body = ZORQMIL_NO_TAG;
    owning.query(entity, &body);
    return body;
  }
  return ZORQMIL_NO_TAG;
}

// What goes with the entity when it is deleted: an assembly takes every part placed under it.
ZORQDynamicArray<int> deletionList(int tag) {
  if (Ps_ClassOf(tag) != ZORQMIL_CLASS_ASSEMBLY) return ZORQDynamicArray<int>(1, tag);
  ZORQDynamicArray<int> entities = Ps_AsTag<Ps_AssemblyTag>(tag)->getAllUniqRefferedParts();
  entities.add(tag);
  return entities;
}

}  // namespace

ZORQMILClassEnm Ps_ClassOf(ZORQMILTag tag) {
  int entityClass = ZORQMIL_CLASS_NONE;
  // When the call fails, the preset class stands.
  ZORQMILEntityGetClass(tag, &entityClass);
  return static_cast<ZORQMILClassEnm>(entityClass);
}

Ps_BodyTag* Ps_EntityTag::getBody() const {
  // Tag 0 is answered here, before any kernel call is made.
  if (getDef() == ZORQMIL_NO_TAG) return nullptr;
  return Ps_AsTag<Ps_BodyTag>(owningBodyOf(getDef()));
}

void Ps_EntityTag::setPtr(const Gk_Marker& mark, void* object) { Ps_Attmark::setPtr(getDef(), mark, object); }

void* Ps_EntityTag::getPtr(const Gk_Marker& mark) const { return Ps_Attmark::getPtr(getDef(), mark); }

ZORIResult Ps_EntityTag::GetBoundingBox(ZORQBox3D& box) const {
  ZORQMILBox bounds;
  PS_CALL(ZORQMILBounds, getDef(), &bounds);
  box = Ps_Box3(bounds);
  return ZORIResult::Success;
}

bool Ps_EntityTag::deleteEntity(int tag) {
  const ZORQDynamicArray<int> entities = deletionList(tag);
  ZORQMILResult result = ZORQMIL_OK;
  // protect tells only whether the step completed, so the kernel's own result is carried out of
  // the lambda and tested too.
  const bool completed = Ps_Rollback::protect([&] { result = ZORQMILDeleteEntity(entities.count(), entities.data()); });
  return completed && result == ZORQMIL_OK;
}
