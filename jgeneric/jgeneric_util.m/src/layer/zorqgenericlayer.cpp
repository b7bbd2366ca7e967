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
