// A layer filter: a name, a current flag, a filter type (0 stands for all layers, 2 is the type of a new
// filter) and the layers it groups. The filter references its layers and never owns them.
#pragma once

#include <string>

#include "zoriresult.h"
#include "zorqdocumentfeatureexporter.h"
#include "zorqdynamicarray.h"

class ZORQGenericLayer;

class ZORQGenericLayerFilter {
 public:
  using ZORQGenericLayerFilterType = ZORQLayerFilterType;

  ZORQGenericLayerFilter() = default;

  // The filter's own name buffer, which the caller must not delete; failure and null without a name.
  ZORIResult GetName(const wchar_t*& name) const;
  // Failure, name kept, for a null text.
  ZORIResult SetName(const wchar_t* name);
  // Failure, count untouched, while the filter has never held a layer.
  ZORIResult GetNumLayers(int& count) const;
  // Failure, layer untouched, for an index outside the list.
  ZORIResult GetLayerAt(int index, ZORQGenericLayer*& layer) const;
  ZORIResult AddLayer(ZORQGenericLayer* layer);
  ZORIResult IsCurrent(bool& current) const;
  ZORIResult SetCurrent(bool current);
  ZORIResult IsALLLayerFilter(bool& all) const;
  ZORIResult GetLayerFilterType(ZORQGenericLayerFilterType& type) const;
  ZORIResult SetLayerFilterType(ZORQGenericLayerFilterType type);

 private:
  bool hasName_ = false;
  std::wstring name_;
  bool current_ = false;
  ZORQGenericLayerFilterType type_ = ZORQLayerFilterDefault;
  bool hasLayers_ = false;
  ZORQDynamicArray<ZORQGenericLayer*> layers_;
};
