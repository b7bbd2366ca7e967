// Placing bodies: points, intervals and tolerances follow the transform, and solids stay right
// side out through mirrors.
#include <gtest/gtest.h>

#include "geometry/surface.h"
#include "session_fixture.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"
#include "topology_checks.h"

namespace kernel::testing {
namespace {

// Transforms cubes and checks that vertices, edge intervals, surfaces and face senses follow
// together. Vertex positions come straight from the session's store through at, and centreOf
// averages them into a middle that shows where a body went. expectRightSideOut uses such averages
// for the body and for its faces to tell outward from inward normals. The tests cover scaling with
// translation, mirroring, surfaces shared with another body, and transforms that are absent or
// refused.
class Placing : public KernelSession {
 protected:
  Vec3 at(ZORQMILTag vertex) {
    ZORQMILTag p = 0;
    ZORQMILVertexGetPoint(vertex, &p);
    const Coords3& c = store().get<PointData>(p)->position;
    return {c[0], c[1], c[2]};
  }
  // The list must not be empty, since the sum is divided by its size.
  Vec3 centreOf(const std::vector<ZORQMILTag>& vertices) {
    Vec3 sum;
    for (ZORQMILTag v : vertices) sum += at(v);
    return sum / double(vertices.size());
  }
  // Every face's normal, with its sense, points away from the middle of the solid.
  void expectRightSideOut(ZORQMILTag body) {
    // The average of the vertices serves as an inner point, which suits convex solids such as the
    // cube.
    const Vec3 middle = centreOf(listOf(ZORQMILBodyGetVertices, body));
    for (ZORQMILTag f : listOf(ZORQMILBodyGetFaces, body)) {
      ZORQMILTag surface = 0;
      bool sense = true;
      ZORQMILFaceGetOrientedSurface(f, &surface, &sense);
      SurfaceRef s = surfaceOf(store(), surface);
      const Vec3 centre = centreOf(listOf(ZORQMILFaceGetVertices, f));
      // The average of a face's vertices lies on the surface when the face is flat. A curved face
      // would fail the distance check even when it is placed correctly.
      SurfacePoint on = s->nearest(centre);
      EXPECT_NEAR(on.distance, 0, 1e-9) << "face " << f << " is off its surface";
      // A face with a false sense points against its surface's normal, so the sign is turned
      // before comparing.
      const Vec3 n = s->normal(on.uv.u, on.uv.v) * (sense ? 1.0 : -1.0);
      EXPECT_GT(dot(n, centre - middle), 0) << "face " << f << " faces inwards";
    }
  }
};

// The scale acts on the translation too: (A·p + t) / m[15].
TEST_F(Placing, ScaledAndMovedCubeKeepsItsShapeAtTwiceTheSize) {
  BuiltBody cube = makeCube(true);
  // The unit cube's middle (0.5, 0.5, 0.5) goes to ((0.5 + 0.5) / 0.5, (0.5 + 1) / 0.5, (0.5 +
  // 1.5) / 0.5) = (2, 3, 4).
  const int transform = createTransform(store(), {1, 0, 0, 0.5, 0, 1, 0, 1, 0, 0, 1, 1.5, 0, 0, 0, 0.5});
  ASSERT_EQ(ZORQMILBodyTransform(cube.body, transform, 1e-8), ZORQMIL_OK);
  const Vec3 middle = centreOf(listOf(ZORQMILBodyGetVertices, cube.body));
  EXPECT_NEAR(distance(middle, {2, 3, 4}), 0, 1e-12);
  for (ZORQMILTag e : listOf(ZORQMILBodyGetEdges, cube.body)) {
    ZORQMILDomain d;
    ZORQMILEdgeGetDomain(e, &d);
    // Edge intervals measure length, so they must grow from 1 to 1 / 0.5 = 2 along with the
    // points.
    EXPECT_NEAR(d.high - d.low, 2.0, 1e-12);
    ZORQMILVector ends[2];
    ZORQMILTag v[2];
    ZORQMILEdgeGetGeometry(e, true, nullptr, nullptr, ends, nullptr, nullptr);
    ZORQMILEdgeGetVertices(e, v);
    // The edge's start as computed from its curve must land on the stored point of its first
    // vertex, which shows that curve and point moved alike.
    EXPECT_NEAR(distance({ends[0].x, ends[0].y, ends[0].z}, at(v[0])), 0, 1e-12);
  }
  expectRightSideOut(cube.body);
}

TEST_F(Placing, MirroredCubeStaysRightSideOut) {
  BuiltBody cube = makeCube(true);
  // Checked before the mirror too, so that a failure afterwards can be laid to the transform.
  expectRightSideOut(cube.body);
  const int mirror = createTransform(store(), {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  ASSERT_EQ(ZORQMILBodyTransform(cube.body, mirror, 1e-8), ZORQMIL_OK);
  // The middle goes from x = 0.5 to -0.5. Without this, a transform that did nothing would pass
  // the checks that follow.
  EXPECT_LT(centreOf(listOf(ZORQMILBodyGetVertices, cube.body)).x, 0);
  expectRightSideOut(cube.body);
  expectValid(cube.body);
}

TEST_F(Placing, SharedGeometryStaysWhereItWas) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag face = listOf(ZORQMILBodyGetFaces, cube.body)[0], surface = 0, sheet = 0;
  ZORQMILFaceGetSurface(face, &surface);
  ZORQMILSpan span(0, 0, 1, 1);
  // The new sheet lies on the cube face's own surface, so two bodies now use that surface.
  ASSERT_EQ(ZORQMILSurfaceMakeSheetBody(surface, &span, &sheet), ZORQMIL_OK);
  const Vec3 before = surfaceOf(store(), surface)->point(0, 0);
  const int move = createTransform(store(), {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  ASSERT_EQ(ZORQMILBodyTransform(cube.body, move, 1e-8), ZORQMIL_OK);
  // Moving the surface in place would have dragged the sheet along. The cube's face must take a
  // surface of its own instead, as the last check confirms.
  EXPECT_EQ(surfaceOf(store(), surface)->point(0, 0), before);
  ZORQMILTag moved = 0;
  ZORQMILFaceGetSurface(face, &moved);
  EXPECT_NE(moved, surface);
}

TEST_F(Placing, NoTransformIsTheIdentityAndABadOneIsRefused) {
  BuiltBody cube = makeCube(true);
  const Vec3 middle = centreOf(listOf(ZORQMILBodyGetVertices, cube.body));
  EXPECT_EQ(ZORQMILBodyTransform(cube.body, 0, 1e-8), ZORQMIL_OK);
  // Adds y to x, which skews right angles and so is no mix of rotation, mirror, uniform scale and
  // translation.
  const int shear = createTransform(store(), {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  EXPECT_NE(ZORQMILBodyTransform(cube.body, shear, 1e-8), ZORQMIL_OK);
  // Compared exactly: neither the identity nor the refused shear may disturb a coordinate, even by
  // rounding.
  EXPECT_EQ(centreOf(listOf(ZORQMILBodyGetVertices, cube.body)), middle);
}

}  // namespace
}  // namespace kernel::testing
