// The kernel partition of the outermost translation document. The first document moves the kernel into a
// fresh partition, so that what a translation leaves behind can be thrown away as a whole; nested documents
// (the assembly importer's conversions of part definitions) share it, and the last one to end empties it
// and goes back to the partition that was current before. Emptied partitions stay in the kernel.
#pragma once

#include "jmil/types.h"

class ZORQGenericPartitionMgr {
 public:
  static ZORQGenericPartitionMgr& GetInstance();

  ZORQGenericPartitionMgr(const ZORQGenericPartitionMgr&) = delete;
  ZORQGenericPartitionMgr& operator=(const ZORQGenericPartitionMgr&) = delete;

  // Called by every document constructor: true when this document got a partition of its own, false for a
  // nested document or when the kernel could not make one (the document then works where it is).
  bool CreatePartition();
  // Called by every document destructor with false, and with true once the results were copied back, which
  // ends the partition for all nested documents at once. True when the partition was emptied (or none was
  // open), false while an enclosing document still uses it.
  bool ResetPartition(bool force);

  int GetRunCount() const { return runCount_; }
  int GetOldPartition() const { return oldPartition_; }
  int GetCurrPartition() const { return documentPartition_; }

  // Deletes every assembly, body, free geometry and transform of the partition.
  static void DeleteAllEntities(int partition);
  // Deletes every milestone of the partition but its initial one.
  static ZORQMILResult DeleteAllMileStones(int partition);

 private:
  ZORQGenericPartitionMgr() = default;
  ~ZORQGenericPartitionMgr();

  void LosePartition();

  int runCount_ = 0;
  int oldPartition_ = ZORQMIL_NO_TAG;
  int documentPartition_ = ZORQMIL_NO_TAG;
};
