// Tolerances of edges and vertices, and the way back to exact edges.
//
// A tolerant edge keeps no curve of its own: each coedge carries a curve in its face's surface
// parameters (kept when it has one, else the edge's curve projected within the tolerance), and
// the edge's tolerance covers how far those curves are apart. A tolerance is refused when it
// would swallow a short neighbouring edge: two distinct vertices of one edge would then lie
// within their tolerances of each other. Every function here changes nothing when it refuses.
#pragma once

#include <vector>

#include "algorithms/face_boundary.h"
#include "topology/handles.h"

namespace kernel {

enum class ToleranceRefusal { None, BadValue, Swallows, NoProjection };

struct ToleranceChange {
  ToleranceRefusal refusal = ToleranceRefusal::None;
  std::vector<int> grown;  // neighbouring edges whose tolerance grew with it
};

// Makes the edge tolerant at the tolerance; its vertices get at least that tolerance.
ToleranceChange makeEdgeTolerant(Store& store, Edge edge, double tolerance);
// Sets the vertex's tolerance.
ToleranceRefusal setVertexTolerance(Store& store, Vertex vertex, double tolerance);

struct ExactCurve {
  ZORQMILTolerResetResultEnm outcome = ZORQMIL_RESET_FAILED;
  bool changed = false;
};

// Makes the edge exact: its own curve when that lies on its faces, else the curve where the
// surfaces of its two faces meet, over the stretch between its vertices (a closed edge runs round
// it whole from its vertex; a seam, on one surface twice, takes its coedges' curve where they
// agree). A vertex further from
// the new curve than its tolerance is widened to reach it. Nothing changes unless the outcome is
// an exact curve.
ExactCurve resetEdgeTolerance(Store& store, BoundaryCache& boundaries, Edge edge);

}  // namespace kernel
