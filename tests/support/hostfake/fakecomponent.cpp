// A stand-in translator component for the host's tests, loadable under either component name. Its files are
// text: a first line "fake", then one directive a line:
//   body NAME    a body of two faces that share their two edges, in the box (0 0 0) to (10 20 30)
//   lose         the writer's importer reports the first body as failed
//   fail-save    the writer stops halfway through saving, and says so
//   crash-save   the writer crashes halfway through saving
//   oom-save     the writer runs out of memory halfway through saving
//   assembly P   two root components, "left" and "right", place the part P, whose document holds one body
//                named "P body"
//   slow         loading waits, up to 20 s, for the conversion to be aborted
// The writer saves the name of the file it was given, the bodies it took, the user options each document held, the
// internal option
// "/Fake/Level" as it stood when saving, and a filler that takes the file past a small size limit.
#include <chrono>
#include <csignal>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "entry/documententry.h"
#include "entry/entrypoints.h"
#include "plugin/entry_points.h"
#include "zorcconversionstageevent.h"
#include "zorqassemblyexporter.h"
#include "zorqattributeexporter.h"
#include "zorqbrepexporter.h"
#include "zorqconverter.h"
#include "zorqdocument.h"
#include "zorqentityevents.h"
#include "zorqinternaloptionmanager.h"
#include "zorqrepresentation.h"

namespace {

// Registered by load() with 0, set to 5 by FakeImporter::ProcessUserOptions and read back in
// FakeWriter::DoSave, so the saved file shows which value was in force at that moment.
constexpr const char* levelKey = "/Fake/Level";
constexpr int levelSetByImporter = 5;

// Narrows each character with a cast, so a character beyond one byte loses its high bits; only
// plain ASCII comes through whole.
std::string ascii(const ZORQString& text) {
  std::string out;
  for (int i = 0; i < text.GetLength(); ++i) out += static_cast<char>(text[i]);
  return out;
}

// Empty when the document has no valid file handle or the handle yields no path. DoLoadHeader then
// has nothing to open and reports a wrong type.
std::string pathOf(const ZORQDocument& document) {
  ZORQFilePath path;
  // Validity is asked first, since the right-hand side dereferences the handle.
  if (!document.GetFileHandle().IsValid() || document.GetFileHandle()->GetFilePath(path) != ZORIResult::Success)
    return {};
  return ascii(path.GetPath());
}

// The user options a document holds itself, as "NAME=VALUE" words.
std::string optionsOf(ZORQDocument& document) {
  // Each word brings its own leading space, so callers write their label without one: options A=1
  // and B=2 make DoSave print "reader saw A=1 B=2", and no options leave just "reader saw".
  std::string words;
  const ZORQOptions& options = document.GetUserOptions();
  for (int i = 0; i < options.Count(); ++i) {
    ZORQString value;
    options.GetOptionAt(i)->GetValue(value);
    words += " " + ascii(options.GetOptionAt(i)->GetName()) + "=" + ascii(value);
  }
  return words;
}

// The writer holds no pointer to the reader, so the text travels through this variable. Each
// ProcessUserOptions call on a reader overwrites it, and the last one before the save is what the
// file shows.
std::string readerSaw;  // the reader's options, for the writer to save

// Loading fills the public fields from the directives, or LoadDefinitionDocument does so for a
// placed part. The exporters read them through a reference to the reader, which must therefore
// outlive them.
class FakeReader : public ZORQDocument {
 public:
  explicit FakeReader(const char* type) : type_(type) {}
  std::vector<std::string> bodies;
  std::string part;  // the part an assembly places, if any
  bool lose = false;

  // The comma expression assigns first and then yields the result code; other one-line getters
  // below use the same form.
  ZORIResult GetType(ZORQString& type) const override { return type = type_, ZORIResult::Success; }
  ZORIResult GetDefaultUnit(ZORQUnit& unit) override { return unit = ZORQUnitMillimetre, ZORIResult::Success; }
  ZORIResult ProcessUserOptions() override {
    readerSaw = optionsOf(*this);
    return ZORIResult::Success;
  }
  ZORIResult DoLoadHeader() override {
    std::ifstream in(pathOf(*this));
    std::string line;
    // A file that cannot be opened fails here too, because getline finds nothing to read, and
    // gives the same result as a file with another first line.
    if (!std::getline(in, line) || line != "fake") return ZORIResult::WrongNativeType;
    ZORQFileHeader* header = nullptr;
    // The header is initialised before it is fetched. If fetching fails, loading goes on without
    // an author.
    InitializeFileHeader();
    if (GetFileHeader(header) == ZORIResult::Success) header->SetValue(ZORQFileHeader::AUTHOR, "a fake");
    while (std::getline(in, line)) {
      // Searching backwards from position 0 can match only at the start of the line, which makes
      // this a prefix test. "body lid" adds a body named "lid", and the bodies keep the order of
      // their lines.
      if (line.rfind("body ", 0) == 0) bodies.push_back(line.substr(5));
      if (line == "lose") lose = true;
      if (line == "fail-save") failSave = true;
      if (line == "crash-save") crashSave = true;
      if (line == "oom-save") exhaustSave = true;
      if (line.rfind("assembly ", 0) == 0) part = line.substr(9);
      // The wait happens inside the loop, so directives after "slow" are read only once it is
      // over.
      if (line == "slow") waitForAbort();
    }
    return ZORIResult::Success;
  }
  ZORIResult GetSupportedExportRepTypes(ZORQRepTypes& types) override {
    // A document that names a part offers Assembly ahead of BRep; one without a part offers BRep
    // alone.
    if (!part.empty()) types.Add(ZORQRepType::Assembly);
    return types.Add(ZORQRepType::BRep);
  }
  ZORIResult GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& representation) override;

  // Static because the reader parses these directives while the writer, another document, acts on
  // them. They are set and not cleared here, so they also hold for later saves in the same
  // process.
  static bool failSave, crashSave, exhaustSave;

 private:
  // Kept as a bare pointer, so the string must outlive the document; the entry points below pass
  // literals.
  const char* type_;

  // 2000 rounds of 10 ms make up the 20 s. The abort check comes before each sleep, so an abort is
  // met within about one round; without one the function returns and loading carries on.
  static void waitForAbort() {
    for (int i = 0; i < 2000; ++i) {
      ZORQConverter::CheckAbort();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};
bool FakeReader::failSave = false, FakeReader::crashSave = false, FakeReader::exhaustSave = false;

class FakeAttributes : public ZORQAttributeExporter {
 public:
  explicit FakeAttributes(const FakeReader& reader) : reader_(reader) {}
  ZORIResult GetName(const ZORQIdentifier& entity, ZORQString& name) override {
    // Body 1001 gives index 1. A smaller number, such as face 10, gives -990, which the cast to an
    // unsigned type turns into a huge value, so the one comparison below turns away both other
    // entities and indices past the end.
    const auto index = static_cast<std::size_t>(entity.GetEntityValue() - bodyBase);
    if (index >= reader_.bodies.size()) return ZORIResult::NotSupported;
    name = reader_.bodies[index].c_str();
    return ZORIResult::Success;
  }
  // Lies above the other numbers FakeBRepExporter gives out, which end at 301, so a body's number
  // cannot be mistaken for that of a face or an edge.
  static constexpr std::intptr_t bodyBase = 1000;

 private:
  const FakeReader& reader_;
};

// Every body has the same topology: lump, volume, shell; two faces, each one loop of two coedges, on the
// two edges e1 (v1 to v2) and e2 (v2 to v1). Entities are numbered by kind, so that sharing shows.
class FakeBRepExporter : public ZORQBRepExporter {
 public:
  explicit FakeBRepExporter(FakeReader* reader) : ZORQBRepExporter(reader), reader_(*reader), attributes_(*reader) {}

  ZORIResult GetAttributeExporter(ZORQAttributeExporter*& exporter) override {
    // Points at a member, so the attribute exporter lives exactly as long as this one.
    exporter = &attributes_;
    return ZORIResult::Success;
  }
  ZORIResult GetNumberOfBodies(int& count) override { return one(count, static_cast<int>(reader_.bodies.size())); }
  ZORIResult GetBodyAt(int index, ZORQIdentifier& body) override {
    return make(body, FakeAttributes::bodyBase + index);
  }
  ZORIResult GetNumberOfLumpsFromBody(const ZORQIdentifier&, int& count) override { return one(count, 1); }
  // The body is ignored: lump, volume, shell and what lies below them carry the same numbers
  // whichever body was asked for. Only the body numbers differ.
  ZORIResult GetLumpFromBodyAt(const ZORQIdentifier&, int, ZORQIdentifier& lump) override { return make(lump, 1); }
  ZORIResult GetNumberOfVolumesFromLump(const ZORQIdentifier&, int& count) override { return one(count, 1); }
  ZORIResult GetVolumeFromLumpAt(const ZORQIdentifier&, int, ZORQIdentifier& volume) override {
    return make(volume, 2);
  }
  ZORIResult GetNumberOfShellsFromVolume(const ZORQIdentifier&, int& count) override { return one(count, 1); }
  ZORIResult GetShellFromVolumeAt(const ZORQIdentifier&, int, ZORQIdentifier& shell) override { return make(shell, 3); }
  ZORIResult GetNumberOfFacesFromShell(const ZORQIdentifier&, int& count) override { return one(count, 2); }
  ZORIResult GetFaceFromShellAt(const ZORQIdentifier&, int index, ZORQIdentifier& face) override {
    return make(face, 10 + index);
  }
  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier&, int& count) override { return one(count, 1); }
  ZORIResult GetLoopFromFaceAt(const ZORQIdentifier& face, int, ZORQIdentifier& loop) override {
    // Faces 10 and 11 get loops 20 and 21.
    return make(loop, face.GetEntityValue() + 10);
  }
  ZORIResult GetNumberOfCoedgesFromLoop(const ZORQIdentifier&, int& count) override { return one(count, 2); }
  ZORIResult GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge) override {
    // Loop 20 gets coedges 140 and 141, loop 21 gets 142 and 143. Doubling the loop number leaves
    // room for two coedges each, and keeps the parity equal to the index, on which
    // GetEdgeFromCoedge relies.
    return make(coedge, 100 + 2 * loop.GetEntityValue() + index);
  }
  ZORIResult GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge) override {
    // Coedges 140 and 142 both lead to edge 200, 141 and 143 to edge 201, so each edge is shared
    // by the two faces.
    return make(edge, 200 + coedge.GetEntityValue() % 2);
  }
  ZORIResult GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override {
    // Edge 200 starts at vertex 300 and ends at 301; edge 201 starts at 301 and ends at 300.
    // Together they close the loop.
    return make(vertex, 300 + edge.GetEntityValue() % 2);
  }
  ZORIResult GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override {
    return make(vertex, 301 - edge.GetEntityValue() % 2);
  }
  ZORIResult GetBoundingBoxFromBody(const ZORQIdentifier&, double* low, double* high) override {
    const double box[6] = {0, 0, 0, 10, 20, 30};
    std::copy(box, box + 3, low);
    std::copy(box + 3, box + 6, high);
    return ZORIResult::Success;
  }

 private:
  static ZORIResult one(int& count, int value) { return count = value, ZORIResult::Success; }
  // No kind is stored with the number, so the ranges used above must stay apart for an entity to
  // be recognised.
  ZORIResult make(ZORQIdentifier& entity, std::intptr_t number) {
    entity = ZORQIdentifier(ZORQIdentifier::EntityOf(number), nullptr, this, nullptr);
    return ZORIResult::Success;
  }

  FakeReader& reader_;
  FakeAttributes attributes_;
};

class FakeAssemblyExporter : public ZORQAssemblyExporter {
 public:
  explicit FakeAssemblyExporter(FakeReader* reader) : ZORQAssemblyExporter(reader), reader_(*reader) {}

  ZORIResult GetComponentsCount(int& count) override { return count = 2, ZORIResult::Success; }
  ZORIResult GetComponent(int index, ZORQIdentifier& component) override {
    return make(component, firstComponent + index);
  }
  ZORIResult GetInstanceName(const ZORQIdentifier& component, ZORQString& name) override {
    // The comparison binds tighter than the conditional, and the assignment comes last: component
    // 500 is named "left", any other "right".
    return name = component.GetEntityValue() == firstComponent ? "left" : "right", ZORIResult::Success;
  }
  ZORIResult GetDefinition(const ZORQIdentifier&, ZORQIdentifier& definition) override {
    // Both components give the same definition, so one part is placed twice rather than two parts
    // once.
    return make(definition, partDefinition);
  }
  ZORIResult GetDefinitionName(const ZORQIdentifier&, ZORQString& name) override {
    return name = reader_.part.c_str(), ZORIResult::Success;
  }
  ZORIResult LoadDefinitionDocument(const ZORQIdentifier&, ZORQDocumentHandle& document) override {
    // The cast covers two cases: no document was made, or one of another class. A failure code
    // from the call is passed on; otherwise a plain Failure stands in, so that success is not
    // reported without a usable part.
    const ZORIResult made = CreateDefinitionEmptyDocument(nullptr, document);
    auto* part = dynamic_cast<FakeReader*>(document.get());
    if (!part) return made.isFailure() ? made : ZORIResult(ZORIResult::Failure);
    // The body is set directly, with no file read. The new document's own part name is not set
    // here, so it exports as BRep and the nesting ends after one level.
    part->bodies = {reader_.part + " body"};
    return ZORIResult::Success;
  }

 private:
  static constexpr std::intptr_t firstComponent = 500, partDefinition = 600;
  ZORIResult make(ZORQIdentifier& entity, std::intptr_t number) {
    entity = ZORQIdentifier(ZORQIdentifier::EntityOf(number), nullptr, this, nullptr);
    return ZORIResult::Success;
  }
  FakeReader& reader_;
};

ZORIResult FakeReader::GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& representation) {
  // An Assembly request on a document without a part falls through to the base class, as does any
  // type other than BRep. The new exporter is handed out by pointer and not kept here.
  if (type == ZORQRepType::Assembly && !part.empty()) {
    representation = new FakeAssemblyExporter(this);
    return ZORIResult::Success;
  }
  if (!(type == ZORQRepType::BRep)) return ZORQDocument::GetTrevaneExportRep(type, representation);
  representation = new FakeBRepExporter(this);
  return ZORIResult::Success;
}

// FakeImporter fills the bodies during the import, and DoSave writes them out, so the import has
// to come first.
class FakeWriter : public ZORQDocument {
 public:
  std::vector<std::string> bodies;

  ZORIResult GetDefaultUnit(ZORQUnit& unit) override { return unit = ZORQUnitMillimetre, ZORIResult::Success; }
  ZORIResult GetSupportedImportRepTypes(const ZORQRepTypes& offered, ZORQRepTypes& accepted) override {
    if (offered.Contains(ZORQRepType::BRep)) accepted.Add(ZORQRepType::BRep);
    return ZORIResult::Success;
  }
  ZORIResult GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& representation) override;
  ZORIResult DoSave() override {
    std::ostringstream text;
    const std::string path = pathOf(*this);
    // With no slash in the path, rfind gives npos, adding 1 wraps it to 0, and the whole path is
    // taken as the name.
    text << "fake\nsaved as " << path.substr(path.rfind('/') + 1) << '\n';
    for (const std::string& body : bodies) text << "body " << body << '\n';
    text << "reader saw" << readerSaw << "\nwriter saw" << optionsOf(*this) << '\n';
    text << levelKey << '=' << ZORQOptionUtils::GetIntValue(ZORQInternalOptionManager::GetOption(levelKey)) << '\n';
    text << std::string(2000, '.') << '\n';
    std::string content = text.str();
    // The three broken saves leave the first half of the text on disk, so a partial file is there
    // to be found afterwards.
    if (FakeReader::failSave || FakeReader::crashSave || FakeReader::exhaustSave) content.resize(content.size() / 2);
    std::ofstream out(path, std::ios::binary);
    out << content;
    // Closing flushes the half file before the throw or the signal can cut the function short, and
    // lets the stream state tested at the end include errors from the last write.
    out.close();
    if (FakeReader::exhaustSave) throw std::bad_alloc();
    if (FakeReader::crashSave) std::raise(SIGSEGV);
    return out && !FakeReader::failSave ? ZORIResult::Success : ZORIResult::CannotOpenFile;
  }
};

class FakeImporter : public ZORQImportRepresentation {
 public:
  explicit FakeImporter(FakeWriter* writer) : ZORQImportRepresentation(writer), writer_(*writer) {}
  ZORQRepType GetType() const override { return ZORQRepType::BRep; }

  // As a component sets its own internal options, which the user's keys must win over.
  ZORIResult ProcessUserOptions() override {
    // The lookup may give null, in which case nothing is set.
    if (ZORQOption* level = ZORQInternalOptionManager::GetOption(levelKey)) level->SetValue(levelSetByImporter);
    return ZORIResult::Success;
  }
  ZORIResult DoImport(ZORQExportRepresentation* source) override {
    // Needs a BRep exporter whose document is a FakeReader; an assembly exporter or a foreign
    // document ends in Failure before any event is fired.
    auto* brep = dynamic_cast<ZORQBRepExporter*>(source);
    auto* reader = brep ? dynamic_cast<FakeReader*>(brep->GetDocument()) : nullptr;
    if (!reader) return ZORIResult::Failure;
    ZORQConversionStageEvent stage("Bodies", static_cast<int>(reader->bodies.size()), 1.0, false);
    ZORCEventBus::Fire(stage);
    for (std::size_t i = 0; i < reader->bodies.size(); ++i) {
      ZORQStartTranslateEntityEvent::Fire("Body", "BRep", static_cast<int>(i) + 1);
      // Only the first body can be lost. The loss is told through its end event alone: the body is
      // not handed to the writer, yet DoImport still returns Success.
      const bool lost = reader->lose && i == 0;
      if (!lost) writer_.bodies.push_back(reader->bodies[i]);
      ZORQIdentifier body;
      // Fetched for lost bodies as well, so the end event can name the source entity.
      brep->GetBodyAt(static_cast<int>(i), body);
      ZORQEndTranslateEntityEvent::Fire(lost ? ZORIResult::Failure : ZORIResult::Success, body, ZORQIdentifier());
    }
    // The same stage object is fired a second time, now marked finished.
    stage.SetFinished();
    ZORCEventBus::Fire(stage);
    return ZORIResult::Success;
  }

 private:
  FakeWriter& writer_;
};

ZORIResult FakeWriter::GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& representation) {
  if (!(type == ZORQRepType::BRep)) return ZORIResult::UnsupportedRepresentation;
  representation = new FakeImporter(this);
  return ZORIResult::Success;
}

int load() {
  // The option must exist before the importer or the writer looks it up by key.
  ZORQInternalOptionManager::AddOption(levelKey, 0);
  return 0;
}
int unload() { return 0; }
int createReader(ZORQDocument** document, const char* type) { return *document = new FakeReader(type), 0; }
int createWriter(ZORQDocument** document) { return *document = new FakeWriter, 0; }

}  // namespace

// The names are pasted together outside the unnamed namespace and given C linkage, so a host can
// find them by plain name. Only the reader is told the type.
#define FAKE_ENTRY_POINTS(NAME, TYPE)                                                           \
  extern "C" int NAME##Loader() { return load(); }                                              \
  extern "C" int NAME##Unloader() { return unload(); }                                          \
  extern "C" int NAME##CreateReaderDocument(ZORQDocument** d) { return createReader(d, TYPE); } \
  extern "C" int NAME##CreateWriterDocument(ZORQDocument** d) { return createWriter(d); }

// Both sets of entry points share one copy of the code, and with it readerSaw and the save flags.
FAKE_ENTRY_POINTS(ZORQGeneric, "GENERIC")
FAKE_ENTRY_POINTS(ZORQStep, "STEP")
