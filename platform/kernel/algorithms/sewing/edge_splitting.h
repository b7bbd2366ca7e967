// Splitting free edges where the other side of a gap is split differently: a vertex of one
// free edge that lies within the tolerance on the inside of another free edge, running the same
// way there, splits that edge, so that the two sides come to match piece by piece.
#pragma once

#include <vector>

#include "algorithms/sewing/left_free.h"

namespace kernel {

// Splits once per edge and pass, and passes until nothing is split; answers the vertices made.
// Edges left free neither split nor are split.
std::vector<int> splitAtForeignVertices(Store& store, const Body& body, double tolerance, CurveBoxes& boxes,
                                        const LeftFree& left);

}  // namespace kernel
