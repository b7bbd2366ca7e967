// Sewing sheets (and open solids) along their free edges, rung by rung up a ladder of
// tolerances: at each rung free edges are split where the other side is split differently,
// matched through a tree of their boxes, sheets are turned to agree, and matched edges and
// vertices are merged. Merged entities that do not meet exactly become tolerant by the gap
// they closed. Afterwards each connected piece is a body, closed ones solid and pointing out.
#pragma once

#include <jmil/sew.h>

#include <vector>

#include "algorithms/face_boundary.h"

namespace kernel {

struct SewSettings {
  std::vector<double> ladder;  // ascending
  bool makeSolids = true;
  bool orientSheets = true;
  bool onePerPiece = true;
};

struct SewProblem {
  ZORQMILSewProblemEnm kind = ZORQMIL_SEW_MISMATCH;
  std::vector<int> entities;
  double tolerance = 0;
};

struct SewOutcome {
  std::vector<int> sewn, unsewn;  // bodies
  std::vector<SewProblem> problems;
  int merged = 0;  // pairs of edges made one
};

// The inputs are bodies of faces in one partition, each given once; they are consumed.
SewOutcome sewBodies(Store& store, BoundaryCache& boundaries, const std::vector<Body>& inputs,
                     const SewSettings& settings);

}  // namespace kernel
