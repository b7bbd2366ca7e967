#include "bodyfacts.h"

#include <unordered_set>
#include <vector>

#include "text.h"
#include "zorqattributeexporter.h"

namespace {

std::string kindOf(bool solid, bool sheet, bool wire, bool point) {
  if (solid + sheet + wire + point > 1) return "general";
  if (solid) return "solid";
  if (sheet) return "sheet";
  if (wire) return "wire";
  if (point) return "point";
  return "empty";
}

// Counting walks of the exporter: every query starts from a preset answer, which stands when it has none.
class BodyWalk {
 public:
  BodyWalk(ZORQBRepExporter& exporter, BodyFacts& facts) : exporter_(exporter), facts_(facts) {}

  void walk(const ZORQIdentifier& body) {
    facts_.lumps = count(&ZORQBRepExporter::GetNumberOfLumpsFromBody, body);
    for (const ZORQIdentifier& lump : children(&ZORQBRepExporter::GetLumpFromBodyAt, body, facts_.lumps))
      walkLump(lump);
    const int sheetShells = count(&ZORQBRepExporter::GetNumberOfShellsFromBody, body);
    for (const ZORQIdentifier& shell : children(&ZORQBRepExporter::GetShellFromBodyAt, body, sheetShells))
      walkShell(shell);
    facts_.wires = count(&ZORQBRepExporter::GetNumberOfWiresFromBody, body);
    for (const ZORQIdentifier& wire : children(&ZORQBRepExporter::GetWireFromBodyAt, body, facts_.wires))
      walkWire(wire);
    const int acorns = count(&ZORQBRepExporter::GetNumberOfAcornsFromBody, body);
    for (const ZORQIdentifier& acorn : children(&ZORQBRepExporter::GetAcornFromBodyAt, body, acorns))
      facts_.points += count(&ZORQBRepExporter::GetNumberOfVerticesFromAcorn, acorn);
    facts_.edges = static_cast<int>(edges_.size());
    facts_.vertices = static_cast<int>(vertices_.size());
    facts_.kind = kindOf(facts_.lumps > 0, sheetShells > 0, facts_.wires > 0, facts_.points > 0);
  }

 private:
  using Count = ZORIResult (ZORQBRepExporter::*)(const ZORQIdentifier&, int&);
  using Child = ZORIResult (ZORQBRepExporter::*)(const ZORQIdentifier&, int, ZORQIdentifier&);

  int count(Count query, const ZORQIdentifier& parent) {
    int n = 0;
    if ((exporter_.*query)(parent, n) != ZORIResult::Success || n < 0) return 0;
    return n;
  }

  std::vector<ZORQIdentifier> children(Child query, const ZORQIdentifier& parent, int n) {
    std::vector<ZORQIdentifier> found;
    for (int i = 0; i < n; ++i) {
      ZORQIdentifier child;
      if ((exporter_.*query)(parent, i, child) == ZORIResult::Success && child.IsValid()) found.push_back(child);
    }
    return found;
  }

  void walkLump(const ZORQIdentifier& lump) {
    const int volumes = count(&ZORQBRepExporter::GetNumberOfVolumesFromLump, lump);
    for (const ZORQIdentifier& volume : children(&ZORQBRepExporter::GetVolumeFromLumpAt, lump, volumes)) {
      const int shells = count(&ZORQBRepExporter::GetNumberOfShellsFromVolume, volume);
      for (const ZORQIdentifier& shell : children(&ZORQBRepExporter::GetShellFromVolumeAt, volume, shells))
        walkShell(shell);
    }
  }

  void walkShell(const ZORQIdentifier& shell) {
    ++facts_.shells;
    const int faces = count(&ZORQBRepExporter::GetNumberOfFacesFromShell, shell);
    for (const ZORQIdentifier& face : children(&ZORQBRepExporter::GetFaceFromShellAt, shell, faces)) walkFace(face);
  }

  void walkFace(const ZORQIdentifier& face) {
    ++facts_.faces;
    const int loops = count(&ZORQBRepExporter::GetNumberOfLoopsFromFace, face);
    for (const ZORQIdentifier& loop : children(&ZORQBRepExporter::GetLoopFromFaceAt, face, loops)) {
      ++facts_.loops;
      const int coedges = count(&ZORQBRepExporter::GetNumberOfCoedgesFromLoop, loop);
      for (const ZORQIdentifier& coedge : children(&ZORQBRepExporter::GetCoedgeFromLoopAt, loop, coedges)) {
        ZORQIdentifier edge;
        if (exporter_.GetEdgeFromCoedge(coedge, edge) == ZORIResult::Success) noteEdge(edge);
      }
      ZORQIdentifier apex;
      if (exporter_.GetVertexFromDegenerateLoop(loop, apex) == ZORIResult::Success) noteVertex(apex);
    }
  }

  void walkWire(const ZORQIdentifier& wire) {
    const int edges = count(&ZORQBRepExporter::GetNumberOfEdgesFromWire, wire);
    for (const ZORQIdentifier& edge : children(&ZORQBRepExporter::GetEdgeFromWireAt, wire, edges)) noteEdge(edge);
  }

  void noteEdge(const ZORQIdentifier& edge) {
    if (!edge.IsValid() || !edges_.insert(edge.GetEntity()).second) return;
    ZORQIdentifier start, end;
    if (exporter_.GetEdgeStartVertex(edge, start) == ZORIResult::Success) noteVertex(start);
    if (exporter_.GetEdgeEndVertex(edge, end) == ZORIResult::Success) noteVertex(end);
  }

  void noteVertex(const ZORQIdentifier& vertex) {
    if (vertex.IsValid()) vertices_.insert(vertex.GetEntity());
  }

  ZORQBRepExporter& exporter_;
  BodyFacts& facts_;
  std::unordered_set<void*> edges_, vertices_;
};

std::string nameOf(ZORQBRepExporter& exporter, const ZORQIdentifier& body) {
  ZORQAttributeExporter* attributes = nullptr;
  ZORQString name;
  if (exporter.GetAttributeExporter(attributes) != ZORIResult::Success || !attributes ||
      attributes->GetName(body, name) != ZORIResult::Success)
    return {};
  return utf8(name);
}

std::optional<BodyFacts::Box> boxOf(ZORQBRepExporter& exporter, const ZORQIdentifier& body) {
  BodyFacts::Box box{};
  if (exporter.GetBoundingBoxFromBody(body, box.low, box.high) == ZORIResult::Success) return box;
  if (exporter.GetBoundingBox(body, box.low, box.high) == ZORIResult::Success) return box;
  return std::nullopt;
}

}  // namespace

BodyFacts examineBody(ZORQBRepExporter& exporter, const ZORQIdentifier& body) {
  BodyFacts facts;
  BodyWalk(exporter, facts).walk(body);
  facts.name = nameOf(exporter, body);
  facts.box = boxOf(exporter, body);
  return facts;
}
