// Chaining a face's trimming curves into closed loops: each curve a 2D curve over an interval in
// a surface's parameters, joined end to start where their ends meet in space within the
// tolerance. Ends are compared in space, not in (u, v), so that loops close across seams and
// poles; where several ends meet one point (the two sides of a seam), the one that continues in
// (u, v) without a jump is taken, so a seam is crossed only where the loop really goes round.
#pragma once

#include <vector>

#include "geometry/curve.h"
#include "geometry/surface.h"
#include "store/error.h"

namespace kernel {

// One trimming curve as chained: the loop runs from its interval's low end to its high end
// when forward, else the other way.
struct TrimPiece {
  int entry = 0;  // place in the caller's data
  int curve = 0;  // the entity the edge adopts
  CurveRef curve2d;
  Interval interval;
  bool forward = true;
  UV uvLow, uvHigh;
  Vec3 low, high;
  Vec3 inner[3];      // in space at a quarter, half and three quarters of the interval
  double length = 0;  // in space

  const Vec3& start() const { return forward ? low : high; }
  const Vec3& end() const { return forward ? high : low; }
  const UV& uvStart() const { return forward ? uvLow : uvHigh; }
  const UV& uvEnd() const { return forward ? uvHigh : uvLow; }
  // The point in space at the fraction f of the way along the loop's direction.
  Vec3 at(const Surface& s, double f) const;
  // inner[k] taken along the loop's direction.
  const Vec3& along(int k) const { return inner[forward ? k : 2 - k]; }
};

// A piece over the 2D curve's interval on the surface, with its ends and length in space.
TrimPiece makeTrimPiece(const Surface& surface, int entry, int curve, CurveRef curve2d, const Interval& interval);

struct ChainRules {
  double gap = 1e-8;   // ends further apart than this do not meet
  bool order = false;  // pieces may come in any order and either direction
};

// The pieces of one loop number, chained into closed loops (several when they fall apart into
// several closed chains). BadTopology when a chain cannot be closed within the gap.
Result<std::vector<std::vector<TrimPiece>>> chainPieces(std::vector<TrimPiece> pieces, const ChainRules& rules);

}  // namespace kernel
