// The entities of a manufacturing feature, as one integer array of kernel tags: for an assembly cut feature,
// the instances it cuts.
#pragma once

#include "attributes/ps_attribdefinition.h"
#include "jmil/jmil.h"
#include "zorqdynamicarray.h"

class Ps_AttManfEntity : public Ps_AttSingleton<Ps_AttManfEntity> {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_MFGENTS", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13, Ps_OneInteger,
                                               Ps_AttCreation::Lenient};
  // Replaces the stored list, reusing the attribute the entity has.
  bool set(int entity, int count, const int* tags) const {
    return setIntegers(entity, 0, count, tags, Ps_AttSetter::Reusing);
  }
  // The kernel's array, which the caller releases.
  bool get(int entity, int& count, int*& tags) const { return getIntegers(entity, 0, count, tags); }

  // Appends the tags to those stored; duplicates stay.
  bool append(int entity, int count, const int* tags) const {
    int stored = 0;
    int* old = nullptr;
    get(entity, stored, old);
    if (stored < 1) return set(entity, count, tags);
    ZORQDynamicArray<int> joined;
    for (int i = 0; i < stored; ++i) joined.add(old[i]);
    for (int i = 0; i < count; ++i) joined.add(tags[i]);
    ZORQMILMemoryRelease(old);
    return set(entity, joined.count(), joined.data());
  }
};
