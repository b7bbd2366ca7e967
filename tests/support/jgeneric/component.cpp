/*
 * Brackets each test with the component's loader and unloader, and builds small assemblies through
 * the kernel interface. The assertion count is zeroed before loading and read before unloading, so
 * it covers loading and the test body but not the unloading. Kernel calls that make something are
 * checked where they are made.
 */
#include "support/jgeneric/component.h"

#include "entry/entrypoints.h"
#include "gk_errmgr.h"
#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "jmil/session.h"

namespace jgeneric::testing {

void LoadedComponent::SetUp() {
  Gk_ErrMgr::resetAssertions();
  ASSERT_EQ(ZORQGenericLoader(), 0);
}

void LoadedComponent::TearDown() {
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 0)
      << "last at " << Gk_ErrMgr::lastAssertionFile() << ":" << Gk_ErrMgr::lastAssertionLine();
  EXPECT_EQ(ZORQGenericUnloader(), 0);
}

bool kernelSessionRuns() {
  double precision = -1.0;
  // Any other answer, even another error, counts as a running session.
  return ZORQMILSessionAskPrecision(&precision) != ZORQMIL_ERR_NO_SESSION;
}

bool isEntity(ZORQMILTag tag) {
  bool exists = false;
  ZORQMILIsEntity(tag, &exists);
  return exists;
}

ZORQMILTag makeAssembly() {
  ZORQMILTag assembly = ZORQMIL_NO_TAG;
  EXPECT_EQ(ZORQMILCreateEmptyAssembly(&assembly), ZORQMIL_OK);
  return assembly;
}

ZORQMILTag place(ZORQMILTag assembly, ZORQMILTag part) {
  ZORQMILInstanceDef def;
  def.part = part;
  def.assembly = assembly;
  ZORQMILTag instance = ZORQMIL_NO_TAG;
  EXPECT_EQ(ZORQMILInstanceCreate(&def, &instance), ZORQMIL_OK);
  return instance;
}

}  // namespace jgeneric::testing
