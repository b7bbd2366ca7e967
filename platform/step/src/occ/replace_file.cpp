#include "occ/replace_file.h"

#include <unistd.h>

#include <string>
#include <system_error>

namespace step {

ReplaceFile::ReplaceFile(const std::filesystem::path& target) : target_(target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0) return;
  close(descriptor);
  temporary_ = pattern;
}

ReplaceFile::~ReplaceFile() {
  std::error_code ignored;
  if (!temporary_.empty()) std::filesystem::remove(temporary_, ignored);
}

bool ReplaceFile::commit() {
  std::error_code error;
  std::filesystem::rename(temporary_, target_, error);
  if (!error) temporary_.clear();
  return !error;
}

}  // namespace step
