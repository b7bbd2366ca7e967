// A STEP model as a source for the writer road: a scratch folder to write it into, the STEP component's reader
// loaded over it as a converter loads it, and its B-rep walked down to the faces. Header only, for the test
// programs that link the STEP component.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reader/step_reader_document.h"
#include "zorqbrepexporter.h"
#include "zorqfile.h"

namespace models {

inline ZORQFileHandle fileHandle(const std::filesystem::path& path) {
  return ZORQFileHandle(new ZORQFile(ZORQFilePath(ZORQString(path.c_str()))));
}

// A folder of this process's own under the system's temporary one, made empty and removed with the object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& stem)
      : path_(std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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
  ZORQReferenceHandleOf<ZORQBRepExporter> brep() { return exporter<ZORQBRepExporter>(ZORQRepType::BRep); }

 private:
  ZORQReferenceHandleOf<ZORQStepReaderDocument> document_;
  bool loaded_ = false;
};

// Every face of every shell of the body, through its lumps and volumes.
inline std::vector<ZORQIdentifier> facesOf(ZORQBRepExporter& source, const ZORQIdentifier& body) {
  std::vector<ZORQIdentifier> faces;
  int lumps = 0;
  source.GetNumberOfLumpsFromBody(body, lumps);
  for (int l = 0; l < lumps; ++l) {
    ZORQIdentifier lump;
    source.GetLumpFromBodyAt(body, l, lump);
    int volumes = 0;
    source.GetNumberOfVolumesFromLump(lump, volumes);
    for (int v = 0; v < volumes; ++v) {
      ZORQIdentifier volume;
      source.GetVolumeFromLumpAt(lump, v, volume);
      int shells = 0;
      source.GetNumberOfShellsFromVolume(volume, shells);
      for (int s = 0; s < shells; ++s) {
        ZORQIdentifier shell;
        source.GetShellFromVolumeAt(volume, s, shell);
        int n = 0;
        source.GetNumberOfFacesFromShell(shell, n);
        for (int f = 0; f < n; ++f) {
          ZORQIdentifier face;
          source.GetFaceFromShellAt(shell, f, face);
          faces.push_back(face);
        }
      }
    }
  }
  return faces;
}

}  // namespace models
