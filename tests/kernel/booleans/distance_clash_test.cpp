// Nearest points of faces and bodies, and clashes between bodies, against closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include "../topology/session_fixture.h"
#include "kernel/booleans/placed_solids.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

// The sphere is built about the origin, so the translation is also where its centre ends up.
ZORQMILTag sphereAt(double radius, double x, double y, double z) {
  ZORQMILTag b = makeSolidSphere(radius).body;
  translate(b, x, y, z);
  return b;
}

// The face of a cube lying in the plane x = const.
ZORQMILTag faceAtX(ZORQMILTag body, double x) {
  for (ZORQMILTag f : facesOf(body)) {
    ZORQMILBox box;
    EXPECT_EQ(ZORQMILBounds(f, &box), ZORQMIL_OK);
    // A box with no thickness in x means the whole face lies in that plane. The first match is
    // returned, and 0 if there is none.
    if (std::abs(box.lowX - x) < 1e-9 && std::abs(box.highX - x) < 1e-9) return f;
  }
  return 0;
}

// The vertex or edge of a body whose box is the one given (low x, y, z, high x, y, z).
ZORQMILTag partWithBox(ZORQMILTag body, bool vertex, const std::array<double, 6>& want) {
  // One loop serves both kinds by choosing the query. A vertex has a box whose low and high
  // corners agree, such as {3, 2, 0, 3, 2, 0}, while the edge {1, 1, 0, 1, 1, 1} spans z alone.
  for (ZORQMILTag e : listOf(vertex ? ZORQMILBodyGetVertices : ZORQMILBodyGetEdges, body)) {
    ZORQMILBox box;
    EXPECT_EQ(ZORQMILBounds(e, &box), ZORQMIL_OK);
    const double got[] = {box.lowX, box.lowY, box.lowZ, box.highX, box.highY, box.highZ};
    if (std::equal(got, got + 6, want.begin(), [](double x, double y) { return std::abs(x - y) < 1e-9; })) return e;
  }
  return 0;
}

// A pair of entities and the distance expected between them; the pair is made inside the test,
// when the session is up.
struct Gap {
  const char* name;
  std::function<std::pair<ZORQMILTag, ZORQMILTag>()> make;
  double distance;
};

class Distances : public KernelSession, public ::testing::WithParamInterface<Gap> {};

TEST_P(Distances, AreTheClosedForm) {
  const auto [a, b] = GetParam().make();
  // Starts as not found, so the check below passes only if the call itself sets the answer.
  ZORQMIRangeResultEnm found = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeDualReport r;
  ASSERT_EQ(ZORQMILGetMinDistance(a, b, nullptr, &found, &r), ZORQMIL_OK);
  EXPECT_EQ(found, ZORQMIL_RANGE_FOUND);
  EXPECT_NEAR(r.distance, GetParam().distance, 1e-7);
  // The reported points must lie as far apart as the reported distance, which catches a right
  // number given with wrong points.
  const double between =
      std::hypot(r.firstPoint.x - r.secondPoint.x, r.firstPoint.y - r.secondPoint.y, r.firstPoint.z - r.secondPoint.z);
  EXPECT_NEAR(between, GetParam().distance, 1e-7);
  // On a face, the parameters are the surface's own at the point.
  for (auto [entity, point, uv] :
       {std::tuple{a, r.firstPoint, r.firstParameters}, std::tuple{b, r.secondPoint, r.secondParameters}}) {
    ZORQMILTag surface = 0;
    // Bodies, edges and vertices have no surface to ask for, so the call fails on them and their
    // parameters go unchecked.
    if (ZORQMILFaceGetSurface(entity, &surface) != ZORQMIL_OK) continue;
    ZORQMILVector at[1];
    // No derivatives are asked for, so the position is the one vector written and an array of one
    // is enough.
    ASSERT_EQ(ZORQMILEvaluateSurface(surface, &uv, 0, 0, false, at), ZORQMIL_OK);
    EXPECT_NEAR(std::hypot(at[0].x - point.x, at[0].y - point.y, at[0].z - point.z), 0, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Distances,
    ::testing::Values(
        Gap{"box_box",
            [] {
              // The first cube ends at x = 1 and the second begins at x = 3, with y and z
              // overlapping: 2.
              return std::pair{cubeAt(1, 0, 0, 0), cubeAt(1, 3, 0, 0)};
            },
            2},
        Gap{"box_box_across_an_edge",
            [] {
              // The gaps are 1 in x and 2 in y, with z overlapping, so the nearest points lie on
              // edges at sqrt(1 + 4).
              return std::pair{cubeAt(1, 0, 0, 0), cubeAt(1, 2, 3, 0)};
            },
            std::sqrt(5.0)},
        Gap{"box_sphere_facing",
            [] {
              // The centre is 2 from the face x = 1; less the radius 0.5 that leaves 1.5.
              return std::pair{cubeAt(1, 0, 0, 0), sphereAt(0.5, 3, 0.5, 0.5)};
            },
            1.5},
        Gap{"box_sphere_across_an_edge",
            [] {
              // The nearest part of the cube is its edge at x = 1, y = 1. The centre is 2 away in
              // both x and y, so 2 sqrt(2) less the radius.
              return std::pair{cubeAt(1, 0, 0, 0), sphereAt(0.5, 3, 3, 0.5)};
            },
            2 * std::sqrt(2.0) - 0.5},
        Gap{"overlapping_boxes",
            [] {
              // Bodies that share volume are at distance 0, and the two reported points must then
              // coincide.
              return std::pair{cubeAt(1, 0, 0, 0), cubeAt(1, 0.5, 0.5, 0.5)};
            },
            0},
        Gap{"face_face",
            [] {
              // The faces are 2 apart in x, and their y ranges 0 to 1 and 2 to 3 leave a gap of 1:
              // sqrt(4 + 1).
              return std::pair{faceAtX(cubeAt(1, 0, 0, 0), 1), faceAtX(cubeAt(1, 3, 2, 0), 3)};
            },
            std::sqrt(5.0)},
        Gap{"face_vertex",
            [] {
              // The point of the face nearest to (3, 2, 0) is its corner (1, 1, 0), again sqrt(4 +
              // 1) away.
              return std::pair{faceAtX(cubeAt(1, 0, 0, 0), 1),
                               partWithBox(cubeAt(1, 3, 2, 0), true, {3, 2, 0, 3, 2, 0})};
            },
            std::sqrt(5.0)},
        Gap{"edge_sphere",
            [] {
              return std::pair{partWithBox(cubeAt(1, 0, 0, 0), false, {1, 1, 0, 1, 1, 1}), sphereAt(0.5, 3, 3, 0.5)};
            },
            2 * std::sqrt(2.0) - 0.5},
        Gap{"face_body",
            [] {
              // This is the cube's far face, at x = 0, so the answer is 3 - 0.5 = 2.5. Measuring
              // from the whole cube would give 1.5.
              return std::pair{faceAtX(cubeAt(1, 0, 0, 0), 0), sphereAt(0.5, 3, 0.5, 0.5)};
            },
            2.5}),
    [](const auto& info) { return std::string(info.param.name); });

using Clashes = KernelSession;

// Gives the kind of the clash between two bodies, or nothing if they are clear of each other. A
// placeB of 0 leaves the second body where it is.
std::optional<int> clashOf(ZORQMILTag a, ZORQMILTag b, ZORQMILTag placeB = 0) {
  const ZORQMILTag none = 0;
  int n = -1;
  ZORQMILTplgyClash* clashes = nullptr;
  EXPECT_EQ(ZORQMILFindTplgyClash(1, &a, &none, 1, &b, &placeB, nullptr, &n, &clashes), ZORQMIL_OK);
  std::optional<int> kind;
  // The kind is copied out before the array is freed, and the array is read only when it holds
  // something.
  if (n > 0) kind = clashes[0].kind;
  EXPECT_LE(n, 1);
  ZORQMILArrayDelete(clashes);
  return kind;
}

struct Placing {
  const char* name;
  std::function<std::pair<ZORQMILTag, ZORQMILTag>()> make;
  // Empty when the pair must not clash at all.
  std::optional<int> kind;
};

class ClashKinds : public KernelSession, public ::testing::WithParamInterface<Placing> {};

TEST_P(ClashKinds, AreTold) {
  const auto [a, b] = GetParam().make();
  EXPECT_EQ(clashOf(a, b), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ClashKinds,
    ::testing::Values(Placing{"overlapping",
                              [] {
                                return std::pair{cubeAt(1, 0, 0, 0), cubeAt(1, 0.5, 0.5, 0.5)};
                              },
                              ZORQMIL_CLASH_INTERFERE},
                      Placing{"apart",
                              [] {
                                return std::pair{cubeAt(1, 0, 0, 0), sphereAt(0.5, 3, 0.5, 0.5)};
                              },
                              std::nullopt},
                      Placing{"touching",
                              [] {
                                // The cubes share part of the plane x = 1, for y from 0.5 to 1,
                                // but no volume.
                                return std::pair{cubeAt(1, 0, 0, 0), cubeAt(1, 1, 0.5, 0)};
                              },
                              ZORQMIL_CLASH_TOUCH},
                      Placing{"second_inside",
                              [] {
                                // The sphere reaches from 1 to 2 on each axis, well clear of the
                                // walls of the cube from 0 to 3.
                                return std::pair{cubeAt(3, 0, 0, 0), sphereAt(0.5, 1.5, 1.5, 1.5)};
                              },
                              ZORQMIL_CLASH_SECOND_INSIDE},
                      Placing{"first_inside",
                              [] {
                                // The small cube comes first here, so the answer must follow the
                                // order of the arguments and not the sizes.
                                return std::pair{cubeAt(1, 1, 1, 1), cubeAt(3, 0, 0, 0)};
                              },
                              ZORQMIL_CLASH_FIRST_INSIDE},
                      Placing{"in_a_cavity",
                              [] {
                                // The small cube spans 1.25 to 1.75, inside the hollow: it is
                                // within the outer walls but meets no material, so there is no
                                // clash.
                                return std::pair{makeCubeWithCavityGeometry().body, cubeAt(0.5, 1.25, 1.25, 1.25)};
                              },
                              std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clashes, NameTheFacesOrEdgesThatMeet) {
  // The shift of 0.25 in y and z makes the faces at x = 1 overlap in part, with none of their
  // edges coinciding.
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 1, 0.25, 0.25);
  const ZORQMILTag none = 0;
  int n = 0;
  ZORQMILTplgyClash* clashes = nullptr;
  ASSERT_EQ(ZORQMILFindTplgyClash(1, &a, &none, 1, &b, &none, nullptr, &n, &clashes), ZORQMIL_OK);
  ASSERT_EQ(n, 1);
  // Copied, since the array is freed before the fields are checked.
  const ZORQMILTplgyClash c = clashes[0];
  ZORQMILArrayDelete(clashes);
  EXPECT_EQ(c.first, a);
  EXPECT_EQ(c.second, b);
  EXPECT_EQ(c.kind, ZORQMIL_CLASH_TOUCH);
  EXPECT_NEAR(c.point.x, 1, 1e-9);
  // The contact lies in the plane x = 1: on a's face there, and on b's face there or its edges.
  auto inPlane = [](ZORQMILTag entity) {
    ZORQMILBox box;
    EXPECT_EQ(ZORQMILBounds(entity, &box), ZORQMIL_OK);
    return std::abs(box.lowX - 1) < 1e-9 && std::abs(box.highX - 1) < 1e-9;
  };
  // A tag of 0 would mean the clash was found without naming the parts that meet.
  for (ZORQMILTag entity : {c.firstEntity, c.secondEntity}) {
    ASSERT_NE(entity, 0);
    EXPECT_TRUE(inPlane(entity)) << entity;
  }
}

TEST_F(Clashes, PlaceTheBodiesByTheirTransforms) {
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 3, 0, 0);
  ZORQMILMorphDef m;
  // Element 3 is the shift along x, as in translate. It takes b from 3..4 to 0.5..1.5, which
  // overlaps a's 0..1.
  m.m[3] = -2.5;
  ZORQMILTag back = 0;
  ASSERT_EQ(ZORQMILCreateTransform(&m, &back), ZORQMIL_OK);
  // The same pair without the transform is clear, so the clash below can come only from the
  // placing.
  EXPECT_EQ(clashOf(a, b), std::nullopt);
  EXPECT_EQ(clashOf(a, b, back), ZORQMIL_CLASH_INTERFERE);
}

// Only the first clash of a pair is found: asking for all of them is refused, not answered short.
TEST_F(Clashes, AskingForEveryClashOfAPairIsRefused) {
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 0.5, 0.5, 0.5), none = 0;
  ZORQMILTplgyClashOpt o;
  o.allPerPair = true;
  int n = -1;
  ZORQMILTplgyClash* clashes = nullptr;
  EXPECT_EQ(ZORQMILFindTplgyClash(1, &a, &none, 1, &b, &none, &o, &n, &clashes), ZORQMIL_ERR_NOT_SUPPORTED);
  // The starting values must survive, so a refused call leaves the caller nothing to read or free.
  EXPECT_EQ(n, -1);
  EXPECT_EQ(clashes, nullptr);
}

}  // namespace
}  // namespace kernel::testing
