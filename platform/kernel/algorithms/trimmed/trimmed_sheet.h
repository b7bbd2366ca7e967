// A one-face sheet made from a surface and trimming curves in its parameters. The curves are
// chained into loops within a tolerance (across seams and poles, since ends are matched in
// space), the two sides of a seam become one edge with two coedges, and junctions that do not
// quite meet get a vertex with the tolerance that covers both ends. Each edge adopts its trimming
// curve as its curve, and each coedge carries its curve as its parameter curve. The face runs
// with the surface; a lone loop that would leave an open surface's infinite outside as the face
// is turned round, and a closed surface trimmed only along its seams is the whole surface.
#pragma once

#include <vector>

#include "algorithms/face_boundary.h"
#include "algorithms/trimmed/trim_chain.h"
#include "topology/handles.h"

namespace kernel {

struct TrimEntry {
  int curve = 0;  // the entity an edge adopts: a curve on the surface
  CurveRef curve2d;
  Interval interval;
  int loop = 0;
};

struct TrimmedSheetRules {
  double tolerance = 1e-6;
  bool closeGaps = true;  // else ends must meet within the precision
  bool order = true;      // chain pieces given in any order and direction
  bool check = true;      // check the sheet made and report it in the state
};

struct TrimmedSheet {
  Body body;
  ZORQMILSheetStateEnm state = ZORQMIL_SHEET_GOOD;
};

// BadValue when no entry has any extent in space; BadTopology when a loop cannot be closed.
Result<TrimmedSheet> makeTrimmedSheet(Store& store, BoundaryCache& boundaries, int surface,
                                      const std::vector<TrimEntry>& entries, const TrimmedSheetRules& rules);

}  // namespace kernel
