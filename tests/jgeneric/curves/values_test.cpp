// Value conversions between the kernel's records and the framework's values, and the two readings of a kernel
// B-spline record.
#include <gtest/gtest.h>

#include <cmath>

#include "conversion/ps_box.h"
#include "conversion/ps_coordinatesys.h"
#include "conversion/ps_domain.h"
#include "conversion/ps_morph.h"
#include "gk_errmgr.h"
#include "jmil/curve.h"
#include "records/ps_bcurvedef.h"
#include "support/jgeneric/component.h"
#include "zorqassemblycomponenttransform.h"

namespace {

using jgeneric::testing::LoadedComponent;

// The kernel's record lists both minima before both maxima, while the framework keeps one range
// per direction. Four different values make any mix-up of the fields visible.
TEST(Values, SpansAndParameterBoxesRoundTrip) {
  const ZORQMILSpan record(0, 1, 2, 3);  // umin, vmin, umax, vmax
  const Ps_Span span(record);
  EXPECT_EQ(span.u(), Gk_Domain(0, 2));
  EXPECT_EQ(span.v(), Gk_Domain(1, 3));
  const Ps_Box2 box(record);
  EXPECT_EQ(box.low(), ZORQPoint2D(0, 1));
  EXPECT_EQ(box.high(), ZORQPoint2D(2, 3));
  // The span and the box each convert back to the kernel's record, and both must restore its field
  // order.
  for (const ZORQMILSpan back : {ZORQMILSpan(span), ZORQMILSpan(box)}) {
    EXPECT_EQ(back.umin, 0);
    EXPECT_EQ(back.vmin, 1);
    EXPECT_EQ(back.umax, 2);
    EXPECT_EQ(back.vmax, 3);
  }
}

// The end condition adds 1 for a bounded low end and 2 for a bounded high end, so two bounded ends
// give 3. A pole and a closed end count as bounded.
TEST(Values, DomainEndsAreBoundedByTheirKinds) {
  struct {
    ZORQMILParamLimitEnm low, high;
    int condition;
  } const cases[] = {{ZORQMIL_LIMIT_UNBOUNDED, ZORQMIL_LIMIT_UNBOUNDED, 0},
                     {ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_UNBOUNDED, 1},
                     {ZORQMIL_LIMIT_UNBOUNDED, ZORQMIL_LIMIT_POLE, 2},
                     {ZORQMIL_LIMIT_CLOSED_END, ZORQMIL_LIMIT_BOUNDED, 3}};
  for (const auto& c : cases) {
    const Ps_Domain domain(ZORQMILDomain(-1, 4), c.low, c.high, 0.5);
    EXPECT_EQ(domain.endCondition(), c.condition);
    // The limits are kept as given even where the end is unbounded; only the condition tells
    // whether they bind.
    EXPECT_EQ(domain.low(), -1);
    EXPECT_EQ(domain.high(), 4);
    EXPECT_EQ(domain.tolerance(), 0.5);
  }
  // Without an explicit tolerance the domain falls back to the framework's general one.
  EXPECT_EQ(Ps_Domain(ZORQMILDomain(1, 2)).tolerance(), Gk_Def::FuzzReal);
}

TEST(Values, BoxesTakeTheKernelsCorners) {
  const Ps_Box3 box(ZORQMILBox{-1, -2, -3, 4, 5, 6});
  EXPECT_EQ(box.low(), ZORQPoint3D(-1, -2, -3));
  EXPECT_EQ(box.high(), ZORQPoint3D(4, 5, 6));
}

// Taking the axis part 0.8 out of (0.6, 0, 0.8) leaves (0.6, 0, 0), which is not normalized. The y
// axis is z cross x, so it has length 0.6 too.
TEST(Values, PlacementsMakeTheReferenceOrthogonalToTheAxis) {
  ZORQMILDualAxisDef placement;
  placement.location = {1, 2, 3};
  placement.axis = {0, 0, 1};
  placement.refDirection = {0.6, 0, 0.8};
  Ps_Coordinate_Sys system(placement);
  EXPECT_NEAR(system.xAxis().Dot(system.zAxis()), 0.0, 1e-15);
  EXPECT_NEAR(system.xAxis().Length(), 0.6, 1e-15);
  EXPECT_EQ(system.yAxis(), ZORQPoint3D(0, 0.6, 0));
  system.morph(ZORQMorph3D(ZORQAffine3D(), ZORQPoint3D(1, 0, 0), 2.0));
  EXPECT_EQ(system.location(), ZORQPoint3D(4, 4, 6));  // s (p + t)
  // After the morph the x axis has unit length: neither the earlier 0.6 nor 1.2, which scaling by
  // 2 would give.
  EXPECT_NEAR(system.xAxis().Length(), 1.0, 1e-15);
  const ZORQMILDualAxisDef back = system;
  EXPECT_EQ(back.axis.z, 1.0);
}

// The record is a 4 by 4 matrix stored row by row: element (0, 1) is m[1] and the translation is
// m[3], m[7], m[11]. The last element divides the result, so 2 there means a scale of 0.5, while
// the translation is read undivided.
TEST(Values, TransformRecordsRoundTrip) {
  ZORQMILMorphDef record;
  const double rows[16] = {0, -1, 0, 5, 1, 0, 0, 6, 0, 0, 1, 7, 0, 0, 0, 2};
  std::copy(std::begin(rows), std::end(rows), record.m);
  const Ps_Morph morph(record);
  EXPECT_EQ(morph.scaleFactor(), 0.5);
  EXPECT_EQ(morph.GetAffine().GetElement(0, 1), -1);
  EXPECT_EQ(morph.GetTranslation(), ZORQPoint3D(5, 6, 7));
  const ZORQMILMorphDef back = morph;
  // Exact comparison works because 2 and its reciprocal 0.5 are both exact in binary.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(back.m[i], rows[i]) << i;
}

TEST(Values, ATransformRecordWithAProjectiveRowAsserts) {
  // The assertion count is shared state, so it is cleared first to count only this test's
  // assertion, and cleared again at the end to leave nothing behind for later tests.
  Gk_ErrMgr::resetAssertions();
  ZORQMILMorphDef record;
  // Element 13 lies in the bottom row, left of the scale element. The conversion reports it once
  // and still yields a morph of scale 1.
  record.m[13] = 0.1;
  const Ps_Morph morph(record);
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);
  EXPECT_EQ(morph.scaleFactor(), 1.0);
  Gk_ErrMgr::resetAssertions();
}

TEST(Values, ComponentPlacementsAreReadColumnByColumn) {
  ZORQAssemblyComponentTransform placement;
  // The first nine values are the columns (0, 1, 0), (-1, 0, 0) and (0, 0, 1), followed by the
  // translation. Read row by row they would give the opposite rotation.
  const double values[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 7, 8, 9};
  placement.Set(values);
  placement.SetScale(3.0);
  const Ps_Morph morph(placement);
  EXPECT_EQ(morph.GetAffine().GetElement(1, 0), 1);  // A(r, c) = d[3c + r]
  EXPECT_EQ(morph.GetAffine().GetElement(0, 1), -1);
  EXPECT_EQ(morph.GetTranslation(), ZORQPoint3D(7, 8, 9));
  EXPECT_EQ(morph.scaleFactor(), 3.0);
}

class RigidTransforms : public LoadedComponent {};

TEST_F(RigidTransforms, KeepRotationsAndRepairTheColumnThatIsOff) {
  const ZORQAffine3D turn = ZORQAffine3D::Rotation(ZORQPoint3D(1, 2, 3), 0.4);
  const ZORQPoint3D translation(1, 2, 3);
  Ps_Morph rigid;
  // The scale of 2 is dropped and the translation comes through without being multiplied by it.
  Ps_Morph(ZORQMorph3D(turn, translation, 2.0)).GetValidRigidBodyTransform(rigid);
  EXPECT_TRUE(rigid.GetAffine().isEqual(turn, 1e-15));
  EXPECT_EQ(rigid.GetTranslation(), translation);
  EXPECT_EQ(rigid.scaleFactor(), 1.0);

  const ZORQPoint3D c0 = turn.GetColumn(0), c1 = turn.GetColumn(1);
  // The third column leans by 0.1 towards each of the other two. Those are still orthonormal, so
  // the one rigid completion that keeps them is the original rotation.
  const ZORQAffine3D bent = ZORQAffine3D::FromColumns(c0, c1, (turn.GetColumn(2) + 0.1 * c0 + 0.1 * c1));
  Ps_Morph(ZORQMorph3D(bent, translation)).GetValidRigidBodyTransform(rigid);
  EXPECT_TRUE(rigid.GetAffine().isEqual(turn, 1e-12));
  EXPECT_EQ(rigid.GetTranslation(), translation);
}

// One rational vertex (2, 4, 6) of weight 2, i.e. the point (1, 2, 3), as the kernel stores it.
ZORQMILBSplCrvDef rationalRecord(double* vertices, int dimension) {
  // The record only points at these arrays, so they are static to outlive the call. Two distinct
  // knots of multiplicity 2 stand for 0, 0, 1, 1, as degree 1 with two vertices needs.
  static double knots[] = {0, 1};
  static int multiplicities[] = {2, 2};
  ZORQMILBSplCrvDef record;
  record.degree = 1;
  record.nVertices = 2;
  record.dimension = dimension;
  record.rational = true;
  // The vertices remain the caller's and must live as long as the record is used.
  record.vertices = vertices;
  record.nKnots = 2;
  record.knots = knots;
  record.multiplicities = multiplicities;
  return record;
}

class Records : public LoadedComponent {};

TEST_F(Records, KeepWeightedCoordinatesFromTheKernelAndCartesianOnesFromARecord) {
  double space[] = {2, 4, 6, 2, 0, 0, 0, 1};
  const ZORQMILBSplCrvDef record = rationalRecord(space, 4);
  const Ps_BCurveDef3D cartesian(record);
  // Read from a record, the coordinates are divided by the weight: (2, 4, 6) / 2 = (1, 2, 3), and
  // the weight 2 is kept beside them.
  EXPECT_EQ(cartesian.controlPoint(0).GetCoords(), ZORQPoint3D(1, 2, 3));
  EXPECT_EQ(cartesian.controlPoint(0).GetWeight(), 2.0);

  ZORQMILTag curve = ZORQMIL_NO_TAG;
  ASSERT_EQ(ZORQMILCreateBSplineCurve(&record, &curve), ZORQMIL_OK);
  const ZORQBSplineDef3D weighted = bsplineCurveDefFromKernel(curve);
  // Read back from a kernel curve, the same vertex is checked in its weighted form, (2, 4, 6) with
  // weight 2.
  EXPECT_EQ(weighted.controlPoint(0).GetWeightedCoords(), ZORQPoint3D(2, 4, 6));
  EXPECT_EQ(weighted.controlPoint(0).GetWeight(), 2.0);
  EXPECT_TRUE(weighted.isRational());
  EXPECT_EQ(weighted.domain(), Gk_Domain(0, 1));

  // Dimension 3 with the rational flag means two coordinates and a weight, so the third number is
  // a weight and not a z. The space definition fills in z = 0.
  double plane[] = {2, 4, 2, 0, 0, 1};
  const Ps_BCurveDef3D lifted(rationalRecord(plane, 3));
  EXPECT_EQ(lifted.controlPoint(0).GetCoords(), ZORQPoint3D(1, 2, 0));
  const Ps_BCurveDef2D flat(rationalRecord(plane, 3));
  EXPECT_EQ(flat.controlPoint(0).GetCoords(), ZORQPoint2D(1, 2));
  EXPECT_EQ(flat.controlPoint(1).GetWeight(), 1.0);
}

}  // namespace
