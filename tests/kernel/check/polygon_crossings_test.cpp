// Crossings of closed polygons in (u, v) where they meet at samples: through a sample both share,
// through a sample lying on the other's segment, and along a stretch they share; against touches that
// stay on one side, slits, and crossings a caller excuses.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "check/polygon_crossings.h"

namespace kernel {
namespace {

using Polygon = std::vector<UV>;

// The samples closed back to the first.
Polygon closed(Polygon p) {
  p.push_back(p.front());
  return p;
}

// A 4 x 4 square whose bottom side is sampled every half.
Polygon finelySampledSquare() {
  Polygon p;
  for (int i = 0; i <= 8; ++i) p.push_back({i / 2.0, 0});
  p.push_back({4, 4});
  p.push_back({0, 4});
  return closed(p);
}

struct Layout {
  std::string name;
  std::vector<Polygon> polygons;
  std::vector<UV> crossings;  // where they cross; the search may report any of them
  std::optional<UV> excused = std::nullopt;
};

class Crossings : public ::testing::TestWithParam<Layout> {};

TEST_P(Crossings, AreFoundWhereOnePolygonPassesToTheOtherSide) {
  std::vector<const Polygon*> polygons;
  for (const Polygon& p : GetParam().polygons) polygons.push_back(&p);
  const std::optional<UV> excused = GetParam().excused;
  const std::optional<UV> found = firstCrossing(
      polygons, [&](const UV& at) { return excused && std::hypot(at.u - excused->u, at.v - excused->v) < 1e-9; });
  if (GetParam().crossings.empty()) {
    EXPECT_FALSE(found) << found->u << ", " << found->v;
    return;
  }
  ASSERT_TRUE(found);
  bool known = false;
  for (const UV& c : GetParam().crossings) known = known || std::hypot(found->u - c.u, found->v - c.v) < 1e-12;
  EXPECT_TRUE(known) << found->u << ", " << found->v;
}

const double kTwoPi = 2 * M_PI;

INSTANTIATE_TEST_SUITE_P(
    AtSamples, Crossings,
    ::testing::Values(
        // Diagonals (0, 0)-(2, 2) and (2, 0)-(0, 2), each sampled at its middle.
        Layout{"SymmetricBowTie", {closed({{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}})}, {{1, 1}}},
        Layout{"BowTieExcusedWhereItCrosses", {closed({{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}})}, {}, UV{1, 1}},
        // The middle of (0, 0)-(2, 2) lies two thirds along (3, -1)-(0, 2), between its samples.
        Layout{"SampleOnTheOtherSegment", {closed({{0, 0}, {1, 1}, {2, 2}, {3, -1}, {0, 2}})}, {{1, 1}}},
        // A triangle inside the square with its tip on the bottom side: at one of its samples, or
        // between them.
        Layout{"TouchAtASharedSample", {finelySampledSquare(), closed({{1, 0}, {1.5, 1}, {0.5, 1}})}, {}},
        Layout{
            "TouchOnASegment", {closed({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), closed({{1.25, 0}, {1.5, 1}, {0.5, 1}})}, {}},
        // A zigzag through the bottom side at two of its samples.
        Layout{"ThroughSharedSamples",
               {finelySampledSquare(), closed({{0.5, 1}, {1, 0}, {1.25, -1}, {1.5, 0}, {1.75, 1}})},
               {{1, 0}, {1.5, 0}}},
        // Running along the bottom side from 1 to 2 and from 3 to 3.5, leaving it to the other side
        // each time, either way round; the bottom's samples lie on the stretches and at their ends.
        // The second stretch, excused, leaves the first, along which the bottom has a sample.
        Layout{"AlongStretchesToTheOtherSide",
               {finelySampledSquare(), closed({{1, 1}, {1, 0}, {2, 0}, {2, -1}, {3, -1}, {3, 0}, {3.5, 0}, {3.5, 1}})},
               {{1, 0}, {2, 0}},
               UV{3.5, 0}},
        Layout{"AlongStretchesRunBackwards",
               {finelySampledSquare(), closed({{3.5, 1}, {3.5, 0}, {3, 0}, {3, -1}, {2, -1}, {2, 0}, {1, 0}, {1, 1}})},
               {{1, 0}, {2, 0}},
               UV{3.5, 0}},
        Layout{"AlongAStretchFromInside", {finelySampledSquare(), closed({{1, 1}, {1, 0}, {2, 0}, {2, 1}})}, {}},
        Layout{"AlongAStretchFromOutside", {finelySampledSquare(), closed({{1, -1}, {2, -1}, {2, 0}, {1, 0}})}, {}},
        // A slit down from the top side and back, sampled alike both ways or not.
        Layout{"Slit", {closed({{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 3}, {2, 2}, {2, 3}, {2, 4}, {0, 4}})}, {}},
        Layout{"SlitSampledUnlike",
               {closed({{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 3}, {2, 2}, {2, 2.5}, {2, 4}, {0, 4}})},
               {}},
        // A ring round a cylinder along v = 0, crossed at its first sample: the sample before that is
        // the last one, a period back. The second crossing, a period on, is the same point.
        Layout{"RingCrossedWhereItStarts",
               {{{0, 0}, {M_PI, 0}, {kTwoPi, 0}},
                closed({{-1, 1}, {0, 0}, {1, -1}, {kTwoPi - 1, -1}, {kTwoPi, 0}, {kTwoPi + 1, 1}})},
               {{0, 0}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kernel
