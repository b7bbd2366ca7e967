// A B-spline surface record that the kernel filled, released with the kernel's own free whichever way the
// scope is left.
#pragma once

#include "jmil/surface.h"

class Ps_KernelBSurfRecord {
 public:
  Ps_KernelBSurfRecord() = default;
  Ps_KernelBSurfRecord(const Ps_KernelBSurfRecord&) = delete;
  Ps_KernelBSurfRecord& operator=(const Ps_KernelBSurfRecord&) = delete;
  ~Ps_KernelBSurfRecord() { ZORQMILBSplSrfMemoryFree(record_); }

  ZORQMILBSplSrfDef* get() { return &record_; }
  const ZORQMILBSplSrfDef* operator->() const { return &record_; }
  ZORQMILBSplSrfDef* operator->() { return &record_; }

 private:
  ZORQMILBSplSrfDef record_;
};
