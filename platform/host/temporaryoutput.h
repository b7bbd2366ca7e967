// Where a writer saves: a private folder beside the output, holding a file of the output's own name (which
// the writer may record in it), moved over the output only when the conversion succeeded. A failure leaves
// an earlier output as it was and no stray file behind.
#pragma once

#include <filesystem>

class TemporaryOutput {
 public:
  // A failure when the output's folder cannot take a new folder.
  explicit TemporaryOutput(const std::filesystem::path& target);
  // Removes the private folder and whatever a writer left in it.
  ~TemporaryOutput();
  TemporaryOutput(const TemporaryOutput&) = delete;
  TemporaryOutput& operator=(const TemporaryOutput&) = delete;

  // The name for the writer; it names no file until the writer saves one.
  const std::filesystem::path& path() const { return file_; }
  const std::filesystem::path& folder() const { return folder_; }
  // Puts the saved file in the output's place; a failure when the writer made none or the move fails.
  void commit();

 private:
  std::filesystem::path target_, folder_, file_;
};
