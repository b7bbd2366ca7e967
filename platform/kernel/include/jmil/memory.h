// Memory that crosses the interface.
//
// Every array or text that a function hands out belongs to the caller. All come from one
// allocator, so any of the release functions frees any of them; by convention tag, integer,
// double and text arrays go to ZORQMILMemoryRelease, arrays of records (vectors, faults, clashes,
// intervals, problem groups) to ZORQMILArrayDelete and flag arrays to ZORQMILDelete. Releasing
// null does nothing and answers 0.
#pragma once

#include <cstddef>

#include "jmil/types.h"

// Allocates bytes from the kernel's allocator. out is the address of a pointer of any type.
ZORQMILResult ZORQMILMemoryAllocate(std::size_t bytes, void* out);
// Frees a block handed out by the kernel or ZORQMILMemoryAllocate. ZORQMIL_ERR_NOTHING_TO_RELEASE
// for a block it knows it never handed out.
ZORQMILResult ZORQMILMemoryRelease(const void* block);
// Frees an array of records.
ZORQMILResult ZORQMILArrayDelete(const void* array);
// Frees an array of flags.
ZORQMILResult ZORQMILDelete(const void* flags);
