/*
 * Copies an entity together with what belongs to it, in two passes. The planning pass walks the
 * source and reserves a new tag for each entity it reaches; the making pass then creates the
 * copies under those tags. Because the whole map exists before the first copy is made, links in
 * both directions, such as owner to attribute and back, can be rewritten in one go.
 */
#include "store/copy.h"

#include <algorithm>
#include <vector>

#include "store/references.h"

namespace kernel {

namespace {

constexpr ClassCode kTopology[] = {ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL, ZORQMIL_CLASS_FACE,  ZORQMIL_CLASS_LOOP,
                                   ZORQMIL_CLASS_COEDGE, ZORQMIL_CLASS_EDGE,  ZORQMIL_CLASS_VERTEX};

bool copyable(ClassCode c) {
  return c == ZORQMIL_CLASS_BODY || c == ZORQMIL_CLASS_ASSEMBLY || c == ZORQMIL_CLASS_TRANSFORM || isGeometryClass(c);
}

class Copier {
 public:
  explicit Copier(Store& store) : store_(store), target_(store.currentPartition()) {}

  // Gives the entity and all that goes with it a new tag.
  void plan(int tag) {
    if (!tag || map_.count(tag) || !store_.alive(tag)) return;
    // Entered before the recursion, so that a link back to this entity, or a second path to a
    // shared curve, stops at the check above and yields one copy.
    map_[tag] = store_.reserveTag();
    order_.push_back(tag);
    const Entity& e = *store_.find(tag);
    for (int a : e.attributes) plan(a);
    if (const auto* body = std::get_if<BodyData>(&e.data)) {
      for (ClassCode c : kTopology)
        for (int member : store_.members(tag, c)) plan(member);
      for (int g : body->groups) plan(g);
    } else if (const auto* assembly = std::get_if<AssemblyData>(&e.data)) {
      for (int i : assembly->instances) plan(i);
      for (int g : assembly->groups) plan(g);
    } else if (const auto* instance = std::get_if<InstanceData>(&e.data)) {
      plan(instance->transform);  // the part is shared, not copied
      return;
    }
    forEachUse(e, [&](int used) { plan(used); });
  }

  void make() {
    for (int tag : order_) store_.createAt(map_.at(tag), remapped(*store_.find(tag)));
    // The hooks run after the last copy is made, so a hook can already look up the other copies.
    for (int tag : order_) tellDefinition(tag);
  }

  int copyOf(int tag) const { return map_.at(tag); }
  const std::map<int, int>& mapping() const { return map_; }

 private:
  Entity remapped(const Entity& source) {
    Entity e = source;
    auto copied = [&](int t) { return map_.count(t) != 0; };
    // A copy must not claim membership in a group that stays behind: a curve copied on its own
    // leaves its groups, as plan reaches groups only through their body or assembly.
    std::erase_if(e.groups, [&](int g) { return !copied(g); });
    if (auto* group = std::get_if<GroupData>(&e.data)) std::erase_if(group->members, [&](int m) { return !copied(m); });
    forEachTag(e, [&](int& t) {
      auto it = map_.find(t);
      // A tag outside the map is kept. With 5 mapped to 40, a link to 5 becomes 40, while an
      // instance's part or an attribute's definition still names the original.
      if (it != map_.end()) t = it->second;
    });
    e.partition = target_;
    return e;
  }

  void tellDefinition(int tag) {
    const auto* attr = store_.get<AttributeData>(tag);
    if (!attr) return;
    if (const AttributeDefinition* def = store_.definition(attr->definition); def && def->callbacks.copied)
      def->callbacks.copied(tag, map_.at(tag));
  }

  Store& store_;
  int target_;
  std::map<int, int> map_;
  std::vector<int> order_;
};

}  // namespace

Result<int> copyEntity(Store& store, int tag, std::map<int, int>* mapping) {
  if (!store.alive(tag)) return store.classOf(tag) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  if (!copyable(store.classOf(tag))) return Error::WrongClass;
  Copier copier(store);
  copier.plan(tag);
  copier.make();
  if (mapping) *mapping = copier.mapping();
  return copier.copyOf(tag);
}

}  // namespace kernel
