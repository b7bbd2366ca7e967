// A kernel assembly: a part made of instances, each placing a body or another assembly.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_AssemblyTag : public Ps_EntityTag {
 public:
  // Every part reached through the instances, sub-assemblies walked into, each part once however often it
  // is placed; in the order of the set that gathers them.
  ZORQDynamicArray<int> getAllUniqRefferedParts() const;
};
