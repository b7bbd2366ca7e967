/*
 * Gathers the live tags reachable from the given parts, then copies each entity into an Image with
 * every tag replaced by its place in that set, counted from 1. The store is only read; all changes
 * are made to the copies. Geometry moves out of the entities into a shared node list and attribute
 * definitions into a list of their own, both referred to by number.
 */
#include "file/collect.h"

#include <algorithm>
#include <map>
#include <set>

#include "file/geometry_nodes.h"
#include "store/references.h"

namespace kernel::partfile {

namespace {

// The order here does not affect the file, since the tags end up in a sorted set.
constexpr ClassCode kTopologyClasses[] = {ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL,  ZORQMIL_CLASS_FACE,
                                          ZORQMIL_CLASS_LOOP,   ZORQMIL_CLASS_COEDGE, ZORQMIL_CLASS_EDGE,
                                          ZORQMIL_CLASS_VERTEX};

// The tags a save reaches from its parts, in ascending order: the order in which the reader
// makes them again, so that the new tags keep the old ones' order.
std::set<int> reach(const Store& store, const std::vector<int>& parts) {
  std::set<int> reached;
  std::vector<int> pending;
  // A tag is queued only when it is new to the set, so entities that refer to each other in a
  // circle do not loop. Tag 0 and dead tags are passed over.
  auto add = [&](int tag) {
    if (tag && store.alive(tag) && reached.insert(tag).second) pending.push_back(tag);
  };
  for (int part : parts) add(part);
  while (!pending.empty()) {
    const int tag = pending.back();
    pending.pop_back();
    const Entity& e = *store.find(tag);
    for (int attribute : e.attributes) add(attribute);
    forEachUse(e, add);
    if (const auto* body = std::get_if<BodyData>(&e.data)) {
      for (ClassCode cls : kTopologyClasses)
        for (int member : store.members(tag, cls)) add(member);
      for (int group : body->groups) add(group);
    } else if (const auto* assembly = std::get_if<AssemblyData>(&e.data)) {
      for (int instance : assembly->instances) add(instance);
      for (int group : assembly->groups) add(group);
    }
  }
  return reached;
}

// Drops tags outside the save. It must run before the tags are renumbered: `ids` is keyed by store
// tags, and idOf throws on one that was not reached.
void keepOnly(std::vector<int>& tags, const std::map<int, int>& ids) {
  std::erase_if(tags, [&](int t) { return !ids.count(t); });
}

// Version 1 had no interval and sense for a coedge's parameter curve: it can hold only those
// that run with the curve over the whole of its range, which is what its reader assumes.
void checkWritableInVersion1(const Store& store, const CoedgeData& c) {
  if (!c.pcurve) return;
  const CurveData* curve = store.get<CurveData>(c.pcurve);
  if (!curve || !curve->geometry) throw CannotWrite{};
  const Interval range = curve->geometry->range().interval;
  // The bounds are compared exactly, so a range that differs in the last bit is refused.
  if (!c.pcurveSense || c.pcurveLow != range.low || c.pcurveHigh != range.high) throw CannotWrite{};
}

}  // namespace

Image collect(const Store& store, const std::vector<int>& parts, int schema) {
  Image image;
  image.schema = schema;
  const std::set<int> reached = reach(store, parts);
  std::map<int, int> ids;
  // The size is taken before the insertion: tags 4, 9 and 12 get 1, 2 and 3.
  for (int tag : reached) ids.emplace(tag, int(ids.size()) + 1);
  auto idOf = [&](int& tag) {
    if (!tag) return;
    auto it = ids.find(tag);
    if (it == ids.end()) throw NotWritable{};  // a record names what its part does not reach
    tag = it->second;
  };

  std::map<int, int> definitionIds;
  NodeWriter nodes;
  for (int tag : reached) {
    FileEntity f;
    Entity& e = f.entity;
    e = *store.find(tag);
    e.partition = 0;
    keepOnly(e.groups, ids);
    int definition = 0;
    if (auto* group = std::get_if<GroupData>(&e.data)) keepOnly(group->members, ids);
    // Needs the store's own tag in pcurve, so it has to come before forEachTag below.
    if (auto* coedge = std::get_if<CoedgeData>(&e.data); coedge && schema == 1) checkWritableInVersion1(store, *coedge);
    if (auto* curve = std::get_if<CurveData>(&e.data)) {
      // Geometry shared by several entities gets one node, and each of them the same number. The
      // copy then lets go of the geometry.
      f.node = nodes.add(curve->geometry);
      curve->geometry.reset();
    }
    if (auto* surface = std::get_if<SurfaceData>(&e.data)) {
      f.node = nodes.add(surface->geometry);
      surface->geometry.reset();
    }
    if (auto* attribute = std::get_if<AttributeData>(&e.data)) {
      // Definitions are numbered in the order they first appear; for a known one, emplace changes
      // nothing and gives back the earlier number.
      auto [it, added] = definitionIds.emplace(attribute->definition, int(definitionIds.size()) + 1);
      if (added) {
        AttributeDefinition d = *store.definition(attribute->definition);
        d.callbacks = {};
        image.definitions.push_back(std::move(d));
      }
      definition = it->second;
      // A definition's number belongs to another list than entity tags. Zero is what idOf passes
      // over, so the number is set only after the renumbering.
      attribute->definition = 0;
    }
    forEachTag(e, idOf);
    if (auto* attribute = std::get_if<AttributeData>(&e.data)) attribute->definition = definition;
    image.entities.push_back(std::move(f));
  }
  image.nodes = std::move(nodes.nodes);
  for (int part : parts) {
    int id = part;
    idOf(id);
    // A part given twice becomes one top, at its first place.
    if (std::find(image.tops.begin(), image.tops.end(), id) == image.tops.end()) image.tops.push_back(id);
  }
  return image;
}

}  // namespace kernel::partfile
