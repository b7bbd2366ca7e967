/*
 * Checks that an input is an ordinary file that can be opened, and ties a file path to a document
 * before it is loaded.
 */
#include "documentsetup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "exitstatus.h"
#include "zorqfile.h"

void requireReadableInput(const std::filesystem::path& input) {
  const int file = open(input.c_str(), O_RDONLY);
  if (file < 0) failure("cannot read " + input.string() + ": " + std::strerror(errno));
  struct stat status;
  // Opening a directory read-only succeeds on Linux, so the type is checked on the open
  // descriptor.
  const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  close(file);
  if (!regular) failure("cannot read " + input.string() + ": not a file");
}

void attachFile(ZORQDocument& document, const std::filesystem::path& file) {
  document.SetFileHandle(ZORQFileHandle(new ZORQFile(ZORQFilePath(ZORQString(file.c_str())))));
}
