// The kernel's allocator: every block handed to callers is known, so that a release of anything else is
// answered, not obeyed.
#include <cstdlib>
#include <new>
#include <unordered_map>

#include "api/output.h"
#include "jmil/memory.h"

namespace kernel {
namespace {

// Keeps a register of live blocks, keyed by address, with the kind each was handed out as.
// Allocation adds an entry, release removes it and frees the memory, and the exported calls turn
// the outcome into result codes.
std::unordered_map<const void*, Block>& blocks() {
  static std::unordered_map<const void*, Block> handedOut;
  return handedOut;
}

ZORQMILResult releaseResult(const void* block) { return release(block) ? ZORQMIL_OK : ZORQMIL_ERR_NOTHING_TO_RELEASE; }

}  // namespace

void* allocate(std::size_t bytes, Block kind) {
  // A request for zero bytes still needs an address to register, and malloc may answer zero with
  // null.
  void* block = std::malloc(bytes ? bytes : 1);
  if (!block) throw std::bad_alloc();
  try {
    blocks().insert_or_assign(block, kind);
  } catch (...) {
    std::free(block);
    throw;
  }
  return block;
}

bool release(const void* block) {
  if (!block) return true;
  // Erasing the entry first makes a repeated release return false instead of freeing twice.
  if (blocks().erase(block) == 0) return false;
  std::free(const_cast<void*>(block));
  return true;
}

// Null gives false here, unlike in release, because it is never registered.
bool releaseIf(const void* block, Block kind) {
  const auto it = blocks().find(block);
  if (it == blocks().end() || it->second != kind) return false;
  return release(block);
}

}  // namespace kernel

ZORQMILResult ZORQMILMemoryAllocate(std::size_t bytes, void* out) {
  if (!out) return ZORQMIL_ERR_NULL_ARGUMENT;
  try {
    *static_cast<void**>(out) = kernel::allocate(bytes);
    return ZORQMIL_OK;
  } catch (const std::bad_alloc&) {
    return ZORQMIL_ERR_OUT_OF_MEMORY;
  }
}

ZORQMILResult ZORQMILMemoryRelease(const void* block) { return kernel::releaseResult(block); }
ZORQMILResult ZORQMILArrayDelete(const void* array) { return kernel::releaseResult(array); }
ZORQMILResult ZORQMILDelete(const void* flags) { return kernel::releaseResult(flags); }
