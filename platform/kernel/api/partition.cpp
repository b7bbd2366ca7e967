// Partitions, milestones and rollback marks. These work on the journal itself, so they run in the
// query frame: the change frame's own milestones would only get in their way.
#include "jmil/partition.h"

#include <vector>

#include "api/output.h"

using kernel::Session;

namespace kernel {
namespace {

// Gives callers the store's partitions, milestones and marks. The exported calls run in a query
// frame, let the store do the work and hand lists over as arrays from the kernel's allocator.
// Store errors leave through check or take, except when milestones are deleted, where the failing
// tags are collected instead. A mark is simply a milestone of the partition that is current when
// it is made.
void needPartition(const Store& store, int tag) {
  if (!store.isPartition(tag))
    refuse(store.classOf(tag) == ZORQMIL_CLASS_NONE ? ZORQMIL_ERR_NOT_AN_ENTITY : ZORQMIL_ERR_WRONG_CLASS);
}

// The partition is tested before its list is read. Tags come out in ascending order without
// repeats, because the list is a set.
void handOutList(const Store& store, int partition, ListKind kind, int* count, int** tags) {
  needPartition(store, partition);
  const std::set<int>& list = store.list(partition, kind);
  handOut(std::vector<int>(list.begin(), list.end()), count, tags);
}

// Like handOut, for outputs of which the count may be null too.
void handOutOptional(const std::vector<int>& tags, int* count, int** array) {
  // handOut refuses a null count, so a local one stands in; the array is still handed over if its
  // pointer is given.
  int ignored = 0;
  handOut(tags, count ? count : &ignored, array);
}

}  // namespace
}  // namespace kernel

// Without a session the flag is a process-wide one, reset on every asking, so that nothing
// written to it while no session runs reaches the next session.
bool& ZORQMILGlobals::getRollbackErrorStatus() {
  static bool noSession = false;
  // Returned by reference, so a write by the caller lands directly in the session's settings.
  if (Session* s = kernel::runningSession()) return s->store.settings.rollbackError;
  noSession = false;
  return noSession;
}

ZORQMILResult ZORQMILPartitionCreateEmpty(ZORQMILTag* partition) {
  return kernel::query("ZORQMILPartitionCreateEmpty", [&](Session& s) {
    // Tested first, so a null pointer does not leave behind a new partition whose tag nobody
    // received.
    kernel::needPointer(partition);
    *partition = s.store.createPartition();
  });
}

ZORQMILResult ZORQMILPartitionSetCurrent(ZORQMILTag partition) {
  return kernel::query("ZORQMILPartitionSetCurrent",
                       [&](Session& s) { kernel::check(s.store.setCurrentPartition(partition)); });
}

ZORQMILResult ZORQMILPartitionMakeMilestone(ZORQMILTag partition, ZORQMILTag* milestone) {
  return kernel::query("ZORQMILPartitionMakeMilestone", [&](Session& s) {
    kernel::needPointer(milestone);
    *milestone = kernel::take(s.store.makeMilestone(partition));
  });
}

ZORQMILResult ZORQMILPartitionGetMilestone(ZORQMILTag partition, ZORQMILTag* milestone, bool* unchanged) {
  return kernel::query("ZORQMILPartitionGetMilestone", [&](Session& s) {
    kernel::needPointer(milestone);
    // Both answers are fetched before either output is written, so an error from the store leaves
    // the caller's variables as they were.
    int latest = kernel::take(s.store.latestMilestone(partition));
    bool same = kernel::take(s.store.unchangedSinceLatest(partition));
    *milestone = latest;
    kernel::writeOut(unchanged, same);
  });
}

ZORQMILResult ZORQMILPartitionAskInitialMilestone(ZORQMILTag partition, ZORQMILTag* milestone) {
  return kernel::query("ZORQMILPartitionAskInitialMilestone", [&](Session& s) {
    kernel::needPointer(milestone);
    *milestone = kernel::take(s.store.initialMilestone(partition));
  });
}

ZORQMILResult ZORQMILPartitionAskMilestones(ZORQMILTag partition, int* count, ZORQMILTag** milestones) {
  return kernel::query("ZORQMILPartitionAskMilestones", [&](Session& s) {
    kernel::handOut(kernel::take(s.store.milestones(partition)), count, milestones);
  });
}

ZORQMILResult ZORQMILMilestoneGoto(ZORQMILTag milestone, int* nRestored, ZORQMILTag** restored, int* nChanged,
                                   ZORQMILTag** changed, int* nRemoved, ZORQMILTag** removed) {
  return kernel::query("ZORQMILMilestoneGoto", [&](Session& s) {
    // The store has already moved when the lists are handed out. Each of the three may be left out
    // on its own.
    kernel::GotoReport report = kernel::take(s.store.gotoMilestone(milestone));
    kernel::handOutOptional(report.revived, nRestored, restored);
    kernel::handOutOptional(report.changed, nChanged, changed);
    kernel::handOutOptional(report.removed, nRemoved, removed);
  });
}

// One failure does not stop the rest, and the call still succeeds: if 9 cannot be deleted out of
// 4, 9 and 12, the other two are still tried and kept holds just 9. A caller must therefore read
// the kept list to learn of failures. A count of 0 is accepted, even with a null array.
ZORQMILResult ZORQMILMilestoneDelete(int count, const ZORQMILTag* milestones, int* nKept, ZORQMILTag** kept) {
  return kernel::query("ZORQMILMilestoneDelete", [&](Session& s) {
    if (count < 0) kernel::refuse(ZORQMIL_ERR_BAD_VALUE);
    if (count > 0) kernel::needPointer(milestones);
    std::vector<int> left;
    for (int i = 0; i < count; ++i)
      if (s.store.deleteMilestone(milestones[i]) != kernel::Error::None) left.push_back(milestones[i]);
    kernel::handOutOptional(left, nKept, kept);
  });
}

ZORQMILResult ZORQMILPartitionAskBodies(ZORQMILTag partition, int* count, ZORQMILTag** bodies) {
  return kernel::query("ZORQMILPartitionAskBodies", [&](Session& s) {
    kernel::handOutList(s.store, partition, kernel::ListKind::Bodies, count, bodies);
  });
}

ZORQMILResult ZORQMILPartitionAskAssemblies(ZORQMILTag partition, int* count, ZORQMILTag** assemblies) {
  return kernel::query("ZORQMILPartitionAskAssemblies", [&](Session& s) {
    kernel::handOutList(s.store, partition, kernel::ListKind::Assemblies, count, assemblies);
  });
}

// Reads the store's FreeGeometry list as it stands and does not search the partition's bodies.
ZORQMILResult ZORQMILPartitionAskGeoms(ZORQMILTag partition, int* count, ZORQMILTag** geometry) {
  return kernel::query("ZORQMILPartitionAskGeoms", [&](Session& s) {
    kernel::handOutList(s.store, partition, kernel::ListKind::FreeGeometry, count, geometry);
  });
}

ZORQMILResult ZORQMILPartitionAskTransfs(ZORQMILTag partition, int* count, ZORQMILTag** transforms) {
  return kernel::query("ZORQMILPartitionAskTransfs", [&](Session& s) {
    kernel::handOutList(s.store, partition, kernel::ListKind::FreeTransforms, count, transforms);
  });
}

// The tag is an ordinary milestone tag, so ZORQMILMilestoneGoto takes it as well.
ZORQMILResult ZORQMILCreateMark(ZORQMILTag* mark) {
  return kernel::query("ZORQMILCreateMark", [&](Session& s) {
    kernel::needPointer(mark);
    *mark = kernel::take(s.store.makeMilestone(s.store.currentPartition()));
  });
}

ZORQMILResult ZORQMILGotoMark(ZORQMILTag mark) {
  return kernel::query("ZORQMILGotoMark", [&](Session& s) {
    // A mark works only while its own partition is current: one made in partition 3 is refused
    // after a switch to partition 5, and accepted again once 3 is current.
    if (kernel::take(s.store.partitionOfMilestone(mark)) != s.store.currentPartition())
      kernel::refuse(ZORQMIL_ERR_BAD_VALUE);
    // The report of restored, changed and removed tags is dropped; take is there to pass on an
    // error.
    kernel::take(s.store.gotoMilestone(mark));
  });
}
