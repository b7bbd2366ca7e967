// A layer of the model: a number (-1 while unset), a name, a colour (red, green, blue, alpha; -1 while unset),
// a current flag and the kernel entities on it. A layer owns its name and its entity list; the lists that
// share layers (the document's process-wide list, filters, importers) never delete them. Entity tags stay
// valid only while their kernel partition lives. Operations answer 0 for success and 0x1000001 for failure.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "layer/zorqgenericlayerholders.h"
#include "zoriresult.h"

class ZORQGenericLayer {
 public:
  // No number, name or colour, not current, an empty entity list.
  ZORQGenericLayer();
  // rgba is required; the entity list is made only for tags and n > 0.
  ZORQGenericLayer(int id, char* name, float rgba[4], bool current, int n, int* tags);
  ZORQGenericLayer(const ZORQGenericLayer& other);
  // The name stays when the source has none; the entity list becomes a copy of the source's, or none.
  ZORQGenericLayer& operator=(const ZORQGenericLayer& other);
  ~ZORQGenericLayer();

  // The list's own data, not a copy; failure without a list or without entities.
  ZORIResult GetEntities(int*& tags);
  // Failure, tag 0, without a list or for an index out of range.
  ZORIResult GetEntityAt(int i, int& tag) const;
  // Failure, count untouched, without a list.
  ZORIResult GetNumberOfEntities(int& count) const;
  ZORIResult AddEntity(int tag);
  // A new list of the n tags (empty for n < 0); failure, list kept, for n = 0 or no array. The tags may be
  // the layer's own.
  ZORIResult SetEntities(int n, const int* tags);
  ZORIResult GetLayerId(int& id) const;
  ZORIResult SetLayerId(int id);
  // A new copy, the caller's to delete[]; failure and null without a name.
  ZORIResult GetLayerName(wchar_t*& name) const;
  // A new multibyte buffer, the caller's to delete[]; failure and null without a name or when the name has
  // no multibyte form.
  ZORIResult GetLayerName(char*& name) const;
  // Failure, name kept, for a null or unconvertible text.
  ZORIResult SetLayerName(const char* name);
  ZORIResult SetLayerName(const wchar_t* name);
  // Failure while red, green or blue is unset (negative); alpha is not judged.
  ZORIResult GetLayerColorRGBA(float rgba[4]) const;
  ZORIResult SetLayerColorRGBA(const float rgba[4]);
  ZORIResult IsCurrent(bool& current) const;
  ZORIResult SetCurrent(bool current);

 private:
  int id_ = -1;
  std::optional<std::wstring> name_;
  float rgba_[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
  bool current_ = false;
  std::unique_ptr<ZORQGenericLayerEntitiesHolder> entities_;
};
