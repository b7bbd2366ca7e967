#include <gtest/gtest.h>

#include "store/store.h"

namespace kernel {
namespace {

TEST(Milestones, NewStoreHasCurrentPartition) {
  Store store;
  EXPECT_NE(store.currentPartition(), 0);
}

}  // namespace
}  // namespace kernel
