/*
 * Keeps membership on both sides: the group lists its members and each member's header lists its
 * groups, while the owning part lists the group itself. Both functions finish their checks before
 * the first change, so an error leaves the records untouched.
 */
#include "store/group.h"

#include <algorithm>

namespace kernel {

namespace {

void addGroupTo(Entity& part, int group) {
  std::visit(
      [&](auto& d) {
        // Only body and assembly records have a `groups` field, the groups owned; Entity::groups,
        // the groups joined, is a different list.
        if constexpr (requires { d.groups; }) d.groups.push_back(group);
      },
      part.data);
}

}  // namespace

Result<int> createGroup(Store& store, int part, ClassCode memberClass) {
  const Entity* owner = store.find(part);
  if (!owner) return Error::NotAnEntity;
  if (!isPartClass(owner->cls)) return Error::WrongClass;
  int tag = store.create(ZORQMIL_CLASS_GROUP, GroupData{part, memberClass, {}}, owner->partition);
  store.modify(part, [&](Entity& e) { addGroupTo(e, tag); });
  return tag;
}

Error addMember(Store& store, int group, int member) {
  auto g = store.need<GroupData>(group);
  if (!g) return g.error;
  const Entity* m = store.find(member);
  if (!m) return Error::NotAnEntity;
  if (g.value->memberClass != ZORQMIL_CLASS_ANY && !classMatches(g.value->memberClass, m->cls))
    return Error::WrongClass;
  if (m->partition != store.find(group)->partition) return Error::BadValue;
  const auto& members = g.value->members;
  // Adding a member again succeeds without a change, so nothing is journaled.
  if (std::find(members.begin(), members.end(), member) != members.end()) return Error::None;
  store.modifyData<GroupData>(group, [&](GroupData& d) { d.members.push_back(member); });
  store.modifyLinks(member, [&](Entity& e) { e.groups.push_back(group); });
  return Error::None;
}

}  // namespace kernel
