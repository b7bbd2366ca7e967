// The tag model. A pointer to a tag class IS the kernel's integer tag, sign-extended to pointer width; no tag
// object is ever built, and the null pointer is tag 0, no entity. Tag classes are therefore empty and have no
// virtual functions, their members never touch `this` except through getDef(), and the component is built
// with -fno-delete-null-pointer-checks so that members may be called on tag 0.
//
// The two conversions below are the only places where a tag and a pointer meet.
#pragma once

#include <cstdint>

#include "jmil/types.h"
#include "zorqdynamicarray.h"

template <class Tag>
Tag* Ps_AsTag(ZORQMILTag tag) {
  return reinterpret_cast<Tag*>(static_cast<std::intptr_t>(tag));
}

inline ZORQMILTag Ps_TagOf(const void* tag) { return static_cast<ZORQMILTag>(reinterpret_cast<std::intptr_t>(tag)); }

// The tags of a kernel list, in its order, as tag pointers.
template <class Tag, class Tags>
ZORQDynamicArray<Tag*> Ps_AsTags(const Tags& tags) {
  ZORQDynamicArray<Tag*> result;
  for (ZORQMILTag tag : tags) result.add(Ps_AsTag<Tag>(tag));
  return result;
}

// The base of every kernel tag class.
class Ps_EntityTag {
 public:
  Ps_EntityTag& operator=(const Ps_EntityTag&) { return *this; }

 protected:
  Ps_EntityTag() = default;
  ~Ps_EntityTag() = default;

  ZORQMILTag getDef() const { return Ps_TagOf(this); }
};
