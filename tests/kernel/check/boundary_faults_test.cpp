// Boundaries that cross or touch themselves (fault 22), judged by where the fault is reported:
// across a seam, beside a vertex, and where loops touch without a vertex there.
#include <cmath>
#include <functional>
#include <string>

#include "bodies.h"

namespace kernel::testing {
namespace {

struct Pinched {
  std::string name;
  std::function<ZORQMILTag()> make;
  std::vector<Vec3> points;  // where the boundary crosses or touches itself; any may be reported
};

class PinchedBoundaries : public KernelSession, public ::testing::WithParamInterface<Pinched> {};

TEST_P(PinchedBoundaries, AreReportedWhereTheyCrossOrTouch) {
  const ZORQMILTag body = GetParam().make();
  ASSERT_NE(body, 0);
  const Faults faults = checkBody(body);
  const ZORQMILCheckError* f = findFault(faults, ZORQMIL_FAULT_BOUNDARY_SELF_X);
  ASSERT_NE(f, nullptr) << ::testing::PrintToString(codesOf(faults));
  EXPECT_EQ(f->entity, firstFace(body));
  double nearest = INFINITY;
  for (const Vec3& p : GetParam().points) nearest = std::min(nearest, distance(at(f->point), p));
  EXPECT_LT(nearest, 1e-6) << f->point.x << ", " << f->point.y << ", " << f->point.z;
}

// A polygon whose side from (0, 0) to (2, 0), sampled every quarter, is crossed by a vertical side
// a sixteenth from its start, a quarter of a sample; a far corner is tolerant by 1e-2, so that the
// face's tolerance reaches past the crossing.
ZORQMILTag crossedBesideAVertex() {
  const ZORQMILTag body =
      makePolygonSheet({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0.0625, 1, 0}, {0.0625, -1, 0}, {-1, -1, 0}, {-1, 0, 0}});
  for (Vertex v : bodyOf(body).vertices())
    if (theStore().get<PointData>(v.point())->position == std::array<double, 3>{2, 1, 0})
      theStore().modifyData<VertexData>(v.tag(), [](VertexData& d) { d.tolerance = 1e-2; });
  return body;
}

const double kCrossingU = std::sqrt(5.0) / 3;  // where the tilted band's ellipse meets its circle

INSTANTIATE_TEST_SUITE_P(
    Faces, PinchedBoundaries,
    ::testing::Values(Pinched{"BandCrossingAcrossTheSeam",
                              [] { return makeTiltedBand(0.75); },
                              {{kCrossingU, 2.0 / 3, 0}, {-kCrossingU, 2.0 / 3, 0}}},
                      Pinched{"SideCrossedBesideAVertex", crossedBesideAVertex, {{0.0625, 0, 0}}},
                      Pinched{"TwoHolesTouching",
                              [] {
                                return makePlateWithHoles(2, {{-0.5, 0, 0.5}, {0.5, 0, 0.5}});
                              },
                              {{0, 0, 0}}},
                      Pinched{"HoleTouchingTheOuterLoop",
                              [] {
                                return makePlateWithHoles(2, {{1.5, 0, 0.5}});
                              },
                              {{2, 0, 0}}},
                      // A round hole touching each side at its middle, where both are sampled, from within.
                      Pinched{"HoleTouchingEverySide",
                              [] { return makePlateWithHole(1.0, 1.0).body; },
                              {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kernel::testing
