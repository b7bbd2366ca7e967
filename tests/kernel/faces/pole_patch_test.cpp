// Faces of flat B-surface patches with one side collapsed to a point (a pole), bounded by lines:
// the triangle (0, 0, 0), (1, 0, 0), (0, 1, 0) as the whole patch, and smaller triangles inside
// it whose corners lie close to the pole. Judged by the triangles' areas, their boxes and a clean
// check.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "../topology/session_fixture.h"
#include "geometry/bspline_surface.h"
#include "store/geometry.h"
#include "support/kernel/readings.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

using Corner = std::array<double, 3>;

// Which side of the patch's parameters collapses, and onto which corner of the triangle.
struct PoleSide {
  const char* name;
  Corner q00, q10, q01, q11;  // the bilinear corners at (u, v) = (0, 0), (1, 0), (0, 1), (1, 1)
  bool sense;                 // whether the patch's normal is +z
};

const PoleSide kSides[] = {
    {"ULow", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, true},
    {"UHigh", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, false},
    {"VLow", {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, true},
    {"VHigh", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, true},
};

// The bilinear patch raised to the degree both ways, over [0, uLength] x [0, 1 / uLength]:
// vertices at the Greville points reproduce it exactly.
std::shared_ptr<const Surface> patch(const PoleSide& side, int degree, double uLength) {
  BSplineSurfaceRecord r;
  r.uDegree = r.vDegree = degree;
  r.uCount = r.vCount = degree + 1;
  for (int i = 0; i <= degree; ++i)
    for (int j = 0; j <= degree; ++j) {
      const double a = double(i) / degree, b = double(j) / degree;
      for (int k = 0; k < 3; ++k)
        r.vertices.push_back((1 - a) * (1 - b) * side.q00[k] + a * (1 - b) * side.q10[k] + (1 - a) * b * side.q01[k] +
                             a * b * side.q11[k]);
    }
  r.uKnots = {0, uLength};
  r.vKnots = {0, 1 / uLength};
  r.uMultiplicities = r.vMultiplicities = {degree + 1, degree + 1};
  return BSplineSurface::make(r).surface;
}

// The triangle shrunk about its centre by the factor, as a sheet on the patch.
ZORQMILTag triangleOn(const std::shared_ptr<const Surface>& surface, bool sense, double factor) {
  std::vector<Corner> corners;
  for (Corner c : std::vector<Corner>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})
    corners.push_back({1.0 / 3 + factor * (c[0] - 1.0 / 3), 1.0 / 3 + factor * (c[1] - 1.0 / 3), 0});
  const ZORQMILTag body = makePolygonSheet(corners);
  const ZORQMILTag face = firstFace(body);
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(face), ZORQMIL_OK);
  const int tag = createSurface(runningSession()->store, ZORQMIL_CLASS_BSURFACE, surface).value;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &tag, &sense), ZORQMIL_OK);
  return body;
}

void PrintTo(const PoleSide& side, std::ostream* out) { *out << side.name; }

class TriangleAtAPole : public KernelSession, public ::testing::WithParamInterface<PoleSide> {};

TEST_P(TriangleAtAPole, HasTheTrianglesAreaAndBoxAndNoFault) {
  const std::pair<int, double> patches[] = {{1, 1.0}, {3, 2.5}};  // degree, u length
  for (const auto& [degree, uLength] : patches)
    for (double factor : {1.0, 0.9, 0.999}) {
      SCOPED_TRACE(::testing::Message() << "degree " << degree << ", u over " << uLength << ", shrunk " << factor);
      const auto surface = patch(GetParam(), degree, uLength);
      ASSERT_TRUE(surface);
      const ZORQMILTag body = triangleOn(surface, GetParam().sense, factor);
      const ZORQMILTag face = firstFace(body);
      double area = 0;
      ASSERT_EQ(ZORQMILGetMassProps(1, &face, 0.0, nullptr, &area, nullptr, nullptr, nullptr, nullptr, false),
                ZORQMIL_OK);
      // Edges that pass a fraction of a millimetre from the pole fan out across the patch's
      // parameters there; the projection follows them closely enough for the area to 1e-9 all the same.
      EXPECT_NEAR(area, 0.5 * factor * factor, 1e-9);
      ZORQMILSpan span;
      EXPECT_EQ(ZORQMILFaceGetSpan(face, &span), ZORQMIL_OK);
      ZORQMILBox box;
      ASSERT_EQ(ZORQMILBounds(face, &box), ZORQMIL_OK);
      const double low = (1 - factor) / 3, high = low + factor;
      EXPECT_NEAR(box.lowX, low, 1e-9);
      EXPECT_NEAR(box.highX, high, 1e-9);
      EXPECT_NEAR(box.highY, high, 1e-9);
      EXPECT_EQ(faultCodes(body), std::vector<int>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, TriangleAtAPole, ::testing::ValuesIn(kSides),
                         [](const auto& info) { return std::string(info.param.name); });

// The nearest point of the patch to points of it close to the pole is the point itself: the
// grid nodes along the pole all tie, and the nearest node lies cells away from it.
TEST(NearestPointByAPole, IsThePointItself) {
  for (const PoleSide& side : kSides) {
    const auto surface = patch(side, 3, 1.0);
    ASSERT_TRUE(surface);
    for (const UV uv : {UV{1.0 / 32, 1e-3}, UV{1e-4, 0.3}, UV{0.01, 0.97}, UV{0.99, 0.02}}) {
      const Vec3 p = surface->point(uv.u, uv.v);
      EXPECT_LT(surface->nearest(p).distance, 1e-12) << side.name << " at " << uv.u << ", " << uv.v;
    }
  }
}

}  // namespace
}  // namespace kernel::testing
