// Booleans between bodies, judged by closed-form volumes and areas, Euler's formula and a clean
// body check; region-only cases also by the tags they keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "../topology/session_fixture.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

using Booleans = KernelSession;

template <class Query>
std::vector<ZORQMILTag> listOf(ZORQMILTag of, Query query) {
  int n = 0;
  ZORQMILTag* tags = nullptr;
  EXPECT_EQ(query(of, &n, &tags), ZORQMIL_OK);
  std::vector<ZORQMILTag> out(tags, tags + n);
  ZORQMILMemoryRelease(tags);
  return out;
}

std::vector<ZORQMILTag> facesOf(ZORQMILTag body) { return listOf(body, ZORQMILBodyGetFaces); }

// Volume and surface area of a solid.
struct Measure {
  double volume = 0, area = 0;
};

Measure measureOf(ZORQMILTag body) {
  ZORQMILTplgyMassPropsOpt o{2, 1, 0, false};
  Measure m;
  double mass = 0, centre[3];
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.0, &o, &m.volume, &mass, centre, nullptr, &m.area, false), ZORQMIL_OK);
  return m;
}

int faultCount(ZORQMILTag body) {
  int n = -1;
  ZORQMILCheckError* faults = nullptr;
  EXPECT_EQ(ZORQMILCheckBody(body, nullptr, &n, &faults), ZORQMIL_OK);
  ZORQMILArrayDelete(faults);
  return n;
}

// V - E + F for one shell of genus g is 2 - 2g; loops beyond one per face add to E's side.
int euler(ZORQMILTag body) {
  const int v = int(listOf(body, ZORQMILBodyGetVertices).size());
  const int e = int(listOf(body, ZORQMILBodyGetEdges).size());
  const int f = int(facesOf(body).size());
  return v - e + f;
}

void translate(ZORQMILTag body, double x, double y, double z) {
  ZORQMILMorphDef m;
  m.m[3] = x, m.m[7] = y, m.m[11] = z;
  ZORQMILTag t = 0;
  ASSERT_EQ(ZORQMILCreateTransform(&m, &t), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILBodyTransform(body, t, 1e-8), ZORQMIL_OK);
}

ZORQMILTag cubeAt(double size, double x, double y, double z) {
  ZORQMILTag b = makeCube(true, size).body;
  translate(b, x, y, z);
  return b;
}

std::vector<ZORQMILTag> boolean(int operation, ZORQMILTag target, std::vector<ZORQMILTag> tools,
                                ZORQMILResult expected = ZORQMIL_OK) {
  ZORQMILBooleanConfigOpt config;
  config.mergeFaces = config.mergeEdges = false;
  ZORQMILBodyBooleanOpt o;
  o.operation = operation;
  o.config = &config;
  ZORQMILTplgyTrack track;
  ZORQMILBooleanResult r;
  EXPECT_EQ(ZORQMILBodyDoBoolean2(target, int(tools.size()), tools.data(), &o, &track, &r), expected);
  std::vector<ZORQMILTag> out(r.bodies, r.bodies + r.count);
  ZORQMILArrayDelete(r.bodies);
  EXPECT_EQ(ZORQMILBooleanMemoryFree(&r), ZORQMIL_OK);
  return out;
}

bool alive(ZORQMILTag tag) {
  int c = ZORQMIL_CLASS_NONE;
  return ZORQMILEntityGetClass(tag, &c) == ZORQMIL_OK;
}

// ---- Through Open CASCADE: the results' measures in closed form.

struct Overlap {
  const char* name;
  int operation;
  double volume, area;
  int faces;
};

class OverlappingCubes : public Booleans, public ::testing::WithParamInterface<Overlap> {};

// Unit cubes at the origin and at (0.5, 0.5, 0.5): they share a cube of side 0.5, and each has
// three quarter faces inside the other.
TEST_P(OverlappingCubes, GiveTheirClosedFormMeasuresAndACleanBody) {
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 0.5, 0.5, 0.5);
  const std::vector<ZORQMILTag> out = boolean(GetParam().operation, a, {b});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], a);
  EXPECT_FALSE(alive(b));
  const Measure m = measureOf(a);
  EXPECT_NEAR(m.volume, GetParam().volume, 1e-9);
  EXPECT_NEAR(m.area, GetParam().area, 1e-9);
  EXPECT_EQ(int(facesOf(a).size()), GetParam().faces);
  EXPECT_EQ(euler(a), 2);
  EXPECT_EQ(faultCount(a), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OverlappingCubes,
                         ::testing::Values(Overlap{"unite", ZORQMIL_BOOLEAN_UNITE, 2 - 0.125, 12 - 1.5, 12},
                                           Overlap{"subtract", ZORQMIL_BOOLEAN_SUBTRACT, 1 - 0.125, 6, 9},
                                           Overlap{"intersect", ZORQMIL_BOOLEAN_INTERSECT, 0.125, 1.5, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Booleans, BoxMinusCylinderLosesTheHolesVolume) {
  const double r = 0.25;
  const ZORQMILTag box = cubeAt(2, -1, -1, 0);
  translate(box, 0, 0, 0);
  const ZORQMILTag cylinder = makeSolidCylinder(r, 3).body;
  translate(cylinder, 0, 0, -1);
  const Measure before = measureOf(box);
  const std::vector<ZORQMILTag> out = boolean(ZORQMIL_BOOLEAN_SUBTRACT, box, {cylinder});
  ASSERT_EQ(out.size(), 1u);
  const Measure m = measureOf(box);
  // The box is 2 high: the hole takes pi r^2 h and two discs, and adds its wall.
  EXPECT_NEAR(before.volume - m.volume, kPi * r * r * 2, 1e-7);
  EXPECT_NEAR(m.area, before.area - 2 * kPi * r * r + 2 * kPi * r * 2, 1e-7);
  EXPECT_EQ(faultCount(box), 0);
}

}  // namespace
}  // namespace kernel::testing
