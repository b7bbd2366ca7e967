// Containment in a face's parameter space where its loop closes a rounding apart: the two coedges that meet
// at the closing corner give it samples that differ in the last digits, and a point on the line through
// that corner, far outside the face, must still be outside.
#include <gtest/gtest.h>

#include "algorithms/face_queries.h"
#include "geometry/analytic_surfaces.h"

namespace kernel {
namespace {

// The unit square of a plane, anticlockwise, whose first and last samples are the corner at the origin as
// two coedges give it: 4e-19 below and 1.3e-18 above the u axis.
FaceBoundary squareClosingARoundingApart() {
  FaceBoundary f;
  f.surface = Plane::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}));
  f.range = f.surface->range();
  LoopBoundary l;
  l.polygon = {{0, -4e-19}, {1, 4.9e-34}, {1, 1}, {0, 1}, {0, 1.3e-18}};
  BoundaryPiece side;
  side.kind = BoundaryPiece::Kind::Gap;
  l.pieces = {side};
  l.polygonPiece.assign(l.polygon.size() - 1, 0);
  l.area = 1.0;
  l.box = Span{{0, 1}, {-4e-19, 1}};
  f.loops = {l};
  f.span = l.box;
  return f;
}

TEST(Containment, APointOnTheLineThroughTheClosingCornerIsInsideOnlyBetweenTheSides) {
  const FaceBoundary square = squareClosingARoundingApart();
  const struct {
    UV at;
    Containment expected;
  } cases[] = {
      {{-2, 1.75e-19}, Containment::Outside}, {{3, 1.75e-19}, Containment::Outside},
      {{-2, -1e-18}, Containment::Outside},   {{0.5, 0.5}, Containment::Inside},
      {{0.5, 2}, Containment::Outside},
  };
  for (const auto& c : cases) EXPECT_EQ(contains(square, c.at), c.expected) << c.at.u << ", " << c.at.v;
}

}  // namespace
}  // namespace kernel
