// Kernel functions that the document calls and that the kernel interface does not define yet. They are
// declared weak, so that the component still loads (a weak reference that nothing defines resolves to null)
// and binds to the kernel's definitions as soon as the interface has them. Each caller asks
// Ps_KernelOffers first and answers ZORQMIL_ERR_NOT_SUPPORTED when the function is missing.
//
// A function leaves this list when the kernel defines it; the file goes when the list is empty.
#pragma once

#include "jmil/assembly.h"
#include "jmil/attribute.h"
#include "jmil/boolean.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/file.h"
#include "jmil/measure.h"
#include "jmil/repair.h"
#include "jmil/session.h"
#include "jmil/sew.h"
#include "jmil/topology.h"
#include "jmil/trim.h"
#include "session/ps_guardedcall.h"


// Sheet building and sewing.

// Whether the kernel interface defines the function.
template <class Function>
bool Ps_KernelOffers(Function* function) {
  return function != nullptr;
}

// Calls the kernel function when the interface defines it; ZORQMIL_ERR_NOT_SUPPORTED, outputs untouched, when not.
#define PS_PENDING(function, ...) (Ps_KernelOffers(&function) ? function(__VA_ARGS__) : ZORQMIL_ERR_NOT_SUPPORTED)

// The guarded form (session/ps_guardedcall.h): a missing function fails like a refused call.
#define PS_CALL_PENDING(function, ...)                       \
  Ps_GuardedCall(#function, std::source_location::current(), \
                 [&]() -> ZORQMILResult { return PS_PENDING(function, __VA_ARGS__); })
