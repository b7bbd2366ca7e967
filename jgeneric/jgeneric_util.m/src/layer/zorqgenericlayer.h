// A layer of the model: an id (-1 while unset), a name, a colour (red, green, blue, alpha; -1 while unset), a
// current flag and the kernel entities on it. Layers are shared through the document's process-wide list,
// which holds pointers and frees nothing.
#pragma once

#include <string>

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

  // A new copy of the name, which the caller deletes; failure and null without a name.
  ZORIResult GetLayerName(wchar_t*& name) const;
  // Failure, name kept, for a null text.
  ZORIResult SetLayerName(const wchar_t* name);
  // Failure while red, green or blue is unset (negative).
  ZORIResult GetLayerColorRGBA(float rgba[4]) const;
  ZORIResult SetLayerColorRGBA(const float rgba[4]);
  ZORIResult IsCurrent(bool& current) const;
  ZORIResult SetCurrent(bool current);

 private:
  int id_ = -1;
  bool hasName_ = false;
  std::wstring name_;
  float rgba_[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
  bool current_ = false;
  ZORQDynamicArray<int> entities_;
};
