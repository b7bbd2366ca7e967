#include "temporaryoutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "exitstatus.h"

namespace {

std::string cannotWrite(const std::filesystem::path& target, int error) {
  return "cannot write " + target.string() + ": " + std::strerror(error);
}

std::filesystem::path privateFolderBeside(const std::filesystem::path& target) {
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".quorbel-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) failure(cannotWrite(target, errno));
  return pattern;
}

}  // namespace

TemporaryOutput::TemporaryOutput(const std::filesystem::path& target)
    : target_(target), folder_(privateFolderBeside(target)), file_(folder_ / target.filename()) {}

// After a shortage of memory the removal must not need any: the saved file and the folder go by the names
// already held, and only a folder that a writer left more in is walked.
TemporaryOutput::~TemporaryOutput() {
  unlink(file_.c_str());
  if (rmdir(folder_.c_str()) == 0 || errno == ENOENT) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void TemporaryOutput::commit() {
  struct stat saved;
  if (stat(file_.c_str(), &saved) != 0) failure("the writer saved no file for " + target_.string());
  if (std::rename(file_.c_str(), target_.c_str()) != 0) failure(cannotWrite(target_, errno));
}
