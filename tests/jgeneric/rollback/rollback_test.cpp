// The rollback-protected step and the guarded call, against a real kernel session.
#include <gtest/gtest.h>

#include <stdexcept>

#include "entry/entrypoints.h"
#include "gk_errmgr.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "session/ps_activeapicall.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "session/ps_system.h"
#include "support/jgeneric/component.h"

namespace {

using jgeneric::testing::isEntity;
using jgeneric::testing::makeAssembly;

// Runs each test in a loaded component with one open mark beneath it. TearDown expects that same
// mark on top again, so a step that leaves a mark behind fails its test even when the test's own
// checks pass.
class ProtectedStep : public jgeneric::testing::LoadedComponent {
 protected:
  void SetUp() override {
    LoadedComponent::SetUp();
    ASSERT_TRUE(Ps_Rollback::isEnabled());
    // An open mark of the test's own, so that the stack is never empty and its top tells what a step left.
    Ps_Rollback::mark();
    outerMark_ = Ps_System::Instance.getPMarkForRollBack();
  }
  void TearDown() override {
    // The comparison comes before the mark is dropped, and both happen while the component is
    // still loaded.
    EXPECT_EQ(Ps_System::Instance.getPMarkForRollBack(), outerMark_);
    Ps_System::Instance.deletePMarkFromStillToBeRolledList();
    LoadedComponent::TearDown();
  }

  int outerMark_ = 0;
};

struct Failure {
  const char* name;
  void (*raise)();
};

// Captureless lambdas convert to plain function pointers. Both kinds of exception must end alike:
// protect returns false instead of letting them through.
const Failure failures[] = {
    {"geometry exception", [] { throw Gk_Exception(); }},
    {"other exception", [] { throw std::runtime_error("kernel work failed"); }},
};

TEST_F(ProtectedStep, ThatCompletesKeepsItsWork) {
  ZORQMILTag made = 0;
  EXPECT_TRUE(Ps_Rollback::protect([&] { made = makeAssembly(); }));
  EXPECT_FALSE(Ps_Rollback::getSeriousErrorStatus());
  EXPECT_TRUE(isEntity(made));
}

TEST_F(ProtectedStep, ThatThrowsIsUndone) {
  for (const Failure& failure : failures) {
    ZORQMILTag made = 0;
    const bool done = Ps_Rollback::protect([&] {
      // The assembly is made before the throw, so that the rollback has something to undo.
      made = makeAssembly();
      failure.raise();
    });
    EXPECT_FALSE(done) << failure.name;
    EXPECT_TRUE(Ps_Rollback::getSeriousErrorStatus()) << failure.name;
    // Rollback undoes kernel work, not C++ variables, so the tag keeps its value. Nonzero proves
    // that the next check looks at an entity that was really made.
    EXPECT_NE(made, 0) << failure.name;
    EXPECT_FALSE(isEntity(made)) << failure.name;
    EXPECT_TRUE(jgeneric::testing::kernelSessionRuns()) << failure.name;
  }
}

// An inner failure goes back to the inner mark only; the error flag it leaves set then undoes the outer step.
TEST_F(ProtectedStep, NestedFailureGoesBackToItsOwnMark) {
  ZORQMILTag outer = 0, inner = 0;
  bool outerSurvivedInner = false;
  const bool done = Ps_Rollback::protect([&] {
    outer = makeAssembly();
    // The inner call reports its failure by its return value, ignored here, so the outer step runs
    // on to the check below.
    Ps_Rollback::protect([&] {
      inner = makeAssembly();
      throw Gk_Exception();
    });
    // Has to be checked inside the outer step, because afterwards both assemblies are gone.
    outerSurvivedInner = isEntity(outer) && !isEntity(inner);
  });
  EXPECT_TRUE(outerSurvivedInner);
  EXPECT_FALSE(done);
  EXPECT_FALSE(isEntity(outer));
}

TEST_F(ProtectedStep, PassesMemoryExhaustionOnWithItsMarkOpen) {
  ZORQMILTag made = 0;
  // Unlike the exceptions in the table above, std::bad_alloc leaves protect, converted to
  // ZORQAllocException.
  EXPECT_THROW(Ps_Rollback::protect([&] {
                 made = makeAssembly();
                 throw std::bad_alloc();
               }),
               ZORQAllocException);
  EXPECT_NE(Ps_System::Instance.getPMarkForRollBack(), outerMark_);
  EXPECT_TRUE(isEntity(made)) << "nothing is rolled back";
  // Drops the mark that the step left open; otherwise TearDown would find it on top instead of
  // outerMark_.
  Ps_System::Instance.deletePMarkFromStillToBeRolledList();
}

TEST_F(ProtectedStep, IsUndoneAndPassedOnWhenTheUserAborts) {
  ZORQMILTag made = 0;
  Gk_ErrMgr::requestAbort();
  EXPECT_THROW(Ps_Rollback::protect([&] {
                 made = makeAssembly();
                 Gk_ErrMgr::checkAbort();
               }),
               ZORQAbortException);
  // The request stays pending until cleared and could otherwise abort later kernel work.
  Gk_ErrMgr::clearAbort();
  EXPECT_FALSE(isEntity(made));
}

TEST_F(ProtectedStep, GuardedCallNamesTheCallThatWasAborted) {
  EXPECT_TRUE(Ps_ActiveApiCall::Instance.getPsCall() == "Unknown");
  EXPECT_EQ(Ps_ActiveApiCall::Instance.getLineNum(), -1);
  Gk_ErrMgr::requestAbort();
  ZORQMILTag partition = 0;
  EXPECT_THROW(PS_CALL(ZORQMILSessionGetCurrentPartition, &partition), ZORQAbortException);
  Gk_ErrMgr::clearAbort();
  EXPECT_TRUE(Ps_ActiveApiCall::Instance.getPsCall() == "ZORQMILSessionGetCurrentPartition");
  // Looks for the file name anywhere in the recorded path, since the leading folders depend on the
  // build.
  EXPECT_GE(Ps_ActiveApiCall::Instance.getFileName().Find("rollback_test.cpp"), 0);
  // The record is shared through Instance, and the checks at the top of this test expect it in its
  // reset state.
  Ps_ActiveApiCall::Instance.reset();
}

// Uses no fixture, as it does its own start and stop.
TEST(StartMilestone, IsRecordedAtTheFirstStart) {
  ZORQGenericLoader();
  EXPECT_NE(Ps_Rollback::getStartMilestone(), 0);
  ZORQGenericUnloader();
}

}  // namespace
