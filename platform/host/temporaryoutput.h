// Where a writer saves: a fresh name beside the output, renamed over it only when the conversion succeeded,
// so that a failure leaves an earlier output as it was and no stray file behind.
#pragma once

#include <filesystem>

class TemporaryOutput {
 public:
  // A failure when the output's folder cannot take a new file.
  explicit TemporaryOutput(const std::filesystem::path& target);
  // Removes what a writer left under the temporary name, unless committed.
  ~TemporaryOutput();
  TemporaryOutput(const TemporaryOutput&) = delete;
  TemporaryOutput& operator=(const TemporaryOutput&) = delete;

  // The name for the writer; it names no file until the writer saves one.
  const std::filesystem::path& path() const { return temporary_; }
  // Puts the saved file in the output's place; a failure when the writer made none or the rename fails.
  void commit();

 private:
  std::filesystem::path target_, temporary_;
  bool committed_ = false;
};
