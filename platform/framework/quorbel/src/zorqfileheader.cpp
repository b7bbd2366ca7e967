#include "zorqfileheader.h"

#include <algorithm>

namespace {
auto keyIs(const char* key) {
  return [key](const auto& entry) { return entry.first == key; };
}
}  // namespace

ZORIResult ZORQFileHeader::SetValue(const char* key, const ZORQString& value) {
  if (!key) return ZORIResult::MissingInput;
  auto at = std::find_if(values_.begin(), values_.end(), keyIs(key));
  if (at == values_.end()) {
    values_.emplace_back(key, value);
  } else {
    at->second = value;
  }
  return ZORIResult::Success;
}

ZORIResult ZORQFileHeader::GetValue(const char* key, ZORQString& value) const {
  if (!key) return ZORIResult::MissingInput;
  auto at = std::find_if(values_.begin(), values_.end(), keyIs(key));
  if (at == values_.end()) return ZORIResult::Failure;
  value = at->second;
  return ZORIResult::Success;
}

ZORIResult ZORQFileHeader::GetValueAt(int index, ZORQString& key, ZORQString& value) const {
  if (index < 0 || index >= GetNumberOfValues()) return ZORIResult::Failure;
  const auto& entry = values_[static_cast<std::size_t>(index)];
  key = ZORQString(entry.first.c_str());
  value = entry.second;
  return ZORIResult::Success;
}
