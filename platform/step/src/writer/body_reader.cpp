/*
 * Copies bodies from the framework's B-rep exporter into the STEP model, walking from body down
 * through shells, faces, loops and coedges to edges and vertices. Parents are added before their
 * children, because a child stores its parent's id, and the links back are filled in as the
 * children succeed. Edges and vertices are remembered by source entity, so neighbouring faces meet
 * in the same model edge. What cannot be converted is left out, and lost_ counts the losses on the
 * way through faces, which decides whether a shell may still be called closed.
 */
#include "writer/body_reader.h"

#include <algorithm>
#include <functional>

#include "plugin/conversions.h"

namespace step::plugin {
namespace {

// The children of an entity by the exporter's count-and-index pair; a child that cannot be had is skipped.
std::vector<ZORQIdentifier> children(const std::function<ZORIResult(int&)>& count,
                                     const std::function<ZORIResult(int, ZORQIdentifier&)>& at) {
  int n = 0;
  std::vector<ZORQIdentifier> found;
  // A failed count looks the same as no children, which is what lets read move on to the next kind
  // of body.
  if (count(n) != ZORIResult::Success) return found;
  for (int i = 0; i < n; ++i) {
    ZORQIdentifier child;
    if (at(i, child) == ZORIResult::Success && child.IsValid()) found.push_back(child);
  }
  return found;
}

std::optional<Colour> colourOf(ZORQAttributeExporter* attributes, const ZORQIdentifier& entity) {
  double rgba[4] = {0, 0, 0, 1};
  // Without an attribute exporter, or without a colour on the entity, the result is empty, which
  // is distinct from the black that rgba starts with.
  if (!attributes || attributes->GetColor(entity, rgba) != ZORIResult::Success) return std::nullopt;
  return Colour{rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace

// The model, the source and the geometry are held for the whole life of the reader and must
// outlive it; attributes may be null, and then names, colours and layers stay unset.
BodyReader::BodyReader(Model& model, ZORQBRepExporter& source, ZORQGeometryExporter& geometry,
                       ZORQAttributeExporter* attributes, bool layers)
    : model_(model), source_(source), geometry_(geometry), attributes_(attributes), layers_(layers) {}

Id BodyReader::add(Body body) { return Model::add(model_.bodies, std::move(body)); }

// The kind is the first of solid, sheet, wire and point that yields something, and the later ones
// are then not tried. The result holds no id for a body with nothing usable, one as a rule, and
// two for a solid with extra faces.
std::vector<Id> BodyReader::read(const ZORQIdentifier& id) {
  Body body;
  std::vector<Id> made;
  if (readLumps(id, body)) {
    body.kind = BodyKind::Solid;
  } else {
    body.shells = readBodyShells(id);
    if (const std::optional<Id> loose = looseFaces(id)) body.shells.push_back(*loose);
    if (!body.shells.empty()) {
      body.kind = BodyKind::Sheet;
    } else if (readWires(id, body)) {
      body.kind = BodyKind::Wire;
    } else if (readAcorns(id, body)) {
      body.kind = BodyKind::Point;
    } else {
      return made;
    }
  }
  readAttributes(id, body);
  const bool solid = body.kind == BodyKind::Solid;
  // Copies the name, colour and layers now, because the next line moves body away.
  Body beside{.kind = BodyKind::Sheet, .name = body.name, .colour = body.colour, .layers = body.layers};
  made.push_back(add(std::move(body)));
  // Only a solid needs this second look: for a sheet the same shells and faces are already in the
  // body.
  if (solid) {
    // Faces a solid reports outside its lumps are a sheet of their own: nothing is sewn on.
    beside.shells = readBodyShells(id);
    if (const std::optional<Id> loose = looseFaces(id)) beside.shells.push_back(*loose);
    if (!beside.shells.empty()) made.push_back(add(std::move(beside)));
  }
  return made;
}

// Returns false when no volume gave a usable shell, and read then tries the body as a sheet.
// Source lumps are not kept as such: one with two usable volumes becomes two lumps in the model.
bool BodyReader::readLumps(const ZORQIdentifier& body, Body& into) {
  auto lumps = children([&](int& n) { return source_.GetNumberOfLumpsFromBody(body, n); },
                        [&](int i, ZORQIdentifier& c) { return source_.GetLumpFromBodyAt(body, i, c); });
  for (const ZORQIdentifier& lump : lumps) {
    auto volumes = children([&](int& n) { return source_.GetNumberOfVolumesFromLump(lump, n); },
                            [&](int i, ZORQIdentifier& c) { return source_.GetVolumeFromLumpAt(lump, i, c); });
    // Each volume is a lump of the model: its outer shell first, then its cavities.
    for (const ZORQIdentifier& volume : volumes) {
      Lump made;
      auto shells = children([&](int& n) { return source_.GetNumberOfShellsFromVolume(volume, n); },
                             [&](int i, ZORQIdentifier& c) { return source_.GetShellFromVolumeAt(volume, i, c); });
      for (const ZORQIdentifier& shell : shells)
        if (const std::optional<Id> id = readShell(shell)) made.shells.push_back(*id);
      if (!made.shells.empty()) into.lumps.push_back(Model::add(model_.lumps, std::move(made)));
    }
  }
  return !into.lumps.empty();
}

std::vector<Id> BodyReader::readBodyShells(const ZORQIdentifier& body) {
  std::vector<Id> made;
  auto shells = children([&](int& n) { return source_.GetNumberOfShellsFromBody(body, n); },
                         [&](int i, ZORQIdentifier& c) { return source_.GetShellFromBodyAt(body, i, c); });
  for (const ZORQIdentifier& shell : shells)
    if (const std::optional<Id> id = readShell(shell)) made.push_back(*id);
  return made;
}

// Faces reported straight under the body make one open shell.
std::optional<Id> BodyReader::looseFaces(const ZORQIdentifier& body) {
  auto faces = children([&](int& n) { return source_.GetNumberOfFacesFromBody(body, n); },
                        [&](int i, ZORQIdentifier& c) { return source_.GetFaceFromBodyAt(body, i, c); });
  if (faces.empty()) return std::nullopt;
  // The shell goes in empty because each face needs its id; the faces then enter themselves in its
  // list.
  const Id shell = Model::add(model_.shells, Shell{});
  for (const ZORQIdentifier& face : faces) lost_ += !readFace(face, shell);
  if (model_.shell(shell).faces.empty()) return std::nullopt;
  // Has to wait until the last face is read, since partners depend on how often each edge is used
  // in the end.
  joinPartners(shell);
  return shell;
}

bool BodyReader::readWires(const ZORQIdentifier& body, Body& into) {
  auto wires = children([&](int& n) { return source_.GetNumberOfWiresFromBody(body, n); },
                        [&](int i, ZORQIdentifier& c) { return source_.GetWireFromBodyAt(body, i, c); });
  // Each wire stays a list of its own, in the source's edge order, and a wire with no readable
  // edge is dropped.
  for (const ZORQIdentifier& wire : wires) {
    std::vector<Id> edges;
    auto found = children([&](int& n) { return source_.GetNumberOfEdgesFromWire(wire, n); },
                          [&](int i, ZORQIdentifier& c) { return source_.GetEdgeFromWireAt(wire, i, c); });
    for (const ZORQIdentifier& e : found)
      if (const std::optional<Id> id = edge(e)) edges.push_back(*id);
    if (!edges.empty()) into.wires.push_back(std::move(edges));
  }
  return !into.wires.empty();
}

bool BodyReader::readAcorns(const ZORQIdentifier& body, Body& into) {
  auto acorns = children([&](int& n) { return source_.GetNumberOfAcornsFromBody(body, n); },
                         [&](int i, ZORQIdentifier& c) { return source_.GetAcornFromBodyAt(body, i, c); });
  // The vertices of all acorns go into one list, so which acorn a point came from is not kept.
  for (const ZORQIdentifier& acorn : acorns) {
    auto found = children([&](int& n) { return source_.GetNumberOfVerticesFromAcorn(acorn, n); },
                          [&](int i, ZORQIdentifier& c) { return source_.GetVertexFromAcornAt(acorn, i, c); });
    for (const ZORQIdentifier& v : found)
      if (const std::optional<Id> id = vertex(v)) into.points.push_back(*id);
  }
  return !into.points.empty();
}

std::optional<Id> BodyReader::readShell(const ZORQIdentifier& shell) {
  auto faces = children([&](int& n) { return source_.GetNumberOfFacesFromShell(shell, n); },
                        [&](int i, ZORQIdentifier& c) { return source_.GetFaceFromShellAt(shell, i, c); });
  const Id id = Model::add(model_.shells, Shell{});
  // lost_ runs on over everything this reader has read, so only the difference tells about this
  // shell. If it stands at 3 here and one loop fails, it ends at 4 and the shell is not marked
  // closed, even though all its faces are there.
  const int before = lost_;
  for (const ZORQIdentifier& face : faces) lost_ += !readFace(face, id);
  if (model_.shell(id).faces.empty()) return std::nullopt;
  joinPartners(id);
  // A shell the source calls closed is open once a face of it is left out.
  bool open = true;
  if (source_.IsShellOpen(shell, open) == ZORIResult::Success) model_.shells[id - 1].closed = !open && lost_ == before;
  return id;
}

// Each refusal comes before anything is added to the faces, so a face that returns false leaves no
// entry in the model. Once the surface is read the face stays, even if some of its loops fail.
bool BodyReader::readFace(const ZORQIdentifier& face, Id shell) {
  ZORQIdentifier surfaceId;
  if (source_.GetFaceSurface(face, surfaceId) != ZORIResult::Success || !surfaceId.IsValid()) return false;
  std::optional<ReadSurface> surface = geometry_.surface(surfaceId);
  if (!surface) return false;
  bool forward = false;
  source_.GetFaceSurfaceOrientation(face, forward);
  // A flipped surface has its normal the other way round from the source's, so the sense turns
  // with it: forward on a flipped surface gives false, and backward on a flipped surface gives
  // true.
  Face made{.surface = surface->surface, .sense = forward != surface->flipped, .shell = shell};
  double u[2] = {}, v[2] = {};
  // The span is in the source's parameters, so it is copied only where the model surface uses the
  // same ones; otherwise the bounds keep their defaults.
  if (surface->identityMap && source_.GetFaceSpan(face, u, v) == ZORIResult::Success) {
    made.uLow = u[0];
    made.uHigh = u[1];
    made.vLow = v[0];
    made.vHigh = v[1];
  }
  made.colour = colourOf(attributes_, face);
  // Parameter curves are taken where the net is the source's own, and where an edge has nothing else to be built
  // from, on a surface whose parameters are the source's.
  const ParameterCurves taken = !surface->identityMap                      ? ParameterCurves::None
                                : made.surface.kind == SurfaceKind::Spline ? ParameterCurves::All
                                                                           : ParameterCurves::OfCurvelessEdges;
  // Comes after the choice of parameter curves, which reads made.surface, because made is moved
  // from here. It comes before the loops, which need the face's id.
  const Id id = Model::add(model_.faces, std::move(made));
  model_.shells[shell - 1].faces.push_back(id);
  auto loops = children([&](int& n) { return source_.GetNumberOfLoopsFromFace(face, n); },
                        [&](int i, ZORQIdentifier& c) { return source_.GetLoopFromFaceAt(face, i, c); });
  for (const ZORQIdentifier& loop : loops) lost_ += !readLoop(loop, id, taken);
  return true;
}

bool BodyReader::readLoop(const ZORQIdentifier& loop, Id face, ParameterCurves taken) {
  // Added first so that its coedges can store the id. The pop_back calls below rely on this loop
  // still being the last one, which holds because reading vertices and coedges adds no loops.
  const Id id = Model::add(model_.loops, Loop{.face = face});
  bool degenerate = false;
  source_.IsLoopDegenerate(loop, degenerate);
  if (degenerate) {
    ZORQIdentifier apex;
    source_.GetVertexFromDegenerateLoop(loop, apex);
    // A degenerate loop has no coedges and stands on a single vertex, so without a readable vertex
    // nothing of it is left.
    const std::optional<Id> v = apex.IsValid() ? vertex(apex) : std::nullopt;
    if (!v) {
      model_.loops.pop_back();
      return false;
    }
    model_.loops[id - 1].vertex = *v;
  } else {
    auto coedges = children([&](int& n) { return source_.GetNumberOfCoedgesFromLoop(loop, n); },
                            [&](int i, ZORQIdentifier& c) { return source_.GetCoedgeFromLoopAt(loop, i, c); });
    for (const ZORQIdentifier& coedge : coedges)
      if (const std::optional<Id> c = readCoedge(coedge, id, taken)) {
        model_.loops[id - 1].coedges.push_back(*c);
      } else {
        // The loop goes on with its other coedges, but the shell can no longer count as closed. If
        // all three coedges of a loop fail, lost_ rises by three here and by one more in readFace
        // for the loop.
        ++lost_;
      }
    if (model_.loops[id - 1].coedges.empty()) {
      model_.loops.pop_back();
      return false;
    }
  }
  model_.faces[face - 1].loops.push_back(id);
  return true;
}

std::optional<Id> BodyReader::readCoedge(const ZORQIdentifier& coedge, Id loop, ParameterCurves taken) {
  ZORQIdentifier edgeId;
  if (source_.GetEdgeFromCoedge(coedge, edgeId) != ZORIResult::Success || !edgeId.IsValid()) return std::nullopt;
  const std::optional<Id> e = edge(edgeId);
  if (!e) return std::nullopt;
  bool sense = true;
  source_.GetCoedgeEdgeOrientation(coedge, sense);
  Coedge made{.edge = *e, .sense = sense, .loop = loop};
  ZORQIdentifier pcurve;
  bool withCoedge = false;
  // An edge that has its own curve needs no parameter curve, except on a spline surface, where all
  // are wanted.
  const bool wanted =
      taken == ParameterCurves::All || (taken == ParameterCurves::OfCurvelessEdges && !model_.edge(*e).curve);
  // A parameter curve is taken only if it runs the same way as the coedge. Otherwise the coedge is
  // still made, without one, and nothing is counted as lost.
  if (wanted && source_.GetCoedgePCurve(coedge, pcurve) == ZORIResult::Success && pcurve.IsValid() &&
      source_.GetCoedgePCurveOrientation(coedge, withCoedge) == ZORIResult::Success && withCoedge)
    made.pcurve = geometry_.pcurve(pcurve);
  const Id id = Model::add(model_.coedges, std::move(made));
  // This list of uses is what joinPartners counts, so each coedge must be entered here exactly
  // once.
  model_.edges[*e - 1].coedges.push_back(id);
  return id;
}

std::optional<Id> BodyReader::edge(const ZORQIdentifier& id) {
  // Returning the known edge makes the coedges of two adjoining faces share one id; without this,
  // no edge would be seen as used twice and no partners would be found.
  if (auto known = edges_.find(id.GetEntity()); known != edges_.end()) return known->second;
  ZORQIdentifier curveId, startId, endId;
  // An edge without a curve is built by the writing layer from its parameter curves.
  std::optional<ReadCurve> curve;
  if (source_.GetEdgeCurve(id, curveId) == ZORIResult::Success && curveId.IsValid()) {
    curve = geometry_.curve(curveId);
    // A curve that exists but cannot be converted refuses the edge, so that it is not mistaken for
    // one that has no curve at all.
    if (!curve) return std::nullopt;
  }
  double domain[2] = {0, 0};
  // Written as a negation so that a NaN bound is refused too, along with empty and reversed
  // ranges.
  if (source_.GetEdgeDomain(id, domain) != ZORIResult::Success || !(domain[0] < domain[1])) return std::nullopt;
  bool alongCurve = true;
  source_.GetEdgeCurveOrientation(id, alongCurve);
  source_.GetEdgeStartVertex(id, startId);
  source_.GetEdgeEndVertex(id, endId);
  // Zero means that the source names no vertex at this end, which is allowed; an empty result
  // means that it names one that could not be read, and that refuses the edge.
  const std::optional<Id> start = startId.IsValid() ? vertex(startId) : std::optional<Id>(0);
  const std::optional<Id> end = endId.IsValid() ? vertex(endId) : std::optional<Id>(0);
  if (!start || !end) return std::nullopt;

  Edge made{.start = *start, .end = *end, .low = domain[0], .high = domain[1]};
  if (curve) {
    // The source's curve parameter over the edge, then the model curve's own through the read map.
    const double s0 = alongCurve ? domain[0] : -domain[1];
    const double s1 = alongCurve ? domain[1] : -domain[0];
    // With factor 2 and offset 1, that stretch from -5 to -2 maps to t0 = -9 and t1 = -3.
    double t0 = curve->factor * s0 + curve->offset, t1 = curve->factor * s1 + curve->offset;
    // Two reversals cancel out: an edge against the source curve, with a negative factor, runs
    // along the model curve.
    const bool sense = alongCurve == (curve->factor > 0);
    // A negative factor turns the interval round; with factor -2 and offset 1 the same stretch
    // gives 11 and 5, put in order here.
    if (t0 > t1) std::swap(t0, t1);
    made.curve = curve->curve;
    made.curveSense = sense;
    // Against the curve the bounds are negated and exchanged, so low stays below high: -9 and -3
    // become 3 and 9. With the factor -2 the sense is true, and 5 and 11 are stored as they are.
    made.low = sense ? t0 : -t1;
    made.high = sense ? t1 : -t0;
  }
  bool precise = true;
  double tolerance = 0;
  // Only an edge the source calls imprecise, with a tolerance above zero, gets one; otherwise the
  // field keeps its default.
  if (source_.IsEdgePrecise(id, precise, tolerance) == ZORIResult::Success && !precise && tolerance > 0)
    made.tolerance = tolerance;
  const Id madeId = Model::add(model_.edges, std::move(made));
  for (Id v : {*start, *end}) {
    if (v == 0) continue;
    std::vector<Id>& around = model_.vertices[v - 1].edges;
    // A closed edge starts and ends at the same vertex, so the loop meets that vertex twice; the
    // search keeps the edge from being listed there twice.
    if (std::find(around.begin(), around.end(), madeId) == around.end()) around.push_back(madeId);
  }
  edges_.emplace(id.GetEntity(), madeId);
  return madeId;
}

std::optional<Id> BodyReader::vertex(const ZORQIdentifier& id) {
  // Edges that end at the same source vertex get the same model vertex, so they are joined by id
  // and not merely by equal coordinates.
  if (auto known = vertices_.find(id.GetEntity()); known != vertices_.end()) return known->second;
  ZORQIdentifier pointId;
  if (source_.GetVertexPoint(id, pointId) != ZORIResult::Success || !pointId.IsValid()) return std::nullopt;
  const std::optional<Vec3> point = geometry_.point(pointId);
  if (!point) return std::nullopt;
  Vertex made{.point = *point};
  bool precise = true;
  double tolerance = 0;
  if (source_.IsVertexPrecise(id, precise, tolerance) == ZORIResult::Success && !precise && tolerance > 0)
    made.tolerance = tolerance;
  const Id madeId = Model::add(model_.vertices, std::move(made));
  vertices_.emplace(id.GetEntity(), madeId);
  return madeId;
}

// The two coedges of an edge used twice in a shell are partners; an edge used once or more than twice has none.
void BodyReader::joinPartners(Id shell) {
  for (Id face : model_.shell(shell).faces)
    for (Id loop : model_.face(face).loops)
      for (Id coedge : model_.loop(loop).coedges) {
        // With uses 7 and 12, coedge 7 gets partner 12 and 12 gets 7. A single use, as on the rim
        // of a sheet, or three uses give 0, which means no partner.
        const std::vector<Id>& uses = model_.edge(model_.coedge(coedge).edge).coedges;
        model_.coedges[coedge - 1].partner = uses.size() == 2 ? (uses[0] == coedge ? uses[1] : uses[0]) : 0;
      }
}

void BodyReader::readAttributes(const ZORQIdentifier& source, Body& body) {
  if (!attributes_) return;
  ZORQString name;
  if (attributes_->GetName(source, name) == ZORIResult::Success) body.name = utf8(name);
  body.colour = colourOf(attributes_, source);
  int layer = -1;
  // When layers are switched off, the source is not even asked, and body.layers stays empty.
  if (!layers_ || attributes_->GetLayer(source, layer) != ZORIResult::Success) return;
  ZORQString layerName;
  // The layer's name is sought first through the entity, then through the layer number, and
  // failing both the number itself serves as the name: layer 5 without a name becomes "5".
  if (attributes_->GetLayerName(source, layerName) == ZORIResult::Success && !layerName.IsEmpty()) {
    body.layers.push_back(utf8(layerName));
  } else if (attributes_->GetLayerName(layer, layerName) == ZORIResult::Success && !layerName.IsEmpty()) {
    body.layers.push_back(utf8(layerName));
  } else {
    body.layers.push_back(std::to_string(layer));
  }
}

}  // namespace step::plugin
