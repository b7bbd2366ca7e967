#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "zorqdynamicarray.h"
#include "zorqhashing.h"

// An open-addressing hash map in three parallel arrays (keys, values, used flags). Linear probing with
// wrap-around from the home slot (hash modulo slot count); the table doubles before an addition that would
// pass the load factor, even when the key is already present. Iteration follows slot order, so it depends
// on the hash and changes when the table grows. A free slot always holds a default key and value.
template <typename K, typename V>
class ZORQHashMap {
 public:
  struct Entry {
    K key{};
    V value{};
  };

  static constexpr int defaultSlots = 17;

  explicit ZORQHashMap(int slots = defaultSlots) : keys_(slots, K{}), values_(slots, V{}), used_(slots, false) {}
  ZORQHashMap(const ZORQHashMap&) = default;
  // The target keeps its own load factor and cursor.
  ZORQHashMap& operator=(const ZORQHashMap& other) {
    if (this == &other) return *this;
    keys_ = other.keys_;
    values_ = other.values_;
    used_ = other.used_;
    count_ = other.count_;
    return *this;
  }
  ~ZORQHashMap() = default;

  // True when inserted; false when the key was present, whose value stays.
  bool add(const K& key, const V& value) {
    if (static_cast<float>(count_ + 1) > static_cast<float>(slotCount()) * loadFactor_) {
      Entry entry{key, value};  // the key or value may live in this map's storage, which the growth replaces
      rehash(2 * slotCount());
      return add(entry.key, entry.value);
    }
    bool inserted = insertAt(key, value);
    if (inserted) ++count_;
    return inserted;
  }
  bool get(const K& key, V& value) const {
    int slot = findSlot(key);
    if (slot < 0) return false;
    value = values_[slot];
    return true;
  }
  bool replace(const K& key, const V& value) {
    int slot = findSlot(key);
    if (slot < 0) return false;
    values_[slot] = value;
    return true;
  }
  bool contains(const K& key) const { return findSlot(key) >= 0; }
  // The address of the key's value, null when absent; valid until the map changes.
  V* find(const K& key) {
    int slot = findSlot(key);
    return slot < 0 ? nullptr : &values_[slot];
  }
  const V* find(const K& key) const {
    int slot = findSlot(key);
    return slot < 0 ? nullptr : &values_[slot];
  }

  // Takes the entry out and places the rest of its probe cluster again from their home slots.
  bool remove(const K& key) {
    int removed = findSlot(key);
    if (removed < 0) return false;
    used_[removed] = false;
    --count_;
    int j = next(previousFree(removed));
    while (used_[j] || j == removed) {
      used_[j] = false;
      Entry taken{std::exchange(keys_[j], K{}), std::exchange(values_[j], V{})};
      if (j != removed) {
        --count_;
        add(taken.key, taken.value);
      }
      j = next(j);
    }
    return true;
  }
  // Back to the default slot count, every entry destroyed; cursor and functions stay.
  void clear() {
    keys_ = ZORQDynamicArray<K>(defaultSlots, K{});
    values_ = ZORQDynamicArray<V>(defaultSlots, V{});
    used_ = ZORQDynamicArray<bool>(defaultSlots, false);
    count_ = 0;
  }

  int count() const { return count_; }
  int slotCount() const { return keys_.count(); }
  bool isUsed(int slot) const { return used_[slot]; }
  const K& keyAt(int slot) const { return keys_[slot]; }
  V& valueAt(int slot) { return values_[slot]; }
  const V& valueAt(int slot) const { return values_[slot]; }

  void resetIteration() { cursor_ = 0; }
  bool getNext(Entry& entry) {
    while (cursor_ < slotCount() && !used_[cursor_]) ++cursor_;
    if (cursor_ >= slotCount()) return false;
    entry.key = keys_[cursor_];
    entry.value = values_[cursor_];
    ++cursor_;
    return true;
  }

  // The slot holding the key, or -1.
  int findSlot(const K& key) const {
    int home = homeSlot(key);
    for (int j = home; j < slotCount(); ++j) {
      if (!used_[j]) return -1;
      if (same(keys_[j], key)) return j;
    }
    for (int j = 0; j < home; ++j) {
      if (!used_[j]) return -1;
      if (same(keys_[j], key)) return j;
    }
    return -1;
  }
  // Places the entry at the first free slot of its probe path, without growing or counting.
  bool insertAt(const K& key, const V& value) {
    for (int j = homeSlot(key);; j = next(j)) {
      if (!used_[j]) {
        keys_[j] = key;
        values_[j] = value;
        used_[j] = true;
        return true;
      }
      if (same(keys_[j], key)) return false;
    }
  }
  void rehash(int slots) {
    ZORQHashMap grown(slots);
    for (int j = 0; j < slotCount(); ++j)
      if (used_[j]) grown.insertAt(keys_[j], values_[j]);
    keys_ = std::move(grown.keys_);
    values_ = std::move(grown.values_);
    used_ = std::move(grown.used_);
  }

  int cursor() const { return cursor_; }

  // Walks the used slots in slot order; an entry reads as its key and a reference to its value.
  template <typename Map, typename Value>
  class Iterator {
   public:
    struct Item {
      const K& key;
      Value& value;
    };
    using iterator_category = std::input_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Item;

    Iterator(Map* map, int slot) : map_(map), slot_(skipFree(map, slot)) {}
    Item operator*() const { return {map_->keys_[slot_], map_->values_[slot_]}; }
    Iterator& operator++() {
      slot_ = skipFree(map_, slot_ + 1);
      return *this;
    }
    bool operator==(const Iterator& other) const { return slot_ == other.slot_; }

   private:
    static int skipFree(Map* map, int slot) {
      while (slot < map->slotCount() && !map->used_[slot]) ++slot;
      return slot;
    }
    Map* map_;
    int slot_;
  };
  using iterator = Iterator<ZORQHashMap, V>;
  using const_iterator = Iterator<const ZORQHashMap, const V>;
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, slotCount()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, slotCount()}; }

 private:
  int homeSlot(const K& key) const {
    std::uint32_t h = ZORQHashTraits<K>::hash(key);
    return static_cast<int>(h % static_cast<std::uint32_t>(slotCount()));
  }
  bool same(const K& a, const K& b) const { return ZORQHashTraits<K>::equal(a, b); }
  int next(int slot) const { return slot + 1 == slotCount() ? 0 : slot + 1; }
  int previousFree(int slot) const {
    do slot = slot == 0 ? slotCount() - 1 : slot - 1;
    while (used_[slot]);
    return slot;
  }

  ZORQDynamicArray<K> keys_;
  ZORQDynamicArray<V> values_;
  ZORQDynamicArray<bool> used_;
  float loadFactor_ = 0.75f;
  int count_ = 0;
  int cursor_ = 0;
};
