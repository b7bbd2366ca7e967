/*
 * Notes a failed allocation in one process-wide flag, cleared when a watch begins, and still
 * throws bad_alloc so callers see the usual failure.
 */
#include "memoryshortage.h"

#include <atomic>
#include <new>

namespace {

std::atomic<bool> shortage{false};

void onShortage() {
  shortage = true;
  throw std::bad_alloc();
}

}  // namespace

MemoryShortageWatch::MemoryShortageWatch() : previous_(std::set_new_handler(&onShortage)) { shortage = false; }

MemoryShortageWatch::~MemoryShortageWatch() { std::set_new_handler(previous_); }

bool MemoryShortageWatch::seen() const { return shortage; }
