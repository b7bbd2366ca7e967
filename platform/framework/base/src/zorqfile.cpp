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

bool ZORQFilePath::Exists() const {
  struct stat info;
  return IsValid() && statOf(path_, info);
}

ZORQString ZORQFilePath::GetFileName() const { return path_.Mid(lastSeparator(path_) + 1); }

ZORQString ZORQFilePath::GetExtension() const {
  ZORQString name = GetFileName();
  for (int i = name.GetLength() - 1; i > 0; --i)
    if (name[i] == u'.') return name.Mid(i + 1);
  return {};
}

ZORQString ZORQFilePath::GetDirectory() const {
  int separator = lastSeparator(path_);
  return separator < 0 ? ZORQString() : path_.Mid(0, separator);
}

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
