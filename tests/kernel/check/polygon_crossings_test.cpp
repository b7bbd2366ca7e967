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
  UV periods = {};  // of the surface the polygons lie on
};

// Whether two points are one on the surface: apart by whole periods, up to rounding.
bool samePoint(const UV& a, const UV& b, const UV& periods) {
  const auto apart = [](double d, double period) { return period > 0 ? std::remainder(d, period) : d; };
  return std::hypot(apart(a.u - b.u, periods.u), apart(a.v - b.v, periods.v)) < 1e-12;
}

class Crossings : public ::testing::TestWithParam<Layout> {};

TEST_P(Crossings, AreFoundWhereOnePolygonPassesToTheOtherSide) {
  std::vector<const Polygon*> polygons;
  for (const Polygon& p : GetParam().polygons) polygons.push_back(&p);
  const std::optional<UV> excused = GetParam().excused;
  const std::optional<PolygonCrossing> crossing =
      PolygonCrossings(polygons, GetParam().periods).first([&](const PolygonCrossing& c) {
        return excused && std::hypot(c.at.u - excused->u, c.at.v - excused->v) < 1e-9;
      });
  const std::optional<UV> found = crossing ? std::optional<UV>(crossing->at) : std::nullopt;
  if (GetParam().crossings.empty()) {
    EXPECT_FALSE(found) << found->u << ", " << found->v;
    return;
  }
  ASSERT_TRUE(found);
  bool known = false;
  for (const UV& c : GetParam().crossings) known = known || samePoint(*found, c, GetParam().periods);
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

// A square round (0, 0) and its sides on a surface closing by 2π in u, or in u and v (a torus).
Polygon squareAt(double u, double v, double half) {
  return closed({{u - half, v - half}, {u + half, v - half}, {u + half, v + half}, {u - half, v + half}});
}
const Polygon kRing = {{0, 0}, {M_PI, 0}, {kTwoPi, 0}};  // along v = 0, once round in u

INSTANTIATE_TEST_SUITE_P(
    APeriodOver, Crossings,
    ::testing::Values(
        // The square lies beyond the ring's end, where its copy a period on runs through it.
        Layout{"RingThroughASquareBeyondItsEnd",
               {kRing, squareAt(kTwoPi + 1, 0, 0.5)},
               {{0.5, 0}, {1.5, 0}},
               {},
               {kTwoPi, 0}},
        Layout{"SquareClearOfTheRing", {kRing, squareAt(kTwoPi + 1, 1, 0.5)}, {}, {}, {kTwoPi, 0}},
        // Two squares that overlap only when one is moved a period on in both directions.
        Layout{"SquaresOverACornerOfBothSeams",
               {squareAt(kTwoPi, kTwoPi, 0.5), squareAt(0.5, 0.5, 0.25)},
               {{0.5, 0.25}, {0.25, 0.5}},
               {},
               {kTwoPi, kTwoPi}},
        // A band whose seam is met from both sides, the way up sampled finer than the way down; its
        // copy a period on shares that side and lies beyond it.
        Layout{"SeamMetFromBothSides",
               {closed({{0, 0}, {M_PI, 0}, {kTwoPi, 0}, {kTwoPi, 0.5}, {kTwoPi, 1}, {0, 1}})},
               {},
               {},
               {kTwoPi, 0}},
        // Rings round a torus one way and the other: each wraps round, and they cross once.
        Layout{"RingsRoundATorus", {kRing, {{1, 0}, {1, M_PI}, {1, kTwoPi}}}, {{1, 0}}, {}, {kTwoPi, kTwoPi}},
        Layout{"ParallelRingsRoundATorus", {kRing, {{0, 1}, {M_PI, 1}, {kTwoPi, 1}}}, {}, {}, {kTwoPi, kTwoPi}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kernel
