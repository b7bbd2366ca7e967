// Making matched edges usable: two faces meeting at an edge must use it in opposite directions,
// so pieces of sheet that disagree are turned over whole. A match that no turning can satisfy
// (the pieces would have to be both turned and not) is given up.
#pragma once

#include <vector>

#include "algorithms/sewing/edge_matching.h"

namespace kernel {

struct OrientationPlan {
  std::vector<EdgeMatch> kept;
  std::vector<EdgeMatch> conflicting;  // given up
  std::vector<int> facesToTurn;
};

// With turning not allowed, every match that would need it conflicts.
OrientationPlan planOrientation(const Body& body, const std::vector<FreeEdge>& edges,
                                const std::vector<EdgeMatch>& matches, bool mayTurn);

// Turns the faces over, each loop running the other way round.
void turnFaces(Store& store, const std::vector<int>& faces);

}  // namespace kernel
