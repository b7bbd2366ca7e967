// The file header of a document: keyed texts (file name, modification date, version, document type ...),
// in the order first set.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zoriresult.h"
#include "zorqstring.h"

class ZORQFileHeader {
 public:
  static constexpr const char* FILE_NAME = "FileName";
  static constexpr const char* MODIFICATION_DATE = "ModificationDate";
  static constexpr const char* VERSION = "Version";
  static constexpr const char* AUTHOR = "Author";
  static constexpr const char* ORGANIZATION = "Organization";
  static constexpr const char* DESCRIPTION = "Description";

  // Setting a key again replaces its value in place.
  ZORIResult SetValue(const char* key, const ZORQString& value);
  // Non-zero, value untouched, for an unknown key.
  ZORIResult GetValue(const char* key, ZORQString& value) const;
  int GetNumberOfValues() const { return static_cast<int>(values_.size()); }
  ZORIResult GetValueAt(int index, ZORQString& key, ZORQString& value) const;

 private:
  std::vector<std::pair<std::string, ZORQString>> values_;
};
