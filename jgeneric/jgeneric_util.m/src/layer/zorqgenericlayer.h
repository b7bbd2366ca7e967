// A layer of the model: an id (-1 while unset) and the kernel entities on it. Layers are shared through the
// document's process-wide list, which holds pointers and frees nothing.
#pragma once

#include "zoriresult.h"
#include "zorqdynamicarray.h"

class ZORQGenericLayer {
 public:
  ZORQGenericLayer() = default;

  ZORIResult GetLayerId(int& id) const;
  ZORIResult SetLayerId(int id);
  // Appends the entity's tag; always succeeds.
  ZORIResult AddEntity(int entity);
  // Replaces the entities by the given ones; a failure, list untouched, for none.
  ZORIResult SetEntities(int count, const int* entities);
  const ZORQDynamicArray<int>& GetEntities() const { return entities_; }

 private:
  int id_ = -1;
  ZORQDynamicArray<int> entities_;
};
