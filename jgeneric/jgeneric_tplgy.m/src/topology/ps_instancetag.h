// A kernel instance: the placement of one part (a body or an assembly) in an assembly.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_InstanceTag : public Ps_EntityTag {
 public:
  // The part the instance places; its record is read without the guard, so a failed read gives 0.
  int getPart() const;
  // Whether the part is an assembly; a part that is neither assembly nor body raises the assertion.
  bool isPsAssem() const;
};
