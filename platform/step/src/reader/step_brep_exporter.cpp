/*
 * Serves the model's boundary representation as numbered identifiers, from bodies down to vertices
 * and back up through coedges and edges. A typical call decodes its identifier with entity or
 * wireEdges, reads the model's entry and answers through count for a size or through Namer for
 * another entity, so a wrong kind or a bad index ends in Failure. Volumes, curves, surfaces,
 * parameter curves and points borrow the number of the lump, edge, face, coedge or vertex they
 * belong to. Geometry and attributes are left to two member exporters built on the same model.
 */
#include "reader/step_brep_exporter.h"

#include <algorithm>

#include "plugin/conversions.h"
#include "plugin/identifiers.h"
#include "reader/face_span.h"
#include "reader/step_reader_document.h"

using namespace step;
using step::plugin::Kind;

namespace {

// Tolerances at or below the modeller's confusion are exact.
constexpr double PreciseTolerance = 1e-7;

// Wires and acorns fall to the default and have no type text here; GetWireFromBodyAt and
// GetAcornFromBodyAt build their identifiers themselves, with a null type.
const char* typeOf(Kind kind) {
  switch (kind) {
    case Kind::Body: return ZORQBRepExporter::ZORQBRepTypeBody;
    case Kind::Lump: return ZORQBRepExporter::ZORQBRepTypeLump;
    case Kind::Volume: return ZORQBRepExporter::ZORQBRepTypeVolume;
    case Kind::Shell: return ZORQBRepExporter::ZORQBRepTypeShell;
    case Kind::Face: return ZORQBRepExporter::ZORQBRepTypeFace;
    case Kind::Loop: return ZORQBRepExporter::ZORQBRepTypeLoop;
    case Kind::Coedge: return ZORQBRepExporter::ZORQBRepTypeCoedge;
    case Kind::Edge: return ZORQBRepExporter::ZORQBRepTypeEdge;
    case Kind::Vertex: return ZORQBRepExporter::ZORQBRepTypeVertex;
    case Kind::Curve: return ZORQGeometryExporter::ZORQGeometryTypeCurve;
    case Kind::PCurve: return ZORQGeometryExporter::ZORQGeometryTypePCurve;
    case Kind::Surface: return ZORQGeometryExporter::ZORQGeometryTypeSurface;
    case Kind::Point: return ZORQGeometryExporter::ZORQGeometryTypePoint;
    default: return nullptr;
  }
}

// The entity of that kind behind an identifier, or null.
template <typename T>
const T* entity(const ZORQIdentifier& id, Kind kind, const std::vector<T>& table) {
  // The model counts from 1, so vertex 5 is table[4]. The range test comes before the subscript,
  // and 0 or a number past the end gives null.
  const auto number = plugin::numberOf(id, kind);
  return number && *number >= 1 && *number <= table.size() ? &table[*number - 1] : nullptr;
}

// The pointer only tells whether the entry was found; it is not read. The number is worked out
// before the call, so callers must guard it against a null entry themselves, as in "body ?
// body->lumps.size() : 0".
template <typename Number>
ZORIResult count(const void* found, Number n, int& out) {
  if (!found) return ZORIResult::Failure;
  out = static_cast<int>(n);
  return ZORIResult::Success;
}

void putBox(const Vec3& from, double* out) {
  out[0] = from.x;
  out[1] = from.y;
  out[2] = from.z;
}

// Each answer below either names one entity of the list or fails, out-argument untouched.
class Namer {
 public:
  explicit Namer(ZORQRepresentation* owner) : owner_(owner) {}

  ZORIResult name(Kind kind, std::uintptr_t number, ZORQIdentifier& out) const {
    // The model writes 0 where a link leads nowhere. Refusing it here turns such a link into a
    // Failure; callers for whom 0 is a proper answer must test for it first.
    if (number == 0) return ZORIResult::Failure;
    out = ZORQIdentifier(plugin::entityOf(kind, number), typeOf(kind), owner_, typeOf(kind));
    return ZORIResult::Success;
  }
  template <typename List>
  ZORIResult at(const List* list, int index, Kind kind, ZORQIdentifier& out) const {
    // The negative test must come before the cast, which would turn -1 into a huge position. The
    // list holds entity numbers: with {7, 9}, index 1 names entity 9.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return ZORIResult::Failure;
    return name(kind, static_cast<std::uintptr_t>((*list)[static_cast<std::size_t>(index)]), out);
  }

 private:
  ZORQRepresentation* owner_;
};

Namer answer(ZORQRepresentation* owner) { return Namer(owner); }

// The edges of a wire, named by its body and its index.
const std::vector<Id>* wireEdges(const Model& model, const ZORQIdentifier& id) {
  const auto number = plugin::numberOf(id, Kind::Wire);
  if (!number) return nullptr;
  // Wire 1 of body 4 carries 4 * 1048576 + 1 = 4194305, which splits back into 4 and 1. The test
  // below checks the body first, because the body's wires can be counted only once its number is
  // known to be valid.
  const auto body = plugin::firstOf(*number);
  const std::size_t wire = plugin::secondOf(*number);
  if (body < 1 || body > model.bodies.size() || wire >= model.body(Id(body)).wires.size()) return nullptr;
  return &model.body(Id(body)).wires[wire];
}

}  // namespace

// Members are initialised in the order the class declares them, so model_ has to be declared
// before geometry_ and attributes_, which are built from it. attributes_ keeps just a reference,
// so the model must outlive it.
ZORQStepBRepExporter::ZORQStepBRepExporter(ZORQStepReaderDocument* document)
    : ZORQDefaultBRepExporter(document),
      model_(document->GetModel()),
      keep_(document->GetSharedModel()),
      bodies_(document->GetBodies()),
      geometry_(model_),
      attributes_(model_) {}

ZORIResult ZORQStepBRepExporter::GetRequiredOptions(ZORQOptions& options) {
  options.AddOption(plugin::SourceRecipeOption, ZORQValue(true));
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetAttributeExporter(ZORQAttributeExporter*& exporter) {
  // The pointer leads to a member of this object: it is valid only as long as this exporter and is
  // not the caller's to delete.
  exporter = &attributes_;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetGeometryExporter(ZORQGeometryExporter*& exporter) {
  exporter = &geometry_;
  return ZORIResult::Success;
}

// bodies_ holds the numbers of the bodies this document offers, which need not be all that the
// model has. Its address is never null, so this call succeeds even with no bodies.
ZORIResult ZORQStepBRepExporter::GetNumberOfBodies(int& n) { return count(&bodies_, bodies_.size(), n); }

ZORIResult ZORQStepBRepExporter::GetBodyAt(int index, ZORQIdentifier& body) {
  return answer(this).at(&bodies_, index, Kind::Body, body);
}

ZORIResult ZORQStepBRepExporter::PreProcessBody(const ZORQIdentifier& body) {
  // Nothing has to be prepared for a body; the call just confirms that the identifier names one,
  // and PostProcessBody repeats the same test.
  return entity(body, Kind::Body, model_.bodies) ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQStepBRepExporter::PostProcessBody(const ZORQIdentifier& body) { return PreProcessBody(body); }

ZORIResult ZORQStepBRepExporter::GetNumberOfLumpsFromBody(const ZORQIdentifier& id, int& n) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  return count(body, body ? body->lumps.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetLumpFromBodyAt(const ZORQIdentifier& id, int index, ZORQIdentifier& lump) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  // A null list stands for a body that was not found, so that case and a bad index both end in the
  // Failure of at. The other list getters use the same pattern.
  return answer(this).at(body ? &body->lumps : nullptr, index, Kind::Lump, lump);
}

ZORIResult ZORQStepBRepExporter::GetNumberOfShellsFromBody(const ZORQIdentifier& id, int& n) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  // Counts just the shells the body lists itself; those of a lump are reached through its volume.
  return count(body, body ? body->shells.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetShellFromBodyAt(const ZORQIdentifier& id, int index, ZORQIdentifier& shell) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  return answer(this).at(body ? &body->shells : nullptr, index, Kind::Shell, shell);
}

ZORIResult ZORQStepBRepExporter::GetNumberOfWiresFromBody(const ZORQIdentifier& id, int& n) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  return count(body, body ? body->wires.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetWireFromBodyAt(const ZORQIdentifier& id, int index, ZORQIdentifier& wire) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  if (!body || index < 0 || index >= static_cast<int>(body->wires.size())) return ZORIResult::Failure;
  const auto number = *plugin::numberOf(id, Kind::Body);
  // A wire is stored inside its body and has no number of its own, so the identifier packs both:
  // wire 2 of body 1 carries 1048578. wireEdges takes it apart again.
  wire = ZORQIdentifier(plugin::entityOf(Kind::Wire, plugin::pair(number, static_cast<std::uintptr_t>(index))), nullptr,
                        this, "Wire");
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetNumberOfAcornsFromBody(const ZORQIdentifier& id, int& n) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  // All the points of a body form one acorn, so the count is 1 or, without points, 0.
  return count(body, body && !body->points.empty() ? 1 : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetAcornFromBodyAt(const ZORQIdentifier& id, int index, ZORQIdentifier& acorn) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  if (!body || body->points.empty() || index != 0) return ZORIResult::Failure;
  // The acorn borrows its body's number, which is why the acorn methods further down look it up in
  // the table of bodies.
  acorn = ZORQIdentifier(plugin::entityOf(Kind::Acorn, *plugin::numberOf(id, Kind::Body)), nullptr, this, "Acorn");
  return ZORIResult::Success;
}

// Every face lies in a lump's shells or a sheet's: none is loose.
ZORIResult ZORQStepBRepExporter::GetNumberOfFacesFromBody(const ZORQIdentifier& id, int& n) {
  // A known body gets 0 with Success, so a caller can tell it from an identifier that names no
  // body.
  return count(entity(id, Kind::Body, model_.bodies), 0, n);
}

ZORIResult ZORQStepBRepExporter::GetNumberOfVolumesFromLump(const ZORQIdentifier& id, int& n) {
  return count(entity(id, Kind::Lump, model_.lumps), 1, n);
}

ZORIResult ZORQStepBRepExporter::GetVolumeFromLumpAt(const ZORQIdentifier& id, int index, ZORQIdentifier& volume) {
  if (!entity(id, Kind::Lump, model_.lumps) || index != 0) return ZORIResult::Failure;
  // Lump and volume share a number and differ only in the kind bits: lump 3 is packed as 3 * 32 +
  // 2 = 98, its volume as 99.
  return answer(this).name(Kind::Volume, *plugin::numberOf(id, Kind::Lump), volume);
}

ZORIResult ZORQStepBRepExporter::GetNumberOfShellsFromVolume(const ZORQIdentifier& id, int& n) {
  // A volume is looked up among the lumps, whose number it carries. The kind must still be Volume,
  // so the lump's own identifier is refused here.
  const Lump* lump = entity(id, Kind::Volume, model_.lumps);
  return count(lump, lump ? lump->shells.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetShellFromVolumeAt(const ZORQIdentifier& id, int index, ZORQIdentifier& shell) {
  const Lump* lump = entity(id, Kind::Volume, model_.lumps);
  return answer(this).at(lump ? &lump->shells : nullptr, index, Kind::Shell, shell);
}

ZORIResult ZORQStepBRepExporter::GetNumberOfFacesFromShell(const ZORQIdentifier& id, int& n) {
  const Shell* shell = entity(id, Kind::Shell, model_.shells);
  return count(shell, shell ? shell->faces.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetFaceFromShellAt(const ZORQIdentifier& id, int index, ZORQIdentifier& face) {
  const Shell* shell = entity(id, Kind::Shell, model_.shells);
  return answer(this).at(shell ? &shell->faces : nullptr, index, Kind::Face, face);
}

ZORIResult ZORQStepBRepExporter::IsShellOpen(const ZORQIdentifier& id, bool& open) {
  const Shell* shell = entity(id, Kind::Shell, model_.shells);
  if (!shell) return ZORIResult::Failure;
  // The model records whether a shell is closed, the framework asks whether it is open, hence the
  // negation.
  open = !shell->closed;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetNumberOfEdgesFromWire(const ZORQIdentifier& id, int& n) {
  const std::vector<Id>* edges = wireEdges(model_, id);
  return count(edges, edges ? edges->size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetEdgeFromWireAt(const ZORQIdentifier& id, int index, ZORQIdentifier& edge) {
  // wireEdges gives null for an identifier that is no wire, and at turns that into Failure.
  return answer(this).at(wireEdges(model_, id), index, Kind::Edge, edge);
}

ZORIResult ZORQStepBRepExporter::GetNumberOfVerticesFromAcorn(const ZORQIdentifier& id, int& n) {
  const Body* body = entity(id, Kind::Acorn, model_.bodies);
  return count(body, body ? body->points.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetVertexFromAcornAt(const ZORQIdentifier& id, int index, ZORQIdentifier& vertex) {
  const Body* body = entity(id, Kind::Acorn, model_.bodies);
  return answer(this).at(body ? &body->points : nullptr, index, Kind::Vertex, vertex);
}

// A face's sense is also its sense in its shell: the normal out of the material.
ZORIResult ZORQStepBRepExporter::GetFaceShellOrientation(const ZORQIdentifier& id, bool& forward) {
  return GetFaceSurfaceOrientation(id, forward);
}

ZORIResult ZORQStepBRepExporter::GetFaceSurfaceOrientation(const ZORQIdentifier& id, bool& forward) {
  const Face* face = entity(id, Kind::Face, model_.faces);
  if (!face) return ZORIResult::Failure;
  forward = face->sense;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetFaceSurface(const ZORQIdentifier& id, ZORQIdentifier& surface) {
  if (!entity(id, Kind::Face, model_.faces)) return ZORIResult::Failure;
  // The surface goes by the face's number, so two faces get two surface identifiers even where
  // their geometry is equal.
  return answer(this).name(Kind::Surface, *plugin::numberOf(id, Kind::Face), surface);
}

ZORIResult ZORQStepBRepExporter::GetFaceSpan(const ZORQIdentifier& id, double* u, double* v) {
  const Face* face = entity(id, Kind::Face, model_.faces);
  if (!face || !u || !v) return ZORIResult::Failure;
  // For a spun surface, or an offset of one, the two ranges change places: a model u of 0 to 6.28
  // and v of 0 to 10 come out as u 0 to 10 and v 0 to 6.28. Both arrays need room for two numbers.
  plugin::faceSpan(*face, u, v);
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetNumberOfLoopsFromFace(const ZORQIdentifier& id, int& n) {
  const Face* face = entity(id, Kind::Face, model_.faces);
  return count(face, face ? face->loops.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetLoopFromFaceAt(const ZORQIdentifier& id, int index, ZORQIdentifier& loop) {
  const Face* face = entity(id, Kind::Face, model_.faces);
  return answer(this).at(face ? &face->loops : nullptr, index, Kind::Loop, loop);
}

// Every edge has its curve, and parameter curves go wrong wherever parameters are lengths and units change.
ZORIResult ZORQStepBRepExporter::GetEdgeGeometryPreferenceFromFace(const ZORQIdentifier& id,
                                                                   ZORQEdgeGeometryPreference& preference) {
  if (!entity(id, Kind::Face, model_.faces)) return ZORIResult::Failure;
  preference = Prefer3DCurves;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetNumberOfCoedgesFromLoop(const ZORQIdentifier& id, int& n) {
  const Loop* loop = entity(id, Kind::Loop, model_.loops);
  return count(loop, loop ? loop->coedges.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetCoedgeFromLoopAt(const ZORQIdentifier& id, int index, ZORQIdentifier& coedge) {
  const Loop* loop = entity(id, Kind::Loop, model_.loops);
  return answer(this).at(loop ? &loop->coedges : nullptr, index, Kind::Coedge, coedge);
}

ZORIResult ZORQStepBRepExporter::IsLoopDegenerate(const ZORQIdentifier& id, bool& degenerate) {
  const Loop* loop = entity(id, Kind::Loop, model_.loops);
  if (!loop) return ZORIResult::Failure;
  // Both conditions count: a loop with neither coedges nor a vertex is merely empty and is not
  // reported as degenerate.
  degenerate = loop->coedges.empty() && loop->vertex != 0;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetFaceFromLoop(const ZORQIdentifier& id, ZORQIdentifier& face) {
  const Loop* loop = entity(id, Kind::Loop, model_.loops);
  return loop ? answer(this).name(Kind::Face, static_cast<std::uintptr_t>(loop->face), face) : ZORIResult::Failure;
}

ZORIResult ZORQStepBRepExporter::GetVertexFromDegenerateLoop(const ZORQIdentifier& id, ZORQIdentifier& vertex) {
  const Loop* loop = entity(id, Kind::Loop, model_.loops);
  // A loop with coedges is refused even if it has a vertex. An empty loop whose vertex is 0 passes
  // this test but fails in name.
  if (!loop || !loop->coedges.empty()) return ZORIResult::Failure;
  return answer(this).name(Kind::Vertex, static_cast<std::uintptr_t>(loop->vertex), vertex);
}

ZORIResult ZORQStepBRepExporter::GetCoedgeEdgeOrientation(const ZORQIdentifier& id, bool& forward) {
  const Coedge* coedge = entity(id, Kind::Coedge, model_.coedges);
  if (!coedge) return ZORIResult::Failure;
  // The sense against the edge, not against the curve; GetEdgeCurveOrientation adds the second
  // step. Reversed in both, a coedge runs with the curve again.
  forward = coedge->sense;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetEdgeFromCoedge(const ZORQIdentifier& id, ZORQIdentifier& edge) {
  const Coedge* coedge = entity(id, Kind::Coedge, model_.coedges);
  return coedge ? answer(this).name(Kind::Edge, static_cast<std::uintptr_t>(coedge->edge), edge) : ZORIResult::Failure;
}

ZORIResult ZORQStepBRepExporter::GetLoopFromCoedge(const ZORQIdentifier& id, ZORQIdentifier& loop) {
  const Coedge* coedge = entity(id, Kind::Coedge, model_.coedges);
  return coedge ? answer(this).name(Kind::Loop, static_cast<std::uintptr_t>(coedge->loop), loop) : ZORIResult::Failure;
}

ZORIResult ZORQStepBRepExporter::GetCoedgePCurve(const ZORQIdentifier& id, ZORQIdentifier& pcurve) {
  const Coedge* coedge = entity(id, Kind::Coedge, model_.coedges);
  // Unlike a missing partner, a missing parameter curve is a Failure and not an empty identifier.
  // A curve that exists goes by its coedge's number.
  if (!coedge || !coedge->pcurve) return ZORIResult::Failure;
  return answer(this).name(Kind::PCurve, *plugin::numberOf(id, Kind::Coedge), pcurve);
}

// A parameter curve runs with its coedge.
ZORIResult ZORQStepBRepExporter::GetCoedgePCurveOrientation(const ZORQIdentifier& id, bool& forward) {
  const Coedge* coedge = entity(id, Kind::Coedge, model_.coedges);
  if (!coedge || !coedge->pcurve) return ZORIResult::Failure;
  forward = true;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetCoedgeDomain(const ZORQIdentifier& id, double* domain) {
  const Coedge* coedge = entity(id, Kind::Coedge, model_.coedges);
  if (!coedge || !domain) return ZORIResult::Failure;
  const Edge& edge = model_.edge(coedge->edge);
  // A reversed coedge runs along its edge backwards. Negating and swapping the ends keeps the
  // range rising: an edge from 2 to 5 gives -5 to -2.
  domain[0] = coedge->sense ? edge.low : -edge.high;
  domain[1] = coedge->sense ? edge.high : -edge.low;
  return ZORIResult::Success;
}

// A boundary coedge has none: the answer is then the empty identifier.
ZORIResult ZORQStepBRepExporter::GetCoedgePartner(const ZORQIdentifier& id, ZORQIdentifier& partner) {
  const Coedge* coedge = entity(id, Kind::Coedge, model_.coedges);
  if (!coedge) return ZORIResult::Failure;
  // Without this branch name would refuse the 0, and a caller could not tell a boundary from an
  // identifier that names no coedge.
  if (coedge->partner == 0) {
    partner = ZORQIdentifier();
    return ZORIResult::Success;
  }
  return answer(this).name(Kind::Coedge, static_cast<std::uintptr_t>(coedge->partner), partner);
}

ZORIResult ZORQStepBRepExporter::GetNumberOfCoedgesFromEdge(const ZORQIdentifier& id, int& n) {
  const Edge* edge = entity(id, Kind::Edge, model_.edges);
  return count(edge, edge ? edge->coedges.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetCoedgeFromEdgeAt(const ZORQIdentifier& id, int index, ZORQIdentifier& coedge) {
  const Edge* edge = entity(id, Kind::Edge, model_.edges);
  return answer(this).at(edge ? &edge->coedges : nullptr, index, Kind::Coedge, coedge);
}

// A ring has no vertices: the answer is then the empty identifier.
ZORIResult ZORQStepBRepExporter::GetEdgeStartVertex(const ZORQIdentifier& id, ZORQIdentifier& vertex) {
  const Edge* edge = entity(id, Kind::Edge, model_.edges);
  if (!edge) return ZORIResult::Failure;
  // Tested here because name would answer 0 with Failure, as if the edge itself were unknown.
  if (edge->start == 0) {
    vertex = ZORQIdentifier();
    return ZORIResult::Success;
  }
  return answer(this).name(Kind::Vertex, static_cast<std::uintptr_t>(edge->start), vertex);
}

ZORIResult ZORQStepBRepExporter::GetEdgeEndVertex(const ZORQIdentifier& id, ZORQIdentifier& vertex) {
  const Edge* edge = entity(id, Kind::Edge, model_.edges);
  if (!edge) return ZORIResult::Failure;
  // The end is tested on its own, without regard to the start, and 0 again gives Success with an
  // empty identifier.
  if (edge->end == 0) {
    vertex = ZORQIdentifier();
    return ZORIResult::Success;
  }
  return answer(this).name(Kind::Vertex, static_cast<std::uintptr_t>(edge->end), vertex);
}

ZORIResult ZORQStepBRepExporter::GetEdgeDomain(const ZORQIdentifier& id, double* domain) {
  const Edge* edge = entity(id, Kind::Edge, model_.edges);
  if (!edge || !domain) return ZORIResult::Failure;
  // The range is given as the model holds it, whatever the edge's sense against its curve; only
  // GetCoedgeDomain turns a range round.
  domain[0] = edge->low;
  domain[1] = edge->high;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetEdgeCurve(const ZORQIdentifier& id, ZORQIdentifier& curve) {
  const Edge* edge = entity(id, Kind::Edge, model_.edges);
  // An edge without a curve fails here, while GetEdgeCurveOrientation still answers for it. The
  // curve goes by the edge's number.
  if (!edge || !edge->curve) return ZORIResult::Failure;
  return answer(this).name(Kind::Curve, *plugin::numberOf(id, Kind::Edge), curve);
}

ZORIResult ZORQStepBRepExporter::GetEdgeCurveOrientation(const ZORQIdentifier& id, bool& forward) {
  const Edge* edge = entity(id, Kind::Edge, model_.edges);
  if (!edge) return ZORIResult::Failure;
  forward = edge->curveSense;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetVertexPoint(const ZORQIdentifier& id, ZORQIdentifier& point) {
  if (!entity(id, Kind::Vertex, model_.vertices)) return ZORIResult::Failure;
  // The point goes by its vertex's number, so the vertex test above covers it too.
  return answer(this).name(Kind::Point, *plugin::numberOf(id, Kind::Vertex), point);
}

ZORIResult ZORQStepBRepExporter::IsVertexPrecise(const ZORQIdentifier& id, bool& precise, double& tolerance) {
  const Vertex* vertex = entity(id, Kind::Vertex, model_.vertices);
  if (!vertex) return ZORIResult::Failure;
  // The limit itself still counts as precise: 1e-7 does, 2e-7 does not. The tolerance is handed
  // out in both cases, so a caller can apply a limit of its own.
  precise = vertex->tolerance <= PreciseTolerance;
  tolerance = vertex->tolerance;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::IsEdgePrecise(const ZORQIdentifier& id, bool& precise, double& tolerance) {
  const Edge* edge = entity(id, Kind::Edge, model_.edges);
  if (!edge) return ZORIResult::Failure;
  // Uses the same limit as for vertices, so an edge and a vertex of equal tolerance are judged
  // alike.
  precise = edge->tolerance <= PreciseTolerance;
  tolerance = edge->tolerance;
  return ZORIResult::Success;
}

ZORIResult ZORQStepBRepExporter::GetNumberOfEdgesFromVertex(const ZORQIdentifier& id, int& n) {
  const Vertex* vertex = entity(id, Kind::Vertex, model_.vertices);
  // These are the edges the model lists for the vertex, which allows a walk upwards from a vertex
  // without searching the table of edges.
  return count(vertex, vertex ? vertex->edges.size() : 0, n);
}

ZORIResult ZORQStepBRepExporter::GetEdgeFromVertexAt(const ZORQIdentifier& id, int index, ZORQIdentifier& edge) {
  const Vertex* vertex = entity(id, Kind::Vertex, model_.vertices);
  return answer(this).at(vertex ? &vertex->edges : nullptr, index, Kind::Edge, edge);
}

// The model keeps all of its geometry while the document lives, so nothing is dropped and all of it can be asked
// for again.
ZORIResult ZORQStepBRepExporter::ReleaseGeometryOfTopology(const ZORQIdentifier& entity, int) {
  // Any valid identifier is accepted, whatever its kind, and the second argument has no effect.
  return entity.IsValid() ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQStepBRepExporter::GetBoundingBox(const ZORQIdentifier& id, double* low, double* high) {
  // Boxes are kept for bodies alone, so an identifier of any other kind fails in the call below.
  return GetBoundingBoxFromBody(id, low, high);
}

ZORIResult ZORQStepBRepExporter::GetBoundingBoxFromBody(const ZORQIdentifier& id, double* low, double* high) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  // Everything is tested before the first write, so a caller gets both corners or neither.
  if (!body || !low || !high) return ZORIResult::Failure;
  putBox(body->low, low);
  putBox(body->high, high);
  return ZORIResult::Success;
}

bool ZORQStepBRepExporter::IsSupplyingCorrectOrientations() const { return true; }

bool ZORQStepBRepExporter::IsWireBody(const ZORQIdentifier& id) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  // There is no result code to carry a failure, so an identifier that names no body answers false,
  // just like a body of another kind.
  return body && body->kind == BodyKind::Wire;
}

bool ZORQStepBRepExporter::IsVertexBody(const ZORQIdentifier& id) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  // Goes by the kind the model gives the body and does not count its points, which
  // GetNumberOfAcornsFromBody looks at instead.
  return body && body->kind == BodyKind::Point;
}
