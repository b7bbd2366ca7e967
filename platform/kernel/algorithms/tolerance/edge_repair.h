// Closing the gaps at edges: an exact edge that strays from its faces is re-intersected from
// their surfaces where that is wanted, and otherwise the edge and its vertices get the
// tolerances that cover what is left, up to a bound. An edge whose gaps are covered already
// is left as it is, so valid input never changes.
#pragma once

#include <vector>

#include "algorithms/face_boundary.h"
#include "topology/handles.h"

namespace kernel {

struct RepairRules {
  double maxTolerance = 1e-5;  // no edge or vertex gets more
  bool keepExact = true;       // re-intersect an exact edge rather than make it tolerant
  bool reintersect = false;    // re-intersect every straying edge that has two faces
};

struct EdgeMend {
  bool edgeMended = true;         // false: the edge's own gap is beyond the bound
  std::vector<int> changed;       // edges and vertices that changed
  std::vector<int> verticesLeft;  // vertices whose gaps are beyond the bound
  bool mended() const { return edgeMended && verticesLeft.empty(); }
};

EdgeMend mendEdge(Store& store, BoundaryCache& boundaries, Edge edge, const RepairRules& rules);

}  // namespace kernel
