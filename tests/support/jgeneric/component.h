// The component loaded as a host loads it, for the length of a test, and small kernel models built through
// the kernel interface alone.
#pragma once

#include <gtest/gtest.h>

#include "jmil/types.h"

namespace jgeneric::testing {

// Loader in SetUp, unloader in TearDown: each test runs in a kernel session of its own, and fails when a
// guarded call failed in it.
class LoadedComponent : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Whether a kernel session runs, asked without the component.
bool kernelSessionRuns();
// Whether the tag names a live entity.
bool isEntity(ZORQMILTag tag);

ZORQMILTag makeAssembly();
// Places the part (a body or an assembly) in the assembly; the instance's tag.
ZORQMILTag place(ZORQMILTag assembly, ZORQMILTag part);

}  // namespace jgeneric::testing
