// The lists inside layers and layer filters: a layer's kernel entity tags, a filter's layers (referenced,
// never owned). Both keep insertion order and allow duplicates.
#pragma once

#include "zorqdynamicarray.h"

class ZORQGenericLayer;

template <class T>
class Ps_LayerList {
 public:
  void Add(T item) { items_.add(item); }
  T* GetArray() { return items_.data(); }
  const T* GetArray() const { return items_.data(); }
  int Size() const { return items_.count(); }
  // The index must be in range.
  void RemoveAt(int i) { items_.removeAt(i); }

 protected:
  bool holds(int i) const { return i >= 0 && i < items_.count(); }
  ZORQDynamicArray<T> items_;
};

class ZORQGenericLayerEntitiesHolder : public Ps_LayerList<int> {
 public:
  // The tag is 0 when the index is out of range.
  bool GetEntityAt(int i, int& tag) const {
    tag = 0;
    if (!holds(i)) return false;
    tag = items_[i];
    return true;
  }
  int operator[](int i) const { return holds(i) ? items_[i] : 0; }
};

class ZORQGenericLayerFilterEntitiesHolder : public Ps_LayerList<ZORQGenericLayer*> {
 public:
  // The layer is untouched when the index is out of range.
  bool GetEntityAt(int i, ZORQGenericLayer*& layer) const {
    if (!holds(i)) return false;
    layer = items_[i];
    return true;
  }
};
