/*
 * Deletes entities in stages: gather what goes along with the requested tags, check that nothing
 * staying behind still needs them, optionally add geometry left without users, then discard one by
 * one. The set of doomed tags is shared by these stages, and a use counts as an obstacle only if
 * the user is outside it. Nothing is changed until the checks have passed, which is what lets a
 * refusal leave the store as it was.
 */
#include "store/deletion.h"

#include <algorithm>
#include <set>

#include "store/references.h"

namespace kernel {

namespace {

void eraseTag(std::vector<int>& tags, int tag) { tags.erase(std::remove(tags.begin(), tags.end(), tag), tags.end()); }

constexpr ClassCode kTopology[] = {ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL, ZORQMIL_CLASS_FACE,  ZORQMIL_CLASS_LOOP,
                                   ZORQMIL_CLASS_COEDGE, ZORQMIL_CLASS_EDGE,  ZORQMIL_CLASS_VERTEX};

bool deletable(ClassCode c) {
  switch (c) {
    case ZORQMIL_CLASS_BODY:
    case ZORQMIL_CLASS_ASSEMBLY:
    case ZORQMIL_CLASS_INSTANCE:
    case ZORQMIL_CLASS_TRANSFORM:
    case ZORQMIL_CLASS_GROUP:
    case ZORQMIL_CLASS_ATTRIBUTE: return true;
    default: return isGeometryClass(c);
  }
}

// The entity and everything that goes with it.
void collect(const Store& store, int tag, std::set<int>& doomed) {
  // A tag already in the set is not expanded again, so duplicate requests do no harm.
  if (!doomed.insert(tag).second) return;
  const Entity& e = *store.find(tag);
  if (const auto* body = std::get_if<BodyData>(&e.data)) {
    for (ClassCode c : kTopology) doomed.insert(store.members(tag, c).begin(), store.members(tag, c).end());
    doomed.insert(body->groups.begin(), body->groups.end());
  } else if (const auto* assembly = std::get_if<AssemblyData>(&e.data)) {
    doomed.insert(assembly->instances.begin(), assembly->instances.end());
    doomed.insert(assembly->groups.begin(), assembly->groups.end());
  }
}

// Also true when the entity has no users at all.
bool usedOnlyBy(const Store& store, int tag, const std::set<int>& doomed) {
  for (int user : store.users(tag))
    if (!doomed.count(user)) return false;
  return true;
}

// Looks at the complete set, so the order of the request does not matter. If instance 9 places
// body 4, deleting 4 alone gives PartPlaced, while deleting 4 and 9 together passes. With several
// obstacles, the lowest tag decides the error. Doomed topology and groups are never a reason to
// refuse.
Error refusal(const Store& store, const std::set<int>& doomed) {
  for (int tag : doomed) {
    if (usedOnlyBy(store, tag, doomed)) continue;
    ClassCode c = store.classOf(tag);
    if (isGeometryClass(c)) return Error::GeometryInUse;
    if (c == ZORQMIL_CLASS_TRANSFORM) return Error::TransformInUse;
    if (isPartClass(c)) return Error::PartPlaced;
  }
  return Error::None;
}

// Geometry the doomed entities use that nothing else would use, followed down to the curves
// and surfaces procedural geometry is built on.
void collectOrphans(const Store& store, std::set<int>& doomed) {
  std::vector<int> pending(doomed.begin(), doomed.end());
  while (!pending.empty()) {
    int tag = pending.back();
    pending.pop_back();
    // Geometry is tested again for each doomed user. A curve used by an edge and by a surface
    // fails while the surface is still staying; once the surface is doomed and taken from the
    // list, the curve passes.
    forEachUse(*store.find(tag), [&](int used) {
      if (!doomed.count(used) && store.alive(used) && isGeometryClass(store.classOf(used)) &&
          usedOnlyBy(store, used, doomed)) {
        doomed.insert(used);
        pending.push_back(used);
      }
    });
  }
}

// Takes the tag out of the lists that name it from the owning side. The owner may have been
// destroyed earlier in the same deletion, hence the checks that it is alive.
void leaveOwner(Store& store, int tag, const Entity& e) {
  if (const auto* a = std::get_if<AttributeData>(&e.data); a && store.alive(a->owner))
    store.modifyLinks(a->owner, [&](Entity& owner) { eraseTag(owner.attributes, tag); });
  if (const auto* i = std::get_if<InstanceData>(&e.data); i && store.alive(i->assembly))
    store.modifyData<AssemblyData>(i->assembly, [&](AssemblyData& d) { eraseTag(d.instances, tag); });
  if (const auto* g = std::get_if<GroupData>(&e.data)) {
    if (store.alive(g->part))
      store.modify(g->part, [&](Entity& part) {
        std::visit(
            [&](auto& d) {
              // The visitor must compile for every kind of data, and only those with a groups list
              // have something to erase.
              if constexpr (requires { d.groups; }) eraseTag(d.groups, tag);
            },
            part.data);
      });
    for (int member : g->members)
      if (store.alive(member)) store.modifyLinks(member, [&](Entity& m) { eraseTag(m.groups, tag); });
  }
}

}  // namespace

void discardEntity(Store& store, int tag) {
  const Entity* e = store.find(tag);
  if (!e) return;
  // The hook runs first, while the attribute is still alive and linked to its owner.
  if (const auto* attr = std::get_if<AttributeData>(&e->data))
    if (const AttributeDefinition* def = store.definition(attr->definition); def && def->callbacks.deleted)
      def->callbacks.deleted(tag);
  // Works on a copy of the list, because each discarded attribute erases itself from the original
  // through leaveOwner.
  for (int a : std::vector<int>(e->attributes)) discardEntity(store, a);
  // Looked up again, since discarding the attributes has modified this entity.
  e = store.find(tag);
  for (int g : e->groups)
    if (store.alive(g)) store.modifyData<GroupData>(g, [&](GroupData& d) { eraseTag(d.members, tag); });
  leaveOwner(store, tag, *e);
  store.destroy(tag);
}

Error deleteEntities(Store& store, const std::vector<int>& tags, DeleteOptions options) {
  std::set<int> doomed;
  for (int tag : tags) {
    if (!store.alive(tag)) return store.classOf(tag) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
    if (!deletable(store.classOf(tag))) return Error::WrongClass;
    collect(store, tag, doomed);
  }
  if (Error e = refusal(store, doomed); e != Error::None) return e;
  if (options.orphanGeometry) collectOrphans(store, doomed);
  // Attributes in the set may already be gone with their owner; discardEntity returns at once for
  // those.
  for (int tag : doomed) discardEntity(store, tag);
  return Error::None;
}

}  // namespace kernel
