// A temporary file beside a target, renamed over it on commit and removed otherwise.
#pragma once

#include <filesystem>

namespace step {

class ReplaceFile {
 public:
  explicit ReplaceFile(const std::filesystem::path& target);
  ~ReplaceFile();
  ReplaceFile(const ReplaceFile&) = delete;
  ReplaceFile& operator=(const ReplaceFile&) = delete;

  bool created() const { return !temporary_.empty(); }
  const std::filesystem::path& temporary() const { return temporary_; }
  bool commit();  // false when the rename failed; the temporary is gone either way

 private:
  std::filesystem::path target_, temporary_;
};

}  // namespace step
