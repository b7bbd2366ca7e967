// Booleans between bodies. Cases that only regroup regions are done as region edits, keeping
// every tag: disjoint solids, a solid inside another's material or cavity, one solid inside the
// other, and sheets minus sheets that coincide with their faces. The rest go to Open CASCADE
// through the shape bridge, in one operation for all the tools that need it.
#pragma once

#include <vector>

#include "algorithms/face_boundary.h"
#include "algorithms/tracked_change.h"
#include "topology/handles.h"

namespace kernel {

enum class BooleanKind { Unite, Subtract, Intersect };

struct BooleanOptions {
  BooleanKind kind = BooleanKind::Unite;
  bool mergeFaces = false;  // merge faces of the result that share a surface
  bool mergeEdges = false;  // merge edges that share a curve
  bool onePiece = false;    // disjoint solids of the result stay in one body (a union's always do)
};

// Combines the tools with the target and deletes the tools. The result bodies: the target
// first, under its own tag, unless nothing is left of it (then it is deleted too). Faces, edges
// and vertices made from one input entity alone take its tag (the first piece only). track
// receives what became of the tools, of the target when it goes or falls apart, and, where
// Open CASCADE combined, of every input face, edge and vertex. Fails with NotSupported for
// bodies other than solids and sheets, or when Open CASCADE fails; the caller undoes what was
// changed.
Result<std::vector<int>> combine(Store& store, BoundaryCache& boundaries, Body target, const std::vector<Body>& tools,
                                 const BooleanOptions& options, ChangeTrack& track);

}  // namespace kernel
