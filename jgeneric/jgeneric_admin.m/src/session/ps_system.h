// The kernel session as the component sees it: one process-wide object that counts nested engine starts,
// knows whether the component or the host application owns the kernel session, and keeps the milestones
// that rollback marks made. The first start sets the session up and the last stop tears it down; every
// start registers the options again with their defaults.
#pragma once

#include "zorqdynamicarray.h"
#include "zorqhashmap.h"
#include "zorqstreamformatter.h"

class Ps_System {
 public:
  enum class SessionMode : int {
    Component = 0,    // the component started the kernel session and ends it
    Application = 1,  // the host application runs the session and keeps it running
  };

  static Ps_System Instance;

  Ps_System() = default;
  Ps_System(const Ps_System&) = default;
  Ps_System& operator=(const Ps_System&) = default;
  ~Ps_System() = default;

  void startEngine();
  // A stop without a matching start does nothing.
  void stopEngine();
  bool IsApplication() const { return mode_ == SessionMode::Application; }
  int getEngineCount() const { return engineCount_; }

  // Where plain diagnostic text goes; over no stream until someone gives it one.
  static ZORQStreamFormatter& getSink();

  // A milestone made by a rollback mark in the given partition: it becomes the innermost open mark.
  void addPMark(int milestone, int partition);
  void addPMarkInStillToBeRolledList(int milestone);
  // The innermost open mark, and its removal; both need an open mark.
  int getPMarkForRollBack() const;
  void deletePMarkFromStillToBeRolledList();
  ZORQDynamicArray<int> GetPMArray(int partition) const;
  void DeleteAllMileStones();

 private:
  void startSession();
  void checkApplicationSession() const;
  void endSession();
  static void ClearAllAttribDefinitions();

  int engineCount_ = 0;
  ZORQDynamicArray<int> stillToBeRolled_;
  ZORQHashMap<int, ZORQDynamicArray<int>> partitionMilestones_;
  SessionMode mode_ = SessionMode::Component;
};
