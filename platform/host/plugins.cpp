/*
 * Finds, loads and unloads the translator components and makes documents through them. A file's
 * extension picks an entry of the formats table, load opens the matching library beside the
 * program and registers it with the factory, and createDocument then works for that format. The
 * table entries also serve as identities: loaded_ refers to them by address.
 */
#include "plugins.h"

#include <dlfcn.h>
#include <strings.h>

#include "exitstatus.h"
#include "text.h"
#include "zorqcomponentlibrary.h"
#include "zorqstreamformatter.h"

namespace {

// A format with a single extension fills the other slot with null, which formatOf skips.
constexpr Format formats[] = {
    {"ZORQGeneric", "GENERIC", {".x_t", nullptr}},
    {"ZORQStep", "STEP", {".step", ".stp"}},
};

std::filesystem::path libraryPath(const std::filesystem::path& folder, const Format& format) {
  // For the component "ZORQStep" this gives libZORQStep.so in the program's folder.
  return folder / (std::string("lib") + format.component + ".so");
}

// The part-file component keeps its plain diagnostics in a message sink, a static of its session class, which
// has no C entry point; the host reaches it by the function's symbol, and does without when it is absent.
using SinkFunction = ZORQStreamFormatter& (*)();
constexpr const char* messageSinkSymbol = "_ZN9Ps_System7getSinkEv";

SinkFunction messageSinkOf(const std::filesystem::path& library) {
  // RTLD_NOLOAD finds a library only if it is already in the process, so this never loads one.
  void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  auto sink = reinterpret_cast<SinkFunction>(dlsym(handle, messageSinkSymbol));
  dlclose(handle);  // the component stays loaded: this only gave back the reference NOLOAD took
  return sink;
}

}  // namespace

const Format& formatOf(const std::filesystem::path& file) {
  // The extension keeps its dot, as in the table, and case is ignored: "part.STP" is STEP. A name
  // without an extension matches nothing.
  const std::string extension = file.extension().string();
  for (const Format& format : formats)
    for (const char* known : format.extensions)
      if (known && strcasecmp(known, extension.c_str()) == 0) return format;
  usageError(file.string() + ": unknown file kind; the formats are .x_t, .step and .stp");
}

// Resolving the link gives the program's real folder, whatever the working directory.
Plugins::Plugins() : folder_(std::filesystem::canonical("/proc/self/exe").parent_path()) {}

Plugins::~Plugins() {
  // The sinks lie inside the components, so they must drop the stream before unloading starts; the
  // libraries then go in reverse order of loading.
  setMessageStream(nullptr);
  while (!loaded_.empty()) loaded_.pop_back();
}

void Plugins::load(const Format& format) {
  // Compares addresses, so the format must be the table's own entry, not a copy.
  for (const auto& [known, library] : loaded_)
    if (known == &format) return;
  ZORQComponentLibrary* library = nullptr;
  std::string error;
  const std::filesystem::path path = libraryPath(folder_, format);
  if (ZORQComponentLibrary::Load(path.c_str(), format.component, library, &error) != ZORIResult::Success)
    failure("cannot load the " + std::string(format.documentType) + " component: " + error);
  // loaded_ owns the library; the factory is given the plain pointer.
  loaded_.emplace_back(&format, library);
  factory_.RegisterComponent(format.documentType, library);
}

ZORQDocumentHandle Plugins::createDocument(const Format& format, bool reader, ZORQConverter& context) {
  ZORQDocumentHandle document;
  const ZORIResult result = factory_.CreateDocument(format.documentType, reader, &context, document);
  if (!document.IsValid())
    failure(std::string("the ") + format.documentType + " component made no " + (reader ? "reader" : "writer") +
            " document: " + describeResult(result));
  return document;
}

void Plugins::setMessageStream(std::ostream* stream) {
  for (const auto& [format, library] : loaded_)
    if (SinkFunction sink = messageSinkOf(libraryPath(folder_, *format))) sink().setStream(stream);
}
