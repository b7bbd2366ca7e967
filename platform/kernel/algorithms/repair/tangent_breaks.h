// Splitting edges and faces where their geometry's tangent breaks (G1 discontinuities of
// B-spline curves and surfaces), so that every piece is smooth.
#pragma once

#include <vector>

#include "geometry/parameter.h"
#include "store/error.h"
#include "topology/handles.h"

namespace kernel {

class Store;

// What a split made: each new entity with the one it came off.
struct SplitPiece {
  int original = 0;
  int product = 0;
};

class TangentBreakSplitter {
 public:
  explicit TangentBreakSplitter(Store& store) : store_(store) {}

  // Cuts the edge at each tangent break of its curve strictly inside its interval.
  Error splitEdge(Edge edge);
  // Cuts the face along the iso-lines of its surface's tangent breaks inside its span, and the
  // pieces again until none holds a break. Refused (NotSupported) where a cut cannot be made.
  Error splitFace(Face face);

  // New faces and edges in the order made, with what they came off; the edges along the cuts
  // come off their face.
  const std::vector<SplitPiece>& pieces() const { return pieces_; }

 private:
  Store& store_;
  std::vector<SplitPiece> pieces_;
};

// The parameters inside the interval (strictly, by more than a fuzz) where the curve's tangent
// breaks, with the copies of a periodic curve's breaks, ascending.
std::vector<double> breaksWithin(const std::vector<double>& breaks, const ParamRange& range, double low, double high);

}  // namespace kernel
