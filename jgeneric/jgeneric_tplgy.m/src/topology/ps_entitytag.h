// The tag model. A pointer to a tag class IS the kernel's integer tag, sign-extended to pointer width; no tag
// object is ever built, and the null pointer is tag 0, no entity. Tag classes are therefore empty and have no
// virtual functions, their members never touch `this` except through getDef(), and the component is built
// with -fno-delete-null-pointer-checks so that members may be called on tag 0.
//
// The two conversions below are the only places where a tag and a pointer meet.
#pragma once

#include <cstdint>

#include "jmil/types.h"
#include "zoriresult.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;
class ZORQBox3D;
struct Gk_Marker;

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

// The base of every kernel tag class, with the operations that work on an entity of any class.
class Ps_EntityTag {
 public:
  Ps_EntityTag& operator=(const Ps_EntityTag&) { return *this; }

  // The body the entity belongs to: itself for a body, 0 for tag 0 and for entities outside bodies
  // (assemblies, instances, geometry).
  Ps_BodyTag* getBody() const;
  // The kernel's box of the entity; always 0, a failed query reaching the framework's assertion and giving
  // the box of the origin.
  ZORIResult GetBoundingBox(ZORQBox3D& box) const;
  // A pointer kept on the entity under the marker's name; the entity does not own the object.
  void setPtr(const Gk_Marker& mark, void* object);
  // Null when nothing is kept under that name.
  void* getPtr(const Gk_Marker& mark) const;
  // Deletes the entity as a rollback-protected step; an assembly goes together with every part placed
  // under it. False when the kernel refused or the step failed and was rolled back.
  static bool deleteEntity(int tag);

 protected:
  Ps_EntityTag() = default;
  ~Ps_EntityTag() = default;

  ZORQMILTag getDef() const { return Ps_TagOf(this); }
};

// The entity's class as the kernel reports it, ZORQMIL_CLASS_NONE when it reports nothing. Not guarded:
// callers test the class.
ZORQMILClassEnm Ps_ClassOf(ZORQMILTag tag);
