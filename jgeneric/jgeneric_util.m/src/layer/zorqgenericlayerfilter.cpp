#include "layer/zorqgenericlayerfilter.h"

ZORIResult ZORQGenericLayerFilter::GetName(const wchar_t*& name) const {
  name = hasName_ ? name_.c_str() : nullptr;
  return hasName_ ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQGenericLayerFilter::SetName(const wchar_t* name) {
  if (!name) return ZORIResult::Failure;
  name_ = name;
  hasName_ = true;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::GetNumLayers(int& count) const {
  if (!hasLayers_) return ZORIResult::Failure;
  count = layers_.count();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::GetLayerAt(int index, ZORQGenericLayer*& layer) const {
  if (!hasLayers_ || index < 0 || index >= layers_.count()) return ZORIResult::Failure;
  layer = layers_[index];
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::AddLayer(ZORQGenericLayer* layer) {
  layers_.add(layer);
  hasLayers_ = true;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::IsCurrent(bool& current) const {
  current = current_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::SetCurrent(bool current) {
  current_ = current;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::IsALLLayerFilter(bool& all) const {
  all = type_ == ZORQLayerFilterAllLayers;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::GetLayerFilterType(ZORQGenericLayerFilterType& type) const {
  type = type_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::SetLayerFilterType(ZORQGenericLayerFilterType type) {
  type_ = type;
  return ZORIResult::Success;
}
