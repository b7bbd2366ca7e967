#include "temporaryoutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "exitstatus.h"

namespace {

std::string cannotWrite(const std::filesystem::path& target, int error) {
  return "cannot write " + target.string() + ": " + std::strerror(error);
}

// A name no file has: mkstemps reserves it, and it is given back at once, since a writer may refuse to save
// over a file. The extension stays last, for writers that go by it.
std::filesystem::path freshNameBeside(const std::filesystem::path& target) {
  const std::string extension = target.extension().string();
  const std::string pattern =
      (target.parent_path() / (target.stem().string() + ".partial-XXXXXX" + extension)).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int file = mkstemps(name.data(), static_cast<int>(extension.size()));
  if (file < 0) failure(cannotWrite(target, errno));
  close(file);
  unlink(name.data());
  return std::filesystem::path(name.data());
}

}  // namespace

TemporaryOutput::TemporaryOutput(const std::filesystem::path& target)
    : target_(target), temporary_(freshNameBeside(target)) {}

TemporaryOutput::~TemporaryOutput() {
  if (!committed_) unlink(temporary_.c_str());
}

void TemporaryOutput::commit() {
  struct stat saved;
  if (stat(temporary_.c_str(), &saved) != 0) failure("the writer saved no file for " + target_.string());
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) failure(cannotWrite(target_, errno));
  committed_ = true;
}
