#include "zorqreptype.h"

#include <algorithm>

ZORIResult ZORQRepTypes::Add(const ZORQRepType& type) {
  if (!Contains(type)) types_.push_back(type);
  return ZORIResult::Success;
}

bool ZORQRepTypes::Contains(const ZORQRepType& type) const {
  return std::find(types_.begin(), types_.end(), type) != types_.end();
}
