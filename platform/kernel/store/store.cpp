/*
 * Holds entity records in slots indexed by tag and undoes changes by running a journal backwards.
 * A change first saves the old record in its partition's journal, then takes that record out of
 * the derived indexes and puts the new one in; going back installs saved records through the same
 * indexing. A milestone is only a journal length, and an epoch number per partition tells whether
 * a slot was already saved in the current interval. Journaling must come before the record
 * changes, and unindexing must see the old values.
 */
#include "store/store.h"

#include <algorithm>

#include "store/references.h"

namespace kernel {

namespace {

const std::set<int>& emptySet() {
  static const std::set<int> none;
  return none;
}

constexpr int kindIndex(ListKind k) { return static_cast<int>(k); }

bool isFreeListed(ClassCode c) { return isGeometryClass(c) || c == ZORQMIL_CLASS_TRANSFORM; }

ListKind freeListOf(ClassCode c) {
  return c == ZORQMIL_CLASS_TRANSFORM ? ListKind::FreeTransforms : ListKind::FreeGeometry;
}

}  // namespace

// A firstTag below 1 is raised to 1. With the default, the first partition takes tag 1 and its
// initial milestone tag 2, so the first tag left for an entity is 3.
Store::Store(int firstTag) : nextTag_(firstTag > 0 ? firstTag : 1), firstTag_(nextTag_) {
  current_ = createPartition();
}

Store::~Store() = default;

// ---- Looking up

const Entity* Store::find(int tag) const {
  // With firstTag_ 100, tag 103 is index 3. Testing the lower bound first keeps the index from
  // going negative; a tag issued but not yet given a slot falls past the end and reads as dead.
  if (tag < firstTag_ || tag - firstTag_ >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[tag - firstTag_].entity.get();
}

ClassCode Store::classOf(int tag) const {
  if (const Entity* e = find(tag)) return e->cls;
  if (partitions_.count(tag)) return ZORQMIL_CLASS_PARTITION;
  if (milestonePartition_.count(tag)) return ZORQMIL_CLASS_MILESTONE;
  if (definitions_.count(tag)) return ZORQMIL_CLASS_ATTRIB_DEF;
  return ZORQMIL_CLASS_NONE;
}

// Growing may move the slots, so a Slot& does not survive a call for a higher tag; the entities
// sit behind unique_ptr and keep their address.
Store::Slot& Store::slot(int tag) {
  std::size_t index = static_cast<std::size_t>(tag - firstTag_);
  if (index >= slots_.size()) slots_.resize(index + 1);
  return slots_[index];
}

// ---- Changing

int Store::create(ClassCode cls, EntityData data, int partition, int body) {
  Entity e;
  e.cls = cls;
  e.partition = partition ? partition : current_;
  e.body = body;
  e.data = std::move(data);
  int tag = reserveTag();
  createAt(tag, std::move(e));
  return tag;
}

void Store::createAt(int tag, Entity entity) {
  if (!entity.partition) entity.partition = current_;
  // A null earlier value records that the tag was dead, so going back removes the entity.
  journal(tag, nullptr, entity.partition);
  install(tag, std::make_unique<Entity>(std::move(entity)));
}

// The tag must be live, as the slot's entity is dereferenced unchecked. Unindexing happens here
// because it reads the old partition, body and uses; after the change those keys would be lost and
// stale entries left behind.
Entity& Store::beginChange(int tag) {
  Entity& e = *slot(tag).entity;
  journal(tag, &e, e.partition);
  unindex(tag, e);
  return e;
}

void Store::endChange(int tag, const Entity& e) { index(tag, e); }

// Records that name the tag are left as they are. A dead tag changes and journals nothing.
void Store::destroy(int tag) {
  Entity* e = slot(tag).entity.get();
  if (!e) return;
  journal(tag, e, e->partition);
  install(tag, nullptr);
}

// Keeps the record's value from before the first change of this milestone interval; later
// changes in the same interval need nothing, as going back restores that first value.
void Store::journal(int tag, const Entity* before, int partition) {
  Partition& p = partitions_.at(partition);
  Slot& s = slot(tag);
  // Epochs start at 1 and come from one counter for all partitions, so a fresh slot's 0 never
  // matches.
  if (s.journaled == p.epoch) return;
  p.journal.push_back({tag, before ? std::make_unique<Entity>(*before) : nullptr});
  s.journaled = p.epoch;
}

void Store::install(int tag, std::unique_ptr<Entity> entity) {
  Slot& s = slot(tag);
  // The old record must be unindexed while the slot still owns it; the assignment below frees it.
  if (s.entity) unindex(tag, *s.entity);
  s.entity = std::move(entity);
  if (s.entity) index(tag, *s.entity);
  refreshFreeLists(tag);
}

std::uint64_t Store::revision(int tag) const {
  if (!find(tag)) return 0;
  return slots_[static_cast<std::size_t>(tag - firstTag_)].revision;
}

std::uint64_t Store::shapeRevision(int tag) const {
  if (!find(tag)) return 0;
  return slots_[static_cast<std::size_t>(tag - firstTag_)].shapeRevision;
}

// Every change of a record ends here: creation, modification and going back all index it anew.
void Store::index(int tag, const Entity& e) {
  Slot& s = slot(tag);
  s.revision = nextRevision_++;
  // A links-only change moves the revision but not the shape revision: from 12 and 12, a new stamp
  // of 15 gives 15 and 12.
  if (!linksOnly_) s.shapeRevision = s.revision, ++shapeChanges_;
  auto& lists = lists_[e.partition];
  lists[kindIndex(ListKind::All)].insert(tag);
  if (e.cls == ZORQMIL_CLASS_BODY) lists[kindIndex(ListKind::Bodies)].insert(tag);
  if (e.cls == ZORQMIL_CLASS_ASSEMBLY) lists[kindIndex(ListKind::Assemblies)].insert(tag);
  if (e.cls == ZORQMIL_CLASS_GROUP) lists[kindIndex(ListKind::Groups)].insert(tag);
  if (isTopologyClass(e.cls) && e.body) members_[{e.body, e.cls}].insert(tag);
  forEachUse(e, [&](int used) {
    // Repeats are counted: a curve whose uses are {7, 7} has a count of 2 in users_[7], and
    // unindex takes them off one by one.
    ++users_[used][tag];
    refreshFreeLists(used);
  });
  refreshFreeLists(tag);
}

void Store::unindex(int tag, const Entity& e) {
  if (!linksOnly_) ++shapeChanges_;
  auto& lists = lists_[e.partition];
  for (auto& list : lists) list.erase(tag);
  if (isTopologyClass(e.cls) && e.body) {
    auto it = members_.find({e.body, e.cls});
    if (it != members_.end()) {
      it->second.erase(tag);
      if (it->second.empty()) members_.erase(it);
    }
  }
  forEachUse(e, [&](int used) {
    auto it = users_.find(used);
    if (it == users_.end()) return;
    if (--it->second[tag] == 0) it->second.erase(tag);
    // inUse tests only for the key, so an empty map must go, or the geometry would not be listed
    // as free again.
    if (it->second.empty()) users_.erase(it);
    refreshFreeLists(used);
  });
}

// A geometry or transform entity is listed as free while it is live and nothing uses it.
void Store::refreshFreeLists(int tag) {
  const Entity* e = find(tag);
  // Indexing also passes the parts of instances, and a used tag may already be dead; neither has a
  // free list. The list updated is that of the entity's own partition, which may not be its
  // user's.
  if (!e || !isFreeListed(e->cls)) return;
  auto& list = lists_[e->partition][kindIndex(freeListOf(e->cls))];
  if (inUse(tag))
    list.erase(tag);
  else
    list.insert(tag);
}

// ---- Derived indexes

const std::set<int>& Store::list(int partition, ListKind kind) const {
  auto it = lists_.find(partition);
  return it == lists_.end() ? emptySet() : it->second[kindIndex(kind)];
}

// The set is dropped when its last tag leaves, so a returned reference must not be held across
// changes to the body's entities.
const std::set<int>& Store::members(int body, ClassCode cls) const {
  auto it = members_.find({body, cls});
  return it == members_.end() ? emptySet() : it->second;
}

std::vector<int> Store::users(int tag) const {
  std::vector<int> out;
  auto it = users_.find(tag);
  if (it != users_.end())
    for (auto& [user, times] : it->second) out.push_back(user);
  return out;
}

bool Store::inUse(int tag) const { return users_.count(tag) != 0; }

// ---- Partitions and milestones

int Store::createPartition() {
  int tag = reserveTag();
  Partition& p = partitions_[tag];
  p.epoch = nextEpoch_++;
  p.initial = reserveTag();
  // Position 0 makes the initial milestone undo the entire journal. As deleteMilestone refuses it,
  // marks is never empty and rbegin() is valid wherever it is used below.
  p.marks[p.initial] = 0;
  milestonePartition_[p.initial] = tag;
  return tag;
}

Error Store::setCurrentPartition(int partition) {
  if (!isPartition(partition)) return classOf(partition) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  current_ = partition;
  return Error::None;
}

std::vector<int> Store::partitions() const {
  std::vector<int> out;
  for (auto& [tag, p] : partitions_) out.push_back(tag);
  return out;
}

Result<int> Store::initialMilestone(int partition) const {
  auto it = partitions_.find(partition);
  if (it == partitions_.end()) return classOf(partition) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  return it->second.initial;
}

Result<int> Store::makeMilestone(int partition) {
  auto it = partitions_.find(partition);
  if (it == partitions_.end()) return classOf(partition) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  Partition& p = it->second;
  int tag = reserveTag();
  p.marks.emplace_hint(p.marks.end(), tag, p.journal.size());  // newest last: constant time
  // A new epoch makes the next change of each record save its value again.
  p.epoch = nextEpoch_++;
  milestonePartition_[tag] = partition;
  return tag;
}

Result<int> Store::latestMilestone(int partition) const {
  auto it = partitions_.find(partition);
  if (it == partitions_.end()) return classOf(partition) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  // Tags only grow, so the highest key is the newest mark.
  return it->second.marks.rbegin()->first;
}

Result<bool> Store::unchangedSinceLatest(int partition) const {
  auto it = partitions_.find(partition);
  if (it == partitions_.end()) return classOf(partition) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  // This counts journaled changes, not differences: setting a field back to its old value still
  // gives false. With journal length 5 and marks at 0 and 5 the answer is true; deleting the newer
  // milestone turns it to false.
  return it->second.journal.size() == it->second.marks.rbegin()->second;
}

Result<std::vector<int>> Store::milestones(int partition) const {
  auto it = partitions_.find(partition);
  if (it == partitions_.end()) return classOf(partition) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  std::vector<int> out;
  for (auto& [tag, position] : it->second.marks)
    if (tag != it->second.initial) out.push_back(tag);
  return out;
}

Result<int> Store::partitionOfMilestone(int milestone) const {
  auto it = milestonePartition_.find(milestone);
  if (it == milestonePartition_.end())
    return classOf(milestone) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  return it->second;
}

Store::Partition* Store::partitionOf(int milestone) {
  auto it = milestonePartition_.find(milestone);
  return it == milestonePartition_.end() ? nullptr : &partitions_.at(it->second);
}

Result<GotoReport> Store::gotoMilestone(int milestone) {
  Partition* p = partitionOf(milestone);
  if (!p) return classOf(milestone) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  std::size_t position = p->marks.at(milestone);

  std::map<int, bool> livedBefore;  // tag -> alive before going back
  // A record holding A at this milestone, changed to B, then to C after a second milestone, left
  // entries A and B. Popping newest first installs B, then A; the other order would end on B.
  while (p->journal.size() > position) {
    JournalEntry entry = std::move(p->journal.back());
    p->journal.pop_back();
    // Only the first entry popped for a tag sets this; at later ones the record is already partly
    // undone.
    livedBefore.try_emplace(entry.tag, alive(entry.tag));
    install(entry.tag, std::move(entry.before));
    slot(entry.tag).journaled = 0;
  }
  for (auto it = p->marks.upper_bound(milestone); it != p->marks.end();) {
    milestonePartition_.erase(it->first);
    it = p->marks.erase(it);
  }
  p->epoch = nextEpoch_++;

  GotoReport report;
  // An entity both created and destroyed since the milestone is dead at both ends and appears in
  // no list.
  for (auto& [tag, before] : livedBefore) {
    bool now = alive(tag);
    if (now && !before) report.revived.push_back(tag);
    if (now && before) report.changed.push_back(tag);
    if (!now && before) report.removed.push_back(tag);
  }
  return report;
}

Error Store::deleteMilestone(int milestone) {
  Partition* p = partitionOf(milestone);
  if (!p) return classOf(milestone) == ZORQMIL_CLASS_NONE ? Error::NotAnEntity : Error::WrongClass;
  if (p->initial == milestone) return Error::BadValue;
  p->marks.erase(milestone);
  milestonePartition_.erase(milestone);
  return Error::None;
}

std::size_t Store::journalSize(int partition) const {
  auto it = partitions_.find(partition);
  return it == partitions_.end() ? 0 : it->second.journal.size();
}

// ---- Attribute definitions

Result<int> Store::createDefinition(AttributeDefinition definition) {
  if (definition.name.empty()) return Error::BadValue;
  // Field names are optional, but when given there must be one for each type.
  if (!definition.fieldNames.empty() && definition.fieldNames.size() != definition.fieldTypes.size())
    return Error::BadValue;
  if (definitionNames_.count(definition.name)) return Error::DefinitionExists;
  int tag = reserveTag();
  // The name is used as a key before the move below, which leaves definition.name unspecified.
  definitionNames_[definition.name] = tag;
  definitions_.emplace(tag, std::move(definition));
  return tag;
}

const AttributeDefinition* Store::definition(int tag) const {
  auto it = definitions_.find(tag);
  return it == definitions_.end() ? nullptr : &it->second;
}

// The pointer stays valid while further definitions are added, as std::map does not move its
// elements.
AttributeDefinition* Store::definition(int tag) {
  auto it = definitions_.find(tag);
  return it == definitions_.end() ? nullptr : &it->second;
}

int Store::definitionByName(const std::string& name) const {
  auto it = definitionNames_.find(name);
  return it == definitionNames_.end() ? 0 : it->second;
}

std::vector<int> Store::definitions() const {
  std::vector<int> out;
  for (auto& [tag, d] : definitions_) out.push_back(tag);
  return out;
}

}  // namespace kernel
