// Imprinting a bounded curve that lies on a face's surface: the edges it crosses are split,
// each stretch of it inside the face becomes an edge, and loops and faces are cut or joined.
//
// A stretch between two points of one loop cuts that loop in two, and the face with it; one
// between two loops joins them (the first cut of a band round a cylinder), so no face is made.
// A stretch with a free end is a spur, with two free ends a slit (a meridian of a whole
// sphere). A closed curve inside the face is a ring edge: it cuts off a disc, or, winding round
// a period, splits the face across it, unless nothing lies on either side and the surface closes
// that way too (a torus): then it is a seam. The cut-off pieces are new faces on the same
// surface, with the face's shells and attributes, and take the loops that lie in them.
#pragma once

#include <vector>

#include "geometry/parameter.h"
#include "topology/handles.h"

namespace kernel {

struct Imprinted {
  std::vector<int> edges, faces;  // new ones only; the face keeps its tag for one piece
};

// A curve that meets the face only where a loop touches itself (an omega's waist) parts the loop
// there into two, the second a new face; faces no longer joined by an edge to the rest of their
// shell take a shell of their own. Fails, leaving a partial change for the caller to undo, with
// BadValue when no stretch of the curve lies inside the face and it meets no such point (parts
// off the surface count as outside), and NotSupported for a case it cannot cut.
Result<Imprinted> imprintCurve(Store& store, Face face, int curve, const Interval& interval);

// Imprints a point of the face: an end or inner point of an edge becomes (or is) a vertex, one
// inside the face an isolated vertex. BadValue off the face.
Result<Vertex> imprintPoint(Store& store, Face face, int point);

}  // namespace kernel
