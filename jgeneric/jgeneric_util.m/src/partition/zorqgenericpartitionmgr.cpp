#include "partition/zorqgenericpartitionmgr.h"

#include "document/ps_documenttag.h"
#include "jmil/entity.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_entitytag.h"

namespace {

using PartitionQuery = ZORQMILResult (*)(ZORQMILTag, int*, ZORQMILTag**);

// The kinds of free entity a partition holds, in the order they are deleted.
constexpr PartitionQuery freeEntityQueries[] = {ZORQMILPartitionAskAssemblies, ZORQMILPartitionAskBodies,
                                                ZORQMILPartitionAskGeoms, ZORQMILPartitionAskTransfs};

// Copies one entity into the current partition and deletes the original; 0 when it could not be copied.
int moveToCurrentPartition(int entity) {
  int copy = ZORQMIL_NO_TAG;
  if (Ps_ClassOf(entity) == ZORQMIL_CLASS_ASSEMBLY) {
    ZORQDynamicArray<int> createdBodies;
    Ps_DocumentTag::entityCopy(entity, copy, createdBodies, false);
  } else if (ZORQMILCopyEntity(entity, &copy) != ZORQMIL_OK) {
    copy = ZORQMIL_NO_TAG;
  }
  if (copy != ZORQMIL_NO_TAG) ZORQMILDeleteEntity(1, &entity);
  return copy;
}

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

bool ZORQGenericPartitionMgr::CopyEntitiesToPartition(ZORQGenericPartitionMgr& manager, Ps_DocumentTag* document) {
  if (!document || manager.oldPartition_ == ZORQMIL_NO_TAG) return false;
  return manager.CopyEntitiesToPartition(manager.oldPartition_, document);
}

bool ZORQGenericPartitionMgr::CopyEntitiesToPartition(const int& target, Ps_DocumentTag*& document) {
  if (!document || target == ZORQMIL_NO_TAG) return false;
  ZORQDynamicArray<int> entities;
  for (Ps_BodyTag* solid : document->GetSolids()) entities.add(Ps_TagOf(solid));
  for (Ps_AssemblyTag* assembly : document->GetAssemblies()) entities.add(Ps_TagOf(assembly));
  const int pointBody = document->GetManufacturingPointBody();
  document->EmptyBodyVector();
  document->EmptyAssemblyVector();

  // No later rollback may undo the move.
  DeleteAllMileStones(documentPartition_);
  ZORQMILPartitionSetCurrent(target);
  bool allCopied = true;
  for (int entity : entities) {
    const int copy = moveToCurrentPartition(entity);
    if (copy == ZORQMIL_NO_TAG) {
      allCopied = false;
      continue;
    }
    document->AddEntity(copy);
    if (entity == pointBody) document->SetManufacturingPointBody(copy);
  }
  ZORQMILPartitionSetCurrent(documentPartition_);
  return allCopied;
}
