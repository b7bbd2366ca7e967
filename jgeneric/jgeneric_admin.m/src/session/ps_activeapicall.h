// The kernel call in progress, process-wide. It names a call only between set and reset, so after a failed
// guarded call whose assertion or abort check threw, it still tells which call failed and where.
#pragma once

#include "zorqstring.h"

class Ps_ActiveApiCall {
 public:
  static Ps_ActiveApiCall Instance;

  Ps_ActiveApiCall(const Ps_ActiveApiCall&) = default;
  Ps_ActiveApiCall& operator=(const Ps_ActiveApiCall&) = default;

  // The texts are not copied: callers pass literals.
  void set(const char* call, const char* file, int line);
  void reset();

  Gk_String getPsCall() const;    // "Unknown" when idle
  Gk_String getFileName() const;  // "Unknown" when idle
  int getLineNum() const { return line_; }

 private:
  Ps_ActiveApiCall() = default;

  const char* call_ = nullptr;
  const char* file_ = nullptr;
  int line_ = -1;
};
