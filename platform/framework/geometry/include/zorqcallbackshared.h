// What long geometry loops share with the conversion around them: whether the user asked to stop. Asking never
// stops anything by itself; Gk_ErrMgr::checkAbort is what throws.
#pragma once

class ZORQCallbackShared {
 public:
  static bool IsAborted();
};
