#pragma once

#include <cstddef>
#include <iterator>

#include "zorqhashmap.h"

// A set: the hash map's table without values, with the same probing, growth and slot-order iteration.
template <typename K>
class ZORQHashList {
  using Table = ZORQHashMap<K, bool>;

 public:
  explicit ZORQHashList(int slots = Table::defaultSlots) : table_(slots) {}

  // True when inserted, false when already present.
  bool add(const K& key) { return table_.add(key, true); }
  // Copies the stored key equal to the given one.
  bool get(const K& key, K& stored) const {
    int slot = table_.findSlot(key);
    if (slot < 0) return false;
    stored = table_.keyAt(slot);
    return true;
  }
  bool contains(const K& key) const { return table_.findSlot(key) >= 0; }
  bool remove(const K& key) { return table_.remove(key); }
  void clear() { table_.clear(); }
  int count() const { return table_.count(); }
  int slotCount() const { return table_.slotCount(); }

  void resetIteration() { table_.resetIteration(); }
  bool getNext(K& key) {
    typename Table::Entry entry;
    if (!table_.getNext(entry)) return false;
    key = entry.key;
    return true;
  }

  int findSlot(const K& key) const { return table_.findSlot(key); }
  bool insertAt(const K& key) { return table_.insertAt(key, true); }
  void rehash(int slots) { table_.rehash(slots); }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = K;
    using difference_type = std::ptrdiff_t;
    using pointer = const K*;
    using reference = const K&;

    explicit const_iterator(typename Table::const_iterator at) : at_(at) {}
    const K& operator*() const { return (*at_).key; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    typename Table::const_iterator at_;
  };
  const_iterator begin() const { return const_iterator(std::as_const(table_).begin()); }
  const_iterator end() const { return const_iterator(std::as_const(table_).end()); }

 private:
  Table table_;
};
