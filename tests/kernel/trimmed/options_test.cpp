// What the trimmed sheet's options ask for is done or refused, never passed over.
#include <gtest/gtest.h>

#include "kernel/trimmed/trim_fixture.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

using TrimOptions = TrimmedSheets;

// Loops are chained by matching ends in space and so always close across seams and poles: a
// surface with either is refused without leave to cross them, leaving nothing behind; an open
// surface has none to cross.
TEST_F(TrimOptions, ASurfaceWithSeamsOrPolesIsRefusedWithoutLeaveToCrossThem) {
  struct Case {
    SurfaceKind kind;
    ZORQMILResult result;
  };
  for (const Case& c : {Case{SurfaceKind::Plane, ZORQMIL_OK}, Case{SurfaceKind::Cylinder, ZORQMIL_ERR_NOT_SUPPORTED},
                        Case{SurfaceKind::Sphere, ZORQMIL_ERR_NOT_SUPPORTED}}) {
    const ZORQMILTag surface = makeSurface(c.kind, 1);
    const std::vector<Trim> patch = rectangle(surface, {0.1, 0.1}, {0.5, 0.5});
    ZORQMILSurfaceMakeTrimmedSheetOpt o = allFlags();
    o.crossSeams = false;
    const std::size_t before = entities();
    const Sheet sheet = make(surface, patch, 1e-6, o);
    EXPECT_EQ(sheet.result, c.result) << int(c.kind);
    if (c.result == ZORQMIL_OK) {
      EXPECT_NEAR(area(sheet.body), 0.16, 1e-9);
    } else {
      EXPECT_EQ(sheet.body, 0);
      EXPECT_EQ(entities(), before);
    }
  }
}

}  // namespace
}  // namespace kernel::testing
