// Faces narrower than the sewing tolerance whose neighbours were sewn to each other across them.
// Such a sliver is left pinched: its two long sides free, running between the same two vertices
// within the tolerance, and its ends closed edges no longer than the tolerance. It bounds
// nothing that the neighbours do not, so it goes, and its ends leave the neighbours' loops,
// which then meet at the ends' vertices, grown to cover them. A sliver whose ends are so long
// that a vertex would grow wider than the largest tolerance allows stays.
#pragma once

#include "topology/handles.h"

namespace kernel {

// The number of faces dropped.
int dropPinchedSlivers(Store& store, const Body& body, double tolerance);

}  // namespace kernel
