// Which edges a face's traced boundary passes over as collapsed: only those with no extent beyond
// their own reach (their tolerance, or the ball of a vertex at their end), never short edges that
// merely lie on a face with a wide tolerance elsewhere. Judged by the coedges the loop images and
// the face's area against the polygon's.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "../topology/session_fixture.h"
#include "algorithms/face_boundary.h"
#include "store/geometry.h"
#include "support/kernel/readings.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

using Corner = std::array<double, 3>;

// A square of 100 um with a tooth on its top side: two sides of 11 um and between them, at the
// tip, an edge of 5 nm, shorter than the precision, as at an apex.
constexpr double kSide = 100e-6, kToothSide = 11e-6, kTip = 5e-9, kWide = 15e-6;
const double kHalf = kToothSide / 2, kHeight = std::sqrt(kToothSide * kToothSide - kHalf * kHalf);

std::vector<Corner> toothedSquare() {
  const double m = kSide / 2;
  return {{0, 0, 0},
          {kSide, 0, 0},
          {kSide, kSide, 0},
          {m + kHalf, kSide, 0},
          {m + kTip / 2, kSide + kHeight, 0},
          {m - kTip / 2, kSide + kHeight, 0},
          {m - kHalf, kSide, 0},
          {0, kSide, 0}};
}

double shoelace(const std::vector<Corner>& corners) {
  double twice = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Corner &a = corners[i], &b = corners[(i + 1) % corners.size()];
    twice += a[0] * b[1] - b[0] * a[1];
  }
  return twice / 2;
}

enum class Widened { AnEdgeElsewhere, TheToothsSides, TheToothsTip };

struct ToothCase {
  const char* name;
  Widened widened;  // to 15 um, more than the tooth's sides are long: an edge, the sides, the tip's vertices
  bool sidesTraced;
};

void PrintTo(const ToothCase& c, std::ostream* out) { *out << c.name; }

class ToothOnAWideFace : public KernelSession, public ::testing::WithParamInterface<ToothCase> {
 protected:
  Vec3 at(Vertex v) {
    const auto& p = store().get<PointData>(v.point())->position;
    return {p[0], p[1], p[2]};
  }
  double chord(Edge e) { return distance(at(e.start()), at(e.end())); }
  bool onTooth(Edge e) { return at(e.start()).y > kSide + 1e-9 || at(e.end()).y > kSide + 1e-9; }
};

TEST_P(ToothOnAWideFace, IsTracedUnlessItLiesWithinItsOwnReach) {
  const ZORQMILTag body = makePolygonSheet(toothedSquare());
  ASSERT_NE(body, 0);
  const Face face = Face::of(store(), firstFace(body));
  std::set<int> sides;
  Edge left, tip;
  for (Edge e : face.edges()) {
    if (chord(e) < 1e-8) tip = e;
    if (onTooth(e) && chord(e) > 1e-6) sides.insert(e.tag());
    if (at(e.start()).x == 0 && at(e.end()).x == 0) left = e;
  }
  ASSERT_EQ(sides.size(), 2u);
  ASSERT_TRUE(left && tip);
  switch (GetParam().widened) {
    case Widened::AnEdgeElsewhere:
      ASSERT_EQ(ZORQMILEdgeSetTolerance(left.tag(), kWide, nullptr, nullptr), ZORQMIL_OK);
      break;
    case Widened::TheToothsSides:
      for (int e : sides) store().modifyData<EdgeData>(e, [](EdgeData& d) { d.tolerance = kWide; });
      break;
    case Widened::TheToothsTip:
      for (Vertex v : {tip.start(), tip.end()})
        store().modifyData<VertexData>(v.tag(), [](VertexData& d) { d.tolerance = kWide; });
      break;
  }

  const Result<FaceBoundaryRef> traced = runningSession()->boundaries.of(store(), face);
  ASSERT_TRUE(traced);
  ASSERT_EQ(traced.value->loops.size(), 1u);
  const LoopBoundary& loop = traced.value->loops[0];
  EXPECT_FALSE(loop.broken);
  std::set<int> imaged;
  for (const BoundaryPiece& p : loop.pieces)
    if (p.kind == BoundaryPiece::Kind::Coedge) imaged.insert(Coedge::of(store(), p.coedge).edge().tag());
  for (int e : sides) EXPECT_EQ(imaged.count(e), GetParam().sidesTraced ? 1u : 0u) << "a side of the tooth";
  EXPECT_EQ(imaged.count(tip.tag()), 0u) << "the tip, of no extent";
  EXPECT_EQ(imaged.size(), face.edges().size() - (GetParam().sidesTraced ? 1 : 3));

  // Passed over, the sides leave a straight join across the tooth's foot.
  const double area = GetParam().sidesTraced ? shoelace(toothedSquare()) : kSide * kSide;
  double measured = 0;
  const ZORQMILTag f = face.tag();
  ASSERT_EQ(ZORQMILGetMassProps(1, &f, 0.0, nullptr, &measured, nullptr, nullptr, nullptr, nullptr, false), ZORQMIL_OK);
  EXPECT_NEAR(measured, area, 1e-7 * area);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ToothOnAWideFace,
    ::testing::Values(ToothCase{"ShortExactEdgesOnAFaceWithOneWideEdge", Widened::AnEdgeElsewhere, true},
                      ToothCase{"ShortEdgesWithinTheirOwnTolerance", Widened::TheToothsSides, false},
                      ToothCase{"ShortEdgesInsideTheirVerticesBalls", Widened::TheToothsTip, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing
