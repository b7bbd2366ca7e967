// Trimmed surfaces: sheets made from a surface and its trimming curves, and the trimmed surface
// of an existing face.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// Trimming data (40 bytes, passed by value): n entries of surface-parameter curves, each with its
// interval, loop number and region number. Curves arrive in the SURFACE's orientation (material
// on the left in u, v); loops need not come in order and may be numbered from any value.
struct ZORQMILSurfaceTrimDataDef {
  int count = 0;
  ZORQMILTag* pcurves = nullptr;
  ZORQMILDomain* intervals = nullptr;
  int* loops = nullptr;
  int* regions = nullptr;  // trim flags: equal for all entries of one face
};
static_assert(offsetof(ZORQMILSurfaceTrimDataDef, pcurves) == 8 &&
              offsetof(ZORQMILSurfaceTrimDataDef, intervals) == 16);
static_assert(offsetof(ZORQMILSurfaceTrimDataDef, loops) == 24 && offsetof(ZORQMILSurfaceTrimDataDef, regions) == 32);
static_assert(sizeof(ZORQMILSurfaceTrimDataDef) == 40);

// How ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves builds loops.
struct ZORQMILSurfaceMakeTrimmedSheetOpt {
  bool closeGaps = false;    // join curve ends that lie within the tolerance
  bool crossSeams = false;   // close loops across periodic seams and poles; false refuses surfaces that have them
  bool orderCurves = false;  // chain curves given out of loop order or direction
  bool checkSheet = true;    // check the sheet made and report it in the state
};
static_assert(offsetof(ZORQMILSurfaceMakeTrimmedSheetOpt, orderCurves) == 2);

// How ZORQMILFaceSubsetSurface gives a face's trimmed surface.
struct ZORQMILOutputTrimmedSurfaceOpt {
  int keepSurfaceKind = 1;         // 1: the face's own surface where possible; 0: a B-spline surface
  bool exactOnly = false;          // fail rather than approximate
  bool nonRational = false;        // a B-spline surface must be non-rational
  double surfaceTolerance = 1e-6;  // for an approximated surface
  bool closeAtSeams = true;        // add seam and pole curves so every loop closes in (u, v)
  int continuity = 3;              // smoothness asked of approximations: 0 (blends) to 3
  double curveTolerance = 1e-6;    // for the parameter curves
  int maxRegions = 0;              // 0: no limit
  bool fillCurves = true;          // give the 3D curves and their intervals
  bool fillCoedges = true;         // give the coedge of each entry
};
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, exactOnly) == 4);
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, nonRational) == 5);
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, surfaceTolerance) == 8);
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, closeAtSeams) == 16);
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, continuity) == 20);
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, curveTolerance) == 24);
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, maxRegions) == 32);
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, fillCurves) == 36);
static_assert(offsetof(ZORQMILOutputTrimmedSurfaceOpt, fillCoedges) == 37);

// Makes a sheet from the surface and trimming curves, adopting the surface and the very curve
// tags (edges answer them), chaining loops within the tolerance across seams and poles. The
// face runs with the surface. state is a ZORQMILSheetStateEnm; only ZORQMIL_SHEET_GOOD is
// clean, and a body may come back with other states. ZORQMIL_ERR_CONTINUITY_REFUSED under
// the continuity check.
ZORQMILResult ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves(ZORQMILTag surface, ZORQMILSurfaceTrimDataDef trimData,
                                                            double tolerance,
                                                            const ZORQMILSurfaceMakeTrimmedSheetOpt* options,
                                                            ZORQMILTag* body, int* state);
// The face's trimmed surface, the face unchanged: a surface (new when approximated), whether the
// face runs with it, and per entry a NEW class-329 curve with its loop and region, the 3D curve
// in its own direction (ZORQMILMemoryRelease), its interval low < high (ZORQMILArrayDelete) and
// the coedge, 0 for seams and poles (ZORQMILMemoryRelease). Entries are grouped by region, then
// loop, outer loop first, and run about the output surface's normal. Count 0 is a success.
ZORQMILResult ZORQMILFaceSubsetSurface(ZORQMILTag face, const ZORQMILOutputTrimmedSurfaceOpt* options,
                                       ZORQMILTag* surface, bool* sense, ZORQMILSurfaceTrimDataDef* trimData,
                                       ZORQMILTag** curves, ZORQMILDomain** intervals, ZORQMILTag** coedges);
