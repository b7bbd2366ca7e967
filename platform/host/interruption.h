// Ctrl-C during a conversion: the first asks the conversion to stop at its next abort check, which ends it
// as a failure; a second ends the program at once, removing the unfinished output. A crash removes it too,
// and stays a crash.
#pragma once

#include <filesystem>

class InterruptGuard {
 public:
  // Made before the unfinished output exists, so that no signal finds it unguarded.
  InterruptGuard();
  // The usual handling again.
  ~InterruptGuard();
  // The unfinished output, and the private folder that holds it, to remove when the program must end at once.
  void watch(const std::filesystem::path& unfinished, const std::filesystem::path& folder);
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
};

// A write beyond the file-size limit must fail like a full disk, not kill the program before it cleans up.
void survivePastFileSizeLimit();
