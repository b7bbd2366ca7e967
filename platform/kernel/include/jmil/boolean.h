// Booleans between bodies.
//
// The target keeps its tag (as the first piece when there are several) and the tools are
// consumed. Disjoint solids unite into ONE body; subtracting an inner solid leaves a cavity.
#pragma once

#include "jmil/repair.h"
#include "jmil/types.h"
#include "jmil/values.h"

struct ZORQMILBooleanConfigOpt {
  bool mergeFaces = false;  // merge faces of the result that share a surface
  bool mergeEdges = false;  // merge edges that share a curve
};
static_assert(offsetof(ZORQMILBooleanConfigOpt, mergeEdges) == 1);

struct ZORQMILBodyBooleanOpt {
  int operation = ZORQMIL_BOOLEAN_UNITE;  // ZORQMILBooleanOpEnm
  const ZORQMILBooleanConfigOpt* config = nullptr;
  bool checkResult = false;    // also seek clashing faces in the result; every result is checked otherwise
  bool allowDisjoint = false;  // keep disjoint pieces of the result in one body
};
static_assert(offsetof(ZORQMILBodyBooleanOpt, config) == 8);
static_assert(offsetof(ZORQMILBodyBooleanOpt, checkResult) == 16 &&
              offsetof(ZORQMILBodyBooleanOpt, allowDisjoint) == 17);

// What a boolean made: the result bodies, freed by ZORQMILArrayDelete or by
// ZORQMILBooleanMemoryFree. The kernel leaves holdsMemory 0: the record owns nothing besides the
// body array.
struct ZORQMILBooleanResult {
  int status = 0;  // ZORQMILResult of the operation
  int count = 0;
  ZORQMILTag* bodies = nullptr;
  int holdsMemory = 0;
};
static_assert(offsetof(ZORQMILBooleanResult, count) == 4 && offsetof(ZORQMILBooleanResult, bodies) == 8);
static_assert(offsetof(ZORQMILBooleanResult, holdsMemory) == 16);

// Combines the tools with the target as the options say; a result with a fault of the body
// check fails the call. track (may be null; ZORQMILTrackMemoryFree) tells what became of the
// tools, of the target's pieces and, where faces cross, of every face, edge and vertex of the
// inputs: kept under its tag (changed), split into a new piece, merged, or deleted.
ZORQMILResult ZORQMILBodyDoBoolean2(ZORQMILTag target, int nTools, const ZORQMILTag* tools,
                                    const ZORQMILBodyBooleanOpt* options, ZORQMILTplgyTrack* track,
                                    ZORQMILBooleanResult* result);
// Frees what the result holds and clears it. Its body array may already have been released with
// ZORQMILArrayDelete: it is not freed twice.
ZORQMILResult ZORQMILBooleanMemoryFree(ZORQMILBooleanResult* result);
// Subtracts the tools from the target: solids minus solids, and any body minus sheets that
// coincide with its faces (which removes those faces and may split it).
ZORQMILResult ZORQMILBodySubtractBodies(ZORQMILTag target, int nTools, const ZORQMILTag* tools, int* count,
                                        ZORQMILTag** bodies);
// Intersects the target with the tools: solids, and sheets sharing a surface.
ZORQMILResult ZORQMILBodyIntersectBodies(ZORQMILTag target, int nTools, const ZORQMILTag* tools, int* count,
                                         ZORQMILTag** bodies);
