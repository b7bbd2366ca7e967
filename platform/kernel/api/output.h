// Arrays handed to callers. All come from the kernel's one allocator (memory.cpp), so that the release
// functions can tell them from memory the kernel never handed out.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "api/call.h"

namespace kernel {

// What a block was handed out as, for the frees that take a record holding it: they must free
// only a block of theirs that the caller has not released already.
enum class Block { Plain, BooleanBodies };

// Memory for bytes, owned by the caller from then on; throws std::bad_alloc.
void* allocate(std::size_t bytes, Block kind = Block::Plain);
// Frees memory from allocate; false for memory it never handed out. Null is freed harmlessly.
bool release(const void* block);
// Frees the block only while it is live and was handed out as that kind; false otherwise.
bool releaseIf(const void* block, Block kind);

// Hands a list to the caller as a count and an array; a null array pointer asks for the count alone, and an
// empty list gives a null array.
template <class T>
void handOut(const std::vector<T>& items, int* count, T** array, Block kind = Block::Plain) {
  static_assert(std::is_trivially_copyable_v<T>, "kernel arrays are copied bytewise");
  needPointer(count);
  T* copy = nullptr;
  if (array && !items.empty()) {
    copy = static_cast<T*>(allocate(items.size() * sizeof(T), kind));
    std::memcpy(copy, items.data(), items.size() * sizeof(T));
  }
  *count = static_cast<int>(items.size());
  if (array) *array = copy;
}

}  // namespace kernel
