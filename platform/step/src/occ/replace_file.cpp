#include "occ/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace step {
namespace {

// What a file made in place of the target would get: the permissions of the file it replaces, or those an
// ordinary new file gets under the process's file mode mask. mkstemp alone makes it readable by its owner only.
mode_t permissionsFor(const std::filesystem::path& target) {
  struct stat earlier {};
  if (::stat(target.c_str(), &earlier) == 0) return earlier.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplaceFile::ReplaceFile(const std::filesystem::path& target) : target_(target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0) return;
  const bool permitted = ::fchmod(descriptor, permissionsFor(target)) == 0;
  close(descriptor);
  if (!permitted) {
    std::filesystem::remove(pattern);
    return;
  }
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
