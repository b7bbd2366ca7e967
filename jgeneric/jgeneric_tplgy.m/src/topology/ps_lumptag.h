// A kernel region: a solid piece of a body, or a void.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_ShellTag;
class ZORQStreamFormatter;

class Ps_LumpTag : public Ps_EntityTag {
 public:
  int getNumberOfShells() const;
  Ps_ShellTag* getShellAt(int index) const;
  ZORQDynamicArray<Ps_ShellTag*> getShells() const;
  // Whether the region is filled with material; a region the kernel says nothing of counts as solid.
  bool isSolid() const;
  void dump(ZORQStreamFormatter&) {}

 protected:
  Ps_LumpTag() = default;
  ~Ps_LumpTag() = default;
};
