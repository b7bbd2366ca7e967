// Tolerances and repairs: tolerant edges and vertices, edge and face repair, body mending.
//
// A tolerance is a radius in metres, compared inclusively; exact entities report at most 5e-9,
// and 5e-9 can be set. Repairs leave valid input unchanged, keep tags and answer 0.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// What a repair did: for each change an original entity, its product (0 when it went) and the
// kind of change. Free with ZORQMILTrackMemoryFree when count is not 0.
struct ZORQMILTplgyTrack {
  int count = 0;
  ZORQMILTag* originals = nullptr;
  ZORQMILTag* products = nullptr;
  int* kinds = nullptr;  // ZORQMILTrackKindEnm
};

enum ZORQMILTrackKindEnm : int {
  ZORQMIL_TRACK_CHANGED = 0,  // the entity changed in place
  ZORQMIL_TRACK_SPLIT = 1,    // the product is a new piece of the original
  ZORQMIL_TRACK_MERGED = 2,   // the original went into the product
  ZORQMIL_TRACK_DELETED = 3,
};

struct ZORQMILEdgeRepairOpt {
  bool keepExact = true;       // keep exact edges exact where possible
  double maxTolerance = 1e-5;  // largest tolerance an edge or vertex may get
  bool deepRepair = false;     // also re-intersect the faces' surfaces
};

struct ZORQMILFaceRepairOpt {
  bool splitAtTangentBreaks = true;
  bool removeSelfIntersections = true;
};

// Frees the arrays of a track and clears it; harmless on an empty track.
ZORQMILResult ZORQMILTrackMemoryFree(ZORQMILTplgyTrack* track);

// Makes the edge tolerant at the tolerance, with a surface-parameter curve on each coedge
// (an exact edge loses its curve). edges lists the neighbours whose tolerance grew with it.
// ZORQMIL_ERR_TOLERANCE_SWALLOWS when it would swallow a short neighbouring edge.
ZORQMILResult ZORQMILEdgeSetTolerance(ZORQMILTag edge, double tolerance, int* count, ZORQMILTag** edges);
// Sets the vertex's tolerance. ZORQMIL_ERR_TOLERANCE_SWALLOWS as for edges.
ZORQMILResult ZORQMILVertexSetTolerance(ZORQMILTag vertex, double tolerance);
// Makes a tolerant edge exact again by intersecting its two faces' surfaces. outcome tells how;
// non-zero for an edge without two faces and without a curve.
ZORQMILResult ZORQMILEdgeResetTolerance(ZORQMILTag edge, ZORQMILTolerResetResultEnm* outcome);
// Closes gaps of the edges by re-intersecting or widening tolerances (up to the options' bound).
ZORQMILResult ZORQMILEdgeRepair(int count, const ZORQMILTag* edges, const ZORQMILEdgeRepairOpt* options,
                                ZORQMILTplgyTrack* track);
// Repairs a face: splits it at tangent breaks and removes surface self-intersections as asked.
// ZORQMIL_ERR_SURFACE_SELF_X when the surface's self-intersection could not be removed.
ZORQMILResult ZORQMILFaceRepair(ZORQMILTag face, const ZORQMILFaceRepairOpt* options, ZORQMILTplgyTrack* track);
// Mends a body as a whole; may replace it, writing the new tag.
ZORQMILResult ZORQMILRepairBody(ZORQMILTag* body);
// Mends the gaps at the edges (dead tags skipped, count 0 accepted) and lists the edges and
// vertices left unmended.
ZORQMILResult ZORQMILMenden(int count, const ZORQMILTag* edges, int* nEdges, int* nVertices, ZORQMILTag** badEdges,
                            ZORQMILTag** badVertices);
