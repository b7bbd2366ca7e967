#include "partition/zorqgenericpartitionmgr.h"

#include "jmil/entity.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "session/ps_kernelarray.h"

namespace {

using PartitionQuery = ZORQMILResult (*)(ZORQMILTag, int*, ZORQMILTag**);

// The kinds of free entity a partition holds, in the order they are deleted.
constexpr PartitionQuery freeEntityQueries[] = {ZORQMILPartitionAskAssemblies, ZORQMILPartitionAskBodies,
                                                ZORQMILPartitionAskGeoms, ZORQMILPartitionAskTransfs};

}  // namespace

ZORQGenericPartitionMgr& ZORQGenericPartitionMgr::GetInstance() {
  static ZORQGenericPartitionMgr instance;
  return instance;
}

// At process exit the kernel session has normally ended, and with it the partitions: nothing is touched.
ZORQGenericPartitionMgr::~ZORQGenericPartitionMgr() = default;

bool ZORQGenericPartitionMgr::CreatePartition() {
  if (runCount_++ > 0) return false;
  ZORQMILSessionGetCurrentPartition(&oldPartition_);
  if (ZORQMILPartitionCreateEmpty(&documentPartition_) != ZORQMIL_OK) return false;
  ZORQMILPartitionSetCurrent(documentPartition_);
  return true;
}

bool ZORQGenericPartitionMgr::ResetPartition(bool force) {
  if (runCount_ == 0) return true;
  if (--runCount_ > 0 && !force) return false;
  LosePartition();
  runCount_ = 0;
  return true;
}

void ZORQGenericPartitionMgr::LosePartition() {
  if (documentPartition_ == oldPartition_) return;
  DeleteAllEntities(documentPartition_);
  DeleteAllMileStones(documentPartition_);
  ZORQMILPartitionSetCurrent(oldPartition_);
  ZORQMILTag initial = ZORQMIL_NO_TAG;
  ZORQMILPartitionAskInitialMilestone(documentPartition_, &initial);
  ZORQMILMilestoneGoto(initial, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void ZORQGenericPartitionMgr::DeleteAllEntities(int partition) {
  for (PartitionQuery query : freeEntityQueries) {
    Ps_KernelArray<ZORQMILTag> entities;
    query(partition, entities.count(), entities.data());
    if (!entities.empty()) ZORQMILDeleteEntity(entities.size(), entities.begin());
  }
}

ZORQMILResult ZORQGenericPartitionMgr::DeleteAllMileStones(int partition) {
  Ps_KernelArray<ZORQMILTag> milestones;
  const ZORQMILResult asked = ZORQMILPartitionAskMilestones(partition, milestones.count(), milestones.data());
  if (asked != ZORQMIL_OK) return asked;
  Ps_KernelArray<ZORQMILTag> kept;
  return ZORQMILMilestoneDelete(milestones.size(), milestones.begin(), kept.count(), kept.data());
}
