// Starting and stopping the kernel session through the plug-in's entry points, and the session's milestone
// bookkeeping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "document/ps_documenttag.h"
#include "entry/entrypoints.h"
#include "gk_errmgr.h"
#include "jmil/session.h"
#include "layer/zorqgenericlayer.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_system.h"
#include "session/zorqgenericattribcallbacksupport.h"
#include "support/jgeneric/component.h"
#include "zorqerror.h"
#include "zorqoption.h"

namespace {

using jgeneric::testing::kernelSessionRuns;

// The second round shows that a stop leaves nothing behind that hinders a new start.
TEST(Session, LoadsUnloadsAndLoadsAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(ZORQGenericLoader(), 0);
    EXPECT_TRUE(kernelSessionRuns());
    // False because the loader started the session itself; with a session already running it is
    // true, as LeavesTheHostsSessionRunning expects.
    EXPECT_FALSE(Ps_System::Instance.IsApplication());
    EXPECT_NE(Ps_OptionDoc::MaxSewTol, nullptr);
    ASSERT_EQ(ZORQGenericUnloader(), 0);
    EXPECT_FALSE(kernelSessionRuns()) << "round " << round;
  }
}

TEST(Session, NestedStartKeepsTheSessionAndResetsTheOptions) {
  ASSERT_EQ(ZORQGenericLoader(), 0);
  const int registrations = ZORQGenericAttribCallbackSupport::count;
  // Any value other than the expected 0.01 would do: reading 0.01 after the second start then
  // proves that the options were set anew.
  Ps_OptionDoc::MaxSewTol->SetValue(0.5);
  ASSERT_EQ(ZORQGenericLoader(), 0);
  EXPECT_EQ(Ps_System::Instance.getEngineCount(), 2);
  EXPECT_EQ(ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::MaxSewTol), 0.01);
  EXPECT_EQ(ZORQGenericAttribCallbackSupport::count, registrations);

  // Starts are counted: after two of them the first stop leaves the session up, and the second
  // ends it.
  ZORQGenericUnloader();
  EXPECT_TRUE(kernelSessionRuns());
  ZORQGenericUnloader();
  EXPECT_FALSE(kernelSessionRuns());
}

TEST(Session, StopWithoutStartDoesNothing) {
  ZORQGenericUnloader();
  // The count must stop at 0. At -1, the next start would bring it to 0 rather than 1.
  EXPECT_EQ(Ps_System::Instance.getEngineCount(), 0);
  ASSERT_EQ(ZORQGenericLoader(), 0);
  EXPECT_TRUE(kernelSessionRuns()) << "a stray stop must not make the next start skip the session";
  ZORQGenericUnloader();
}

TEST(Session, EachNewSessionRegistersTheAttributeCallbackOnce) {
  const int before = ZORQGenericAttribCallbackSupport::count;
  for (int session = 1; session <= 2; ++session) {
    ZORQGenericLoader();
    ZORQGenericLoader();
    // The nested start adds nothing, and stopping takes nothing away: with before = 0 the count is
    // 1 in the first session and 2 in the second.
    EXPECT_EQ(ZORQGenericAttribCallbackSupport::count, before + session);
    ZORQGenericUnloader();
    ZORQGenericUnloader();
  }
}

TEST(Session, LeavesTheHostsSessionRunning) {
  // The test plays the host and starts the kernel first, so the loader finds a running session.
  // The unloader must then leave it alone, and the test ends it itself.
  ASSERT_EQ(ZORQMILInitializeSession(true, nullptr), ZORQMIL_OK);
  // Clears earlier errors, so that the count below covers the loader alone.
  ZORQError::resetCount();
  ZORQGenericLoader();
  EXPECT_TRUE(Ps_System::Instance.IsApplication());
  EXPECT_EQ(ZORQError::count(), 0) << "a host session with Unicode keys gives no warning";
  ZORQGenericUnloader();
  EXPECT_TRUE(kernelSessionRuns());
  ZORQMILTerminateSession(true);
  EXPECT_FALSE(kernelSessionRuns());
}

TEST(Session, CreatesTheJournalFileOnlyWhereItCanBeWritten) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "jgeneric_session_journal";
  std::filesystem::create_directories(folder);
  const std::filesystem::path journal = folder / "journal.txt";
  // Removes a leftover of an earlier run, so that the file found at the end was made by this one.
  std::filesystem::remove(journal);
  // One path that can be written, one that is a folder, and one whose parent folder does not
  // exist. The session must start with all three.
  for (const std::filesystem::path& path : {journal, folder, folder / "missing" / "journal.txt"}) {
    setenv("ZORQGENERIC_JOURNAL_FILENAME", path.c_str(), 1);
    ZORQGenericLoader();
    EXPECT_TRUE(kernelSessionRuns()) << path;
    ZORQGenericUnloader();
  }
  // The environment belongs to the whole process, so later tests would otherwise start with the
  // last path.
  unsetenv("ZORQGENERIC_JOURNAL_FILENAME");
  EXPECT_TRUE(std::filesystem::is_regular_file(journal));
  // The missing parent folder must not be created on the way.
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  std::filesystem::remove_all(folder);
}

// Layers outlive conversions but not sessions; the layer objects belong to their makers.
TEST(Session, EmptiesTheLayerListsWhenItStartsAndStops) {
  // The layer lives on the stack, so emptying the lists must drop the pointer without deleting the
  // object.
  ZORQGenericLayer layer;
  const auto fill = [&] {
    Ps_DocumentTag::_layerVec.add(&layer);
    Ps_DocumentTag::_layerFilterVec.add(nullptr);
    Ps_DocumentTag::_layerAttMap.add(&layer, true);
  };
  const auto expectEmpty = [](const char* when) {
    EXPECT_EQ(Ps_DocumentTag::_layerVec.count(), 0) << when;
    EXPECT_EQ(Ps_DocumentTag::_layerFilterVec.count(), 0) << when;
    EXPECT_EQ(Ps_DocumentTag::_layerAttMap.count(), 0) << when;
  };
  // Filled before any session runs, so the start has leftovers to clear; the second fill does the
  // same for the stop.
  fill();
  ZORQGenericLoader();
  expectEmpty("after the start");
  fill();
  ZORQGenericUnloader();
  expectEmpty("after the stop");
}

class CheckGuards : public jgeneric::testing::LoadedComponent {};

// Both checks are on in a new session; a guard turns its check off and puts it back however its scope ends.
TEST_F(CheckGuards, RestoreTheSessionsCheckOnEveryExit) {
  // Without this starting state, a check found off below would not show that the guard had turned
  // it off.
  ASSERT_TRUE(ZORQMILSessionIsContinuityCheckEnabled());
  ASSERT_TRUE(ZORQMILSessionIsSelf_X_CheckEnabled());
  {
    ContinuityCheckGuard continuity(false);
    EXPECT_FALSE(ZORQMILSessionIsContinuityCheckEnabled());
    EXPECT_TRUE(ZORQMILSessionIsSelf_X_CheckEnabled());
  }
  EXPECT_TRUE(ZORQMILSessionIsContinuityCheckEnabled());
  try {
    SelfIntersectionCheckGuard selfIntersection(false);
    ContinuityCheckGuard continuity(false);
    EXPECT_FALSE(ZORQMILSessionIsSelf_X_CheckEnabled());
    // Unwinding destroys the two guards in reverse order before the handler runs, so both checks
    // must be back on after it.
    throw Gk_Exception();
  } catch (const Gk_Exception&) {
  }
  EXPECT_TRUE(ZORQMILSessionIsSelf_X_CheckEnabled());
  EXPECT_TRUE(ZORQMILSessionIsContinuityCheckEnabled());
}

TEST(Session, KeepsOpenMarksAsAStack) {
  // A separate object rather than Instance, so the marks can be made-up numbers and no session is
  // loaded.
  Ps_System system;
  system.addPMark(11, 1);
  system.addPMark(12, 1);
  // This call names no partition, yet its mark joins the same stack: 13 is on top, and dropping it
  // uncovers 12.
  system.addPMarkInStillToBeRolledList(13);
  EXPECT_EQ(system.getPMarkForRollBack(), 13);
  system.deletePMarkFromStillToBeRolledList();
  EXPECT_EQ(system.getPMarkForRollBack(), 12);

  // A copy is independent.
  Ps_System copy = system;
  // Dropping 12 from the copy uncovers 11 there, while the original still has 12 on top.
  copy.deletePMarkFromStillToBeRolledList();
  EXPECT_EQ(copy.getPMarkForRollBack(), 11);
  EXPECT_EQ(system.getPMarkForRollBack(), 12);
}

TEST(Session, AMarkedPartitionGetsAnEmptyMilestoneList) {
  Ps_System system;
  system.addPMark(11, 1);
  // An open mark is not a milestone: partition 1, which has one, lists as many milestones as the
  // unmarked partition 2, namely none.
  EXPECT_EQ(system.GetPMArray(1).count(), 0);
  EXPECT_EQ(system.GetPMArray(2).count(), 0);
  system.DeleteAllMileStones();  // nothing recorded: no kernel call, no session needed
  // Deleting the milestones leaves the stack of open marks as it was.
  EXPECT_EQ(system.getPMarkForRollBack(), 11);
}

}  // namespace
