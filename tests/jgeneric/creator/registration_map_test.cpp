// The creator's numbering of source entities stays dense as entries come and go.
#include <gtest/gtest.h>

#include "creator/ps_registrationmap.h"

namespace {

// Keys made from different values differ in their entity alone; the type name and the two null
// arguments are always the same.
ZORQIdentifier key(std::intptr_t value) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(value), "Face", nullptr, nullptr);
}

TEST(RegistrationMap, NumbersNewKeysOnceAndClosesTheGapOfARemovedOne) {
  Ps_RegistrationMap map;
  int next = 10;
  for (std::intptr_t k : {1, 2, 3}) EXPECT_TRUE(map.addNextIndex(key(k), next));
  EXPECT_FALSE(map.addNextIndex(key(2), next));
  EXPECT_EQ(next, 13) << "a known key does not move the counter";
  EXPECT_EQ(map.lookup(key(4)), -1);

  // Number 11 belongs to key 2. Removing it forgets that key and moves key 3 from 12 down to 11.
  map.removeValue(11);
  EXPECT_EQ(map.lookup(key(1)), 10);
  EXPECT_EQ(map.lookup(key(2)), -1);
  EXPECT_EQ(map.lookup(key(3)), 11);
  EXPECT_EQ(map.count(), 2);
}

}  // namespace
