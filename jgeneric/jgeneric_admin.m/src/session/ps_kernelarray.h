// Owner of an array that a kernel query hands out, freed the way the kernel asks whatever way the scope is
// left. It is passed to the query as its two outputs and then read as a range:
//
//   Ps_KernelArray<int> faces;
//   PS_CALL(ZORQMILBodyGetFaces, body, faces.count(), faces.data());
//   for (int face : faces) ...
//
// A count-only query passes count() and null; size() then gives the count while the range stays empty.
#pragma once

#include "jmil/memory.h"

enum class Ps_KernelRelease { Memory, Records, Flags };

template <class T, Ps_KernelRelease release = Ps_KernelRelease::Memory>
class Ps_KernelArray {
 public:
  Ps_KernelArray() = default;
  Ps_KernelArray(const Ps_KernelArray&) = delete;
  Ps_KernelArray& operator=(const Ps_KernelArray&) = delete;
  ~Ps_KernelArray() { free(); }

  int* count() { return &count_; }
  T** data() { return &items_; }

  int size() const { return count_; }
  bool empty() const { return items_ == nullptr || count_ <= 0; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ ? items_ + count_ : items_; }
  const T& operator[](int i) const { return items_[i]; }
  // Whether i indexes an element that was handed out.
  bool holds(int i) const { return items_ && i >= 0 && i < count_; }

  // Frees what is held, so that the owner can take the outputs of another query.
  void free() {
    if (items_) releaseArray(items_);
    items_ = nullptr;
    count_ = 0;
  }

 private:
  static void releaseArray(const T* items) {
    if constexpr (release == Ps_KernelRelease::Memory) {
      ZORQMILMemoryRelease(items);
    } else if constexpr (release == Ps_KernelRelease::Records) {
      ZORQMILArrayDelete(items);
    } else {
      ZORQMILDelete(items);
    }
  }

  T* items_ = nullptr;
  int count_ = 0;
};
