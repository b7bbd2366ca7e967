#include "occ/shape_build.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "occ/occ_geometry.h"
#include "occ/seam_joins.h"

namespace step {
namespace {

// Surfaces on which a loop can pass through a pole, where Open CASCADE wants a degenerate edge.
bool mayHavePoles(const Surface& surface) {
  switch (surface.kind) {
    case SurfaceKind::Plane:
    case SurfaceKind::Cylinder:
    case SurfaceKind::Swept: return false;
    case SurfaceKind::Offset: return mayHavePoles(*surface.base);
    default: return true;
  }
}

// Turns the closed edge's parameter curve round its period to meet the seam at the edge's vertex.
void alignWithSeam(const TopoDS_Edge& e, const TopoDS_Face& face, const Handle(Geom_Surface) & surface,
                   const std::vector<TopoDS_Edge>& seams) {
  const TopoDS_Vertex corner = TopExp::FirstVertex(e);
  const auto seam = std::find_if(seams.begin(), seams.end(), [&](const TopoDS_Edge& s) {
    return TopExp::FirstVertex(s).IsSame(corner) || TopExp::LastVertex(s).IsSame(corner);
  });
  double first = 0, last = 0, seamFirst = 0, seamLast = 0;
  const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(e, face, first, last);
  if (seam == seams.end() || curve.IsNull()) return;
  const Handle(Geom2d_Curve) seamCurve = BRep_Tool::CurveOnSurface(*seam, face, seamFirst, seamLast);
  if (seamCurve.IsNull()) return;
  const gp_Pnt2d onSeam = seamCurve->Value(BRep_Tool::Parameter(corner, *seam));
  const gp_Pnt2d start = curve->Value(first), end = curve->Value(last);
  gp_Vec2d turn(0, 0);
  const bool periodic[2] = {surface->IsUPeriodic(), surface->IsVPeriodic()};
  for (int k = 0; k < 2; ++k) {
    if (!periodic[k]) continue;
    const double period = k == 0 ? surface->UPeriod() : surface->VPeriod();
    const double across = std::abs(end.Coord(k + 1) - start.Coord(k + 1));
    if (std::abs(across - period) > 1e-9 * period) continue;  // the edge does not go round this way
    turn.SetCoord(k + 1, std::remainder(onSeam.Coord(k + 1) - start.Coord(k + 1), period));
  }
  if (turn.Magnitude() == 0) return;
  const gp_Pnt2d turned = start.Translated(turn);
  if (surface->Value(start.X(), start.Y()).Distance(surface->Value(turned.X(), turned.Y())) >
      BRep_Tool::Tolerance(corner))
    return;
  const Handle(Geom2d_Curve) moved = Handle(Geom2d_Curve)::DownCast(curve->Translated(turn));
  BRep_Builder().UpdateEdge(e, moved, face, BRep_Tool::Tolerance(e));
}

// A closed edge sewn from two sheets has one sheet's curve, which closes where that sheet's seam was; this face's
// seam, a gap away, is met a little round the period. The edge's parameter curve on this face is turned round by
// that little, no further than its vertex's tolerance reaches, so that the loop closes in (u, v) as it does in
// space: a file keeps no tolerances, and its readers join loops in (u, v) exactly.
void alignClosedEdgesWithSeams(const TopoDS_Face& face, const Handle(Geom_Surface) & surface) {
  if (!surface->IsUPeriodic() && !surface->IsVPeriodic()) return;
  for (TopExp_Explorer wire(face, TopAbs_WIRE); wire.More(); wire.Next()) {
    std::vector<TopoDS_Edge> seams, closed;
    for (TopExp_Explorer it(wire.Current(), TopAbs_EDGE); it.More(); it.Next()) {
      const TopoDS_Edge& e = TopoDS::Edge(it.Current());
      if (BRep_Tool::Degenerated(e)) continue;
      if (BRep_Tool::IsClosed(e, face))
        seams.push_back(e);
      else if (TopExp::FirstVertex(e).IsSame(TopExp::LastVertex(e)))
        closed.push_back(e);
    }
    for (const TopoDS_Edge& e : closed) alignWithSeam(e, face, surface, seams);
  }
}

// The parameter on the curve nearest the vertex, near the end at `end`: where a reader, given no parameters but the
// vertices, ends the edge. A tolerant vertex a little beyond the curve's end leaves the end where it is.
double endNearest(const Handle(Geom_Curve) & curve, double first, double last, double end, const TopoDS_Vertex& v) {
  const gp_Pnt at = BRep_Tool::Pnt(v);
  const gp_Pnt onEnd = curve->Value(end);
  if (at.Distance(onEnd) <= Precision::Confusion()) return end;
  gp_Pnt nearest;
  double t = end;
  ShapeAnalysis_Curve().Project(curve, at, Precision::Confusion(), nearest, t, first, last, false);
  t = std::clamp(t, first, last);
  return curve->Value(t).Distance(onEnd) <= BRep_Tool::Tolerance(v) ? t : end;
}

struct Use {
  TopoDS_Edge shape;  // oriented as the face built along its surface uses it
  const Coedge* coedge;
};

}  // namespace

TopoDS_Shape single(const std::vector<TopoDS_Shape>& shapes) {
  if (shapes.size() == 1) return shapes.front();
  TopoDS_Compound compound;
  BRep_Builder().MakeCompound(compound);
  for (const TopoDS_Shape& shape : shapes) BRep_Builder().Add(compound, shape);
  return compound;
}

TopoDS_Shape ShapeBuilder::body(Id id) {
  const Body& record = model_.body(id);
  switch (record.kind) {
    case BodyKind::Solid: return solid(record);
    case BodyKind::Sheet: return sheet(record);
    case BodyKind::Wire: return wires(record);
    case BodyKind::Point: return points(record);
  }
  return {};
}

TopoDS_Shape ShapeBuilder::face(Id id) {
  auto found = faces_.find(id);
  return found == faces_.end() ? TopoDS_Shape() : found->second;
}

TopoDS_Shape ShapeBuilder::solid(const Body& body) {
  std::vector<TopoDS_Shape> solids;
  for (Id lump : body.lumps) {
    TopoDS_Solid solid;
    BRep_Builder().MakeSolid(solid);
    for (Id shellId : model_.lump(lump).shells) BRep_Builder().Add(solid, shell(shellId));
    solids.push_back(solid);
  }
  return single(solids);
}

TopoDS_Shape ShapeBuilder::sheet(const Body& body) {
  std::vector<TopoDS_Shape> shells;
  for (Id id : body.shells) shells.push_back(shell(id));
  return single(shells);
}

TopoDS_Shape ShapeBuilder::wires(const Body& body) {
  std::vector<TopoDS_Shape> wires;
  for (const std::vector<Id>& edges : body.wires) {
    TopoDS_Wire wire;
    BRep_Builder().MakeWire(wire);
    for (Id id : edges) BRep_Builder().Add(wire, edge(id));
    wires.push_back(wire);
  }
  return single(wires);
}

TopoDS_Shape ShapeBuilder::points(const Body& body) {
  std::vector<TopoDS_Shape> vertices;
  for (Id id : body.points) vertices.push_back(vertex(id));
  return single(vertices);
}

// Edges are made same-parameter once every face of the shell has given them their parameter curves.
TopoDS_Shape ShapeBuilder::shell(Id id) {
  TopoDS_Shell shell;
  BRep_Builder().MakeShell(shell);
  for (Id face : model_.shell(id).faces) BRep_Builder().Add(shell, buildFace(face));
  if (std::exchange(edgesReplaced_, false)) {
    shell = TopoDS::Shell(replaced_->Apply(shell));
    for (auto& [faceId, face] : faces_) face = TopoDS::Face(replaced_->Value(face));
  }
  ShapeFix_Edge fixer;
  for (TopExp_Explorer it(shell, TopAbs_EDGE); it.More(); it.Next())
    if (!BRep_Tool::Degenerated(TopoDS::Edge(it.Current()))) fixer.FixSameParameter(TopoDS::Edge(it.Current()));
  shell.Closed(BRep_Tool::IsClosed(shell));
  return shell;
}

// The face is built along its surface's natural normal and reversed when its sense says the material is on the
// other side; its loops, given as seen from the face's normal, are then reversed with it.
TopoDS_Face ShapeBuilder::buildFace(Id id) {
  const Face& record = model_.face(id);
  const Handle(Geom_Surface) surface = geomSurface(record.surface);
  const bool alongSurface = record.sense != geomNormalOpposes(record.surface);
  BRep_Builder builder;
  TopoDS_Face face;
  builder.MakeFace(face, surface, Precision::Confusion());

  std::vector<std::vector<Use>> loops;
  for (Id loopId : record.loops) {
    std::vector<Use> uses;
    for (Id coedgeId : model_.loop(loopId).coedges) {
      const Coedge& coedge = model_.coedge(coedgeId);
      TopoDS_Edge shape = edge(coedge.edge);
      if (coedge.sense != alongSurface) shape.Reverse();
      uses.push_back({shape, &coedge});
    }
    if (!alongSurface) std::reverse(uses.begin(), uses.end());
    if (!uses.empty()) loops.push_back(std::move(uses));
  }

  // Given parameter curves, turned to run with the edge's curve; a seam's two go on together.
  std::map<Id, std::pair<Handle(Geom2d_Curve), Handle(Geom2d_Curve)>> given;
  std::map<Id, int> usesOf;
  for (const std::vector<Use>& uses : loops)
    for (const Use& use : uses) {
      ++usesOf[use.coedge->edge];
      if (!use.coedge->pcurve) continue;
      const bool withCurve = use.coedge->sense == model_.edge(use.coedge->edge).curveSense;
      Handle(Geom2d_Curve) curve = geomParameterCurve(withCurve ? *use.coedge->pcurve : negated(*use.coedge->pcurve));
      auto& pair = given[use.coedge->edge];
      (use.shape.Orientation() == TopAbs_FORWARD ? pair.first : pair.second) = curve;
    }
  for (const auto& [edgeId, pair] : given) {
    const TopoDS_Edge shape = TopoDS::Edge(edge(edgeId).Oriented(TopAbs_FORWARD));
    const double tolerance = model_.edge(edgeId).tolerance;
    if (!pair.first.IsNull() && !pair.second.IsNull())
      builder.UpdateEdge(shape, pair.first, pair.second, face, tolerance);
    else if (usesOf[edgeId] == 1)
      builder.UpdateEdge(shape, pair.first.IsNull() ? pair.second : pair.first, face, tolerance);
  }

  std::vector<TopoDS_Wire> wires;
  for (const std::vector<Use>& uses : loops) {
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const Use& use : uses) builder.Add(wire, use.shape);
    wire.Closed(true);
    wires.push_back(wire);
  }
  for (const TopoDS_Wire& wire : wires) builder.Add(face, wire);

  addMissingParameterCurves(face, record.surface, usesOf);
  if (record.surface.kind != SurfaceKind::Plane)
    face = withWiresFitted(face, surface, wires, mayHavePoles(record.surface));
  const bool seamless = std::none_of(usesOf.begin(), usesOf.end(), [](const auto& use) { return use.second > 1; });
  if (loops.empty())
    face = withNaturalBounds(face, surface);
  else if (seamless && (surface->IsUPeriodic() || surface->IsVPeriodic()))
    face = withSeams(face);
  alignClosedEdgesWithSeams(face, surface);
  fitSeamsToTheirNeighbours(face);
  if (!alongSurface) face.Reverse();
  faces_[id] = face;
  return face;
}

void ShapeBuilder::addMissingParameterCurves(const TopoDS_Face& face, const Surface& surface,
                                             const std::map<Id, int>& usesOf) {
  ShapeAnalysis_Edge analysis;
  ShapeFix_Edge fixer;
  for (const auto& [edgeId, uses] : usesOf) {
    const TopoDS_Edge shape = TopoDS::Edge(edge(edgeId).Oriented(TopAbs_FORWARD));
    if (surface.kind == SurfaceKind::Plane) {
      BRepLib::BuildPCurveForEdgeOnPlane(shape, face);
    } else if (!analysis.HasPCurve(shape, face)) {
      fixer.FixAddPCurve(shape, face, uses == 2);
    }
    if (!BRep_Tool::IsGeometric(shape)) BRepLib::BuildCurve3d(shape, Precision::Confusion());
  }
}

// Parameter curves made one edge at a time may fall a period apart on a closed surface, and a loop through a pole
// wants a degenerate edge there; neither changes the face's geometry.
TopoDS_Face ShapeBuilder::withWiresFitted(const TopoDS_Face& face, const Handle(Geom_Surface) & surface,
                                          const std::vector<TopoDS_Wire>& wires, bool poles) {
  bool changed = false;
  std::vector<TopoDS_Wire> fitted;
  for (const TopoDS_Wire& wire : wires) {
    ShapeFix_Wire fixer(wire, face, Precision::Confusion());
    changed |= fixer.FixShifted();
    if (poles) changed |= fixer.FixDegenerated();
    fitted.push_back(fixer.Wire());
  }
  if (!changed) return face;
  BRep_Builder builder;
  TopoDS_Face rebuilt;
  builder.MakeFace(rebuilt, surface, Precision::Confusion());
  for (const TopoDS_Wire& wire : fitted) builder.Add(rebuilt, wire);
  return rebuilt;
}

// A source may leave out the seams of a closed surface, giving a cylinder's wall as two circles; Open CASCADE wants
// them joined by a seam into one loop.
// The fix rebuilds the loops' edges, so the shell's other faces must be given the new ones too.
TopoDS_Face ShapeBuilder::withSeams(const TopoDS_Face& face) {
  ShapeFix_Face fixer(face);
  fixer.SetPrecision(Precision::Confusion());
  fixer.SetContext(replaced_);
  if (!fixer.FixMissingSeam()) return face;
  edgesReplaced_ = true;
  for (auto& [id, edge] : edges_) edge = TopoDS::Edge(replaced_->Value(edge));
  return fixer.Face();
}

// A whole closed surface may come without loops; Open CASCADE bounds it by its seams and poles.
TopoDS_Face ShapeBuilder::withNaturalBounds(const TopoDS_Face& face, const Handle(Geom_Surface) & surface) {
  if (!surface->IsUClosed() && !surface->IsVClosed()) return face;
  BRepBuilderAPI_MakeFace whole(surface, Precision::Confusion());
  return whole.IsDone() ? whole.Face() : face;
}

TopoDS_Edge ShapeBuilder::edge(Id id) {
  if (auto found = edges_.find(id); found != edges_.end()) return found->second;
  const Edge& record = model_.edge(id);
  const double first = record.curveSense ? record.low : -record.high;
  const double last = record.curveSense ? record.high : -record.low;
  BRep_Builder builder;
  TopoDS_Edge shape;
  Handle(Geom_Curve) curve;
  if (record.curve) {
    curve = geomCurve(*record.curve);
    builder.MakeEdge(shape, curve, record.tolerance);
  } else {
    builder.MakeEdge(shape);
  }
  // The curve's start is the edge's start when the edge runs with it. A ring gets one vertex of its own.
  Id atFirst = record.curveSense ? record.start : record.end;
  Id atLast = record.curveSense ? record.end : record.start;
  TopoDS_Vertex firstVertex, lastVertex;
  if (atFirst == 0 && atLast == 0 && !curve.IsNull()) {
    builder.MakeVertex(firstVertex, curve->Value(first), record.tolerance);
    lastVertex = firstVertex;
  } else {
    firstVertex = vertex(atFirst ? atFirst : atLast);
    lastVertex = vertex(atLast ? atLast : atFirst);
  }
  builder.Add(shape, firstVertex.Oriented(TopAbs_FORWARD));
  builder.Add(shape, lastVertex.Oriented(TopAbs_REVERSED));
  // A file bounds an edge by its vertices alone, so the edge is ended where a reader will end it.
  double from = first, to = last;
  if (!curve.IsNull() && !firstVertex.IsSame(lastVertex)) {
    from = endNearest(curve, first, last, first, firstVertex);
    to = endNearest(curve, first, last, last, lastVertex);
    if (!(from < to)) std::tie(from, to) = std::pair(first, last);
  }
  builder.Range(shape, from, to);
  shape.Closed(firstVertex.IsSame(lastVertex));
  shape.Orientation(record.curveSense ? TopAbs_FORWARD : TopAbs_REVERSED);
  edges_[id] = shape;
  return shape;
}

TopoDS_Vertex ShapeBuilder::vertex(Id id) {
  if (auto found = vertices_.find(id); found != vertices_.end()) return found->second;
  const Vertex& record = model_.vertex(id);
  TopoDS_Vertex shape;
  BRep_Builder().MakeVertex(shape, point(record.point), record.tolerance);
  vertices_[id] = shape;
  return shape;
}

}  // namespace step
