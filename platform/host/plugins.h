// The translator components, loaded from the folder of the program itself and chosen by file extension.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <vector>

#include "zorqdocument.h"
#include "zorqdocumentfactory.h"

class ZORQComponentLibrary;
class ZORQConverter;

struct Format {
  const char* component;     // the library libNAME.so and the prefix of its entry points
  const char* documentType;  // as the document factory knows it
  const char* extensions[2];
};

// The format of a file by its extension, in any case; an extension no component reads is a usage error.
const Format& formatOf(const std::filesystem::path& file);

class Plugins {
 public:
  Plugins();
  // Every document made by a component must be gone before this runs its unloader.
  ~Plugins();
  Plugins(const Plugins&) = delete;
  Plugins& operator=(const Plugins&) = delete;

  // Loads the component once; a library that cannot be loaded is a failure.
  void load(const Format& format);
  ZORQDocumentFactory& factory() { return factory_; }
  ZORQDocumentHandle createDocument(const Format& format, bool reader, ZORQConverter& context);
  // Gives the plain messages of the loaded components to the stream (null: silence again).
  void setMessageStream(std::ostream* stream);

 private:
  std::filesystem::path folder_;
  std::vector<std::pair<const Format*, std::unique_ptr<ZORQComponentLibrary>>> loaded_;
  ZORQDocumentFactory factory_;
};
