/*
 * Walks one part's shape from solids down to vertices and appends a record to the model's tables
 * for each piece it keeps. Four maps tie sub-shapes to their ids; they compare shape and location
 * but not orientation, so a face, edge or vertex met again finds its first record. Records name
 * each other by id, which fixes the order of work: a shell goes in before its faces, a face before
 * its loops, and coedges are paired only when a whole body has been read. Ids start at 1, hence
 * the "- 1" at each table access.
 */
#include "occ/shape_index.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass3d.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>

#include "occ/occ_geometry.h"

namespace step {
namespace {

// INTERNAL and EXTERNAL edges bound no side of a face, so loops and wires leave them out.
bool isUsed(TopAbs_Orientation orientation) { return orientation == TopAbs_FORWARD || orientation == TopAbs_REVERSED; }

// The edges of a wire head to tail as the face sees them; where the wire cannot be ordered, as stored.
std::vector<TopoDS_Edge> orderedEdges(const TopoDS_Wire& wire, const TopoDS_Face* face) {
  std::vector<TopoDS_Edge> edges;
  int stored = 0;
  for (TopoDS_Iterator it(wire); it.More(); it.Next()) stored += it.Value().ShapeType() == TopAbs_EDGE;
  BRepTools_WireExplorer explorer = face ? BRepTools_WireExplorer(wire, *face) : BRepTools_WireExplorer(wire);
  for (; explorer.More(); explorer.Next()) edges.push_back(explorer.Current());
  // The explorer stops where it finds no connected edge. If a wire stores five edges and it
  // reaches three, the counts differ and all five are taken as stored, so no edge is lost.
  if (static_cast<int>(edges.size()) == stored) return edges;
  edges.clear();
  for (TopoDS_Iterator it(wire); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_EDGE) edges.push_back(TopoDS::Edge(it.Value()));
  return edges;
}

// Loose edges, as files hold curve sets, chained into wires where their ends meet; the chain's vertices are shared.
std::vector<TopoDS_Wire> chainedLooseEdges(const TopoDS_Shape& shape) {
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
  double tolerance = Precision::Confusion();
  // Skipping whatever lies inside a wire also skips the edges of faces, so only loose edges are
  // left.
  for (TopExp_Explorer it(shape, TopAbs_EDGE, TopAbs_WIRE); it.More(); it.Next()) {
    edges->Append(it.Current());
    tolerance = std::max(tolerance, BRep_Tool::MaxTolerance(it.Current(), TopAbs_VERTEX));
  }
  std::vector<TopoDS_Wire> chains;
  if (edges->IsEmpty()) return chains;
  Handle(TopTools_HSequenceOfShape) wires = new TopTools_HSequenceOfShape;
  // With false, ends are matched by distance and need not share a vertex already. The distance is
  // the greatest vertex tolerance found above, and at least Precision::Confusion().
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, tolerance, false, wires);
  for (const TopoDS_Shape& wire : *wires) chains.push_back(TopoDS::Wire(wire));
  return chains;
}

// Degenerate edges, and edges that close on one vertex within their tolerance: either would open a solid, since
// nothing partners it.
bool isPole(const TopoDS_Edge& edge) {
  if (BRep_Tool::Degenerated(edge)) return true;
  TopoDS_Vertex start, end;
  TopExp::Vertices(edge, start, end);
  // An edge with two different ends is no pole however short it is, and one without geometry has
  // no length to measure.
  if (start.IsNull() || !start.IsSame(end) || !BRep_Tool::IsGeometric(edge)) return false;
  // With a tolerance of 0.01, a closed edge 0.015 long counts as a pole, while a full circle of
  // radius 1, about 6.28 long, does not.
  return GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge)) <= 2 * BRep_Tool::Tolerance(edge);
}

bool sharesParameters(const Surface& surface) {
  // An offset takes its parameters from its base, so an offset of an offset of a spline also
  // answers true.
  if (surface.kind == SurfaceKind::Offset) return sharesParameters(*surface.base);
  return surface.kind == SurfaceKind::Spline;
}

}  // namespace

void ShapeIndex::box(Id body, const std::vector<TopoDS_Shape>& shapes) {
  Bnd_Box box;
  for (const TopoDS_Shape& shape : shapes) BRepBndLib::Add(shape, box, false);
  // Shapes without extent leave the body's low and high at their defaults; Get would throw on a
  // void box.
  if (box.IsVoid()) return;
  double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
  box.Get(x0, y0, z0, x1, y1, z1);
  model_.bodies[body - 1].low = {x0, y0, z0};
  model_.bodies[body - 1].high = {x1, y1, z1};
}

std::vector<Id> ShapeIndex::addPart(const TopoDS_Shape& shape) {
  std::vector<Id> bodies;
  // Each pass takes one kind of shape and skips those held by the next larger kind, so a solid's
  // shells do not come back as sheets. The bodies_ check makes one body of a solid met twice in
  // the same place; at two locations it is two shapes and gives two bodies.
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
    if (!bodies_.IsBound(it.Current())) bodies.push_back(addSolid(TopoDS::Solid(it.Current())));
  for (TopExp_Explorer it(shape, TopAbs_SHELL, TopAbs_SOLID); it.More(); it.Next())
    if (!bodies_.IsBound(it.Current())) bodies.push_back(addSheet({it.Current()}));
  for (TopExp_Explorer it(shape, TopAbs_FACE, TopAbs_SHELL); it.More(); it.Next())
    if (!bodies_.IsBound(it.Current())) bodies.push_back(addSheet({it.Current()}));
  for (TopExp_Explorer it(shape, TopAbs_WIRE, TopAbs_FACE); it.More(); it.Next())
    if (!bodies_.IsBound(it.Current())) bodies.push_back(addWire(TopoDS::Wire(it.Current())));
  for (const TopoDS_Wire& wire : chainedLooseEdges(shape)) bodies.push_back(addWire(wire));
  std::vector<TopoDS_Vertex> points;
  for (TopExp_Explorer it(shape, TopAbs_VERTEX, TopAbs_EDGE); it.More(); it.Next())
    points.push_back(TopoDS::Vertex(it.Current()));
  if (!points.empty()) bodies.push_back(addPoints(points));
  return bodies;
}

Id ShapeIndex::bodyOf(const TopoDS_Shape& shape) const {
  // Only shapes that became bodies are bound here. A shell inside a solid or a face inside a shell
  // gives 0, which lets a caller tell a body from a part of one.
  const Id* body = bodies_.Seek(shape);
  return body ? *body : 0;
}

std::vector<Id> ShapeIndex::facesOf(const TopoDS_Shape& shape) const {
  std::vector<Id> faces;
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
    if (const Id* face = faces_.Seek(it.Current())) faces.push_back(*face);
  return faces;
}

Id ShapeIndex::addSolid(const TopoDS_Solid& solid) {
  Lump lump;
  std::vector<Id> touchedEdges;
  // This result serves only to recognise the outer shell. It has to come first in the lump, so the
  // solid's children are walked twice: once for it, once for the cavities.
  const TopoDS_Shell outer = BRepClass3d::OuterShell(solid);
  if (!outer.IsNull()) {
    // The outer shell as the solid holds it, with its orientation.
    for (TopoDS_Iterator it(solid); it.More(); it.Next())
      if (it.Value().IsSame(outer)) lump.shells.push_back(addShell(it.Value(), touchedEdges));
  }
  for (TopoDS_Iterator it(solid); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_SHELL && !it.Value().IsSame(outer))
      lump.shells.push_back(addShell(it.Value(), touchedEdges));
  // Pairing waits for all the shells, since it needs the full list of coedges on an edge.
  pairPartners(touchedEdges);
  Body body{.kind = BodyKind::Solid};
  body.lumps.push_back(Model::add(model_.lumps, std::move(lump)));
  const Id id = Model::add(model_.bodies, std::move(body));
  bodies_.Bind(solid, id);
  box(id, {solid});
  return id;
}

Id ShapeIndex::addSheet(const std::vector<TopoDS_Shape>& shells) {
  Body body{.kind = BodyKind::Sheet};
  std::vector<Id> touchedEdges;
  // A member may also be a lone face, which addShell wraps in a shell record of its own.
  for (const TopoDS_Shape& shell : shells) body.shells.push_back(addShell(shell, touchedEdges));
  pairPartners(touchedEdges);
  const Id id = Model::add(model_.bodies, std::move(body));
  for (const TopoDS_Shape& shell : shells) bodies_.Bind(shell, id);
  box(id, shells);
  return id;
}

Id ShapeIndex::addWire(const TopoDS_Wire& wire) {
  Body body{.kind = BodyKind::Wire};
  std::vector<Id>& edges = body.wires.emplace_back();
  // No face is given here, so edges are ordered by their vertices alone. They go to edgeOf with
  // their orientation kept, so an edge first met here is recorded in the wire's direction.
  for (const TopoDS_Edge& edge : orderedEdges(wire, nullptr))
    if (isUsed(edge.Orientation()) && !isPole(edge)) edges.push_back(edgeOf(edge));
  const Id id = Model::add(model_.bodies, std::move(body));
  bodies_.Bind(wire, id);
  box(id, {wire});
  return id;
}

Id ShapeIndex::addPoints(const std::vector<TopoDS_Vertex>& vertices) {
  Body body{.kind = BodyKind::Point};
  for (const TopoDS_Vertex& vertex : vertices) body.points.push_back(vertexOf(vertex));
  const Id id = Model::add(model_.bodies, std::move(body));
  for (const TopoDS_Vertex& vertex : vertices) bodies_.Bind(vertex, id);
  box(id, {vertices.begin(), vertices.end()});
  return id;
}

Id ShapeIndex::addShell(const TopoDS_Shape& shell, std::vector<Id>& touchedEdges) {
  // The empty record goes in first so that the faces can name its id; faces and closed are filled
  // in afterwards. A face that an earlier shell already holds is not added again.
  const Id id = Model::add(model_.shells, Shell{});
  std::vector<Id> faces;
  for (TopExp_Explorer it(shell, TopAbs_FACE); it.More(); it.Next())
    if (!faces_.IsBound(it.Current())) faces.push_back(addFace(TopoDS::Face(it.Current()), id, touchedEdges));
  Shell& record = model_.shells[id - 1];
  record.faces = std::move(faces);
  // A lone face is never marked closed, even if its surface closes on itself.
  record.closed = shell.ShapeType() == TopAbs_SHELL ? BRep_Tool::IsClosed(shell) : false;
  return id;
}

// The face as the shell holds it: its orientation says which side is out of the material, and the edges
// met through it run with the material on their left.
Id ShapeIndex::addFace(const TopoDS_Face& face, Id shell, std::vector<Id>& touchedEdges) {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  BRepTools::UVBounds(face, u0, u1, v0, v1);
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  Face record{
      .surface = surfaceOf(surface, u0, u1, v0, v1), .uLow = u0, .uHigh = u1, .vLow = v0, .vHigh = v1, .shell = shell};
  // Compares the two normals at the middle of the face's parameter range.
  const bool opposes = reportedNormalOpposes(surface, record.surface, (u0 + u1) / 2, (v0 + v1) / 2);
  // Two reversals cancel: a reversed face whose reported normal opposes gets sense true, and a
  // forward face with an opposing normal gets false.
  record.sense = (face.Orientation() != TopAbs_REVERSED) != opposes;
  // A periodic net is handed out clamped to one period, where curves of other periods would not lie.
  const bool withParameterCurves =
      sharesParameters(record.surface) && !surface->IsUPeriodic() && !surface->IsVPeriodic();
  // The face must be in the table before its loops, because addLoop appends to its record. The
  // surface is moved away here, so the parameter curve test above has to come first.
  const Id id = Model::add(model_.faces, std::move(record));
  faces_.Bind(face, id);
  // The iterator passes the face's orientation on to its wires, and they to their edges, so a
  // reversed face yields its edges turned round.
  for (TopoDS_Iterator it(face); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_WIRE)
      addLoop(TopoDS::Wire(it.Value()), face, id, withParameterCurves, touchedEdges);
  return id;
}

void ShapeIndex::addLoop(const TopoDS_Wire& wire, const TopoDS_Face& face, Id faceId, bool withParameterCurves,
                         std::vector<Id>& touchedEdges) {
  Loop loop{.face = faceId};
  // The id the loop will get, needed by the coedges before the loop is stored: with four loops in
  // the table it is 5. This holds because no other loop is added before the end of this method,
  // and the early return is reached only when no coedge was made.
  const Id loopId = static_cast<Id>(model_.loops.size() + 1);
  for (const TopoDS_Edge& edge : orderedEdges(wire, &face)) {
    if (!isUsed(edge.Orientation())) continue;
    // A pole or an apex leaves its loop; a loop of nothing else keeps the vertex.
    if (isPole(edge)) {
      loop.vertex = vertexOf(TopExp::FirstVertex(edge));
      continue;
    }
    // Edges of faces are recorded along their curve whichever face comes first; the direction of
    // this use goes into the coedge's sense.
    const Id edgeId = edgeOf(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)));
    Coedge coedge{.edge = edgeId, .sense = edge.Orientation() == TopAbs_FORWARD, .loop = loopId};
    if (withParameterCurves) {
      double first = 0, last = 0;
      // The edge keeps its orientation in this call, since on a seam that selects which of the two
      // parameter curves is returned.
      if (const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last)) {
        ParameterCurve pcurve = parameterCurveOf(curve, first, last);
        // A coedge against its edge runs over the negated domain: a curve over [0, 2] becomes one
        // over [-2, 0].
        coedge.pcurve = coedge.sense ? std::move(pcurve) : negated(std::move(pcurve));
      }
    }
    const Id coedgeId = Model::add(model_.coedges, std::move(coedge));
    model_.edges[edgeId - 1].coedges.push_back(coedgeId);
    loop.coedges.push_back(coedgeId);
    touchedEdges.push_back(edgeId);
  }
  // Nothing is stored for a wire with neither a usable edge nor a pole. A pole's vertex is kept
  // only when the loop has no coedges.
  if (loop.coedges.empty() && loop.vertex == 0) return;
  if (!loop.coedges.empty()) loop.vertex = 0;
  model_.faces[faceId - 1].loops.push_back(Model::add(model_.loops, std::move(loop)));
}

// The edge in the direction it is given: against its curve when reversed.
Id ShapeIndex::edgeOf(const TopoDS_Edge& edge) {
  if (const Id* id = edges_.Seek(edge)) return *id;
  if (!BRep_Tool::Degenerated(edge) && !BRep_Tool::IsGeometric(edge)) BRepLib::BuildCurve3d(edge);
  Edge record{.tolerance = BRep_Tool::Tolerance(edge)};
  // With true, the ends follow the edge's orientation, so a reversed edge starts at its curve's
  // last vertex.
  const TopoDS_Vertex start = TopExp::FirstVertex(edge, true), end = TopExp::LastVertex(edge, true);
  record.start = start.IsNull() ? 0 : vertexOf(start);
  record.end = end.IsNull() ? 0 : vertexOf(end);
  double first = 0, last = 0;
  if (const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last)) {
    record.curve = curveOf(curve, first, last);
    record.curveSense = edge.Orientation() != TopAbs_REVERSED;
    // A reversed edge over [2, 5] gets low -5 and high -2, which keeps low below high.
    record.low = record.curveSense ? first : -last;
    record.high = record.curveSense ? last : -first;
  }
  const Id id = Model::add(model_.edges, std::move(record));
  const Edge& added = model_.edges[id - 1];
  if (added.start) model_.vertices[added.start - 1].edges.push_back(id);
  // A closed edge has one vertex at both ends and is listed there once.
  if (added.end && added.end != added.start) model_.vertices[added.end - 1].edges.push_back(id);
  edges_.Bind(edge, id);
  return id;
}

Id ShapeIndex::vertexOf(const TopoDS_Vertex& vertex) {
  if (const Id* id = vertices_.Seek(vertex)) return *id;
  const Id id = Model::add(model_.vertices, Vertex{vec3(BRep_Tool::Pnt(vertex).XYZ()), BRep_Tool::Tolerance(vertex)});
  vertices_.Bind(vertex, id);
  return id;
}

// Each coedge's partner is the next one round its edge, so that an edge where four faces meet is as closed as one
// where two do; a boundary edge's coedge has none.
void ShapeIndex::pairPartners(const std::vector<Id>& edges) {
  // An edge can be listed several times, once per coedge; pairing it again gives the same result.
  for (Id edge : edges) {
    const std::vector<Id>& coedges = model_.edges[edge - 1].coedges;
    if (coedges.size() < 2) continue;
    // Coedges 4, 9 and 12 become a ring in the order they were added: 4 to 9, 9 to 12, 12 to 4.
    // With two, each is the other's partner.
    for (std::size_t i = 0; i < coedges.size(); ++i)
      model_.coedges[coedges[i] - 1].partner = coedges[(i + 1) % coedges.size()];
  }
}

}  // namespace step
