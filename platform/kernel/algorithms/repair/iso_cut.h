// Cutting a face in two along an iso-parameter line of its surface, through the topology
// editor: the boundary edges it crosses are split at new vertices, a new edge on the iso curve
// joins them, and the part on one side becomes a new face of the same shell, surface and sense.
//
// Two cases are done. Either no loop winds round a period or closes at a pole, one loop is
// crossed by the line exactly twice, on edges with curves in space, and the other loops lie
// wholly on one side (they go with the piece on that side); or the face is a band whose rims
// wind round the period across the line, which then closes into a ring edge between them, with
// loops on both sides of it. Anything else is refused with
// NotSupported, mostly before any change; a refusal found after the first boundary edge was split
// leaves that split, so callers cut inside a change that a refusal undoes.
#pragma once

#include <vector>

#include "store/error.h"
#include "topology/handles.h"

namespace kernel {

class Store;

// What a cut made: the new face, the new edge along the line, and each boundary edge split with
// the piece cut off it.
struct IsoCut {
  Face face;
  Edge edge;
  std::vector<std::pair<Edge, Edge>> splitEdges;
};

// Cuts the face along u = parameter (direction 0) or v = parameter (direction 1), taken in the
// copy of a periodic direction that falls inside the face's span. A line that misses the inside
// of the span gives an empty cut (no face) and changes nothing.
Result<IsoCut> cutAlongIso(Store& store, Face face, int direction, double parameter);

}  // namespace kernel
