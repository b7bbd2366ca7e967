// The kernel interface: every family in one include.
//
// Conventions shared by all families:
// - Functions return a ZORQMILResult, 0 on success; a failure leaves the outputs as the caller
//   preset them and rolls nothing back by itself.
// - Tags are ints, 0 names no entity, and tags are never reused: a dead or zero tag gives
//   ZORQMIL_ERR_NOT_AN_ENTITY, a null required pointer ZORQMIL_ERR_NULL_ARGUMENT, never a crash.
// - Records are passed by pointer; outputs are written through pointers; arrays handed out
//   belong to the caller (memory.h).
// - Lengths are metres, angles radians; the linear precision is 1e-8.
// - Text is UTF-16 (char16_t) where the kernel takes Unicode, 8-bit otherwise.
#pragma once

#include "jmil/assembly.h"
#include "jmil/attribute.h"
#include "jmil/boolean.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/file.h"
#include "jmil/measure.h"
#include "jmil/memory.h"
#include "jmil/partition.h"
#include "jmil/pcurve.h"
#include "jmil/repair.h"
#include "jmil/session.h"
#include "jmil/sew.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "jmil/trim.h"
#include "jmil/types.h"
#include "jmil/values.h"
