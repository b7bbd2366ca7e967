// The trimmed surface of a face: loops closed in the surface's parameters, outer loop first,
// every coedge met, the face unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

#include "../topology/session_fixture.h"
#include "geometry/curve.h"
#include "geometry/derived_curves.h"
#include "jmil/pcurve.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

using Subsets = KernelSession;

struct Released {
  void operator()(const void* block) const { ZORQMILMemoryRelease(block); }
};

// Owns the arrays the kernel handed out, so that they go back when the subset goes.
struct Subset {
  ZORQMILTag surface = 0;
  bool sense = false;
  ZORQMILSurfaceTrimDataDef trim;
  ZORQMILTag* curves = nullptr;
  ZORQMILDomain* intervals = nullptr;
  ZORQMILTag* coedges = nullptr;
  std::vector<std::unique_ptr<const void, Released>> owned;
};

Subset subsetOf(ZORQMILTag face, const ZORQMILOutputTrimmedSurfaceOpt& o = ZORQMILOutputTrimmedSurfaceOpt()) {
  Subset s;
  EXPECT_EQ(ZORQMILFaceSubsetSurface(face, &o, &s.surface, &s.sense, &s.trim, &s.curves, &s.intervals, &s.coedges),
            ZORQMIL_OK);
  for (const void* block :
       {static_cast<const void*>(s.trim.pcurves), static_cast<const void*>(s.trim.intervals),
        static_cast<const void*>(s.trim.loops), static_cast<const void*>(s.trim.regions),
        static_cast<const void*>(s.curves), static_cast<const void*>(s.intervals), static_cast<const void*>(s.coedges)})
    s.owned.emplace_back(block);
  return s;
}

std::array<double, 3> pointOf(ZORQMILTag curve, double t) {
  const Vec3 p = curveOf(runningSession()->store, curve)->point(t);
  return {p.x, p.y, p.z};
}

double gap(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Each loop's entries follow on in space and close up.
void expectClosedLoops(const Subset& s) {
  const ZORQMILSurfaceTrimDataDef& t = s.trim;
  for (int first = 0; first < t.count;) {
    int last = first;
    while (last + 1 < t.count && t.loops[last + 1] == t.loops[first]) ++last;
    for (int i = first; i <= last; ++i) {
      const int next = i == last ? first : i + 1;
      EXPECT_LT(gap(pointOf(t.pcurves[i], t.intervals[i].high), pointOf(t.pcurves[next], t.intervals[next].low)), 1e-7)
          << "entry " << i;
    }
    first = last + 1;
  }
}

// The (u, v) area each loop's entries enclose: positive when they run anticlockwise about the
// output surface's normal.
std::vector<double> loopAreas(const Subset& s) {
  std::vector<double> areas;
  for (int i = 0; i < s.trim.count; ++i) {
    if (i == 0 || s.trim.loops[i] != s.trim.loops[i - 1]) areas.push_back(0);
    auto sp =
        std::dynamic_pointer_cast<const SurfaceParameterCurve>(curveOf(runningSession()->store, s.trim.pcurves[i]));
    const ZORQMILDomain d = s.trim.intervals[i];
    constexpr int kSteps = 512;
    for (int k = 0; k < kSteps; ++k) {
      const Vec3 a = sp->curve2d()->point(d.low + (d.high - d.low) * k / kSteps);
      const Vec3 b = sp->curve2d()->point(d.low + (d.high - d.low) * (k + 1) / kSteps);
      areas.back() += 0.5 * (a.x * b.y - b.x * a.y);
    }
  }
  return areas;
}

std::set<ZORQMILTag> coedgesOf(ZORQMILTag face) {
  std::set<ZORQMILTag> out;
  int nLoops = 0;
  ZORQMILTag* loops = nullptr;
  ZORQMILFaceGetLoops(face, &nLoops, &loops);
  for (int i = 0; i < nLoops; ++i) {
    int n = 0;
    ZORQMILTag* coedges = nullptr;
    ZORQMILLoopGetCoedges(loops[i], &n, &coedges);
    out.insert(coedges, coedges + n);
    ZORQMILMemoryRelease(coedges);
  }
  ZORQMILMemoryRelease(loops);
  return out;
}

TEST_F(Subsets, PlateWithAHoleGivesItsOuterLoopFirstAndEveryCoedge) {
  ZORQMILTag face = firstFace(makePlateWithHole(1.0, 0.5).body);
  const std::set<ZORQMILTag> before = coedgesOf(face);
  Subset s = subsetOf(face);
  ASSERT_EQ(s.trim.count, 5);
  EXPECT_TRUE(s.sense);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.trim.loops[i], s.trim.loops[0]);
  EXPECT_NE(s.trim.loops[4], s.trim.loops[0]);
  EXPECT_EQ(std::set<ZORQMILTag>(s.coedges, s.coedges + 5), before);
  expectClosedLoops(s);
  const std::vector<double> areas = loopAreas(s);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_NEAR(areas[0], 4.0, 1e-6);
  EXPECT_NEAR(areas[1], -std::numbers::pi / 4, 1e-4);
  // The 3D curves are the edges' own, in their direction.
  for (int i = 0; i < 5; ++i) EXPECT_LT(s.intervals[i].low, s.intervals[i].high);
  EXPECT_EQ(coedgesOf(face), before);
  for (int i = 0; i < s.trim.count; ++i) ZORQMILDeleteEntity(1, &s.trim.pcurves[i]);
}

// Each entry's record names a 2D curve of its own and the output surface, and the 2D curve gives
// the entry's points in (u, v).
TEST_F(Subsets, EntriesNameTheir2DCurveAndTheSurface) {
  Subset s = subsetOf(firstFace(makePlateWithHole(1.0, 0.5).body));
  ASSERT_EQ(s.trim.count, 5);
  for (int i = 0; i < s.trim.count; ++i) {
    ZORQMILPCurveDef def;
    ASSERT_EQ(ZORQMILPCurveGetData(s.trim.pcurves[i], &def), ZORQMIL_OK);
    EXPECT_EQ(def.surface, s.surface);
    bool isCurve = false;
    ASSERT_EQ(ZORQMILEntityIsCurve(def.curve2D, &isCurve), ZORQMIL_OK);
    EXPECT_TRUE(isCurve);
    auto sp =
        std::dynamic_pointer_cast<const SurfaceParameterCurve>(curveOf(runningSession()->store, s.trim.pcurves[i]));
    const CurveRef own = curveOf(runningSession()->store, def.curve2D);
    ASSERT_TRUE(sp && own);
    const double t = s.trim.intervals[i].low;
    EXPECT_LT(distance(own->point(t), sp->curve2d()->point(t)), 1e-12) << "entry " << i;
  }
}

TEST_F(Subsets, CapClosesAlongItsPoleAndTurnedFacesRunAboutTheSurface) {
  ZORQMILSpan cap;
  cap.umin = 0, cap.vmin = 0, cap.umax = 2 * std::numbers::pi, cap.vmax = std::numbers::pi / 2;
  Subset s = subsetOf(firstFace(makeSpanSheet(makeSurface(SurfaceKind::Sphere, 1.0), &cap)));
  ASSERT_GE(s.trim.count, 2);
  EXPECT_NE(s.coedges[0], 0);
  EXPECT_TRUE(std::count(s.coedges, s.coedges + s.trim.count, 0) >= 1);  // the run along the pole
  expectClosedLoops(s);

  // A cavity's face runs against its plane: entries still chain, about the plane's normal.
  BuiltBody cavity = makeCubeWithCavityGeometry();
  int n = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILBodyGetFaces(cavity.body, &n, &faces);
  for (int i = 0; i < n; ++i) {
    Subset f = subsetOf(faces[i]);
    EXPECT_EQ(f.trim.count, 4);
    expectClosedLoops(f);
    EXPECT_NEAR(loopAreas(f).at(0), i < 6 ? 9.0 : 1.0, 1e-6) << "face " << i;
  }
  ZORQMILMemoryRelease(faces);
}

TEST_F(Subsets, RimsOfACylinderJoinAcrossTheSeamIntoOneLoop) {
  BuiltBody cylinder = makeSolidCylinder(1.0, 2.0);
  int n = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILBodyGetFaces(cylinder.body, &n, &faces);
  const ZORQMILTag side = faces[1];
  ZORQMILMemoryRelease(faces);
  Subset s = subsetOf(side);
  ASSERT_GE(s.trim.count, 4);
  EXPECT_EQ(std::count(s.trim.loops, s.trim.loops + s.trim.count, s.trim.loops[0]), s.trim.count);
  std::set<ZORQMILTag> met(s.coedges, s.coedges + s.trim.count);
  met.erase(0);
  EXPECT_EQ(met, coedgesOf(side));
  EXPECT_EQ(std::count(s.coedges, s.coedges + s.trim.count, 0), 2);  // up and down the seam
  // A rim cut where the seam meets it leaves no piece of no length.
  for (int i = 0; i < s.trim.count; ++i) EXPECT_LT(s.trim.intervals[i].low, s.trim.intervals[i].high) << i;
  expectClosedLoops(s);
  EXPECT_NEAR(loopAreas(s).at(0), 4 * std::numbers::pi, 1e-6);
}

// A thin cylinder's parameters run a thousand times faster along it than round it. Its B-spline runs
// at about one speed both ways, and the trimming curves still lie on the cylinder and close up.
TEST_F(Subsets, ABSplineOfAThinCylinderRunsAtEvenSpeedsAndKeepsItsTrims) {
  constexpr double radius = 0.001;
  BuiltBody cylinder = makeSolidCylinder(radius, 0.02);
  int n = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILBodyGetFaces(cylinder.body, &n, &faces);
  const ZORQMILTag side = faces[1];
  ZORQMILMemoryRelease(faces);
  ZORQMILOutputTrimmedSurfaceOpt asBSpline;
  asBSpline.keepSurfaceKind = 0;
  Subset s = subsetOf(side, asBSpline);
  const auto surface = surfaceOf(runningSession()->store, s.surface);
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->classCode(), ZORQMIL_CLASS_BSURFACE);
  for (int i = 0; i < s.trim.count; ++i) {
    auto sp =
        std::dynamic_pointer_cast<const SurfaceParameterCurve>(curveOf(runningSession()->store, s.trim.pcurves[i]));
    ASSERT_TRUE(sp);
    const Vec3 uv = sp->curve2d()->point(0.5 * (s.trim.intervals[i].low + s.trim.intervals[i].high));
    const auto d = surface->derivatives(uv.x, uv.y, 1, 1);
    EXPECT_NEAR(norm(d[2]) / norm(d[1]), 1.0, 0.5) << "entry " << i;
    EXPECT_NEAR(std::hypot(d[0].x, d[0].y), radius, 1e-9) << "entry " << i;
  }
  expectClosedLoops(s);
}

TEST_F(Subsets, ALooplessSphereIsTrimmedByItsSpan) {
  Subset s = subsetOf(firstFace(makeSolidSphere(1.0).body));
  ASSERT_EQ(s.trim.count, 4);
  EXPECT_EQ(std::count(s.coedges, s.coedges + 4, 0), 4);
  expectClosedLoops(s);
  EXPECT_NEAR(loopAreas(s).at(0), 2 * std::numbers::pi * std::numbers::pi, 1e-9);
}

TEST_F(Subsets, RefusesDeadFaces) {
  ZORQMILTag surface = 77;
  ZORQMILSurfaceTrimDataDef trim;
  EXPECT_EQ(ZORQMILFaceSubsetSurface(0, nullptr, &surface, nullptr, &trim, nullptr, nullptr, nullptr),
            ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(surface, 77);
  EXPECT_EQ(trim.count, 0);
}

}  // namespace
}  // namespace kernel::testing
