// Validity checks of bodies, faces, edges and geometry.
//
// A check answers 0 when it ran, whatever it found, with the faults in a deterministic order
// (ZORQMILCheckFaultEnm) and at most the asked number of them; no fault gives count 0 and a null
// array. Fault arrays go to ZORQMILArrayDelete. Option fields are 32-bit integers numbered from 1
// in the order below; the switches are 1 on, 0 off.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// One fault: the entity at fault, a second entity where the code names one, a point where it
// names one (else zero), and the code (40 bytes).
struct ZORQMILCheckError {
  ZORQMILTag entity = ZORQMIL_NO_TAG;
  ZORQMILTag secondEntity = ZORQMIL_NO_TAG;
  ZORQMILVector point;
  int code = ZORQMIL_FAULT_NONE;  // ZORQMILCheckFaultEnm
};
static_assert(offsetof(ZORQMILCheckError, secondEntity) == 4 && offsetof(ZORQMILCheckError, point) == 8);
static_assert(offsetof(ZORQMILCheckError, code) == 32 && sizeof(ZORQMILCheckError) == 40);

// Depth of the geometry part of a check (field 2).
enum ZORQMILGeomCheckDepthEnm : int {
  ZORQMIL_GEOMCHECK_BASIC = 0,       // invalid definitions (16) and tangent breaks (31)
  ZORQMIL_GEOMCHECK_DEGENERACY = 1,  // adds degeneracy (27)
  ZORQMIL_GEOMCHECK_SELF_X = 2,      // adds self-intersection (26)
};

struct ZORQMILBodyCheckOpt {
  int maxFaults = 1000;
  int geometry = ZORQMIL_GEOMCHECK_SELF_X;  // ZORQMILGeomCheckDepthEnm
  int topologyGeometry = 1;                 // 5, 6, 7, 8, 17, 18
  int sizeBox = 1;                          // the +-500 m part of 16
  int localStructure = 1;                   // 9, 19, 20
  int loops = 1;                            // 21
  int faceSelfIntersection = 1;             // 22
  int shellsAndRegions = 1;                 // 3, 4, 28
  int wireEdges = 1;                        // 11
  int faceClash = 1;                        // 25
};
static_assert(offsetof(ZORQMILBodyCheckOpt, geometry) == 4 && offsetof(ZORQMILBodyCheckOpt, loops) == 20);
static_assert(offsetof(ZORQMILBodyCheckOpt, faceClash) == 36 && sizeof(ZORQMILBodyCheckOpt) == 40);

struct ZORQMILFaceCheckOpt {
  int maxFaults = 1000;
  int geometry = ZORQMIL_GEOMCHECK_SELF_X;
  int topologyGeometry = 1;
  int sizeBox = 1;
  int localStructure = 1;
  int loops = 1;
  int faceSelfIntersection = 1;
};
static_assert(offsetof(ZORQMILFaceCheckOpt, faceSelfIntersection) == 24 && sizeof(ZORQMILFaceCheckOpt) == 28);

struct ZORQMILEdgeCheckOpt {
  int maxFaults = 1000;
  int geometry = ZORQMIL_GEOMCHECK_SELF_X;
  int topologyGeometry = 1;
  int sizeBox = 1;
  int localStructure = 1;
};
static_assert(offsetof(ZORQMILEdgeCheckOpt, localStructure) == 16 && sizeof(ZORQMILEdgeCheckOpt) == 20);

struct ZORQMILGeomCheckOpt {
  int maxFaults = 1000;
  int geometry = ZORQMIL_GEOMCHECK_SELF_X;
};
static_assert(offsetof(ZORQMILGeomCheckOpt, geometry) == 4);

// Checks a body: structure first (1 is reported alone), then geometry, topology against
// geometry, and the switched parts. A valid body gives no fault. ZORQMIL_ERR_CHECK_UNFINISHED
// when the check could not finish.
ZORQMILResult ZORQMILCheckBody(ZORQMILTag body, const ZORQMILBodyCheckOpt* options, int* count,
                               ZORQMILCheckError** faults);
// Checks one face, its loops, edges and vertices.
ZORQMILResult ZORQMILFaceCheck(ZORQMILTag face, const ZORQMILFaceCheckOpt* options, int* count,
                               ZORQMILCheckError** faults);
// Checks one edge and its vertices; a complete tolerant edge is valid.
ZORQMILResult ZORQMILEdgeCheck(ZORQMILTag edge, const ZORQMILEdgeCheckOpt* options, int* count,
                               ZORQMILCheckError** faults);
// Checks a curve or surface: 16 (never for unbounded lines and analytic surfaces), 27, 26 with
// its point (whatever the session's self-intersection flag), 31 with its point (a polyline's
// corners are 31, never 16 or 27).
ZORQMILResult ZORQMILGeometryCheck(ZORQMILTag geometry, const ZORQMILGeomCheckOpt* options, int* count,
                                   ZORQMILCheckError** faults);
