// The maps from a body or shell tag to its cached lists. They own their entries: replacing an entry, clearing
// the map and destroying it delete the entries.
#pragma once

#include "document/zorqpscache.h"
#include "zorqhashmap.h"

template <class Tag, class Entry>
class ZORQPSOwningCacheMap {
 public:
  ZORQPSOwningCacheMap() = default;
  ZORQPSOwningCacheMap(const ZORQPSOwningCacheMap&) = delete;
  ZORQPSOwningCacheMap& operator=(const ZORQPSOwningCacheMap&) = delete;
  ~ZORQPSOwningCacheMap() { deleteEntries(); }

  // Null when the tag has no entry.
  Entry* find(Tag* tag) const {
    Entry* entry = nullptr;
    entries_.get(tag, entry);
    return entry;
  }
  bool find(Tag* tag, Entry*& entry) const {
    entry = nullptr;
    return entries_.get(tag, entry);
  }
  // Takes the entry; one the tag had before is deleted.
  void insert(Tag* tag, Entry* entry) {
    Entry* previous = find(tag);
    if (previous == entry) return;
    if (previous) {
      entries_.replace(tag, entry);
      delete previous;
      return;
    }
    entries_.add(tag, entry);
  }
  void clear() {
    deleteEntries();
    entries_.clear();
  }
  int count() const { return entries_.count(); }

 private:
  void deleteEntries() {
    for (int slot = 0; slot < entries_.slotCount(); ++slot)
      if (entries_.isUsed(slot)) delete entries_.valueAt(slot);
  }

  ZORQHashMap<Tag*, Entry*> entries_;
};

class ZORQPSCacheMap : public ZORQPSOwningCacheMap<Ps_BodyTag, ZORQPSBodyCache> {};
class ZORQPSShellCacheMap : public ZORQPSOwningCacheMap<Ps_ShellTag, ZORQPSShellCache> {};
