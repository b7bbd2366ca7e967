// The framework surface over a kernel surface: which callback receives what, the sub-geometry kept between
// traversals, and the surfaces that are skipped with a message.
#include <gtest/gtest.h>

#include <string>

#include "gk_surfacecallback3.h"
#include "gk_surfacedefs3.h"
#include "jmil/curve.h"
#include "jmil/surface.h"
#include "kernelsurfaces.h"
#include "options/ps_optiondoc.h"
#include "ps_surface.h"
#include "support/jgeneric/component.h"
#include "zorqcurve3d.h"

namespace {

using jgeneric::testing::LoadedComponent;
using namespace surfaces;

// Counts the callbacks and keeps the sub-geometry objects handed over.
class Recorder : public Gk_SurfaceCallback3 {
 public:
  // One word with a trailing space is appended per callback, so a surface handed over twice, or
  // not at all, gives a different string from a single "torus ".
  std::string kinds;
  // Bare addresses, compared for identity and not dereferenced. They hold no reference, so a test
  // has to keep the surface alive while it compares them.
  const void* profile = nullptr;
  const void* base = nullptr;
  ZORQCurveType profileType = ZORQCurveTypeNone;
  Gk_Domain profileDomain;

  void doCallback(const ZORQConstRadiusRBBlendDef&, bool) override { kinds += "blend "; }
  void doCallback(const Gk_OffsetSurface3Def& d, bool) override {
    kinds += "offset ";
    base = d.ReferenceSurface().get();
  }
  void doCallback(const Gk_SweptSurface3Def& d, bool) override {
    kinds += "swept ";
    profile = d.SweptCurve().get();
  }
  void doCallback(const Gk_SpunSurface3Def& d, bool) override {
    kinds += "spun ";
    profile = d.RevolvedCurve().get();
    profileType = d.RevolvedCurve()->getBase()->GetZORQCurveType();
    profileDomain = d.getSpinCurveDomain();
  }
  void doCallback(const Gk_Torus3Def&, bool) override { kinds += "torus "; }
  void doCallback(const Gk_Cone3Def&, bool) override { kinds += "cone "; }
  void doCallback(const Gk_Ellipsoid3Def&, bool) override { kinds += "ellipsoid "; }
  void doCallback(const Gk_BSSurface3Def&, bool) override { kinds += "bspline "; }
  void doCallback(const Gk_Plane3Def&, bool) override { kinds += "plane "; }
};

Gk_BaseSurface3Handle over(const KernelSurface& s) {
  // The sample rectangle becomes the surface's span. The returned handle takes over the new
  // object, so callers have nothing to delete.
  return new Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(s.tag),
                            Gk_Span(Gk_Domain(s.sample.umin, s.sample.umax), Gk_Domain(s.sample.vmin, s.sample.vmax)));
}

// Compares the whole of the latest message, so the leading space in the expected text counts, and
// a later message would hide the one looked for.
bool lastMessageIs(const char* text) { return Ps_OptionDoc::ErrorMsg.observable()->lastString() == text; }

class Reading : public LoadedComponent {};

TEST_F(Reading, SpecialToriGoAsNetsOnlyWhenAsked) {
  struct Row {
    KernelSurface (*make)();
    bool noSpecialTorus;
    Gk_SurfaceType3::Enum type;
    const char* kinds;
  };
  // The third row is the control: an ordinary torus stays a torus although the option is on.
  const Row rows[] = {
      {lemon, false, Gk_SurfaceType3::Torus, "torus "},
      {lemon, true, Gk_SurfaceType3::BSpline, "bspline "},
      {torus, true, Gk_SurfaceType3::Torus, "torus "},
  };
  for (const Row& row : rows) {
    // Set before the surface is made, so that the option holds during construction as well as
    // traversal.
    Ps_OptionDoc::NoSpecialTorus->SetValue(row.noSpecialTorus);
    const Gk_BaseSurface3Handle surface = over(row.make());
    Recorder recorder;
    surface->traverse(&recorder);
    EXPECT_EQ(surface->GetGkSurfaceType3(), row.type);
    EXPECT_EQ(recorder.kinds, row.kinds);
  }
  // An approximation that cannot be made is skipped with a message.
  Ps_OptionDoc::ApproxSurfTolMax->SetValue(1e-7);
  // NoSpecialTorus is still true from the last row, so this lemon has to be approximated; with the
  // option off it would be handed over as a torus and no message would come.
  Recorder recorder;
  over(lemon())->traverse(&recorder);
  EXPECT_EQ(recorder.kinds, "");
  EXPECT_TRUE(lastMessageIs(" surface not converted. skipping..."));
}

TEST_F(Reading, LaterTraversalsHandOutTheSameSubGeometry) {
  for (KernelSurface (*make)() : {spun, swept, offset}) {
    const Gk_BaseSurface3Handle surface = over(make());
    Recorder first, second;
    surface->traverse(&first);
    surface->traverse(&second);
    // Spun and swept surfaces fill profile, an offset fills base. Without this check two null
    // pointers would compare equal below and the test would pass with nothing handed over.
    ASSERT_NE(first.profile ? first.profile : first.base, nullptr) << first.kinds;
    EXPECT_EQ(first.profile, second.profile) << first.kinds;
    EXPECT_EQ(first.base, second.base) << first.kinds;
  }
  surfaces::KernelSurface s = spun();
  // A traversal without a callback has nothing to record; the test asks that it returns normally.
  over(s)->traverse(nullptr);
}

TEST_F(Reading, AConicProfileIsSubsetAsABSplineWhenAsked) {
  ZORQMILCircleDef circle;
  circle.centre = {3, 0, 0};
  circle.axis = {0, 1, 0};
  circle.radius = 1.0;
  ZORQMILSpunSurfaceDef def;
  ZORQMILCreateCircle(&circle, &def.profile);
  KernelSurface s{ZORQMIL_NO_TAG, {0.0, 0.0, 1.0, 1.0}};
  ASSERT_EQ(ZORQMILCreateSpunSurface(&def, &s.tag), ZORQMIL_OK);
  // The subset profile is measured against the kernel surface's own u range, not against the
  // smaller sample rectangle that over() passes on.
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(s.tag, &span);
  for (bool subset : {false, true}) {
    Ps_OptionDoc::SubsetSpinCurve->SetValue(subset);
    Recorder recorder;
    over(s)->traverse(&recorder);
    EXPECT_EQ(recorder.profileType, subset ? ZORQCurveTypeBSpline : ZORQCurveTypeCircle);
    if (subset) {
      EXPECT_NEAR(recorder.profileDomain.low(), span.umin, 1e-9);
      EXPECT_NEAR(recorder.profileDomain.high(), span.umax, 1e-9);
    }
  }
}

TEST_F(Reading, ACloneStandsOverACopyOfTheKernelSurface) {
  const KernelSurface s = torus();
  const Gk_BaseSurface3Handle surface = over(s);
  const Gk_BaseSurface3Handle copy = surface->clone();
  EXPECT_EQ(surface->GetPersistentIdentifier(), static_cast<unsigned>(s.tag));
  // The identifier is the kernel tag, so a different one shows that the clone has a kernel entity
  // of its own; the evaluation below shows that its geometry is the same.
  EXPECT_NE(copy->GetPersistentIdentifier(), surface->GetPersistentIdentifier());
  EXPECT_LT((copy->eval(ZORQPoint2D(0.3, 1.1)) - at(s.tag, 0.3, 1.1)).Length(), 1e-12);
}

}  // namespace
