/*
 * Exercises Gk_Partition, which keeps distinct knots, each with a multiplicity. The tests share
 * one clamped cubic, rebuilt on each call so that a test may change its own, and check how the
 * expanded and the compact knot lists, insertion, the periodic caps and a linear map treat the
 * multiplicities.
 */
#include <gtest/gtest.h>

#include "gk_domain.h"
#include "gk_partition.h"

namespace {

// A clamped cubic knot vector over [0, 3] with one double interior knot: 0 0 0 0 1 2 2 3 3 3 3.
Gk_Partition cubic() {
  const double knots[] = {0.0, 1.0, 2.0, 3.0};
  const int mults[] = {4, 1, 2, 4};
  return Gk_Partition(3, knots, 4, mults, 4, true, 1e-10);
}

TEST(Partition, FullListHasCountPlusDegreePlusOneEntries) {
  Gk_Partition p = cubic();
  ZORQDynamicArray<double> full = p.knotList(true);
  EXPECT_EQ(full.count(), 11);
  EXPECT_EQ(p.numberOfControlPoints(), 7);
  // Multiplicities 4 + 1 + 2 + 4 give 11 entries, and 11 - 3 - 1 leaves 7 control points.
  EXPECT_EQ(full.count(), p.numberOfControlPoints() + p.degree() + 1);
  EXPECT_EQ(p.knotList(false).count(), 4);
  EXPECT_DOUBLE_EQ(full[5], 2.0);
  EXPECT_DOUBLE_EQ(full[6], 2.0);
}

TEST(Partition, SeamMultiplicityIsAtMostTheDegree) {
  Gk_Partition p = cubic();
  EXPECT_EQ(p.mltp(p.begin()), 3);  // clamped ends carry 4
  Gk_Partition::Iterator it = p.begin();
  ++it;
  ++it;
  EXPECT_EQ(p.mltp(it), 2);
}

TEST(Partition, InsertMergesWithinTheTolerance) {
  Gk_Partition p(2, 1e-6);
  p.insert(0.0, 3);
  p.insert(1.0, 1);
  p.insert(1.0 + 1e-9, 1);
  p.insert(2.0, 3);
  EXPECT_EQ(p.size(), 3);
  EXPECT_EQ(p.multiplicity(1), 2);
  EXPECT_TRUE(p.isValid());
  EXPECT_FALSE(Gk_Partition().isValid());
}

TEST(Partition, BreakMultListCapsTheEndsForThePeriodicForm) {
  ZORQDynamicArray<double> knots;
  ZORQDynamicArray<int> mults;
  cubic().breakMultList(knots, mults, true, true);
  ASSERT_EQ(knots.count(), 4);
  EXPECT_EQ(mults[0], 3);
  EXPECT_EQ(mults[3], 3);
  // The arrays are reused, so the uncapped 4 also shows that a second call replaces the earlier
  // lists.
  cubic().breakMultList(knots, mults, false, true);
  EXPECT_EQ(mults[0], 4);
}

TEST(Partition, DomainAndReversingMap) {
  Gk_Partition p = cubic();
  EXPECT_DOUBLE_EQ(p.domain().low(), 0.0);
  EXPECT_DOUBLE_EQ(p.domain().high(), 3.0);
  // The map t -> -t must also reverse the order, so the knot at index 2 moves to index 1.
  p.apply(-1.0, 0.0);
  EXPECT_DOUBLE_EQ(p.domain().low(), -3.0);
  EXPECT_DOUBLE_EQ(p.domain().high(), 0.0);
  EXPECT_EQ(p.multiplicity(1), 2);  // the double knot, now at -2
  EXPECT_DOUBLE_EQ(p.knot(1), -2.0);
}

}  // namespace
