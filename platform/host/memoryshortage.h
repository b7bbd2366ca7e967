// Whether memory ran out while a conversion ran. A component may turn a failed allocation into a failure of
// its own kind (an unreadable input), so the host watches for the shortage itself, to tell the user the cause
// when the conversion fails.
#pragma once

class MemoryShortageWatch {
 public:
  // Installs the allocation failure handler, which notes the shortage and fails the allocation as usual.
  MemoryShortageWatch();
  // The handler there was before.
  ~MemoryShortageWatch();
  MemoryShortageWatch(const MemoryShortageWatch&) = delete;
  MemoryShortageWatch& operator=(const MemoryShortageWatch&) = delete;

  // Whether an allocation failed since the watch began.
  bool seen() const;

 private:
  void (*previous_)();
};
