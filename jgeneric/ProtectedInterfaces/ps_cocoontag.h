// The list of kernel bodies that one import step produced, shared by reference count between the
// creators, the healers and the document. It only lists the bodies: they stay in the kernel whatever
// happens to the list.
#pragma once

#include "zorqdynamicarray.h"
#include "zorqreferencecount.h"

class Ps_BodyTag;

class Ps_CocoonTag : public ZORQReferenceCount {
 public:
  Ps_CocoonTag() = default;
  // Starts empty: the bodies of the argument are not taken.
  explicit Ps_CocoonTag(ZORQDynamicArray<Ps_BodyTag*>) {}

  // Appends the body; a null body is a caller's error and raises the framework's assertion.
  void insertSolids(Ps_BodyTag* body);
  // Appends the bodies in order; null ones are left out.
  void appendSolids(const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
    for (Ps_BodyTag* body : bodies)
      if (body) bodies_.add(body);
  }
  // The list becomes the given bodies (the old ones stay in the kernel).
  void replaceSolids(const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
    bodies_ = ZORQDynamicArray<Ps_BodyTag*>();
    appendSolids(bodies);
  }
  // A copy of the list, in insertion order.
  ZORQDynamicArray<Ps_BodyTag*> extractSolids() const { return bodies_; }

 private:
  ZORQDynamicArray<Ps_BodyTag*> bodies_;
};

class Ps_CocoonTagHandle : public ZORQReferenceHandleOf<Ps_CocoonTag> {
 public:
  using ZORQReferenceHandleOf<Ps_CocoonTag>::ZORQReferenceHandleOf;
};
