// What the plug-in's tests share: a reader document of this component over a file, with its exporters.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "reader/step_reader_document.h"
#include "zorqassemblyexporter.h"
#include "zorqbrepexporter.h"
#include "zorqfile.h"
#include "zorqgeometryexporter.h"

namespace step::testing {

inline ZORQFileHandle fileHandle(const std::filesystem::path& path) {
  return ZORQFileHandle(new ZORQFile(ZORQFilePath(ZORQString(path.c_str()))));
}

// A reader loaded as a converter loads it, and one exporter of it.
class LoadedReader {
 public:
  explicit LoadedReader(const std::filesystem::path& file) : document_(new ZORQStepReaderDocument()) {
    document_->SetFileHandle(fileHandle(file));
    loaded_ = document_->DoLoadHeader() == ZORIResult::Success && document_->DoLoad() == ZORIResult::Success;
  }
  bool loaded() const { return loaded_; }
  ZORQStepReaderDocument& document() { return *document_; }

  template <typename Exporter>
  ZORQReferenceHandleOf<Exporter> exporter(ZORQRepType type) {
    ZORQExportRepresentation* made = nullptr;
    document_->GetTrevaneExportRep(type, made);
    return ZORQReferenceHandleOf<Exporter>(dynamic_cast<Exporter*>(made));
  }

 private:
  ZORQReferenceHandleOf<ZORQStepReaderDocument> document_;
  bool loaded_ = false;
};

// The children of an entity by an exporter's count-and-index pair, failing the test when one cannot be had.
inline std::vector<ZORQIdentifier> children(const std::function<ZORIResult(int&)>& count,
                                            const std::function<ZORIResult(int, ZORQIdentifier&)>& at) {
  int n = -1;
  EXPECT_EQ(count(n), ZORIResult::Success);
  std::vector<ZORQIdentifier> found;
  for (int i = 0; i < n; ++i) {
    ZORQIdentifier child;
    EXPECT_EQ(at(i, child), ZORIResult::Success);
    EXPECT_TRUE(child.IsValid());
    found.push_back(child);
  }
  return found;
}

}  // namespace step::testing
