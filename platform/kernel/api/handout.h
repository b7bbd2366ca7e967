// Lists of entities handed to callers: tags of handles, and lists with a flag per entry.
#pragma once

#include <algorithm>
#include <vector>

#include "api/output.h"
#include "topology/handles.h"

namespace kernel {

template <class Range>
std::vector<int> tagsOf(const Range& range) {
  std::vector<int> tags;
  for (const auto& h : range) tags.push_back(h.tag());
  return tags;
}

// The tags in their order, each once.
inline std::vector<int> onceEach(const std::vector<int>& tags) {
  std::vector<int> out;
  for (int t : tags)
    if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  return out;
}

// Hands out a list with a parallel array of flags; either array pointer may be null.
inline void handOutFlagged(const std::vector<int>& tags, const std::vector<bool>& flags, int* count, int** tagArray,
                           bool** flagArray) {
  needPointer(count);
  int* t = nullptr;
  bool* f = nullptr;
  if (!tags.empty()) {
    if (tagArray) t = static_cast<int*>(allocate(tags.size() * sizeof(int)));
    try {
      if (flagArray) f = static_cast<bool*>(allocate(flags.size() * sizeof(bool)));
    } catch (...) {
      release(t);
      throw;
    }
    for (std::size_t i = 0; i < tags.size(); ++i) {
      if (t) t[i] = tags[i];
      if (f) f[i] = flags[i];
    }
  }
  *count = static_cast<int>(tags.size());
  if (tagArray) *tagArray = t;
  if (flagArray) *flagArray = f;
}

}  // namespace kernel
