// A running kernel session for each test.
#pragma once

#include <gtest/gtest.h>

#include "api/session.h"

namespace kernel::testing {

class KernelSession : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(startSession(), nullptr); }
  void TearDown() override { endSession(); }
  Store& store() { return runningSession()->store; }
};

}  // namespace kernel::testing
