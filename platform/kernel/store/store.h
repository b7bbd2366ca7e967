// The kernel's entity store: one per session. It issues tags, keeps every entity's record,
// journals each change in the partition of the entity changed, and goes back to milestones.
//
// Tags are ints from one counter, never reused, 0 none. Partitions, milestones and attribute
// definitions take tags from the same counter but are not entities of a partition.
//
// Every change of an entity goes through create, createAt, modify or destroy: those journal
// the record's earlier value once per milestone interval, and keep the derived indexes
// (partition lists, body members, users of geometry, parts and transforms) right, also when
// going back puts old records in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/attribute_definition.h"
#include "store/error.h"
#include "store/records.h"

namespace kernel {

struct SessionSettings {
  double precision = 1e-8;        // metres
  double anglePrecision = 1e-11;  // radians
  bool continuityCheck = true;
  bool selfIntersectionCheck = true;
  bool generalTopology = false;  // booleans and edits may make general (non-manifold) bodies
  bool rollbackEnabled = true;
  bool rollbackError = false;  // set by the interface layer when a protected step failed
};

// Lists a partition keeps of its entities, each in ascending tag order.
enum class ListKind {
  All,
  Bodies,
  Assemblies,
  FreeGeometry,    // curves, surfaces and points that nothing uses
  FreeTransforms,  // transforms that no instance uses
  Groups,
  Count
};

// What going back to a milestone did, as seen from the state reached: entities that came
// back, entities whose record changed, entities that no longer exist. Ascending tags.
struct GotoReport {
  std::vector<int> revived;
  std::vector<int> changed;
  std::vector<int> removed;
};

class Store {
 public:
  // One partition, current, with its initial milestone. A session started after another
  // may go on from the earlier one's next tag, so that no stale tag names a new entity.
  explicit Store(int firstTag = 1);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  SessionSettings settings;

  // ---- Looking up; every tag is accepted, dead or not, at constant cost.
  const Entity* find(int tag) const;
  bool alive(int tag) const { return find(tag) != nullptr; }
  // A number that changes whenever the entity's record changes, comes back or goes; 0 for a dead
  // tag. Caches of answers derived from records key on it.
  std::uint64_t revision(int tag) const;
  // The same, but kept when only the entity's attribute or group lists change: answers derived from its
  // shape (a face's boundary, a curve's box) stay good across such changes.
  std::uint64_t shapeRevision(int tag) const;
  // A count that grows with every change of any record's shape (creation, change, removal, going back),
  // but not of attribute or group lists alone: an answer found about the whole model holds while it stays.
  std::uint64_t shapeChanges() const { return shapeChanges_; }
  // The class of any tag; ZORQMIL_CLASS_NONE when it names nothing live.
  ClassCode classOf(int tag) const;

  template <class D>
  const D* get(int tag) const {
    const Entity* e = find(tag);
    return e ? std::get_if<D>(&e->data) : nullptr;
  }
  // The record of class D, or why there is none.
  template <class D>
  Result<const D*> need(int tag) const {
    const Entity* e = find(tag);
    if (!e) return classOf(tag) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
    const D* d = std::get_if<D>(&e->data);
    if (!d) return Error::WrongClass;
    return d;
  }

  // ---- Changing; the one place that journals.
  // A new entity; partition 0 means the current one.
  int create(ClassCode cls, EntityData data, int partition = 0, int body = 0);
  // A tag for an entity to be made by createAt, so that records can name each other first.
  int reserveTag() { return nextTag_++; }
  int nextTag() const { return nextTag_; }
  void createAt(int tag, Entity entity);
  // Calls change(Entity&) on a live entity's record.
  template <class F>
  void modify(int tag, F&& change) {
    struct Reindex {
      Store& store;
      int tag;
      Entity& entity;
      ~Reindex() { store.endChange(tag, entity); }
    } reindex{*this, tag, beginChange(tag)};
    change(reindex.entity);
  }
  // modify for a change of the entity's attribute or group lists alone: its shape revision stays.
  template <class F>
  void modifyLinks(int tag, F&& change) {
    linksOnly_ = true;
    struct Restore {
      bool& flag;
      ~Restore() { flag = false; }
    } restore{linksOnly_};
    modify(tag, std::forward<F>(change));
  }
  // Calls change(D&) on the record of class D; the tag must name one.
  template <class D, class F>
  void modifyData(int tag, F&& change) {
    modify(tag, [&](Entity& e) { change(std::get<D>(e.data)); });
  }
  void destroy(int tag);

  // ---- Derived indexes; each costs what it returns.
  const std::set<int>& list(int partition, ListKind kind) const;
  // The topology entities of one class that belong to a body.
  const std::set<int>& members(int body, ClassCode cls) const;
  // Entities that use a tag: topology and geometry using geometry, instances using a part or
  // a transform. Ascending.
  std::vector<int> users(int tag) const;
  bool inUse(int tag) const;

  // ---- Partitions and milestones.
  int createPartition();
  bool isPartition(int tag) const { return partitions_.count(tag) != 0; }
  int currentPartition() const { return current_; }
  Error setCurrentPartition(int partition);
  std::vector<int> partitions() const;

  Result<int> initialMilestone(int partition) const;
  // O(1): a mark in the partition's journal.
  Result<int> makeMilestone(int partition);
  // The newest milestone of the partition (the initial one when there is no other).
  Result<int> latestMilestone(int partition) const;
  // True when nothing of the partition changed since its newest milestone.
  Result<bool> unchangedSinceLatest(int partition) const;
  // All but the initial one, oldest first.
  Result<std::vector<int>> milestones(int partition) const;
  Result<int> partitionOfMilestone(int milestone) const;
  // Undoes every change of the milestone's partition since it was made, newest first; costs
  // what changed. The milestone and older ones stay; newer ones die. The current partition
  // stays current.
  Result<GotoReport> gotoMilestone(int milestone);
  // The initial milestone cannot be deleted. Changes stay undoable from older milestones.
  Error deleteMilestone(int milestone);

  // ---- Attribute definitions, session-wide.
  Result<int> createDefinition(AttributeDefinition definition);
  const AttributeDefinition* definition(int tag) const;
  AttributeDefinition* definition(int tag);
  int definitionByName(const std::string& name) const;  // 0 when none
  std::vector<int> definitions() const;                 // in creation order

  // Journal entries kept by a partition; for tests of the cost of milestones.
  std::size_t journalSize(int partition) const;

 private:
  struct JournalEntry {
    int tag;
    std::unique_ptr<Entity> before;  // null: the entity did not exist
  };
  struct Partition {
    std::vector<JournalEntry> journal;
    std::map<int, std::size_t> marks;  // milestone -> journal length when it was made
    int initial = 0;
    std::uint64_t epoch = 0;  // changes of this interval are journaled once per entity
  };
  struct Slot {
    std::unique_ptr<Entity> entity;
    std::uint64_t journaled = 0;      // epoch in which the record's earlier value was journaled
    std::uint64_t revision = 0;       // stamped each time the record is (re)indexed
    std::uint64_t shapeRevision = 0;  // the same, but for changes of the attribute and group lists alone
  };

  Entity& beginChange(int tag);
  void endChange(int tag, const Entity& e);
  void journal(int tag, const Entity* before, int partition);
  void install(int tag, std::unique_ptr<Entity> entity);
  void index(int tag, const Entity& e);
  void unindex(int tag, const Entity& e);
  void refreshFreeLists(int tag);
  Slot& slot(int tag);
  Partition* partitionOf(int milestone);

  bool linksOnly_ = false;   // the change under way touches only attribute or group lists
  std::vector<Slot> slots_;  // by tag, from the first
  int nextTag_ = 1;
  int firstTag_ = 1;
  std::uint64_t nextEpoch_ = 1;
  std::uint64_t nextRevision_ = 1;
  std::uint64_t shapeChanges_ = 0;
  int current_ = 0;
  std::map<int, Partition> partitions_;
  std::unordered_map<int, int> milestonePartition_;
  std::map<int, AttributeDefinition> definitions_;
  std::unordered_map<std::string, int> definitionNames_;

  // Derived, never journaled: rebuilt from records as they come and go.
  std::map<int, std::array<std::set<int>, static_cast<int>(ListKind::Count)>> lists_;
  std::map<std::pair<int, int>, std::set<int>> members_;  // (body, class) -> tags
  std::unordered_map<int, std::map<int, int>> users_;     // used tag -> user -> times
};

}  // namespace kernel
