// Edges passing a hair's breadth from a sphere's pole, where the surface's u turns through nearly
// half a period over a few tenths of a millimetre of the edge: the projection still meets the
// finest tolerance, and a cap cut off by such a circle has the closed-form area.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../topology/session_fixture.h"
#include "algorithms/face_boundary.h"
#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/projection.h"
#include "support/kernel/readings.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

// The circle of the unit sphere about the axis at `tilt` from +z (in the xz plane), of angular
// radius `tilt - gap`: it passes `gap` (in angle) from the north pole.
struct PoleCircle {
  double tilt, gap;
  Vec3 axis() const { return {std::sin(tilt), 0, std::cos(tilt)}; }
  double angle() const { return tilt - gap; }
  // Of the cap it bounds on the unit sphere, which holds no pole.
  double capArea() const { return 2 * kPi * (1 - std::cos(angle())); }
};

const PoleCircle kCircles[] = {{0.6, 1e-4}, {0.6, 1e-5}, {1.2, 1e-4}};

std::shared_ptr<const Circle> circleOf(const PoleCircle& c) {
  const Vec3 towardsPole{-std::cos(c.tilt), 0, std::sin(c.tilt)};  // where the circle starts
  return Circle::make(Frame(std::cos(c.angle()) * c.axis(), c.axis(), towardsPole), std::sin(c.angle()));
}

TEST(PoleProjection, MeetsTheFinestToleranceBesideThePole) {
  const auto sphere = Sphere::make(Frame({}, {0, 0, 1}, {1, 0, 0}), 1.0);
  for (const PoleCircle& c : kCircles) {
    SCOPED_TRACE(::testing::Message() << "tilt " << c.tilt << ", gap " << c.gap);
    const auto circle = circleOf(c);
    const Interval once{0, 2 * kPi};
    const auto pieces = projectCurve(*circle, once, *sphere, 1e-9);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 1u);
    const ProjectedPiece& p = pieces->front();
    EXPECT_EQ(p.interval.low, once.low);
    EXPECT_EQ(p.interval.high, once.high);
    // Judged densely near the pole, where the circle's parameter is 0 (its frame's x points away).
    for (int i = 0; i <= 4000; ++i) {
      const double t = i < 2000 ? once.at(i / 2000.0) : (i - 3000) * 1e-3 * c.gap / std::sin(c.angle());
      const double at = t < 0 ? t + 2 * kPi : t;
      const Vec3 uv = p.curve2d->point(at);
      ASSERT_LE(distance(sphere->point(uv.x, uv.y), circle->point(at)), 1e-9) << "at " << at;
    }
  }
}

// The area of a face of the unit sphere by Green's theorem over its traced boundary, in fine
// even steps that no turn of u beside the pole escapes: over (u, v), cos v du dv is the curl of
// -(sin v - sin v0) du.
double greenArea(ZORQMILTag face) {
  const Result<FaceBoundaryRef> traced =
      traceFaceBoundary(runningSession()->store, Face(runningSession()->store, face));
  EXPECT_TRUE(traced);
  if (!traced) return NAN;
  const FaceBoundary& b = *traced.value;
  const double base = std::sin(b.span.v.low);
  constexpr int kSteps = 400000;
  double sum = 0;
  for (const LoopBoundary& l : b.loops)
    for (const BoundaryPiece& piece : l.pieces) {
      UV a = piece.at(0);
      for (int i = 1; i <= kSteps; ++i) {
        const UV c = piece.at(double(i) / kSteps);
        sum -= (std::sin(0.5 * (a.v + c.v)) - base) * (c.u - a.u);
        a = c;
      }
    }
  return (b.coversSurface ? 4 * kPi : 0) + b.orientation() * sum;
}

// A ball cut by a circle passing the pole: the cap and the rest, traced, have the closed-form
// areas. (The mass properties still miss part of the boundary's quick turn by the pole on the
// face that covers the rest of the sphere, by a few 1e-7: they are not the judge here.)
class CapBesideThePole : public KernelSession, public ::testing::WithParamInterface<PoleCircle> {};

TEST_P(CapBesideThePole, HasTheCapsArea) {
  const PoleCircle& c = GetParam();
  const ZORQMILTag ball = makeSolidSphere(1.0).body;
  const Vec3 centre = std::cos(c.angle()) * c.axis();
  ZORQMILCircleDef def;
  def.centre = {centre.x, centre.y, centre.z};
  def.axis = {c.axis().x, c.axis().y, c.axis().z};
  def.refDirection = {std::cos(c.tilt), 0, -std::sin(c.tilt)};
  def.radius = std::sin(c.angle());
  ZORQMILTag curve = 0;
  ASSERT_EQ(ZORQMILCreateCircle(&def, &curve), ZORQMIL_OK);
  const ZORQMILDomain once{0, 2 * kPi};
  int nEdges = 0, nFaces = 0;
  ZORQMILTag *edges = nullptr, *faces = nullptr;
  ASSERT_EQ(ZORQMILFaceImprintCurve(firstFace(ball), curve, &once, &nEdges, &edges, &nFaces, &faces), ZORQMIL_OK);
  ASSERT_EQ(nFaces, 1);
  const double cap = greenArea(faces[0]), rest = greenArea(firstFace(ball));
  ZORQMILMemoryRelease(edges);
  ZORQMILMemoryRelease(faces);
  EXPECT_NEAR(std::min(cap, rest), c.capArea(), 1e-9);
  EXPECT_NEAR(std::max(cap, rest), 4 * kPi - c.capArea(), 1e-9);
  EXPECT_EQ(faultCodes(ball), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Sphere, CapBesideThePole, ::testing::ValuesIn(kCircles));

}  // namespace
}  // namespace kernel::testing
