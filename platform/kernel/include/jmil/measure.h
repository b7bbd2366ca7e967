// Measures of entities: boxes, mass properties, distances, deviations, containment and clashes.
//
// Distances are to the unbounded curve or surface for geometry, to the bounded entity for
// topology; a gap up to 1e-8 counts as none. Lengths are metres.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// What a mass-properties query computes.
struct ZORQMILTplgyMassPropsOpt {
  int amount = 1;     // 1: amount only; 2: also mass and centre
  int periphery = 0;  // 1: also the periphery
  int inertia = 0;    // 2: also the moments of inertia
  bool perRegion = false;
};

// A bound on a range query: stop looking beyond it.
struct ZORQMILRangeBound {
  int kind = 0;  // 0: none; 1: distance bound
  double distance = 0.0;
};

// A starting guess of a range query.
struct ZORQMILRangeGuess {
  int kind = ZORQMIL_GUESS_NONE;  // ZORQMILRangeGuessEnm
  double u = 0.0;
  double v = 0.0;
};

// Options of the distance from a point to a curve or surface.
struct ZORQMILGeomRangeVectorOpt {
  bool localOnly = false;   // search near the guess only
  double tolerance = 1e-8;  // positions closer than this are the same
  ZORQMILRangeBound bound;
  ZORQMILRangeGuess guess;
};

// Options of distances between two entities.
struct ZORQMILTplgyRangeOpt {
  double tolerance = 1e-8;
  ZORQMILRangeBound bound;
};

// The nearest point on one entity: distance first, then the point, its parameters (t in u for a
// curve) and the entity it lies on (the curve or surface, or the topology hit).
struct ZORQMILRangeSingleReport {
  double distance = 0.0;
  ZORQMILVector point;
  double u = 0.0;
  double v = 0.0;
  ZORQMILTag entity = ZORQMIL_NO_TAG;
};

// The nearest points of two entities: distance first, then the point on each and its parameters.
struct ZORQMILRangeDualReport {
  double distance = 0.0;
  ZORQMILVector firstPoint;
  ZORQMILVector secondPoint;
  ZORQMILUVPoint firstParameters;
  ZORQMILUVPoint secondParameters;
};

// Options of ZORQMILFaceContainsVector: the (u, v) probes.
struct ZORQMILFaceContainsVectorOpt {
  int count = 0;
  const ZORQMILUVPoint* points = nullptr;
};

// One clash of two bodies: kind at byte 16 (ZORQMILClashKindEnm).
struct ZORQMILTplgyClash {
  ZORQMILTag first = ZORQMIL_NO_TAG;        // the entity of the first set
  ZORQMILTag second = ZORQMIL_NO_TAG;       // the entity of the second set
  ZORQMILTag firstEntity = ZORQMIL_NO_TAG;  // the face, edge or vertex of the first involved
  ZORQMILTag secondEntity = ZORQMIL_NO_TAG;
  int kind = ZORQMIL_CLASH_INTERFERE;
  ZORQMILVector point;  // a point of the clash, when kind is not containment
};
static_assert(offsetof(ZORQMILTplgyClash, kind) == 16);

// Options of ZORQMILFindTplgyClash. By default containment without boundary contact comes
// first, and one clash per pair is reported.
struct ZORQMILTplgyClashOpt {
  bool reportContainment = true;
  bool reportTouching = true;
  bool allPerPair = false;  // every clash of a pair, not only the first: ZORQMIL_ERR_NOT_SUPPORTED
  double tolerance = 1e-8;
};

// Tight axis-aligned box of a topological entity (body, region, shell, face, loop, coedge, edge,
// vertex) or an assembly with its instances placed. ZORQMIL_ERR_TOO_LARGE when it reaches
// outside the size box of +-500 metres; like every face query, ZORQMIL_ERR_NOT_EVALUABLE for a face
// without a surface and ZORQMIL_ERR_COMPUTATION_FAILED for one whose boundary cannot be traced.
ZORQMILResult ZORQMILBounds(ZORQMILTag entity, ZORQMILBox* box);
// Mass properties of faces, sheets or solids: amount (area of faces and sheets, volume of solids),
// mass, centre (3), inertia (9, row by row) and periphery (boundary length of faces and sheets,
// area of solids; 0 for a closed sheet, seams not counted). accuracy is the relative accuracy
// asked, 0 the default; detailed traces every loop exactly (slower on many loops).
// ZORQMIL_ERR_NOT_EVALUABLE, ZORQMIL_ERR_COMPUTATION_FAILED, ZORQMIL_ERR_BAD_TOPOLOGY.
ZORQMILResult ZORQMILGetMassProps(int count, const ZORQMILTag* entities, double accuracy,
                                  const ZORQMILTplgyMassPropsOpt* options, double* amount, double* mass, double* centre,
                                  double* inertia, double* periphery, bool detailed);
// Nearest point of a curve, surface or point to the given point; result is ZORQMIL_RANGE_FOUND
// when a distance was found within the bound. Unbounded lines and surfaces reach across the size
// box; localOnly with a parameter guess searches near the guess.
ZORQMILResult ZORQMILGeomGetMinDistanceFromVector(ZORQMILTag geometry, const ZORQMILVector* point,
                                                  const ZORQMILGeomRangeVectorOpt* options,
                                                  ZORQMIRangeResultEnm* result, ZORQMILRangeSingleReport* report);
// Nearest points of two geometric entities (points, curves, surfaces).
ZORQMILResult ZORQMILGeomGetMinDistance(ZORQMILTag first, ZORQMILTag second, const ZORQMILTplgyRangeOpt* options,
                                        ZORQMIRangeResultEnm* result, ZORQMILRangeDualReport* report);
// Nearest points of two entities: points, curves, surfaces, vertices (their points), edges
// (their curves over their intervals), and trimmed faces and bodies (a solid's material counts)
// against each other, vertices, edges and points. Loops, shells and regions, and faces or bodies
// against unbounded geometry, are not supported (ZORQMIL_ERR_NOT_SUPPORTED).
ZORQMILResult ZORQMILGetMinDistance(ZORQMILTag first, ZORQMILTag second, const ZORQMILTplgyRangeOpt* options,
                                    ZORQMIRangeResultEnm* result, ZORQMILRangeDualReport* report);
// Deviation of two edges (of any bodies). Mode 1: the largest distance of either edge from the other,
// alone. Mode 2: samples along the edge that lies closer along the other, its largest distance first, so
// that an edge running back over part of a longer one deviates by nothing. Points on the first edge, then
// on the second (ZORQMILArrayDelete); deviations go to ZORQMILMemoryRelease.
ZORQMILResult ZORQMILEdgeGetDeviation(ZORQMILTag first, ZORQMILTag second, int mode, int* count, double** deviations,
                                      ZORQMILVector** firstPoints, ZORQMILVector** secondPoints);
// Which part of the edge holds the point within tolerance: a vertex first, then the edge, else 0.
ZORQMILResult ZORQMILEdgeContainsVector(ZORQMILTag edge, const ZORQMILVector* point, ZORQMILTag* holder);
// Whether the face holds each probe: answers (one per probe, caller's array) 0 outside,
// 1 inside, 2 on the boundary.
ZORQMILResult ZORQMILFaceContainsVector(ZORQMILTag face, const ZORQMILFaceContainsVectorOpt* options, int* answers);
// Clashes between two sets of bodies, each body placed by its transform (0 for none).
// Clashes go to ZORQMILArrayDelete.
ZORQMILResult ZORQMILFindTplgyClash(int nFirst, const ZORQMILTag* first, const ZORQMILTag* firstTransforms, int nSecond,
                                    const ZORQMILTag* second, const ZORQMILTag* secondTransforms,
                                    const ZORQMILTplgyClashOpt* options, int* count, ZORQMILTplgyClash** clashes);
