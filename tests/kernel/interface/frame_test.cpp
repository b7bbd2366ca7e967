// The frame of the interface functions: no session, refusals, exceptions, and undoing a failed change.
#include <gtest/gtest.h>

#include <stdexcept>

#include "api/call.h"
#include "api/output.h"
#include "jmil/memory.h"
#include "store/dump.h"
#include "topology/editor.h"

namespace kernel {
namespace {

// Gives each test its own session, ended again in TearDown even when an assertion fails. Tests
// that need no session, or start their own, use plain TEST instead.
struct RunningSession : ::testing::Test {
  void SetUp() override { session = startSession(); }
  void TearDown() override { endSession(); }
  Session* session = nullptr;
};

TEST(Frame, AnswersNoSessionWithoutOne) {
  EXPECT_EQ(query("q", [](Session&) {}), ZORQMIL_ERR_NO_SESSION);
}

// The first tag reserved in the second session must exceed the last one of the first, so the count
// has to outlive the session.
TEST(Frame, SessionsNeverReuseTags) {
  int last = startSession()->store.reserveTag();
  endSession();
  EXPECT_GT(startSession()->store.reserveTag(), last);
  endSession();
}

// A body that returns nothing counts as OK and a returned code passes through unchanged. A refusal
// sets the result even from a body without a return value, and tag 0 names no entity.
TEST_F(RunningSession, TurnsRefusalsAndExceptionsIntoResults) {
  EXPECT_EQ(query("q", [](Session&) {}), ZORQMIL_OK);
  EXPECT_EQ(query("q", [](Session&) { return ZORQMIL_ERR_NO_FIT; }), ZORQMIL_ERR_NO_FIT);
  EXPECT_EQ(query("q", [](Session&) { refuse(Error::GeometryInUse); }), ZORQMIL_ERR_GEOMETRY_IN_USE);
  EXPECT_EQ(query("q", [](Session& s) { need<Body>(s.store, 0); }), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(query("q", [](Session&) { throw std::runtime_error("numerics"); }), ZORQMIL_ERR_COMPUTATION_FAILED);
}

TEST_F(RunningSession, UndoesAFailedChangeWholeAndKeepsASuccessfulOne) {
  Store& store = session->store;
  int partition = store.currentPartition();
  const std::string before = dump(store, partition);
  auto build = [](Session& s) {
    TopologyEditor editor(s.store);
    editor.addVertex(editor.makeBody());
  };
  EXPECT_EQ(change("c",
                   [&](Session& s) {
                     // The edit must come before the refusal, or there would be nothing to undo
                     // and the equal dumps would prove nothing.
                     build(s);
                     refuse(ZORQMIL_ERR_BAD_VALUE);
                   }),
            ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(dump(store, partition), before);
  EXPECT_TRUE(take(store.milestones(partition)).empty());

  EXPECT_EQ(change("c", build), ZORQMIL_OK);
  EXPECT_NE(dump(store, partition), before);
  // A kept change leaves no milestone behind either.
  EXPECT_TRUE(take(store.milestones(partition)).empty());
}

TEST_F(RunningSession, HandsOutArraysThatOnlyTheKernelMayFree) {
  int count = -1;
  int* tags = nullptr;
  handOut(std::vector<int>{4, 5, 6}, &count, &tags);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(tags[2], 6);
  EXPECT_EQ(ZORQMILMemoryRelease(tags), ZORQMIL_OK);
  // The pointer still holds the released address, so a second release is answered with an error.
  EXPECT_EQ(ZORQMILMemoryRelease(tags), ZORQMIL_ERR_NOTHING_TO_RELEASE);
  int local = 0;
  EXPECT_EQ(ZORQMILMemoryRelease(&local), ZORQMIL_ERR_NOTHING_TO_RELEASE);
  EXPECT_EQ(ZORQMILMemoryRelease(nullptr), ZORQMIL_OK);

  // A caller may pass null for the array and still get the count.
  handOut(std::vector<int>{1, 2}, &count, static_cast<int**>(nullptr));
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace kernel
