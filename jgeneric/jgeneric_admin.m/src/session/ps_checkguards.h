// Scope guards that set one of the kernel session's geometry checks for one operation and put the previous
// setting back on every exit, exceptions included. Creators pass false to build geometry the checks would
// refuse and mend it afterwards.
#pragma once

class ContinuityCheckGuard {
 public:
  explicit ContinuityCheckGuard(bool on);
  ContinuityCheckGuard(const ContinuityCheckGuard&) = delete;
  ContinuityCheckGuard& operator=(const ContinuityCheckGuard&) = delete;
  ~ContinuityCheckGuard();

 private:
  bool saved_;
};

class SelfIntersectionCheckGuard {
 public:
  explicit SelfIntersectionCheckGuard(bool on);
  SelfIntersectionCheckGuard(const SelfIntersectionCheckGuard&) = delete;
  SelfIntersectionCheckGuard& operator=(const SelfIntersectionCheckGuard&) = delete;
  ~SelfIntersectionCheckGuard();

 private:
  bool saved_;
};
