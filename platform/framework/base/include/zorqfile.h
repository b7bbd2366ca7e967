#pragma once

#include "zoriresult.h"
#include "zorqreferencecount.h"
#include "zorqstring.h"

class ZORQDate;

// A path in the file system. A path is valid when it is not empty; that says nothing of the file.
class ZORQFilePath {
 public:
  ZORQFilePath() = default;
  ZORQFilePath(const ZORQString& path) : path_(path) {}

  const ZORQString& GetPath() const { return path_; }
  bool IsValid() const { return !path_.IsEmpty(); }
  // The last part, after the last separator.
  ZORQString GetFileName() const;
  ZORIResult GetLastModificationDate(ZORQDate& date) const;

 private:
  ZORQString path_;
};

// A file named by a path, shared through ZORQFileHandle.
class ZORQFile : public ZORQReferenceCount {
 public:
  ZORQFile() = default;
  explicit ZORQFile(const ZORQFilePath& path) : path_(path) {}
  const char* GetName() const override { return "ZORQFile"; }

  // ZORIResult::MissingInput, path untouched, when the file has no valid path.
  ZORIResult GetFilePath(ZORQFilePath& path) const;
  void SetFilePath(const ZORQFilePath& path) { path_ = path; }

 private:
  ZORQFilePath path_;
};

using ZORQFileHandle = ZORQReferenceHandleOf<ZORQFile>;
