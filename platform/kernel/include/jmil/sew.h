// Sewing bodies along their free edges.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// Options of ZORQMILStitchBodies. The ladder is tried in order; each rung matches the free
// edges still open within that tolerance.
struct ZORQMILSewBodiesOpt {
  bool makeSolids = false;    // closed shells become outward solids
  bool orientSheets = false;  // flip sheets to agree with their neighbours
  bool allowGeneral = true;   // the result may be a general (non-manifold) body
  int splitResult = 1;        // 1: one result body per connected piece; 0: one for all that was sewn
  int keepPartial = 0;        // 1: keep what was sewn when the sewing cannot finish
  int nTolerances = 0;
  const double* tolerances = nullptr;  // the ladder, ascending; none: the maximum alone
};
static_assert(offsetof(ZORQMILSewBodiesOpt, orientSheets) == 1 && offsetof(ZORQMILSewBodiesOpt, allowGeneral) == 2);
static_assert(offsetof(ZORQMILSewBodiesOpt, splitResult) == 4 && offsetof(ZORQMILSewBodiesOpt, keepPartial) == 8);
static_assert(offsetof(ZORQMILSewBodiesOpt, nTolerances) == 12 && offsetof(ZORQMILSewBodiesOpt, tolerances) == 16);

// A place where sewing met trouble (24 bytes): its kind, and the entities involved
// (ZORQMILArrayDelete).
struct ZORQMILBodyProblemGroup {
  int kind = 0;  // ZORQMILSewProblemEnm
  int count = 0;
  ZORQMILTag* entities = nullptr;
  double tolerance = 0.0;  // the rung at which it was met
};
static_assert(offsetof(ZORQMILBodyProblemGroup, entities) == 8 && sizeof(ZORQMILBodyProblemGroup) == 24);

enum ZORQMILSewProblemEnm : int {
  ZORQMIL_SEW_AMBIGUOUS = 1,   // an edge could pair with several others
  ZORQMIL_SEW_MISMATCH = 2,    // paired edges differ beyond the tolerance
  ZORQMIL_SEW_BAD_RESULT = 3,  // the sewn faces would make an invalid body
};

// Sews the bodies (consumed) up to the largest tolerance: sewn lists the results, unsewn what
// could not be sewn to anything. Face and edge attributes are kept. A single input comes back in
// sewn under its own tag. On a non-zero result the inputs are left as they were.
ZORQMILResult ZORQMILStitchBodies(int count, const ZORQMILTag* bodies, double maxTolerance,
                                  const ZORQMILSewBodiesOpt* options, int* nSewn, ZORQMILTag** sewn, int* nUnsewn,
                                  ZORQMILTag** unsewn, int* nProblems, ZORQMILBodyProblemGroup** problems);
