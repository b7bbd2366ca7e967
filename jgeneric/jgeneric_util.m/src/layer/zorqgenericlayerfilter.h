// A layer filter: a name, a current flag, a filter type (0 stands for all layers, 2 is the type of a new
// filter; every value passes unchanged to and from the framework) and the layers it groups. The filter owns
// its name and its list, never the layers. Operations answer 0 for success and 0x1000001 for failure.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "layer/zorqgenericlayerholders.h"
#include "zoriresult.h"
#include "zorqdocumentfeatureexporter.h"

class ZORQGenericLayer;

class ZORQGenericLayerFilter {
 public:
  using ZORQGenericLayerFilterType = ZORQLayerFilterType;

  // No name, not current, type 2, an empty layer list.
  ZORQGenericLayerFilter();
  // The layer list is made only for layers and n >= 1.
  ZORQGenericLayerFilter(const char* name, bool current, ZORQGenericLayerFilterType type, int n,
                         ZORQGenericLayer** layers);
  ZORQGenericLayerFilter(const ZORQGenericLayerFilter& other);
  // The name and the layer list stay when the source has none.
  ZORQGenericLayerFilter& operator=(const ZORQGenericLayerFilter& other);
  ~ZORQGenericLayerFilter();

  // The filter's own buffer, which the caller must not delete and which a new name replaces; failure and
  // null without a name.
  ZORIResult GetName(wchar_t*& name) const;
  ZORIResult GetName(const wchar_t*& name) const;
  // A new multibyte buffer, the caller's to delete[]; failure and null without a name or when the name has
  // no multibyte form.
  ZORIResult GetName(char*& name) const;
  // Failure, name kept, for a null or unconvertible text. The text may be the filter's own buffer.
  ZORIResult SetName(const char* name);
  ZORIResult SetName(const wchar_t* name);
  // Failure, count untouched, without a list.
  ZORIResult GetNumLayers(int& count) const;
  // Failure, layer untouched, without a list or for an index out of range.
  ZORIResult GetLayerAt(int i, ZORQGenericLayer*& layer) const;
  ZORIResult AddLayer(ZORQGenericLayer* layer);
  // A new list of the n layers (empty for n < 0); failure, list kept, for n = 0 or no array.
  ZORIResult SetLayers(int n, ZORQGenericLayer** layers);
  ZORIResult IsCurrent(bool& current) const;
  ZORIResult SetCurrent(bool current);
  ZORIResult IsALLLayerFilter(bool& all) const;
  ZORIResult GetLayerFilterType(ZORQGenericLayerFilterType& type) const;
  ZORIResult SetLayerFilterType(ZORQGenericLayerFilterType type);

 private:
  mutable std::optional<std::wstring> name_;
  bool current_ = false;
  ZORQGenericLayerFilterType type_ = ZORQLayerFilterDefault;
  std::unique_ptr<ZORQGenericLayerFilterEntitiesHolder> layers_;
};
