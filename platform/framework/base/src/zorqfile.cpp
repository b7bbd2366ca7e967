#include "zorqfile.h"

#include <sys/stat.h>

#include "zorqdate.h"

namespace {

int lastSeparator(const ZORQString& path) {
  for (int i = path.GetLength() - 1; i >= 0; --i)
    if (path[i] == u'/' || path[i] == u'\\') return i;
  return -1;
}

bool statOf(const ZORQString& path, struct stat& info) {
  ZORQStringAsciiCharUtil bytes(path);
  return ::stat(bytes.get(), &info) == 0;
}

}  // namespace

ZORQString ZORQFilePath::GetFileName() const { return path_.Mid(lastSeparator(path_) + 1); }

ZORIResult ZORQFilePath::GetLastModificationDate(ZORQDate& date) const {
  struct stat info;
  if (!IsValid() || !statOf(path_, info)) return ZORIResult::MissingInput;
  date = ZORQDate::FromEpochSeconds(static_cast<long long>(info.st_mtime));
  return ZORIResult::Success;
}

ZORIResult ZORQFile::GetFilePath(ZORQFilePath& path) const {
  if (!path_.IsValid()) return ZORIResult::MissingInput;
  path = path_;
  return ZORIResult::Success;
}
