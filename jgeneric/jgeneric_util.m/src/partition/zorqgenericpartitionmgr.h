// The kernel partition of the outermost translation document. The first document moves the kernel into a
// fresh partition, so that what a translation leaves behind can be thrown away as a whole; nested documents
// (the assembly importer's conversions of part definitions) share it, and the last one to end empties it
// and goes back to the partition that was current before. Emptied partitions stay in the kernel.
#pragma once

#include "jmil/types.h"

class Ps_DocumentTag;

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

  // Moves the document's solids and assemblies into the partition that was current before the outermost
  // document began, so that they outlive the document partition; the document then lists the copies. An
  // entity that cannot be copied is left behind, to be lost with the document partition, and the answer is
  // false; false too, with the document untouched, when there is no document or no earlier partition.
  static bool CopyEntitiesToPartition(ZORQGenericPartitionMgr& manager, Ps_DocumentTag* document);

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
  bool CopyEntitiesToPartition(const int& target, Ps_DocumentTag*& document);

  int runCount_ = 0;
  int oldPartition_ = ZORQMIL_NO_TAG;
  int documentPartition_ = ZORQMIL_NO_TAG;
};
