// A solid with a sliver face between two coincident copies of an edge: the older healer opens it, deletes
// the sliver and sews it closed again.
#include "fixer_access.h"
#include "jmil/check.h"
#include "jmil/jmil.h"
#include "session/ps_guardedcall.h"

namespace {

using namespace oldfixers_testing;

ZORQDynamicArray<ZORQMILCheckError> boundaryFaults(ZORQMILTag face, int times) {
  ZORQMILCheckError fault;
  fault.entity = face;
  fault.code = ZORQMIL_FAULT_BOUNDARY_SELF_X;
  ZORQDynamicArray<ZORQMILCheckError> faults;
  for (int i = 0; i < times; ++i) faults.add(fault);
  return faults;
}

// Named once or twice by the check, the sliver is deleted once and the solid sewn once.
class SliverFace : public OldFixers, public ::testing::WithParamInterface<int> {};

TEST_P(SliverFace, IsDeletedAndTheSolidSewnClosed) {
  ZORQMILTag sliver = 0;
  const ZORQMILTag solid = cubeWithSliverFace(sliver);
  ASSERT_NE(solid, 0);
  ASSERT_EQ(facesOf(solid).size(), 7u);
  Ps_Healer healer(solid);
  EXPECT_TRUE(healer.fixSpecialFaceXCase(boundaryFaults(sliver, GetParam())));
  EXPECT_FALSE(jgeneric::testing::isEntity(sliver));
  EXPECT_EQ(facesOf(solid).size(), 6u);
  EXPECT_NEAR(areaOf({solid}), 6.0, 1e-9);
  EXPECT_EQ(edgesOf(solid).size(), 12u);
  EXPECT_TRUE(faultCodes(solid).empty());
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SHEET;
  ZORQMILBodyGetType(solid, &type);
  EXPECT_EQ(type, ZORQMIL_BODY_SOLID);
}

INSTANTIATE_TEST_SUITE_P(Faults, SliverFace, ::testing::Values(1, 2));

}  // namespace
