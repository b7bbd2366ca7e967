// The definition "ZORATTRIB_TAG", which keeps an entity's tag for the framework's attribute callbacks. The
// singleton finds the definition in the session by name, or creates it, on first use; Clear forgets it when
// the session ends, so that the next session looks it up again.
#pragma once

#include "jmil/types.h"

class Ps_AttPsTag {
 public:
  static Ps_AttPsTag* Instance();
  static void Clear();

  // 0 when the kernel could neither find nor create the definition.
  ZORQMILTag getDefinition() const { return definition_; }

 private:
  Ps_AttPsTag();

  static Ps_AttPsTag* instance_;
  ZORQMILTag definition_ = ZORQMIL_NO_TAG;
};
