// Pairs of free edges that lie within a tolerance of each other along their whole length, found
// through a tree of their boxes. Each edge is in one pair at most: the closest pairs win.
#pragma once

#include <vector>

#include "algorithms/sewing/free_edge.h"

namespace kernel {

struct EdgeMatch {
  int a = 0, b = 0;            // indexes into the free edges
  bool sameDirection = false;  // the two edges run the same way
  double deviation = 0;        // the largest distance found between them
};

// Pairs further apart than half the shorter edge are refused, unless the gap is within
// `believable`: gaps that small are always taken for gaps, whatever the edges' lengths.
// Whether the faces of the two edges use them the same way, so that one side must turn over.
bool needsTurn(const FreeEdge& a, const FreeEdge& b, bool sameDirection);

std::vector<EdgeMatch> matchFreeEdges(const std::vector<FreeEdge>& edges, double tolerance, double believable);

}  // namespace kernel
