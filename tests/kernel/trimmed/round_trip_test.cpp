// A face's own trimmed surface, as the face-subset query gives it, made into a sheet again:
// the sheet must have the face's area and check clean, on every surface kind.
#include <functional>

#include "jmil/memory.h"
#include "trim_fixture.h"

namespace kernel::testing {
namespace {

struct Source {
  const char* name;
  std::function<ZORQMILTag()> body;
};

class RoundTrip : public TrimmedSheets, public ::testing::WithParamInterface<Source> {};

double faceArea(ZORQMILTag face) { return TrimmedSheets::area(face); }

ZORQMILTag spanSheet(SurfaceKind kind, double size, double u0, double u1, double v0, double v1) {
  ZORQMILSpan span;
  span.umin = u0, span.umax = u1, span.vmin = v0, span.vmax = v1;
  return makeSpanSheet(makeSurface(kind, size), &span);
}

// A sheet over the whole of a fitted B-spline patch of a torus.
ZORQMILTag bsplinePatch() {
  ZORQMILSpan span;
  span.umin = 0.2, span.umax = 2.0, span.vmin = -1.0, span.vmax = 1.5;
  ZORQMILTag bspline = 0;
  bool exact = false;
  if (ZORQMILSurfaceConvertToBSpline(makeSurface(SurfaceKind::Torus, 1.0), &span, true, true, 1e-6, &bspline, &exact) !=
      ZORQMIL_OK)
    return 0;
  return makeSpanSheet(bspline, nullptr);
}

const Source kSources[] = {
    {"BSplinePatch", bsplinePatch},
    {"Cube", [] { return makeCube(true).body; }},
    {"PlateWithHole", [] { return makePlateWithHole(1.0, 0.5).body; }},
    {"PlateWithHoleReversed",
     [] {
       ZORQMILTag body = makePlateWithHole(1.0, 0.5).body;
       return ZORQMILReverseBodyOrientation(body) == ZORQMIL_OK ? body : ZORQMILTag(0);
     }},
    {"CylinderWithoutSeam", [] { return makeSolidCylinder(1.0, 2.0).body; }},
    {"CylinderWithSeam", [] { return makeSeamedCylinder(1.0, 2.0).body; }},
    {"Cone", [] { return makeSolidCone(1.0, 2.0).body; }},
    {"SphereCap", [] { return spanSheet(SurfaceKind::Sphere, 1.0, 0, 2 * M_PI, 0.3, M_PI / 2); }},
    {"SphereBelt", [] { return spanSheet(SurfaceKind::Sphere, 1.0, 0, 2 * M_PI, -0.5, 0.7); }},
    {"TorusPatchOverSeams", [] { return spanSheet(SurfaceKind::Torus, 1.0, 5.5, 7.0, -1.0, 1.0); }},
    {"TorusBand", [] { return spanSheet(SurfaceKind::Torus, 1.0, 0, 2 * M_PI, 0.5, 2.0); }},
};

// Gives the trim data's arrays back to the kernel at the end of each face.
struct TrimArrays {
  const ZORQMILSurfaceTrimDataDef& data;
  ~TrimArrays() {
    ZORQMILMemoryRelease(data.pcurves);
    ZORQMILArrayDelete(data.intervals);
    ZORQMILMemoryRelease(data.loops);
    ZORQMILMemoryRelease(data.regions);
  }
};

TEST_P(RoundTrip, SheetOfAFacesTrimmedSurfaceHasItsArea) {
  const ZORQMILTag body = GetParam().body();
  ASSERT_NE(body, 0);
  for (Face f : bodyOf(body).faces().toVector()) {
    ZORQMILOutputTrimmedSurfaceOpt o;
    ZORQMILTag surface = 0;
    bool sense = true;
    ZORQMILSurfaceTrimDataDef data;
    ASSERT_EQ(ZORQMILFaceSubsetSurface(f.tag(), &o, &surface, &sense, &data, nullptr, nullptr, nullptr), ZORQMIL_OK);
    const TrimArrays owned{data};
    if (data.count == 0) continue;  // a whole closed surface: nothing to trim
    ZORQMILSurfaceMakeTrimmedSheetOpt all = allFlags();
    ZORQMILTag sheet = 0;
    int state = 0;
    ASSERT_EQ(ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves(surface, data, 1e-6, &all, &sheet, &state), ZORQMIL_OK)
        << f.tag();
    EXPECT_EQ(state, ZORQMIL_SHEET_GOOD) << f.tag();
    EXPECT_EQ(codesOf(checkBody(sheet)), std::vector<int>{}) << f.tag();
    const double expected = faceArea(f.tag());
    EXPECT_NEAR(area(sheet), expected, 1e-6 * expected) << f.tag();
  }
}

INSTANTIATE_TEST_SUITE_P(Trimmed, RoundTrip, ::testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing
