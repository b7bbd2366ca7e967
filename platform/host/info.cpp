/*
 * Prints what a file holds without writing a model: it loads the file through its reader
 * component, then pulls header, assembly and body data from the document's exporters. loadReader
 * must finish before exporterOf is asked for anything, since the exporters walk the loaded
 * document. The assembly walk prints the tree first and collects the distinct part definitions,
 * then loads each as a document of its own under a nested converter and sends it through the same
 * showBodies as the main document. Loading errors are thrown as HostFailure, while a missing
 * exporter just leaves its section empty or out.
 */
#include "info.h"

#include <iostream>
#include <set>

#include "bodyfacts.h"
#include "documentsetup.h"
#include "plugins.h"
#include "text.h"
#include "zorqassemblyexporter.h"
#include "zorqconverter.h"
#include "zorqdefaultheaderexporter.h"
#include "zorqunit.h"

namespace {

using ExporterHandle = ZORQReferenceHandleOf<ZORQExportRepresentation>;

// Deeper than any real assembly; a tree that goes on is a loop in the source.
constexpr int deepestAssembly = 64;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// "1 face", "2 faces".
std::string counted(int n, const std::string& word) {
  if (n == 1) return "1 " + word;
  // Of the words passed in this code only these two have irregular plurals; "free surface" becomes
  // "2 free surfaces" by the general rule, but a word like "mesh" would need a line of its own.
  if (word == "body") return std::to_string(n) + " bodies";
  if (word == "vertex") return std::to_string(n) + " vertices";
  return std::to_string(n) + " " + word + "s";
}

// The reader road of a conversion up to the exporters, in the converter's order. A file's document loads its
// header first; a part document handed out by an assembly is loaded in memory.
void loadReader(ZORQDocument& document, ZORQConverter& context, const std::string& what, bool fromFile) {
  // Options and context are set before loading so that they are in place while the document reads.
  document.ProcessUserOptions();
  document.SetTranslationContext(&context);
  // A part document starts from Success, so it skips the header step and goes straight to DoLoad;
  // a file whose header fails never reaches DoLoad.
  ZORIResult loaded = fromFile ? document.DoLoadHeader() : ZORIResult(ZORIResult::Success);
  if (!loaded.isFailure()) loaded = document.DoLoad();
  if (loaded.isFailure()) failure(what + ": loading failed, " + describeResult(loaded));
  // The default unit is filled in only when the document names none, so a unit read from the
  // source is never overwritten. If there is no default either, the unit stays unset and unitName
  // prints "unknown".
  ZORQUnit unit = ZORQUnitUnset;
  if (document.GetUnit(unit) != ZORIResult::Success || unit == ZORQUnitUnset)
    if (document.GetDefaultUnit(unit) == ZORIResult::Success) document.SetUnit(unit);
}

// The document's exporter of that type, ready to walk; empty when the document offers none. Every document
// has a header, whether or not it lists the type.
template <typename Exporter>
ZORQReferenceHandleOf<Exporter> exporterOf(ZORQDocument& document, ZORQRepType type) {
  // BRep and Assembly must be listed by the document; Header is asked for regardless.
  ZORQRepTypes offered;
  document.GetSupportedExportRepTypes(offered);
  if (!offered.Contains(type) && !(type == ZORQRepType::Header)) return {};
  ZORQExportRepresentation* made = nullptr;
  document.GetTrevaneExportRep(type, made);
  // Holds the exporter from the moment it is made, so that it is released when the cast below
  // fails and stays alive through the two preparation calls until the returned handle takes over.
  const ExporterHandle held(made);
  auto* exporter = dynamic_cast<Exporter*>(made);
  if (!exporter) return {};
  // Callers get the exporter only after this preparation and must not repeat it.
  exporter->ProcessUserOptions();
  exporter->DoPreProcess();
  return ZORQReferenceHandleOf<Exporter>(exporter);
}

// Gives "unknown" both when the document has no unit and when its unit has no counterpart in
// Gk_Unit.
std::string unitName(const ZORQDocument& document) {
  ZORQUnit unit = ZORQUnitUnset;
  Gk_Unit known;
  if (document.GetUnit(unit) != ZORIResult::Success || GetGkUnitFromZORQUnit(unit, known) != ZORIResult::Success)
    return "unknown";
  return known.name;
}

void showHeader(ZORQDocument& document) {
  auto header = exporterOf<ZORQDefaultHeaderExporter>(document, ZORQRepType::Header);
  int count = 0;
  // Without values not even the title is printed. Below, an entry that cannot be read is skipped
  // and the rest still appear.
  if (!header.IsValid() || header->GetNumberOfValues(count) != ZORIResult::Success || count <= 0) return;
  std::cout << "Header:\n";
  for (int i = 0; i < count; ++i) {
    ZORQString key, value;
    if (header->GetValueAt(i, key, value) == ZORIResult::Success)
      std::cout << "  " << utf8(key) << ": " << utf8(value) << '\n';
  }
}

// Continues the line showBody has begun, so it opens with a separator and leaves the newline to
// its caller.
void showBox(const BodyFacts::Box& box) {
  std::cout << "; box (" << box.low[0] << ' ' << box.low[1] << ' ' << box.low[2] << ") to (" << box.high[0] << ' '
            << box.high[1] << ' ' << box.high[2] << ')';
}

void showBody(int number, const BodyFacts& body, const std::string& indent) {
  std::cout << indent << "body " << number;
  if (!body.name.empty()) std::cout << ' ' << quoted(body.name);
  std::cout << ": " << body.kind << "; " << counted(body.lumps, "lump") << ", " << counted(body.shells, "shell") << ", "
            << counted(body.faces, "face") << ", " << counted(body.loops, "loop") << ", " << counted(body.edges, "edge")
            << ", " << counted(body.vertices, "vertex");
  // Wires and loose points are mentioned only when there are some; the counts above are printed
  // even at zero, so that bodies can be compared line by line.
  if (body.wires) std::cout << ", " << counted(body.wires, "wire");
  if (body.points) std::cout << ", " << counted(body.points, "point");
  if (body.box) showBox(*body.box);
  std::cout << '\n';
}

void showFreeGeometry(ZORQBRepExporter& exporter, const std::string& indent) {
  // Starting from zero means that a count the exporter does not fill in prints nothing.
  int surfaces = 0, curves = 0, points = 0;
  exporter.GetNumberOfFreeSurfaces(surfaces);
  exporter.GetNumberOfFreeCurves(curves);
  exporter.GetNumberOfFreePoints(points);
  if (surfaces > 0) std::cout << indent << counted(surfaces, "free surface") << '\n';
  if (curves > 0) std::cout << indent << counted(curves, "free curve") << '\n';
  if (points > 0) std::cout << indent << counted(points, "free point") << '\n';
}

// The title line is printed even without a BRep exporter, and then reports 0 bodies.
void showBodies(ZORQDocument& document, const std::string& title, const std::string& indent) {
  auto exporter = exporterOf<ZORQBRepExporter>(document, ZORQRepType::BRep);
  int count = 0;
  if (exporter.IsValid()) exporter->GetNumberOfBodies(count);
  std::cout << title << ": " << counted(count, "body") << ", unit " << unitName(document) << '\n';
  // The count stays 0 without an exporter, so the empty handle is not dereferenced here. Numbers
  // follow the exporter's positions, not the lines printed: if the second of three bodies cannot
  // be fetched, the title says 3 bodies and the list shows body 1 and body 3.
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier body;
    if (exporter->GetBodyAt(i, body) == ZORIResult::Success && body.IsValid())
      showBody(i + 1, examineBody(*exporter, body), indent);
  }
  if (exporter.IsValid()) showFreeGeometry(*exporter, indent);
}

// The component tree, and the bodies of each part definition once, however often it is placed.
class AssemblyTree {
 public:
  // Keeps references only, so the exporter and the context must outlive the tree.
  AssemblyTree(ZORQAssemblyExporter& exporter, ZORQConverter& context) : exporter_(exporter), context_(context) {}

  // Walks the whole tree before any part is loaded: showComponent fills parts_, and the loop at
  // the end then runs over a list that no longer changes. Nothing is printed when there are no
  // root components.
  void show() {
    int roots = 0;
    if (exporter_.GetComponentsCount(roots) != ZORIResult::Success || roots <= 0) return;
    std::cout << "Assembly: " << counted(roots, "root component") << '\n';
    for (int i = 0; i < roots; ++i) {
      ZORQIdentifier component;
      if (exporter_.GetComponent(i, component) == ZORIResult::Success) showComponent(component, 1);
    }
    for (const ZORQIdentifier& part : parts_) showPart(part);
  }

 private:
  // Prints one component and recurses into its definition if that is an assembly. Depth also sets
  // the indent: a root at depth 1 gets two spaces, its grandchild at depth 3 gets six.
  void showComponent(const ZORQIdentifier& component, int depth) {
    const std::string indent(2 * depth, ' ');
    ZORQString name;
    exporter_.GetInstanceName(component, name);
    ZORQIdentifier definition;
    exporter_.GetDefinition(component, definition);
    bool subAssembly = false;
    exporter_.IsSubAssembly(definition, subAssembly);
    std::cout << indent << "- " << quoted(utf8(name)) << ": " << (subAssembly ? "assembly " : "part ")
              << quoted(definitionName(definition)) << '\n';
    if (!subAssembly) return notePart(definition);
    // A sub-assembly at depth 64 still gets its own line, but its children are not visited, which
    // bounds the recursion when a definition contains itself.
    if (depth >= deepestAssembly) return;
    int children = 0;
    exporter_.GetComponentsCount(definition, children);
    for (int i = 0; i < children; ++i) {
      ZORQIdentifier child;
      if (exporter_.GetComponent(definition, i, child) == ZORIResult::Success) showComponent(child, depth + 1);
    }
  }

  std::string definitionName(const ZORQIdentifier& definition) {
    ZORQString name;
    exporter_.GetDefinitionName(definition, name);
    return utf8(name);
  }

  // Definitions are told apart by their entity pointer. The set answers whether one was seen,
  // while the vector keeps the order of first appearance for printing. A bolt placed 12 times
  // gives 12 tree lines but one part section.
  void notePart(const ZORQIdentifier& definition) {
    if (!definition.IsValid() || !seen_.insert(definition.GetEntity()).second) return;
    parts_.push_back(definition);
  }

  // A part's document is made, walked and released before the next, as a nested conversion would.
  void showPart(const ZORQIdentifier& definition) {
    ZORQDocumentHandle part;
    const std::string title = "Part " + quoted(definitionName(definition));
    ZORQConverter nested(&context_);
    exporter_.CreateDefinitionEmptyDocument(&nested, part);
    if (exporter_.LoadDefinitionDocument(definition, part) != ZORIResult::Success || !part.IsValid()) {
      // A part that cannot be loaded costs only its own section; the remaining parts are still
      // shown. A failure inside loadReader below is thrown instead and ends the command.
      std::cout << title << ": not loaded\n";
      return;
    }
    loadReader(*part, nested, title, false);
    showBodies(*part, title, "  ");
    // nested is declared after part and so is destroyed before it; the document must let go of the
    // context first.
    part->SetTranslationContext(nullptr);
    exporter_.ReleaseDefinitionDocument(part);
  }

  ZORQAssemblyExporter& exporter_;
  ZORQConverter& context_;
  std::set<void*> seen_;
  std::vector<ZORQIdentifier> parts_;
};

void showAssembly(ZORQDocument& document, ZORQConverter& context) {
  auto exporter = exporterOf<ZORQAssemblyExporter>(document, ZORQRepType::Assembly);
  // The handle lives until the end of the function, which keeps the exporter valid for the whole
  // walk.
  if (exporter.IsValid()) AssemblyTree(*exporter, context).show();
}

}  // namespace

ExitStatus showInfo(const Command& command) {
  // An unknown extension is reported as a usage error before the file is touched, and an
  // unreadable file before any component is loaded.
  const Format& format = formatOf(command.input);
  requireReadableInput(command.input);
  // Declared before the context and the document, so it is destroyed after both: no component is
  // unloaded while a document it made still exists.
  Plugins plugins;
  plugins.load(format);
  // Must follow load, since the stream is handed only to components already loaded.
  if (command.verbose) plugins.setMessageStream(&std::cerr);
  ZORQConverter context;
  context.SetDocumentFactory(&plugins.factory());

  ZORQDocumentHandle document = plugins.createDocument(format, true, context);
  // The header is read from the attached file, so this comes before loadReader.
  attachFile(*document, command.input);
  loadReader(*document, context, command.input.string(), true);
  std::cout << command.input.string() << ": " << format.documentType << '\n';
  showHeader(*document);
  showAssembly(*document, context);
  // Last: part documents come and go above, and a document's coming or going clears what exporters cached.
  showBodies(*document, "Bodies", "  ");
  document->SetTranslationContext(nullptr);
  return ExitStatus::Converted;
}
