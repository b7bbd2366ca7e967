// Partitions, milestones and rollback marks.
//
// A partition holds entities; new ones land in the current partition, while queries, deletions
// and copies accept entities of any partition. A milestone is a point in a partition's undo
// journal: making one is cheap, going back costs what changed since. Going to a milestone
// restores entities under their old tags, attributes included; it and earlier milestones stay
// valid. Attribute definitions belong to the session and are never rolled back.
#pragma once

#include "jmil/types.h"

// Process-wide state of the interface.
struct ZORQMILGlobals {
  // Set by a failing rollback-protected step of a caller and read by the next one: the interface
  // keeps the flag, the caller owns its meaning. Without a session: a throwaway false.
  static bool& getRollbackErrorStatus();
};

// Makes an empty partition with its initial milestone; it does not become current.
ZORQMILResult ZORQMILPartitionCreateEmpty(ZORQMILTag* partition);
// Makes the partition current: entities made from now on land in it.
ZORQMILResult ZORQMILPartitionSetCurrent(ZORQMILTag partition);

// Makes a milestone of the partition's present state. O(1).
ZORQMILResult ZORQMILPartitionMakeMilestone(ZORQMILTag partition, ZORQMILTag* milestone);
// The partition's latest milestone; unchanged, when not null, tells whether nothing changed since.
ZORQMILResult ZORQMILPartitionGetMilestone(ZORQMILTag partition, ZORQMILTag* milestone, bool* unchanged);
// The milestone made with the partition: going to it empties the partition. It survives the
// deletion of every milestone that ZORQMILPartitionAskMilestones lists.
ZORQMILResult ZORQMILPartitionAskInitialMilestone(ZORQMILTag partition, ZORQMILTag* milestone);
// Milestones of the partition, oldest first, the initial one excluded.
ZORQMILResult ZORQMILPartitionAskMilestones(ZORQMILTag partition, int* count, ZORQMILTag** milestones);

// Returns the milestone's partition to the state it recorded; the current partition stays current.
// The three lists are the entities brought back, changed and removed by it; any count or array
// may be null.
ZORQMILResult ZORQMILMilestoneGoto(ZORQMILTag milestone, int* nRestored, ZORQMILTag** restored, int* nChanged,
                                   ZORQMILTag** changed, int* nRemoved, ZORQMILTag** removed);
// Deletes milestones; states are kept as long as a later or earlier milestone needs them.
// The list names the milestones that were not deleted (dead or initial); both may be null.
ZORQMILResult ZORQMILMilestoneDelete(int count, const ZORQMILTag* milestones, int* nKept, ZORQMILTag** kept);

// Entities of the partition that stand free: bodies, assemblies, and geometry and transforms that
// nothing else uses. Each list may be handed to one ZORQMILDeleteEntity.
ZORQMILResult ZORQMILPartitionAskBodies(ZORQMILTag partition, int* count, ZORQMILTag** bodies);
ZORQMILResult ZORQMILPartitionAskAssemblies(ZORQMILTag partition, int* count, ZORQMILTag** assemblies);
ZORQMILResult ZORQMILPartitionAskGeoms(ZORQMILTag partition, int* count, ZORQMILTag** geometry);
ZORQMILResult ZORQMILPartitionAskTransfs(ZORQMILTag partition, int* count, ZORQMILTag** transforms);

// A rollback mark in the current partition; marks nest like milestones.
ZORQMILResult ZORQMILCreateMark(ZORQMILTag* mark);
// Rolls the current partition back to the mark, restoring the same tags. ZORQMIL_ERR_BAD_VALUE for
// a mark of another partition.
ZORQMILResult ZORQMILGotoMark(ZORQMILTag mark);
