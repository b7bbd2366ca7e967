#include "layer/zorqgenericlayer.h"

ZORIResult ZORQGenericLayer::GetLayerId(int& id) const {
  id = id_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetLayerId(int id) {
  id_ = id;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::AddEntity(int entity) {
  entities_.add(entity);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetEntities(int count, const int* entities) {
  if (count == 0 || !entities) return ZORIResult::Failure;
  entities_.clear();
  for (int i = 0; i < count; ++i) entities_.add(entities[i]);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::GetLayerName(wchar_t*& name) const {
  name = nullptr;
  if (!hasName_) return ZORIResult::Failure;
  name = new wchar_t[name_.size() + 1];
  name_.copy(name, name_.size());
  name[name_.size()] = L'\0';
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetLayerName(const wchar_t* name) {
  if (!name) return ZORIResult::Failure;
  name_ = name;
  hasName_ = true;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::GetLayerColorRGBA(float rgba[4]) const {
  if (!(rgba_[0] >= 0.0f && rgba_[1] >= 0.0f && rgba_[2] >= 0.0f)) return ZORIResult::Failure;
  for (int i = 0; i < 4; ++i) rgba[i] = rgba_[i];
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetLayerColorRGBA(const float rgba[4]) {
  for (int i = 0; i < 4; ++i) rgba_[i] = rgba[i];
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::IsCurrent(bool& current) const {
  current = current_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetCurrent(bool current) {
  current_ = current;
  return ZORIResult::Success;
}
