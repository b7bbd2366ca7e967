// Spans, loop types, containment, boxes and mass properties of faces and bodies of every surface
// kind, judged by closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "../topology/session_fixture.h"
#include "support/kernel/readings.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

using Faces = KernelSession;

struct Mass {
  double amount = 0, periphery = -1;
  double centre[3] = {0, 0, 0};
};

Mass massOf(ZORQMILTag entity) {
  Mass m;
  ZORQMILTplgyMassPropsOpt o{2, 1, 0, false};
  double mass = 0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &entity, 0.0, &o, &m.amount, &mass, m.centre, nullptr, &m.periphery, false),
            ZORQMIL_OK);
  return m;
}

ZORQMILLoopTypeEnm typeOf(ZORQMILTag loop) {
  ZORQMILLoopTypeEnm t = ZORQMIL_LOOP_INVALID;
  EXPECT_EQ(ZORQMILLoopGetType(loop, &t), ZORQMIL_OK);
  return t;
}

ZORQMILSpan spanOf(ZORQMILTag face) {
  ZORQMILSpan s;
  EXPECT_EQ(ZORQMILFaceGetSpan(face, &s), ZORQMIL_OK);
  return s;
}

ZORQMILSpan span(double u0, double v0, double u1, double v1) {
  ZORQMILSpan s;
  s.umin = u0, s.vmin = v0, s.umax = u1, s.vmax = v1;
  return s;
}

ZORQMILTag faceOf(const BuiltBody& b, int index) {
  int n = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILBodyGetFaces(b.body, &n, &faces);
  ZORQMILTag f = index < n ? faces[index] : 0;
  ZORQMILMemoryRelease(faces);
  return f;
}

// ---- Solids: volume, area and centre against closed forms.

struct SolidCase {
  const char* name;
  std::function<BuiltBody()> make;
  double volume, area, centreZ;
};

class EverySolid : public KernelSession, public ::testing::WithParamInterface<SolidCase> {};

TEST_P(EverySolid, HasItsClosedFormVolumeAreaAndCentre) {
  BuiltBody b = GetParam().make();
  ASSERT_NE(b.body, 0);
  Mass m = massOf(b.body);
  EXPECT_NEAR(m.amount, GetParam().volume, 1e-7 * GetParam().volume);
  EXPECT_NEAR(m.periphery, GetParam().area, 1e-7 * GetParam().area);
  EXPECT_NEAR(m.centre[2], GetParam().centreZ, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, EverySolid,
    ::testing::Values(SolidCase{"cube", [] { return makeCube(true, 2.0); }, 8.0, 24.0, 1.0},
                      SolidCase{"cylinder", [] { return makeSolidCylinder(1.0, 2.0); }, 2 * kPi, 6 * kPi, 1.0},
                      SolidCase{"seamed_cylinder", [] { return makeSeamedCylinder(1.0, 2.0); }, 2 * kPi, 6 * kPi, 1.0},
                      SolidCase{"cone", [] { return makeSolidCone(1.0, 1.0); }, kPi / 3, kPi*(std::sqrt(2.0) + 1),
                                0.75},
                      SolidCase{"sphere", [] { return makeSolidSphere(2.0); }, 32 * kPi / 3, 16 * kPi, 0.0},
                      SolidCase{"torus", [] { return makeSolidTorus(3.0, 1.0); }, 6 * kPi* kPi, 12 * kPi* kPi, 0.0},
                      SolidCase{"cavity", makeCubeWithCavityGeometry, 26.0, 60.0, 1.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Faces, InertiaAboutTheCentreOfACubeAndABall) {
  struct Case {
    ZORQMILTag body;
    double axial;  // each diagonal entry: m a² / 6 for a cube, 2 m r² / 5 for a ball
  } cases[] = {{makeCube(true, 2.0).body, 8.0 * 4 / 6}, {makeSolidSphere(1.0).body, 4 * kPi / 3 * 0.4}};
  for (const Case& c : cases) {
    ZORQMILTplgyMassPropsOpt o{2, 1, 2, false};
    double amount = 0, mass = 0, centre[3], inertia[9], periphery = 0;
    ASSERT_EQ(ZORQMILGetMassProps(1, &c.body, 0.0, &o, &amount, &mass, centre, inertia, &periphery, false), ZORQMIL_OK);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(inertia[i], i % 4 == 0 ? c.axial : 0.0, 1e-7) << i;
  }
}

// ---- Sheets and faces: trimmed area and periphery.

TEST_F(Faces, TrimmedAreaAndPeripheryOfSheets) {
  const ZORQMILSpan acrossSeam = span(5, 0, 7, 1), cap = span(0, 0, 2 * kPi, kPi / 2);
  const ZORQMILSpan lune = span(0, -kPi / 2, kPi / 2, kPi / 2), luneAcrossSeam = span(5, -kPi / 2, 7, kPi / 2);
  struct Case {
    const char* name;
    ZORQMILTag body;
    double area, periphery;
  } cases[] = {
      {"plate with a hole", makePlateWithHole(1.0, 0.5).body, 4 - kPi / 4, 8 + kPi},
      {"cylinder across its seam", makeSpanSheet(makeSurface(SurfaceKind::Cylinder, 1.0), &acrossSeam), 2.0, 6.0},
      {"sphere cap at a pole", makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &cap), 2 * kPi, 2 * kPi},
      // Lunes from pole to pole: the loop runs along both poles, the short way round.
      {"sphere lune", makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &lune), kPi, 2 * kPi},
      {"sphere lune across its seam", makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &luneAcrossSeam), 4.0,
       2 * kPi},
      {"closed sphere", makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), nullptr), 4 * kPi, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.body, 0);
    Mass m = massOf(c.body);
    EXPECT_NEAR(m.amount, c.area, 1e-7 * c.area);
    EXPECT_NEAR(m.periphery, c.periphery, 1e-7 * c.periphery);
    // The sheet's one face measures the same.
    EXPECT_NEAR(massOf(firstFace(c.body)).amount, c.area, 1e-7 * c.area);
  }
  // A seam bounds nothing: the seamed side's periphery is its two circles.
  EXPECT_NEAR(massOf(faceOf(makeSeamedCylinder(1.0, 2.0), 1)).periphery, 4 * kPi, 1e-9);
  // A closed sheet has no boundary at all: not even rounding.
  EXPECT_EQ(massOf(cases[5].body).periphery, 0.0);
}

TEST_F(Faces, AreaFollowsAScaledBody) {
  BuiltBody plate = makePlateWithHole(1.0, 0.5);
  ZORQMILTag face = firstFace(plate.body);
  EXPECT_NEAR(massOf(face).amount, 4 - kPi / 4, 1e-7);
  ZORQMILMorphDef m;
  m.m[15] = 0.5;  // scale 2
  ZORQMILTag transform = 0;
  ASSERT_EQ(ZORQMILCreateTransform(&m, &transform), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILBodyTransform(plate.body, transform, 1e-8), ZORQMIL_OK);
  EXPECT_NEAR(massOf(face).amount, 4 * (4 - kPi / 4), 1e-6);
}

// ---- Spans

TEST_F(Faces, SpansReachPastTheSeamAndCoverFullPeriods) {
  const ZORQMILSpan acrossSeam = span(5, 0, 7, 1);
  ZORQMILSpan s = spanOf(firstFace(makeSpanSheet(makeSurface(SurfaceKind::Cylinder, 1.0), &acrossSeam)));
  EXPECT_NEAR(s.umin, 5, 1e-9);
  EXPECT_NEAR(s.umax, 7, 1e-9);
  EXPECT_NEAR(s.vmin, 0, 1e-9);
  EXPECT_NEAR(s.vmax, 1, 1e-9);

  BuiltBody cylinder = makeSolidCylinder(1.0, 2.0);
  for (ZORQMILTag side : {faceOf(cylinder, 1), faceOf(makeSeamedCylinder(1.0, 2.0), 1)}) {
    s = spanOf(side);
    EXPECT_NEAR(s.umax - s.umin, 2 * kPi, 1e-8);
    EXPECT_NEAR(s.vmin, 0, 1e-9);
    EXPECT_NEAR(s.vmax, 2, 1e-9);
  }

  // A cap reaches its pole; a loopless sphere is the surface's span.
  const ZORQMILSpan cap = span(0, 0, 2 * kPi, kPi / 2);
  s = spanOf(firstFace(makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &cap)));
  EXPECT_NEAR(s.umax - s.umin, 2 * kPi, 1e-8);
  EXPECT_NEAR(s.vmin, 0, 1e-9);
  EXPECT_NEAR(s.vmax, kPi / 2, 1e-9);
  s = spanOf(faceOf(makeSolidSphere(1.0), 0));
  EXPECT_NEAR(s.umin, 0, 1e-12);
  EXPECT_NEAR(s.umax, 2 * kPi, 1e-12);
  EXPECT_NEAR(s.vmin, -kPi / 2, 1e-12);
  EXPECT_NEAR(s.vmax, kPi / 2, 1e-12);
}

// A ball seamed by one edge met twice spans a whole period wherever the seam runs, and keeps its area and
// volume: the loop goes down one copy of the meridian and up the next.
TEST_F(Faces, ASphereSeamedAlongAnyMeridianSpansAFullPeriod) {
  for (double meridian : {0.0, kPi / 2, kPi, 4.0}) {
    const BuiltBody ball = makeSeamedSphere(2.0, meridian);
    ASSERT_NE(ball.body, 0) << meridian;
    const ZORQMILTag face = faceOf(ball, 0);
    const ZORQMILSpan s = spanOf(face);
    EXPECT_NEAR(s.umax - s.umin, 2 * kPi, 1e-8) << meridian;
    EXPECT_NEAR(s.vmin, -kPi / 2, 1e-8) << meridian;
    EXPECT_NEAR(s.vmax, kPi / 2, 1e-8) << meridian;
    EXPECT_NEAR(massOf(face).amount, 16 * kPi, 1e-5) << meridian;
    EXPECT_NEAR(massOf(ball.body).amount, 32 * kPi / 3, 1e-5) << meridian;
  }
}

// ---- Loop types

TEST_F(Faces, LoopTypesOnPlaneCylinderSphereAndCone) {
  std::vector<ZORQMILTag> plate = loopsOf(firstFace(makePlateWithHole(1.0, 0.5).body));
  ASSERT_EQ(plate.size(), 2u);
  EXPECT_EQ(typeOf(plate[0]), ZORQMIL_LOOP_OUTER);
  EXPECT_EQ(typeOf(plate[1]), ZORQMIL_LOOP_HOLE);

  for (ZORQMILTag l : loopsOf(faceOf(makeSolidCylinder(1.0, 2.0), 1))) EXPECT_EQ(typeOf(l), ZORQMIL_LOOP_WINDING);
  // With a seam met twice, the same side is one plain outer loop.
  std::vector<ZORQMILTag> seamed = loopsOf(faceOf(makeSeamedCylinder(1.0, 2.0), 1));
  ASSERT_EQ(seamed.size(), 1u);
  EXPECT_EQ(typeOf(seamed[0]), ZORQMIL_LOOP_OUTER);

  const ZORQMILSpan cap = span(0, 0, 2 * kPi, kPi / 2);
  std::vector<ZORQMILTag> capLoops = loopsOf(firstFace(makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &cap)));
  ASSERT_EQ(capLoops.size(), 1u);
  EXPECT_EQ(typeOf(capLoops[0]), ZORQMIL_LOOP_OUTER_SINGULAR);
  std::vector<ZORQMILTag> coneSide = loopsOf(faceOf(makeSolidCone(1.0, 1.0), 0));
  ASSERT_EQ(coneSide.size(), 2u);
  EXPECT_EQ(typeOf(coneSide[0]), ZORQMIL_LOOP_OUTER_SINGULAR);
  EXPECT_EQ(typeOf(coneSide[1]), ZORQMIL_LOOP_VERTEX) << "the apex";

  // A patch that only touches the pole is a plain outer loop.
  const ZORQMILSpan corner = span(0, 0, 1, kPi / 2);
  for (ZORQMILTag l : loopsOf(firstFace(makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &corner))))
    EXPECT_EQ(typeOf(l), ZORQMIL_LOOP_OUTER);
  // Faces turned against their planes still have outer loops.
  BuiltBody cavity = makeCubeWithCavityGeometry();
  for (int i = 0; i < 12; ++i)
    for (ZORQMILTag l : loopsOf(faceOf(cavity, i))) EXPECT_EQ(typeOf(l), ZORQMIL_LOOP_OUTER);
}

// ---- Containment

// Probes of a face in its surface's parameters, and what containment must answer for each.
struct ProbeCase {
  const char* name;
  ZORQMILTag face;
  std::vector<ZORQMILUVPoint> probes;
  std::vector<int> answers;
};

void expectContainment(const ProbeCase& c) {
  SCOPED_TRACE(c.name);
  ZORQMILFaceContainsVectorOpt o{int(c.probes.size()), c.probes.data()};
  std::vector<int> answers(c.probes.size(), -1);
  ASSERT_EQ(ZORQMILFaceContainsVector(c.face, &o, answers.data()), ZORQMIL_OK);
  EXPECT_EQ(answers, c.answers);
}

TEST_F(Faces, ContainmentOfProbes) {
  const ZORQMILSpan acrossSeam = span(5, 0, 7, 1), cap = span(0, 0, 2 * kPi, kPi / 2);
  constexpr int out = 0, in = 1, on = 2;
  const ProbeCase cases[] = {
      {"plate with a hole",
       firstFace(makePlateWithHole(1.0, 0.5).body),
       {{0, 0}, {0.8, 0.8}, {0.5, 0}, {1, 0.3}, {2, 0}, {0, 0.49}},
       {out, in, on, on, out, out}},
      {"cylinder across its seam",
       firstFace(makeSpanSheet(makeSurface(SurfaceKind::Cylinder, 1.0), &acrossSeam)),
       {{6, 0.5}, {0.5, 0.5}, {0.5 + 2 * kPi, 0.5}, {3, 0.5}, {5, 0.5}, {6, 1.5}},
       {in, in, in, out, on, out}},
      {"sphere cap",
       firstFace(makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &cap)),
       {{1, 1}, {4, 1.5}, {1, -0.5}, {1, 0}},
       {in, in, out, on}},
      {"cylinder side", faceOf(makeSolidCylinder(1.0, 2.0), 1), {{1, 1}, {-3, 1}, {1, 3}, {2, 2}}, {in, in, out, on}},
      {"cylinder side with a seam",
       faceOf(makeSeamedCylinder(1.0, 2.0), 1),
       {{1, 1}, {-3, 1}, {0, 1}, {2 * kPi, 1.5}, {1, 2.5}},
       {in, in, on, on, out}},
      {"loopless torus", faceOf(makeSolidTorus(3.0, 1.0), 0), {{1, 1}, {-1, 3}}, {in, in}},
  };
  for (const ProbeCase& c : cases) expectContainment(c);
}

// A probe is on the boundary when the surface point lies within the face's tolerance of it in space,
// whatever the scale of the parameters: angles on a small or a large radius, lengths on a plane.
TEST_F(Faces, ContainmentJudgesTheBoundaryByTheToleranceInSpace) {
  constexpr int in = 1, on = 2;
  const auto tolerant = [](ZORQMILTag body, double tolerance) {
    int n = 0;
    ZORQMILTag* edges = nullptr;
    EXPECT_EQ(ZORQMILBodyGetEdges(body, &n, &edges), ZORQMIL_OK);
    for (int i = 0; i < n; ++i) EXPECT_EQ(ZORQMILEdgeSetTolerance(edges[i], tolerance, nullptr, nullptr), ZORQMIL_OK);
    ZORQMILMemoryRelease(edges);
    return firstFace(body);
  };
  const ZORQMILSpan small = span(0.5, 0, 2, 1e-3), large = span(0, 0, 0.01, 1);
  const ProbeCase cases[] = {
      // Tolerance 1e-3: half of it from the square's side and from the hole, then three times it.
      {"plate with tolerant edges",
       tolerant(makePlateWithHole(1.0, 0.5).body, 1e-3),
       {{0.9995, 0.1}, {0.997, 0.1}, {0, 0.5004}, {0, 0.503}},
       {on, in, on, in}},
      // Radius 1 mm, tolerance 1e-5: 5e-6 off the side at u = 0.5 is 5e-3 in u.
      {"small cylinder with tolerant edges",
       tolerant(makeSpanSheet(makeSurface(SurfaceKind::Cylinder, 1e-3), &small), 1e-5),
       {{0.505, 5e-4}, {0.53, 5e-4}, {1.25, 1e-3 - 5e-6}, {1.25, 5e-4}},
       {on, in, on, in}},
      // Radius 400 m, exact edges: 1e-5 in u is 4 mm off the side in space, 1e-11 is 4e-9.
      {"large cylinder",
       firstFace(makeSpanSheet(makeSurface(SurfaceKind::Cylinder, 400.0), &large)),
       {{1e-5, 0.5}, {1e-11, 0.5}, {0.005, 1 - 1e-5}, {0.005, 1 - 5e-9}},
       {in, on, in, on}},
  };
  for (const ProbeCase& c : cases) expectContainment(c);
}

// ---- Boxes

void expectBox(ZORQMILTag entity, const ZORQMILBox& want, double tolerance = 1e-9) {
  ZORQMILBox b;
  ASSERT_EQ(ZORQMILBounds(entity, &b), ZORQMIL_OK);
  EXPECT_NEAR(b.lowX, want.lowX, tolerance);
  EXPECT_NEAR(b.lowY, want.lowY, tolerance);
  EXPECT_NEAR(b.lowZ, want.lowZ, tolerance);
  EXPECT_NEAR(b.highX, want.highX, tolerance);
  EXPECT_NEAR(b.highY, want.highY, tolerance);
  EXPECT_NEAR(b.highZ, want.highZ, tolerance);
}

TEST_F(Faces, BoxesAreTightOnTrimmedFacesBodiesAndAssemblies) {
  expectBox(makeSolidSphere(2.0).body, {-2, -2, -2, 2, 2, 2});
  expectBox(makePointBody({1, -2, 3}), {1, -2, 3, 1, -2, 3});
  expectBox(makeSolidTorus(3.0, 1.0).body, {-4, -4, -1, 4, 4, 1});
  // A patch of a cylinder about u = 0 between 5 and 7 radians: its bulge reaches x = 1.
  const ZORQMILSpan acrossSeam = span(5, 0, 7, 1);
  const double c = std::cos(5.0), s5 = std::sin(5.0), s7 = std::sin(7.0);
  expectBox(firstFace(makeSpanSheet(makeSurface(SurfaceKind::Cylinder, 1.0), &acrossSeam)),
            {std::min(c, std::cos(7.0)), s5, 0, 1, s7, 1});
  // The cap's box is the hemisphere's, not the sphere's.
  const ZORQMILSpan cap = span(0, 0, 2 * kPi, kPi / 2);
  expectBox(makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &cap), {-1, -1, 0, 1, 1, 1});
  BuiltBody plate = makePlateWithHole(1.0, 0.5);
  std::vector<ZORQMILTag> loops = loopsOf(firstFace(plate.body));
  expectBox(loops[1], {-0.5, -0.5, 0, 0.5, 0.5, 0});

  // A cube turned 45 degrees about z in an assembly, and placed again 10 m up in another.
  BuiltBody cube = makeCube(true, 1.0);
  const double h = std::sqrt(0.5);
  ZORQMILMorphDef turn;
  double m[16] = {h, -h, 0, 0, h, h, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  std::copy(m, m + 16, turn.m);
  ZORQMILTag t = 0, assembly = 0, instance = 0;
  ASSERT_EQ(ZORQMILCreateTransform(&turn, &t), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateEmptyAssembly(&assembly), ZORQMIL_OK);
  ZORQMILInstanceDef def{cube.body, t, assembly};
  ASSERT_EQ(ZORQMILInstanceCreate(&def, &instance), ZORQMIL_OK);
  expectBox(assembly, {-h, 0, 0, h, 2 * h, 1});
  ZORQMILMorphDef up;
  up.m[11] = 10;
  ZORQMILTag lift = 0, top = 0;
  ASSERT_EQ(ZORQMILCreateTransform(&up, &lift), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateEmptyAssembly(&top), ZORQMIL_OK);
  ZORQMILInstanceDef placed{assembly, lift, top};
  ASSERT_EQ(ZORQMILInstanceCreate(&placed, &instance), ZORQMIL_OK);
  expectBox(top, {-h, 0, 10, h, 2 * h, 11});
}

TEST_F(Faces, BoxesReachingPastTheSizeBoxAreRefused) {
  ZORQMILBox b;
  EXPECT_EQ(ZORQMILBounds(makeCube(true, 500.0).body, &b), ZORQMIL_OK);
  EXPECT_EQ(b.highX, 500.0);
  ZORQMILBox preset;
  preset.lowX = 7;
  EXPECT_EQ(ZORQMILBounds(makeCube(true, 500.001).body, &preset), ZORQMIL_ERR_TOO_LARGE);
  EXPECT_EQ(preset.lowX, 7);
}

// ---- The cache

TEST_F(Faces, BoundariesAreTracedOnceAndAgainAfterAChange) {
  BuiltBody plate = makePlateWithHole(1.0, 0.5);
  ZORQMILTag face = firstFace(plate.body);
  BoundaryCache& cache = runningSession()->boundaries;
  spanOf(face);
  const std::size_t traces = cache.traces();
  spanOf(face);
  massOf(face);
  EXPECT_EQ(cache.traces(), traces);

  // Attributes on the face and its coedges change nothing of its shape: the trace stands.
  const ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
  const int owners[] = {ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_COEDGE};
  const ZORQMILAttribDefnDef definition("TEST_MARK", ZORQMIL_DEFCLASS_PLAIN, 2, owners, 1, &field);
  int markDefinition = 0, mark = 0;
  ASSERT_EQ(ZORQMILCreateAttribDef(&definition, &markDefinition), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(face, markDefinition, &mark), ZORQMIL_OK);
  int coedges = 0;
  ZORQMILTag* loops = nullptr;
  ASSERT_EQ(ZORQMILFaceGetLoops(face, &coedges, &loops), ZORQMIL_OK);
  int n = 0;
  ZORQMILTag* inLoop = nullptr;
  ASSERT_EQ(ZORQMILLoopGetCoedges(loops[0], &n, &inLoop), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(inLoop[0], markDefinition, &mark), ZORQMIL_OK);
  ZORQMILMemoryRelease(inLoop);
  ZORQMILMemoryRelease(loops);
  spanOf(face);
  EXPECT_EQ(cache.traces(), traces);

  // Going back to before a scaling must give the old answer again, never the stale one.
  int partition = 0, milestone = 0;
  ZORQMILSessionGetCurrentPartition(&partition);
  ASSERT_EQ(ZORQMILPartitionMakeMilestone(partition, &milestone), ZORQMIL_OK);
  ZORQMILMorphDef m;
  m.m[15] = 0.5;
  ZORQMILTag transform = 0;
  ZORQMILCreateTransform(&m, &transform);
  ASSERT_EQ(ZORQMILBodyTransform(plate.body, transform, 1e-8), ZORQMIL_OK);
  EXPECT_NEAR(spanOf(face).umax, 2.0, 1e-9);
  ASSERT_EQ(ZORQMILMilestoneGoto(milestone, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), ZORQMIL_OK);
  EXPECT_NEAR(spanOf(face).umax, 1.0, 1e-9);
}

// The span, containment, box and mass queries refuse the face (the box and mass queries: the
// entity, the face or its body) with the code, leaving their presets alone.
void expectRefusedWithPresetsKept(ZORQMILTag face, ZORQMILTag entity, ZORQMILResult code) {
  ZORQMILSpan s = span(1, 2, 3, 4);
  EXPECT_EQ(ZORQMILFaceGetSpan(face, &s), code);
  EXPECT_EQ(s.umin, 1);
  ZORQMILUVPoint p{0.5, 0.5};
  ZORQMILFaceContainsVectorOpt o{1, &p};
  int answer = 7;
  EXPECT_EQ(ZORQMILFaceContainsVector(face, &o, &answer), code);
  EXPECT_EQ(answer, 7);
  ZORQMILBox b;
  b.lowX = 9;
  EXPECT_EQ(ZORQMILBounds(entity, &b), code);
  EXPECT_EQ(b.lowX, 9);
  double amount = 5;
  EXPECT_EQ(ZORQMILGetMassProps(1, &entity, 0.0, nullptr, &amount, nullptr, nullptr, nullptr, nullptr, false), code);
  EXPECT_EQ(amount, 5);
}

// ---- The frame

TEST_F(Faces, DeadAndZeroTagsAreRefusedWithPresetsKept) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag face = faceOf(cube, 0);
  ZORQMILTag loop = loopsOf(face)[0];
  ASSERT_EQ(ZORQMILDeleteEntity(1, &cube.body), ZORQMIL_OK);
  for (ZORQMILTag dead : {0, face}) {
    expectRefusedWithPresetsKept(dead, dead, ZORQMIL_ERR_NOT_AN_ENTITY);
  }
  ZORQMILLoopTypeEnm t = ZORQMIL_LOOP_LIKELY_OUTER;
  EXPECT_EQ(ZORQMILLoopGetType(loop, &t), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILLoopGetType(0, &t), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(t, ZORQMIL_LOOP_LIKELY_OUTER);
}

// Two edges ending each within a tolerant corner's tolerance of it, but further apart than that from
// each other, meet there: the loop is closed, the face measured and checked sound.
TEST_F(Faces, EdgesEndingWithinACornersToleranceCloseTheLoop) {
  const ZORQMILTag body = makePolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const std::vector<ZORQMILTag> edges = edgesOf(body);
  ZORQMILTag corner = 0, right = 0, top = 0;
  for (ZORQMILTag e : edges) {
    ZORQMILTag ends[2] = {0, 0};
    ASSERT_EQ(ZORQMILEdgeGetVertices(e, ends), ZORQMIL_OK);
    ZORQMILTag point = 0;
    ZORQMILPointDef at;
    ASSERT_EQ(ZORQMILVertexGetPoint(ends[1], &point), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILGetPoint(point, &at), ZORQMIL_OK);
    if (at.x == 1 && at.y == 1) corner = ends[1], right = e;
    if (at.x == 0 && at.y == 1) top = e;
  }
  ASSERT_TRUE(corner && right && top);
  // The corner moves 0.9e-6 off both lines, diagonally: the lines' ends there lie 1.27e-6 apart.
  ASSERT_EQ(ZORQMILVertexSetTolerance(corner, 1e-6), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(corner), ZORQMIL_OK);
  const ZORQMILPointDef moved{1 + 0.9e-6, 1 + 0.9e-6, 0};
  ZORQMILTag point = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&moved, &point), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILVertexAttachPoint(1, &corner, &point), ZORQMIL_OK);
  for (ZORQMILTag e : {right, top}) {
    ZORQMILTag curve = 0;
    ASSERT_EQ(ZORQMILEdgeGetCurve(e, &curve), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILTplgyDeleteGeom(e), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &e, &curve), ZORQMIL_OK);
  }
  const ZORQMILTag face = firstFace(body);
  EXPECT_NEAR(massOf(face).amount, 1, 2e-6);
  EXPECT_EQ(typeOf(loopsOf(face)[0]), ZORQMIL_LOOP_OUTER);
  EXPECT_EQ(faultCodes(body), std::vector<int>{});
}

// A face whose edges lie half a metre off its plane has no boundary in the plane's parameters:
// every query that needs one refuses it with one code, and writes nothing.
TEST_F(Faces, AFaceWhoseBoundaryCannotBeTracedIsRefusedAlikeByEveryQuery) {
  const ZORQMILTag body = makePolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const ZORQMILTag face = firstFace(body);
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(face), ZORQMIL_OK);
  ZORQMILPlaneDef lifted;
  lifted.basis.location = {0, 0, 0.5};
  ZORQMILTag plane = 0;
  ASSERT_EQ(ZORQMILCreatePlane(&lifted, &plane), ZORQMIL_OK);
  const bool sense = true;
  ASSERT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &plane, &sense), ZORQMIL_OK);

  constexpr ZORQMILResult untraced = ZORQMIL_ERR_COMPUTATION_FAILED;
  expectRefusedWithPresetsKept(face, face, untraced);
  expectRefusedWithPresetsKept(face, body, untraced);
  ZORQMILLoopTypeEnm t = ZORQMIL_LOOP_LIKELY_OUTER;
  EXPECT_EQ(ZORQMILLoopGetType(loopsOf(face)[0], &t), untraced);
  EXPECT_EQ(t, ZORQMIL_LOOP_LIKELY_OUTER);
}

}  // namespace
}  // namespace kernel::testing
