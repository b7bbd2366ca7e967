// The older healer's vertex tolerance ladders: a vertex off its geometry is widened just far enough, up to
// the healer's bound, and a needlessly wide one is pulled down without leaving it off its edges.
#include "fixer_access.h"
#include "jmil/repair.h"
#include "jmil/topology.h"

namespace {

using namespace oldfixers_testing;

double toleranceOf(ZORQMILTag vertex) {
  double tolerance = 0.0;
  EXPECT_EQ(ZORQMILVertexGetTolerance(vertex, &tolerance), ZORQMIL_OK);
  return tolerance;
}

// The unit square with its corner (1, 1) lifted off the plane and off both its edges' lines by the lift.
Polygon squareLiftedBy(double lift) {
  const Polygon square = makeSquare(0, 0, 1);
  movePoint(square.vertices[2], {1, 1, lift});
  return square;
}

struct Lift {
  double lift;
  bool widened;  // else the tolerance stays as it was
};

TEST_F(OldFixers, VertexToleranceCoversItsGapUpToTheBound) {
  // Within 1e-8 nothing is needed; at or beyond the bound 0.1 the ladder does not start.
  for (const Lift c : {Lift{5e-9, false}, Lift{1e-4, true}, Lift{0.05, true}, Lift{0.2, false}}) {
    SCOPED_TRACE(c.lift);
    const Polygon square = squareLiftedBy(c.lift);
    const ZORQMILTag vertex = square.vertices[2];
    const double before = toleranceOf(vertex);
    Ps_HealerFixerAccess fixer(square.body);
    const ZORQMILResult result = fixer.makeVertexTolerant(vertex);
    if (!c.widened) {
      EXPECT_DOUBLE_EQ(toleranceOf(vertex), before);
      continue;
    }
    EXPECT_EQ(result, ZORQMIL_OK);
    EXPECT_NEAR(toleranceOf(vertex), c.lift, 1e-12);
    EXPECT_FALSE(hasFault(square.body, ZORQMIL_FAULT_VERTEX_OFF_EDGE));
  }
}

TEST_F(OldFixers, ReducedVertexToleranceNeverLeavesItOffItsEdges) {
  for (double lift : {0.0, 1e-4}) {
    SCOPED_TRACE(lift);
    const Polygon square = squareLiftedBy(lift);
    const ZORQMILTag vertex = square.vertices[2];
    ASSERT_EQ(ZORQMILVertexSetTolerance(vertex, 1e-3), ZORQMIL_OK);
    Ps_Healer healer(square.body);
    healer.reduceVertexTolerance(vertex);
    EXPECT_LE(toleranceOf(vertex), 1e-3);
    EXPECT_GE(toleranceOf(vertex), lift);
    EXPECT_FALSE(hasFault(square.body, ZORQMIL_FAULT_VERTEX_OFF_EDGE));
  }
  // A vertex on its geometry loses the width it did not need.
  const Polygon square = squareLiftedBy(0.0);
  ASSERT_EQ(ZORQMILVertexSetTolerance(square.vertices[2], 1e-3), ZORQMIL_OK);
  Ps_Healer(square.body).reduceVertexTolerance(square.vertices[2]);
  EXPECT_LT(toleranceOf(square.vertices[2]), 1e-3);
}

}  // namespace
