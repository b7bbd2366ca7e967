// The older healer's repair of curve geometry: the first fault of a wire's check chooses the fix, the pieces
// take the wire's attributes, and everything else stands for itself.
#include <gtest/gtest.h>

#include "attributes/ps_attname.h"
#include "healing/ps_healer.h"
#include "options/ps_optiondoc.h"
#include "postutil_fixture.h"
#include "support/jgeneric/optionon.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_bodytag.h"

using namespace postutil_testing;
using jgeneric::testing::OptionOn;

namespace {

// Runs the curve repair on single bodies with its option on or off and compares the tags that come
// back. A body that needs no repair, or meets the option switched off, is returned as the sole
// element under its own tag, while a wire with a corner comes back as new bodies that carry its
// name.
class CurveGeometry : public jgeneric::testing::LoadedComponent {};

// Three points give two straight segments over the domain 0 to 2, meeting at a right angle in (1,
// 0, 0).
ZORQMILTag kinkedWire() { return wire({polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})}, {ZORQMILDomain(0, 2)}); }

std::vector<ZORQMILTag> fixed(ZORQMILTag body) {
  return tagsOf(Ps_Healer::fixCurveGeomErrors(Ps_AsTag<Ps_BodyTag>(body)));
}

TEST_F(CurveGeometry, BodiesWithoutACurveFaultStandForThemselves) {
  const OptionOn on(Ps_OptionDoc::FixCurveGeomErrors);
  const ZORQMILTag solid = kernel::testing::makeCube(true).body;
  const ZORQMILTag straight = wire({line({0, 0, 0}, {1, 0, 0})}, {ZORQMILDomain(0, 1)});
  for (ZORQMILTag body : {solid, straight}) EXPECT_EQ(fixed(body), std::vector<ZORQMILTag>{body});
}

TEST_F(CurveGeometry, AKinkedWireIsCutIntoPiecesThatKeepItsName) {
  const ZORQMILTag body = kinkedWire();
  ASSERT_TRUE(ZORQGenericAttUnicodeName::Instance().set(body, ZORQString("rail")));
  {
    // The inner block ends this setting before the next one is made, so the two never overlap.
    const OptionOn off(Ps_OptionDoc::FixCurveGeomErrors, false);
    EXPECT_EQ(fixed(body), std::vector<ZORQMILTag>{body});
  }
  const OptionOn on(Ps_OptionDoc::FixCurveGeomErrors);
  const std::vector<ZORQMILTag> pieces = fixed(body);
  // One piece for each straight segment on either side of the corner.
  ASSERT_EQ(pieces.size(), 2u);
  for (ZORQMILTag piece : pieces) {
    EXPECT_NE(piece, body);
    ZORQString name;
    ASSERT_TRUE(ZORQGenericAttUnicodeName::Instance().get(piece, name));
    EXPECT_EQ(name, ZORQString("rail"));
  }
}

}  // namespace
