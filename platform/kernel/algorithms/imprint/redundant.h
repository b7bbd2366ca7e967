// Taking out topology that the geometry does not need: the inverse of imprinting. Two faces on
// one surface, with the same sense and shells, that meet along an edge become one face; two
// edges of one curve that meet end to end at a vertex nothing else uses become one edge; a
// closed edge once round a periodic curve, on a vertex of its own, becomes a ring; a closed edge
// without length leaves the loops it shares with other edges. Seams (an edge that one face meets
// on both sides) stay.
#pragma once

#include "topology/handles.h"

namespace kernel {

Error deleteRedundantTopology(Store& store, const Body& body);
// Takes a closed edge without length out of the loops it shares with other edges; false, with nothing
// changed, for any other edge and for the only edge of a loop.
bool dropPointEdge(Store& store, const Edge& edge);

}  // namespace kernel
