// The list of kernel bodies that one import step produced, shared by reference count between the
// creators, the healers and the document. It only lists the bodies: they stay in the kernel whatever
// happens to the list, and whoever replaces a body deletes it.
#pragma once

#include "zorqdynamicarray.h"
#include "zorqreferencecount.h"

class Ps_BodyTag;

class Ps_CocoonTag : public ZORQReferenceCount {
 public:
  Ps_CocoonTag() = default;
  // Starts empty: the bodies of the argument are not taken.
  explicit Ps_CocoonTag(ZORQDynamicArray<Ps_BodyTag*>) {}
  Ps_CocoonTag(const Ps_CocoonTag&) = default;
  Ps_CocoonTag& operator=(const Ps_CocoonTag&) = default;
  ~Ps_CocoonTag() override = default;

  // Appends the body; a null body is a caller's error and raises the framework's assertion.
  void insertSolids(Ps_BodyTag* body);
  // Appends the bodies in their order.
  void appendSolids(ZORQDynamicArray<Ps_BodyTag*> bodies) { bodies_.append(bodies); }
  // A copy of the list, in insertion order.
  ZORQDynamicArray<Ps_BodyTag*> extractSolids() const { return bodies_; }
  // The list becomes a copy of the bodies; the bodies it held before stay in the kernel.
  void setBodyVector(ZORQDynamicArray<Ps_BodyTag*> bodies) {
    if (bodies.data() != bodies_.data()) bodies_ = bodies;
  }
  // Removes the first listing of the body, when listed.
  void removeBody(Ps_BodyTag* body) {
    const int at = bodies_.find(body);
    if (at >= 0) bodies_.removeAt(at);
  }

  // Heals every listed body with the healer that the option "DeepHealing" chooses and lists what the healing
  // produced in place of the bodies; with containment resolution on, grouped by containment. Nothing changes
  // while healing is switched off. Replaced and discarded bodies are deleted, and the instances that placed
  // them are pointed at their replacements first.
  void doRepair();

 private:
  ZORQDynamicArray<Ps_BodyTag*> UseNewHealer(ZORQDynamicArray<Ps_BodyTag*>& bodies);
  ZORQDynamicArray<Ps_BodyTag*> UseOldHealer(ZORQDynamicArray<Ps_BodyTag*>& bodies);
  // Runs the face-face repairs of the body, the one at index in the list, and appends what they leave.
  void fixFaceInconsistency(Ps_BodyTag* body, int index, ZORQDynamicArray<Ps_BodyTag*>& result);
  // The healer's result tags as bodies; the listed body at index is deleted unless it is among them.
  ZORQDynamicArray<Ps_BodyTag*> fillIntermediateBodyVec(ZORQDynamicArray<int>& tags, int index);

  ZORQDynamicArray<Ps_BodyTag*> bodies_;
};

class Ps_CocoonTagHandle : public ZORQReferenceHandleOf<Ps_CocoonTag> {
 public:
  Ps_CocoonTagHandle(Ps_CocoonTag* cocoon = nullptr) : ZORQReferenceHandleOf<Ps_CocoonTag>(cocoon) {}
  const Ps_CocoonTag* operator->() const { return get(); }
  Ps_CocoonTag* operator->() { return get(); }
};
