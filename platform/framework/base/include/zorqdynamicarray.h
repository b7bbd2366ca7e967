#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "zorqarrayheader.h"

// A typed growable array over ZORQArrayHeader. Copies are independent: every element is copy-constructed.
// Plain element types live in the header's storage as they are; class types are constructed in place and
// moved element by element whenever the storage grows or shifts, so they need not tolerate bytewise moves.
// Indexes are not checked.
template <typename T>
class ZORQDynamicArray {
  static constexpr bool plain = std::is_trivially_copyable_v<T>;

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  ZORQDynamicArray() : header_(zorqArrayAllocate(1, sizeof(T))) {}
  ZORQDynamicArray(int count, const T& value) : header_(zorqArrayAllocate(count < 1 ? 1 : count, sizeof(T))) {
    for (int i = 0; i < count; ++i) add(value);
  }
  ZORQDynamicArray(const ZORQDynamicArray& other) : header_(copyOf(other)) {}
  // A move leaves the source a valid, empty array.
  ZORQDynamicArray(ZORQDynamicArray&& other) : header_(std::exchange(other.header_, zorqArrayAllocate(1, sizeof(T)))) {}
  ZORQDynamicArray& operator=(const ZORQDynamicArray& other) {
    if (this == &other) return *this;
    ZORQArrayHeader* copy = copyOf(other);
    release();
    header_ = copy;
    return *this;
  }
  ZORQDynamicArray& operator=(ZORQDynamicArray&& other) {
    std::swap(header_, other.header_);
    return *this;
  }
  ~ZORQDynamicArray() { release(); }

  int count() const { return header_->count; }
  bool isEmpty() const { return header_->count == 0; }
  T& operator[](int i) { return data()[i]; }
  const T& operator[](int i) const { return data()[i]; }
  T* data() { return static_cast<T*>(header_->data); }
  const T* data() const { return static_cast<const T*>(header_->data); }
  T& last() { return data()[count() - 1]; }
  const T& last() const { return data()[count() - 1]; }

  iterator begin() { return data(); }
  iterator end() { return data() + count(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + count(); }

  // The value may be an element of this array: it is copied before the storage can move.
  void add(const T& value) {
    T copy(value);
    addMoved(std::move(copy));
  }
  void insertAt(int index, const T& value) {
    T copy(value);
    if constexpr (plain) {
      zorqArrayInsertAt(header_, index, &copy);
    } else {
      addMoved(std::move(copy));
      for (int i = count() - 1; i > index; --i) std::swap(data()[i], data()[i - 1]);
    }
  }
  bool removeAt(int index) {
    if constexpr (!plain) {
      for (int i = index; i + 1 < count(); ++i) data()[i] = std::move(data()[i + 1]);
      index = count() - 1;
      data()[index].~T();
    }
    zorqArrayRemoveAt(header_, index);
    return true;
  }
  void clear() {
    destroyElements();
    zorqArrayClear(header_);
  }

  int find(const T& value) const {
    for (int i = 0; i < count(); ++i)
      if (data()[i] == value) return i;
    return -1;
  }
  int remove(const T& value) {
    int index = find(value);
    if (index >= 0) removeAt(index);
    return index;
  }
  bool addUnique(const T& value) {
    if (find(value) >= 0) return false;
    add(value);
    return true;
  }
  void append(const ZORQDynamicArray& other) {
    if (this == &other) {
      ZORQDynamicArray copy(other);
      append(copy);
      return;
    }
    zorqArrayReserve(header_, count() + other.count());
    for (const T& value : other) add(value);
  }
  bool addDefaults(int n) {
    for (int i = 0; i < n; ++i) addMoved(T{});
    return true;
  }
  bool removeLast(int n) {
    for (int i = 0; i < n && count() > 0; ++i) removeAt(count() - 1);
    return true;
  }
  // A copy built element by element.
  ZORQDynamicArray duplicate() const {
    ZORQDynamicArray result;
    for (const T& value : *this) result.add(value);
    return result;
  }
  bool operator==(const ZORQDynamicArray& other) const {
    if (count() != other.count()) return false;
    for (int i = 0; i < count(); ++i)
      if (!(data()[i] == other.data()[i])) return false;
    return true;
  }
  void reverse() {
    for (int i = 0, j = count() - 1; i < j; ++i, --j) std::swap(data()[i], data()[j]);
  }

  // The shared flag: when set, destruction frees only the storage and leaves the elements to their owner.
  bool isShared() const { return header_->shared != 0; }
  void setShared(bool shared) { header_->shared = shared ? 1 : 0; }
  ZORQArrayHeader* header() const { return header_; }

 private:
  void addMoved(T&& value) {
    if constexpr (plain) {
      zorqArrayAdd(header_, &value);
    } else {
      if (header_->count == header_->capacity) relocate(2 * header_->capacity);
      zorqArrayAdd(header_, &value);  // only claims the slot: the storage does not move
      ::new (static_cast<void*>(&last())) T(std::move(value));
    }
  }
  // Moves the elements into new storage of the given capacity.
  void relocate(int capacity) {
    ZORQArrayHeader* fresh = zorqArrayAllocate(capacity, sizeof(T));
    T* target = static_cast<T*>(fresh->data);
    for (int i = 0; i < count(); ++i) {
      ::new (static_cast<void*>(target + i)) T(std::move(data()[i]));
      data()[i].~T();
    }
    fresh->count = count();
    fresh->shared = header_->shared;
    zorqArrayFree(header_);
    header_ = fresh;
  }
  static ZORQArrayHeader* copyOf(const ZORQDynamicArray& other) {
    if constexpr (plain) {
      return zorqArrayCopy(other.header_);
    } else {
      ZORQDynamicArray copy;
      zorqArrayReserve(copy.header_, other.count());
      for (const T& value : other) copy.add(value);
      return std::exchange(copy.header_, zorqArrayAllocate(1, sizeof(T)));
    }
  }
  void destroyElements() {
    if constexpr (!std::is_trivially_destructible_v<T>)
      for (T& value : *this) value.~T();
  }
  void release() {
    if (!header_) return;
    if (!isShared()) {
      destroyElements();
      zorqArrayClear(header_);
    }
    zorqArrayFree(header_);
    header_ = nullptr;
  }

  ZORQArrayHeader* header_;
};
