#include "zorqreptype.h"

#include <algorithm>

ZORIResult ZORQRepTypes::Add(const ZORQRepType& type) {
  if (!Contains(type)) types_.push_back(type);
  return ZORIResult::Success;
}

bool ZORQRepTypes::Contains(const ZORQRepType& type) const {
  return std::find(types_.begin(), types_.end(), type) != types_.end();
}

ZORQRepType ZORQRepTypes::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) return ZORQRepType();
  return types_[static_cast<std::size_t>(index)];
}
