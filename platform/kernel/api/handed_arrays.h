// Arrays of a record that the kernel fills for a caller: every block comes from the kernel's one
// allocator, and the blocks of a record that could not be filled whole are released again.
#pragma once

#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "api/output.h"

namespace kernel {

class HandedArrays {
 public:
  HandedArrays() = default;
  HandedArrays(const HandedArrays&) = delete;
  HandedArrays& operator=(const HandedArrays&) = delete;
  ~HandedArrays() {
    if (!kept_)
      for (const void* b : blocks_) release(b);
  }

  // A copy of the values for the caller; null for none.
  template <class T>
  T* copy(const std::vector<T>& values) {
    if (values.empty()) return nullptr;
    T* block = static_cast<T*>(allocate(values.size() * sizeof(T)));
    blocks_.push_back(block);
    std::memcpy(block, values.data(), values.size() * sizeof(T));
    return block;
  }
  // The caller owns them from now on.
  void keep() { kept_ = true; }

 private:
  std::vector<const void*> blocks_;
  bool kept_ = false;
};

// One of several parallel lists handed out under one count; a null array pointer asks not for it.
template <class T>
struct ParallelList {
  const std::vector<T>& values;
  T** array;
};

// Hands out parallel lists of `count` entries; either all arrays are written or none.
template <class... T>
void handOutParallel(int* count, std::size_t size, ParallelList<T>... lists) {
  needPointer(count);
  HandedArrays arrays;
  const std::tuple<T*...> blocks{(lists.array ? arrays.copy(lists.values) : static_cast<T*>(nullptr))...};
  arrays.keep();
  [&]<std::size_t... I>(std::index_sequence<I...>) { (writeOut(lists.array, std::get<I>(blocks)), ...); }
  (std::index_sequence_for<T...>{});
  *count = static_cast<int>(size);
}

}  // namespace kernel
