/*
 * Checks the small value types beneath the conversion: result codes, reference counts, parameter
 * domains and their linear maps, transforms, weighted points, boxes and units. The maps carry the
 * convention t -> scale * t + shift, which the domain, span and surface-parameter tests share, and
 * domains keep their ends ordered whatever the map does. Most inputs are small round numbers, so
 * the results can be followed by hand; tolerances appear where rounding or a type's own tolerance
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gk_domain.h"
#include "gk_linmap.h"
#include "gk_span.h"
#include "zoriresult.h"
#include "zorqbox.h"
#include "zorqmorph.h"
#include "zorqreferencecount.h"
#include "zorqunit.h"
#include "zorqweightpoint.h"

namespace {

// Raw codes before and after mine &= theirs. Codes from 0x1000000 up outrank the small ones.
struct Combination {
  int mine, theirs, expected;
};

// The operands are not symmetric: success gives way to the other code, and a large code displaces
// a small one, but between two of the same rank the one already held stays. So 1 with 2 gives 1,
// and 0x1000002 with 0x1000001 gives 0x1000002.
TEST(Result, CombinesByKeepingTheMoreSeriousCode) {
  const std::vector<Combination> table = {
      {0, 0, 0},
      {0, 2, 2},
      {0, 0x1000011, 0x1000011},
      {0x1000012, 0, 0x1000012},
      {1, 0x1000001, 0x1000001},
      {0x1000002, 2, 0x1000002},
      {0x1000002, 0x1000001, 0x1000002},
      {1, 2, 1},
  };
  for (auto [mine, theirs, expected] : table) {
    ZORIResult r = mine;
    r &= theirs;
    EXPECT_EQ(int(r), expected) << std::hex << mine << " &= " << theirs;
  }
}

TEST(ReferenceCount, TheLastHandleDestroysAndCopiesStartAtZero) {
  // Static because a member function of a local class cannot use the automatic variables of the
  // function around it.
  static int destroyed = 0;
  struct Counted : ZORQReferenceCount {
    ~Counted() override { ++destroyed; }
  };
  auto* object = new Counted;
  EXPECT_EQ(object->GetReferenceCount(), 0);
  {
    ZORQReferenceHandleOf<Counted> a(object);
    ZORQReferenceHandleOf<Counted> b = a;
    // Self-assignment has to leave the count at 2.
    a = a;
    b = b;
    EXPECT_EQ(object->GetReferenceCount(), 2);
    // The count belongs to the object and not to its value; a copy that took over the 2 would
    // claim handles it does not have.
    Counted copy(*object);
    EXPECT_EQ(copy.GetReferenceCount(), 0);
    a.reset();
    EXPECT_EQ(object->GetReferenceCount(), 1);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 2);  // the last handle and the stack copy
}

// Turning a domain round swaps its ends as well as their signs: [1, 3] becomes [-3, -1], and the
// bound at the low end moves to the high end.
TEST(Domain, ReversesAndMapsOntoAnother) {
  Gk_Domain d(Gk_Domain::LowBounded, 1.0, 3.0, 1e-9);
  Gk_Domain reversed = -d;
  EXPECT_EQ(reversed.low(), -3.0);
  EXPECT_EQ(reversed.high(), -1.0);
  EXPECT_EQ(reversed.endCondition(), Gk_Domain::HighBounded);
  EXPECT_EQ(d.apply(Gk_LinMap::reversal()), reversed);
  // The map -2t + 1 sends 1 to -1 and 3 to -5; the ends are put in order again.
  Gk_Domain scaled = d.apply(Gk_LinMap(-2.0, 1.0));
  EXPECT_EQ(scaled.low(), -5.0);
  EXPECT_EQ(scaled.high(), -1.0);

  // The map found is 4t + 2.
  Gk_LinMap onto = Gk_Domain(0.0, 1.0).mapTo(Gk_Domain(2.0, 6.0));
  EXPECT_EQ(onto.apply(0.0), 2.0);
  EXPECT_EQ(onto.apply(1.0), 6.0);
  EXPECT_FALSE(onto.isReversed());
  EXPECT_DOUBLE_EQ(Gk_Domain(2.0, 6.0).locate(0.25), 3.0);
}

TEST(Domain, ContainmentSamenessAndEmptiness) {
  Gk_Domain outer(5.0, 0.0, 1e-6);  // ends ordered
  EXPECT_EQ(outer.low(), 0.0);
  EXPECT_TRUE(outer.isFinite());
  // The receiver is the outer domain and the argument the one tested for lying inside it. An
  // overshoot of 1e-7 passes because the receiver's tolerance is 1e-6.
  EXPECT_TRUE(outer.isContained(Gk_Domain(0.0, 5.0)));
  EXPECT_TRUE(outer.isContained(Gk_Domain(1.0, 5.0000001)));
  EXPECT_FALSE(outer.isContained(Gk_Domain(-1.0, 2.0)));
  EXPECT_TRUE(outer.isSame(Gk_Domain(1e-7, 5.0)));  // own tolerance
  EXPECT_FALSE(outer.isSame(Gk_Domain(1e-7, 5.0), 1e-9));

  Gk_Domain empty;
  EXPECT_FALSE(empty.isFinite());
  EXPECT_TRUE(empty.isEmpty());
  // An empty domain takes over the first one it is extended by, and extending by an empty one
  // changes nothing. The last step also closes the gap between 0 and 2, which gives [-1, 3].
  empty.extend(Gk_Domain(2.0, 3.0));
  EXPECT_EQ(empty, Gk_Domain(2.0, 3.0));
  empty.extend(Gk_Domain()).extend(Gk_Domain(-1.0, 0.0));
  EXPECT_EQ(empty.low(), -1.0);
  EXPECT_EQ(empty.high(), 3.0);
}

// A span needs extent in both directions; a v range from 2 to 2 is enough to make it degenerate.
TEST(Span, IsDegenerateWhenEmptyOrFlat) {
  EXPECT_TRUE(Gk_Span().isDegenerate());
  EXPECT_TRUE(Gk_Span(Gk_Domain(0.0, 1.0), Gk_Domain(2.0, 2.0)).isDegenerate());
  Gk_Span span(Gk_Domain(0.0, 1.0), Gk_Domain(2.0, 3.0));
  EXPECT_FALSE(span.isDegenerate());
  EXPECT_TRUE(span.Contains(Gk_Span(Gk_Domain(0.5, 1.0), Gk_Domain(2.0, 2.5))));
  span.extend(Gk_Span(Gk_Domain(-1.0, 0.0), Gk_Domain(2.5, 4.0)));
  double u[2], v[2];
  span.GetDoubles(u, v);
  EXPECT_EQ(std::vector<double>({u[0], u[1], v[0], v[1]}), std::vector<double>({-1.0, 1.0, 2.0, 4.0}));
}

TEST(LinMap, ComposesInEitherOrderAndInverts) {
  Gk_LinMap scale(2.0, 0.0), shift(1.0, 3.0);
  // compose changes its receiver, so each line works on a copy of scale.
  EXPECT_EQ(Gk_LinMap(scale).compose(shift, true).apply(1.0), 5.0);   // scale first: 2 + 3
  EXPECT_EQ(Gk_LinMap(scale).compose(shift, false).apply(1.0), 8.0);  // shift first: 2 · 4
  Gk_LinMap m(-4.0, 2.0);
  EXPECT_TRUE(m.isReversed());
  EXPECT_FALSE(m.isIdentityOrReversal());
  // 0.7 goes to -0.8, and (-0.8 - 2) / -4 brings it back.
  EXPECT_DOUBLE_EQ(m.inverse().apply(m.apply(0.7)), 0.7);
  EXPECT_TRUE(Gk_LinMap::reversal().isIdentityOrReversal());
  EXPECT_TRUE(Gk_LinMap::reversal().isReversed());
}

// The flag of each map says which input it reads: true for u, false for v. The identity therefore
// has true first and false second.
TEST(BiLinMap, SwapsInputsByFlagAndTellsOrientation) {
  EXPECT_TRUE(Gk_BiLinMap(Gk_LinMapExt(true), Gk_LinMapExt(false)).isIdentity());
  // u' = 2π − v, v' = −u: the pair of a cylinder-like swap.
  Gk_BiLinMap swap(Gk_LinMapExt(Gk_LinMap(-1.0, 6.0), false), Gk_LinMapExt(Gk_LinMap(-1.0, 0.0), true));
  // With 6 in the place of 2π, (1, 2) goes to (6 - 2, -1). Exchanging the axes and negating both
  // has determinant -1, so the map is not forward; applied twice it is, and gives (7, -4).
  ZORQPoint2D p = swap.apply(ZORQPoint2D(1.0, 2.0));
  EXPECT_EQ(p, ZORQPoint2D(4.0, -1.0));
  EXPECT_FALSE(swap.isForward());
  ZORQPoint2D back = swap.invert(p);
  EXPECT_NEAR(back[0], 1.0, 1e-12);
  EXPECT_NEAR(back[1], 2.0, 1e-12);
  Gk_BiLinMap both = swap;
  both.compose(swap, true);
  EXPECT_TRUE(both.isForward());
  ZORQPoint2D twice = both.apply(ZORQPoint2D(1.0, 2.0));
  EXPECT_EQ(twice, swap.apply(swap.apply(ZORQPoint2D(1.0, 2.0))));
}

// A point is turned, then moved, then scaled, so the scale also acts on the translation. The flag
// of Transform marks a direction, which leaves the translation out.
TEST(Morph, KeepsScaleAffineAndTranslationApart) {
  ZORQMorph3D m(ZORQAffine3D::Rotation(ZORQPoint3D(0, 0, 1), Gk_Def::ZORQPI / 2), ZORQPoint3D(1, 0, 0), 2.0);
  ZORQPoint3D p(1, 0, 0);
  p.Transform(m, false);  // 2 · (R (1,0,0) + (1,0,0)) = (2, 2, 0)
  EXPECT_TRUE(p.IsWithinTolerance(ZORQPoint3D(2, 2, 0), 1e-12));
  ZORQPoint3D d(1, 0, 0);
  d.Transform(m, true);  // scaled and turned, not moved
  EXPECT_TRUE(d.IsWithinTolerance(ZORQPoint3D(0, 2, 0), 1e-12));

  ZORQMorph3D n(ZORQAffine3D(1, 0, 0, 0, -1, 0, 0, 0, 1), ZORQPoint3D(0, 5, 0), 0.5);
  ZORQPoint3D q(3, 4, 5);
  // Multiply applies its argument first: n takes (3, 4, 5) to (1.5, 0.5, 2.5), and m takes that to
  // (1, 3, 5).
  ZORQPoint3D viaBoth = m.ApplyToPoint(n.ApplyToPoint(q));
  EXPECT_TRUE(m.Multiply(n).ApplyToPoint(q).IsWithinTolerance(viaBoth, 1e-12));
  EXPECT_TRUE(m.Multiply(m.Inverse()).IsIdentity(1e-12));
  EXPECT_TRUE(n.IsMirror());
  EXPECT_FALSE(m.IsMirror());

  // The factor 3 sits in the affine part here. Taking it out into the scale factor means dividing
  // the translation by 3 too, because the scale acts on it: 3 * ((3, 4, 5) + (1, 0, 0)) is (12,
  // 12, 15), as before.
  ZORQMorph3D blown(ZORQAffine3D().Scaled(3.0), ZORQPoint3D(3, 0, 0), 1.0);
  ZORQMorph3D fixed = blown;
  fixed.FixScaleFactor();
  EXPECT_NEAR(fixed.scaleFactor(), 3.0, 1e-12);
  EXPECT_TRUE(fixed.GetAffine().IsIdentity(1e-12));
  EXPECT_TRUE(fixed.ApplyToPoint(q).IsWithinTolerance(blown.ApplyToPoint(q), 1e-12));
}

TEST(WeightPoint, StoresWeightedCoordinates) {
  // Given plain coordinates, the point stores them times the weight, (2, 4, 6); GetCoords divides
  // again.
  ZORQWeightPoint3D w(ZORQPoint3D(1, 2, 3), 2.0, true);
  EXPECT_EQ(w[0], 2.0);
  EXPECT_EQ(w.GetCoords(), ZORQPoint3D(1, 2, 3));
  w.SetWeightedCoords(ZORQPoint3D(4, 4, 4));
  // The stored (4, 4, 4) is not rescaled, so the plain coordinates become (1, 1, 1).
  w.SetWeight(4.0);
  EXPECT_EQ(w[1], 4.0);  // the weight alone changed
  EXPECT_EQ(w.GetCoords(), ZORQPoint3D(1, 1, 1));
  ZORQWeightPoint2D a(ZORQPoint2D(3, 0), 2.0), b(ZORQPoint2D(0, 4), 2.0);
  EXPECT_DOUBLE_EQ((a - b).Length(), 10.0);  // weighted (6, 0) against (0, 8)
  EXPECT_EQ((a - a).Length(), 0.0);
}

TEST(Box, ExtendsContainsAndReadsRangesAsARectangle) {
  ZORQBox3D box;
  // The first point sets both corners; the origin is not drawn in, as the low y of 1 shows.
  EXPECT_TRUE(box.ExtendTo(ZORQPoint3D(1, 1, 1)));
  EXPECT_TRUE(box.ExtendTo(ZORQPoint3D(-1, 2, 0)));
  EXPECT_TRUE(box.ExtendTo(ZORQPoint3D(0, 1.5, 0.5)));  // already inside
  EXPECT_EQ(box.low(), ZORQPoint3D(-1, 1, 0));
  EXPECT_TRUE(box.isContained(ZORQBox3D(ZORQPoint3D(0, 1, 0), ZORQPoint3D(1, 2, 1), 1e-10)));
  EXPECT_FALSE(ZORQBox3D(ZORQPoint3D(0, 1, 0), ZORQPoint3D(1, 2, 1), 1e-10).isContained(box));

  // The two points are the ranges in u and in v, not two corners.
  ZORQBox2D rect(ZORQPoint2D(0, 2), ZORQPoint2D(1, 3));  // u 0..2, v 1..3
  EXPECT_EQ(rect.low(), ZORQPoint2D(0, 1));
  EXPECT_EQ(rect.high(), ZORQPoint2D(2, 3));
}

TEST(Unit, MapsLengthsBetweenUnits) {
  EXPECT_DOUBLE_EQ(Gk_Unit::millimeter.mapTo(Gk_Unit::meter), 0.001);
  EXPECT_DOUBLE_EQ(Gk_Unit::meter.mapTo(Gk_Unit::inch), 1000.0 / 25.4);
  ZORQUnit unit = ZORQUnitMetre;
  // The first argument is the length of the unit in metres.
  EXPECT_EQ(int(GetZORQUnit(0.0254, unit)), 0);
  EXPECT_EQ(unit, ZORQUnitInch);
  // A length that matches no known unit is no failure: the call succeeds and sets the unit to
  // unset, so the caller has to look at the unit as well as the result.
  EXPECT_EQ(int(GetZORQUnit(0.123, unit)), 0);
  EXPECT_EQ(unit, ZORQUnitUnset);
  double factor = 0.0;
  GetUnitScaleFactor(ZORQUnitUnset, factor);
  // An unset unit still gets a usable factor, since scaling by zero would collapse the geometry.
  EXPECT_NE(factor, 0.0);
  Gk_Unit gk;
  EXPECT_EQ(int(GetGkUnitFromZORQUnit(ZORQUnitMetre, gk)), 0);
  EXPECT_EQ(gk.millimetres, 1000.0);
}

}  // namespace
