// The kernel's geometry check of one curve or surface, shared by the curve and surface writers.
#pragma once

#include "jmil/check.h"
#include "jmil/types.h"
#include "session/ps_kernelarray.h"

using Ps_GeometryFaults = Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records>;

// The check with the options given (guarded); the faults are the caller's to read.
ZORQMILResult Ps_CheckGeometry(ZORQMILTag geometry, const ZORQMILGeomCheckOpt& options, Ps_GeometryFaults& faults);
// True when the check of a few faults at the usual depth finds none; false for tag 0.
bool Ps_PassesGeometryCheck(ZORQMILTag geometry);
// Whether any of the faults has the code.
bool Ps_HasFault(const Ps_GeometryFaults& faults, ZORQMILCheckFaultEnm code);
