/*
 * Carries bodies to Open CASCADE shapes and back. Going out, ShapeMaker builds shells, faces,
 * edges and vertices from the topology and records which shape stands for which tag; fixed then
 * lets ShapeFix add what Open CASCADE needs and carries those records over to the replaced parts.
 * Coming back, BodyMaker walks the solids or loose faces of a shape and rebuilds them with a
 * TopologyEditor, asking the provenance callback which input entities each part came from. Both
 * makers remember the edges and vertices already made, so neighbouring faces meet in shared ones.
 * Orientation carries the meaning throughout: a face's normal points out of the material.
 */
#include "algorithms/bridge/shape_bridge.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepClass3d.hxx>
#include <BRepLib.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Shell.hxx>
#include <ShapeFix_Solid.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <map>
#include <set>

#include "algorithms/bridge/occ_geometry.h"
#include "geometry/units.h"
#include "store/attributes.h"
#include "store/geometry.h"
#include "topology/restructure.h"

namespace kernel::bridge {

namespace {

using occ_units::fromOcc;
using occ_units::toOcc;

// An exact kernel entity is good to half the precision.
constexpr double kExact = 0.5 * kLinearPrecision;

// Open CASCADE treats points closer than Precision::Confusion as equal, so no tolerance goes below
// it. An entity's own tolerance of 0.00001 metres goes across as 0.01 millimetres.
double occTolerance(const std::optional<double>& own) {
  return std::max(Precision::Confusion(), toOcc(own.value_or(kExact)));
}

gp_Pnt occPoint(const Vec3& p) { return {toOcc(p.x), toOcc(p.y), toOcc(p.z)}; }

// ---- Out: kernel body to shape.

class ShapeMaker {
 public:
  explicit ShapeMaker(const Store& store) : store_(store) {}

  Result<TopoDS_Shape> body(const Body& b) {
    const BodyType type = b.type();
    if (type == ZORQMIL_BODY_SOLID) return solids(b);
    if (type == ZORQMIL_BODY_SHEET) return sheets(b);
    return Error::NotSupported;
  }

  // Pairs each face, edge and vertex made with its kernel tag, in the order of making. The shapes
  // are those before fixing, so fixed must translate them before a caller can use them.
  std::vector<std::pair<TopoDS_Shape, int>> origins;

  // Only solid regions become solids; a cavity shows up as an inner shell of the region around it.
  Result<TopoDS_Shape> solids(const Body& b) {
    std::vector<TopoDS_Shape> made;
    for (Region r : b.regions()) {
      if (!r.solid()) continue;
      Result<TopoDS_Shape> solid = region(r);
      if (!solid) return solid.error;
      made.push_back(solid.value);
    }
    return collect(made);
  }

  // A solid whose material is the region: each face's normal points away from the region.
  Result<TopoDS_Shape> region(const Region& r) {
    // The region need not be solid: regionShape may pass a cavity, which becomes a solid filling
    // the hollow.
    TopoDS_Solid solid;
    builder_.MakeSolid(solid);
    for (Shell s : r.shells()) {
      TopoDS_Shell shell;
      builder_.MakeShell(shell);
      for (const FaceUse& use : s.faceUses()) {
        Result<TopoDS_Face> f = face(Face(store_, use.face));
        if (!f) return f.error;
        // A region at the back of a face sees the normal point away from it, so the face goes in
        // as it is. At the front the normal points into the region, and the face is turned round.
        // Two regions that share a face thus use the same geometry in opposite orientations.
        builder_.Add(shell, use.side == Side::Back ? f.value : TopoDS::Face(f.value.Reversed()));
      }
      // The builder does not work out closure for itself, so the flag is set by hand.
      shell.Closed(true);
      builder_.Add(solid, shell);
    }
    return TopoDS_Shape(solid);
  }

  Result<TopoDS_Shape> sheets(const Body& b) {
    std::vector<TopoDS_Shape> made;
    std::set<int> done;
    for (Shell s : b.shells()) {
      TopoDS_Shell shell;
      builder_.MakeShell(shell);
      bool any = false;
      for (const FaceUse& use : s.faceUses()) {
        // A sheet face can be used from both its sides, and the set spans all the shells, so each
        // face is added once, in the first shell that uses it.
        if (!done.insert(use.face).second) continue;
        Result<TopoDS_Face> f = face(Face(store_, use.face));
        if (!f) return f.error;
        builder_.Add(shell, f.value);
        any = true;
      }
      // A shell whose faces were all taken by earlier ones would be empty and is left out.
      if (any) made.push_back(shell);
    }
    return collect(made);
  }

  // The face with the kernel face's normal: reversed when it runs against its surface.
  Result<TopoDS_Face> face(const Face& f) { return faceOf(f); }
  Result<TopoDS_Edge> edge(const Edge& e) { return edgeOf(e); }

 private:
  TopoDS_Shape collect(const std::vector<TopoDS_Shape>& made) {
    // A single piece is returned bare, so a body of one region gives a plain solid. With no pieces
    // the result is an empty compound, not an error.
    if (made.size() == 1) return made.front();
    TopoDS_Compound all;
    builder_.MakeCompound(all);
    for (const TopoDS_Shape& s : made) builder_.Add(all, s);
    return all;
  }

  Result<TopoDS_Face> faceOf(const Face& f) {
    // A face reached again, for example from the region on its other side, must be the same shape,
    // or the two solids would not share it.
    if (auto it = faces_.find(f.tag()); it != faces_.end()) return it->second;
    const SurfaceRef surface = surfaceOf(store_, f.surface());
    if (!surface) return Error::NotSupported;
    Handle(Geom_Surface) occ;
    try {
      occ = occSurfaceOf(*surface);
    } catch (const Standard_Failure&) {
    }
    // Covers both ways a conversion can fail: an empty result and an exception, which leaves the
    // handle null.
    if (occ.IsNull()) return Error::NotSupported;
    TopoDS_Face made;
    bool bounded = false;
    // Loops without coedges do not count, so a face whose only loop is a lone vertex is also built
    // whole.
    for (Loop l : f.loops()) bounded = bounded || !l.coedges().empty();
    if (!bounded) {
      // A face without loops is the whole of a closed surface.
      BRepBuilderAPI_MakeFace whole(occ, Precision::Confusion());
      if (!whole.IsDone()) return Error::NotSupported;
      made = whole.Face();
    } else {
      builder_.MakeFace(made, occ, Precision::Confusion());
      for (Loop l : f.loops()) {
        if (l.coedges().empty()) continue;  // a lone vertex bounds nothing
        std::vector<Coedge> coedges = l.coedges().toVector();
        // Stored as seen from the surface: a reversed face's loops run the other way round.
        if (!f.sense()) std::reverse(coedges.begin(), coedges.end());
        TopoDS_Wire wire;
        builder_.MakeWire(wire);
        for (Coedge c : coedges) {
          Result<TopoDS_Edge> e = edge(c.edge());
          if (!e) return e.error;
          // Order and direction both turn for a reversed face. On a face with sense false, a
          // coedge that runs with its edge (sense true) goes in REVERSED, and one that runs
          // against it goes in FORWARD.
          builder_.Add(wire, e.value.Oriented(c.sense() == f.sense() ? TopAbs_FORWARD : TopAbs_REVERSED));
        }
        wire.Closed(true);
        builder_.Add(made, wire);
      }
    }
    // Set only after the wires are in, because Add on a reversed shape turns what is added the
    // other way.
    made.Orientation(f.sense() ? TopAbs_FORWARD : TopAbs_REVERSED);
    faces_.emplace(f.tag(), made);
    origins.emplace_back(made, f.tag());
    return made;
  }

  // The edge running as the kernel's edge does, from its start to its end.
  Result<TopoDS_Edge> edgeOf(const Edge& e) {
    // Both faces at an edge must receive the same shape, or the shell would come apart there.
    if (auto it = edges_.find(e.tag()); it != edges_.end()) return it->second;
    Interval interval{e.low(), e.high()};
    bool along = e.sense();
    CurveRef curve = curveOf(store_, e.curve());
    if (!curve) {
      // A tolerant edge: its first coedge's curve on the surface stands for it.
      for (Coedge c : e.coedges()) {
        // The assignment inside the test is intended: the search stops at the first coedge that
        // has a curve, and curve stays null if none has.
        if (!(curve = curveOf(store_, c.pcurve()))) continue;
        interval = {c.data().pcurveLow, c.data().pcurveHigh};
        // The curve runs with the edge when it and the edge stand in the same relation to the
        // coedge, both along it or both against it.
        along = c.data().pcurveSense == c.sense();
        break;
      }
    }
    if (!curve) return Error::NotSupported;
    if (!along) {
      // The reversed curve has at -t the point that the old one has at t, so the interval is
      // negated and its ends swapped: [2, 5] becomes [-5, -2]. After this the low end is the
      // edge's start in either case.
      curve = curve->reversed();
      interval = {-interval.high, -interval.low};
    }
    OccCurve occ;
    try {
      occ = occCurveOf(*curve, interval);
    } catch (const Standard_Failure&) {
    }
    if (occ.curve.IsNull()) return Error::NotSupported;
    const double tolerance = occTolerance(e.tolerance());
    TopoDS_Edge made;
    builder_.MakeEdge(made, occ.curve, tolerance);
    builder_.Range(made, occ.first, occ.last);
    TopoDS_Vertex start, end;
    if (e.isRing()) {
      // A ring has no kernel vertex, but Open CASCADE wants one to close the edge. It is made
      // where the curve starts, used at both ends and kept out of origins, since no tag belongs to
      // it.
      builder_.MakeVertex(start, occ.curve->Value(occ.first), tolerance);
      end = start;
    } else {
      start = vertex(e.start(), occ.curve->Value(occ.first));
      end = vertex(e.end(), occ.curve->Value(occ.last));
    }
    // Open CASCADE tells an edge's start from its end by orientation: FORWARD marks the start,
    // REVERSED the end.
    builder_.Add(made, start.Oriented(TopAbs_FORWARD));
    builder_.Add(made, end.Oriented(TopAbs_REVERSED));
    edges_.emplace(e.tag(), made);
    origins.emplace_back(made, e.tag());
    return made;
  }

  // The vertex at its point, wide enough to hold the curve end that meets it.
  TopoDS_Vertex vertex(const Vertex& v, const gp_Pnt& curveEnd) {
    auto it = vertices_.find(v.tag());
    if (it == vertices_.end()) {
      const PointData* p = store_.get<PointData>(v.point());
      // A vertex without point data is put at the end of the first curve that reaches it.
      const gp_Pnt at = p ? occPoint({p->position[0], p->position[1], p->position[2]}) : curveEnd;
      TopoDS_Vertex made;
      builder_.MakeVertex(made, at, occTolerance(v.tolerance()));
      it = vertices_.emplace(v.tag(), made).first;
      origins.emplace_back(made, v.tag());
    }
    const double gap = BRep_Tool::Pnt(it->second).Distance(curveEnd);
    // Each edge that arrives may widen the vertex: a gap of 0.002 gives a tolerance of 0.002002.
    // The tolerance belongs to the shared geometry, so edges already built on this vertex see the
    // new value as well.
    if (gap > BRep_Tool::Tolerance(it->second)) builder_.UpdateVertex(it->second, gap * 1.001);
    return it->second;
  }

  const Store& store_;
  BRep_Builder builder_;
  std::map<int, TopoDS_Face> faces_;
  std::map<int, TopoDS_Edge> edges_;
  std::map<int, TopoDS_Vertex> vertices_;
};

// ---- Back: shape to kernel bodies.

class BodyMaker {
 public:
  // The provenance is held by reference and must outlive the maker. made may be null when the
  // caller wants no record of the sources.
  BodyMaker(Store& store, const Provenance& provenance, Made* made)
      : store_(store), edit_(store), provenance_(provenance), made_(made) {}

  Body newBody() { return edit_.makeBody(); }

  // Each shell of the solid becomes two kernel shells, one on the material side and one on the
  // void side. A block with one cavity gives a solid region with two shells, a shell in the body's
  // outside, and a new void region with one shell.
  Error solid(Body body, const TopoDS_Solid& solid) {
    Region region = edit_.addRegion(body, true);
    TopoDS_Shell outer;
    try {
      outer = BRepClass3d::OuterShell(solid);
    } catch (const Standard_Failure&) {
    }
    bool first = true;
    for (TopExp_Explorer s(solid, TopAbs_SHELL); s.More(); s.Next()) {
      // When the outer shell cannot be determined, the first one stands in for it.
      const bool isOuter = outer.IsNull() ? first : s.Current().IsSame(outer);
      first = false;
      Shell material = edit_.addShell(region);
      Shell voidSide = edit_.addShell(isOuter ? body.outside() : edit_.addRegion(body, false));
      for (TopExp_Explorer f(s.Current(), TopAbs_FACE); f.More(); f.Next()) {
        Result<Face> made = face(body, TopoDS::Face(f.Current()));
        if (!made) return made.error;
        // The explorer combines the orientations of shell and face, so the new face's normal
        // leaves the material: its front borders the void, its back the solid region.
        if (Error e = edit_.useFace(voidSide, made.value, Side::Front); e != Error::None) return e;
        if (Error e = edit_.useFace(material, made.value, Side::Back); e != Error::None) return e;
      }
    }
    return Error::None;
  }

  // Faces with material on neither side; grouped into sheet shells afterwards.
  Error sheetFaces(Body body, const TopoDS_Shape& shape) {
    // All faces go into one shell of the outside at first, whether or not they are connected;
    // rebuildAsSheet then sorts them out.
    Shell shell = edit_.addShell(body.outside());
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
      Result<Face> made = face(body, TopoDS::Face(f.Current()));
      if (!made) return made.error;
      if (Error e = edit_.useFace(shell, made.value, Side::Front); e != Error::None) return e;
      if (Error e = edit_.useFace(shell, made.value, Side::Back); e != Error::None) return e;
    }
    rebuildAsSheet(store_, body);
    return Error::None;
  }

 private:
  // The face oriented as the shape holds it: its normal is the kernel face's.
  Result<Face> face(Body body, const TopoDS_Face& f) {
    const KernelSurface surface = kernelSurfaceOf(BRep_Tool::Surface(f));
    if (!surface.surface) return Error::NotSupported;
    Result<int> surfaceTag = createSurface(store_, surface.surface->classCode(), surface.surface);
    if (!surfaceTag) return surfaceTag.error;
    Face made = edit_.addFace(body);
    // The sense is true when the face's normal agrees with the kernel surface's. A REVERSED face
    // on a flipped surface is turned twice, so (false != true) gives true.
    const bool sense = (f.Orientation() == TopAbs_FORWARD) != surface.flipped;
    if (Error e = edit_.attachSurface(made, surfaceTag.value, sense); e != Error::None) return e;
    for (TopExp_Explorer w(f, TopAbs_WIRE); w.More(); w.Next()) {
      Loop loop = edit_.addLoop(made);
      for (const TopoDS_Edge& occEdge : wireEdges(TopoDS::Wire(w.Current()), f)) {
        if (BRep_Tool::Degenerated(occEdge)) continue;  // the loop closes across the pole
        Result<Edge> e = edge(body, occEdge);
        if (!e) return e.error;
        // The edge is stored in its forward direction, so the orientation within this wire becomes
        // the coedge's sense.
        Result<Coedge> fin = edit_.appendCoedge(loop, e.value, occEdge.Orientation() == TopAbs_FORWARD);
        if (!fin) return fin.error;
      }
    }
    // Sources are asked for by the shape as it was found, and serve both the attributes and the
    // caller's record.
    const std::vector<int> sources = provenance_(f);
    inheritAttributes(store_, made.tag(), sources);
    if (made_) made_->faces.emplace_back(made.tag(), sources);
    return made;
  }

  // The edges of a wire in order, oriented as the face uses them. A wire of one closed edge is
  // taken as it is stored: the ordering explorer picks its own direction for it.
  static std::vector<TopoDS_Edge> wireEdges(const TopoDS_Wire& wire, const TopoDS_Face& face) {
    std::vector<TopoDS_Edge> all;
    for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next()) all.push_back(TopoDS::Edge(e.Current()));
    if (all.size() < 2) return all;
    std::vector<TopoDS_Edge> ordered;
    for (BRepTools_WireExplorer c(wire, face); c.More(); c.Next()) ordered.push_back(c.Current());
    // The ordering explorer stops where it finds no next edge. If it returned fewer edges than the
    // wire holds, the stored order is used so that none is lost.
    return ordered.size() == all.size() ? ordered : all;
  }

  Result<Edge> edge(Body body, const TopoDS_Edge& occEdge) {
    // The curve and the two end vertices are read from the forward edge, so the result does not
    // depend on which face reaches it first.
    const TopoDS_Edge forward = TopoDS::Edge(occEdge.Oriented(TopAbs_FORWARD));
    const int known = edges_.FindIndex(forward);
    // FindIndex counts from 1 and gives 0 for an unknown shape. Tag and shape are matched by
    // position, so edges_ and edgeTags_ must grow together; the same holds for vertices_ and
    // vertexTags_.
    if (known) return edgeTags_[known - 1];
    double first = 0, last = 0;
    Handle(Geom_Curve) occ = BRep_Tool::Curve(forward, first, last);
    // An edge may carry only parameter curves; its curve in space is then computed from one of
    // them.
    if (occ.IsNull()) {
      BRepLib::BuildCurve3d(forward);
      occ = BRep_Tool::Curve(forward, first, last);
    }
    if (occ.IsNull()) return Error::NotSupported;
    const KernelCurve curve = kernelCurveOf(occ, first, last);
    if (!curve.curve) return Error::NotSupported;
    Result<int> curveTag = createCurve(store_, curve.curve->classCode(), curve.curve);
    if (!curveTag) return curveTag.error;
    TopoDS_Vertex start, end;
    TopExp::Vertices(forward, start, end);
    Vertex v0 = start.IsNull() ? Vertex() : vertex(body, start);
    // A closed edge has one vertex at both ends, and a missing end vertex is treated in the same
    // way.
    Vertex v1 = end.IsNull() ? v0 : end.IsSame(start) ? v0 : vertex(body, end);
    Result<Edge> made = edit_.addEdge(body, v0, v1);
    if (!made) return made.error;
    // The curve was read from the forward edge, so the edge runs along it and the sense is true.
    if (Error e = edit_.attachCurve(made.value, curveTag.value, curve.interval.low, curve.interval.high, true);
        e != Error::None)
      return e;
    edit_.setTolerance(made.value, tolerance(BRep_Tool::Tolerance(forward)));
    const std::vector<int> sources = provenance_(forward);
    inheritAttributes(store_, made.value.tag(), sources);
    if (made_) made_->edges.emplace_back(made.value.tag(), sources);
    edges_.Add(forward);
    edgeTags_.push_back(made.value);
    return made.value;
  }

  Vertex vertex(Body body, const TopoDS_Vertex& v) {
    const int known = vertices_.FindIndex(v);
    if (known) return vertexTags_[known - 1];
    Vertex made = edit_.addVertex(body);
    const gp_Pnt p = BRep_Tool::Pnt(v);
    edit_.attachPoint(made, createPoint(store_, {fromOcc(p.X()), fromOcc(p.Y()), fromOcc(p.Z())}));
    edit_.setTolerance(made, tolerance(BRep_Tool::Tolerance(v)));
    // Vertices are recorded with their sources but, unlike faces and edges, take over no
    // attributes here.
    if (made_) made_->vertices.emplace_back(made.tag(), provenance_(v));
    vertices_.Add(v);
    vertexTags_.push_back(made);
    return made;
  }

  // Open CASCADE's tolerance in metres; within the precision the entity is exact.
  static std::optional<double> tolerance(double occ) {
    const double metres = fromOcc(occ);
    // An exact entity goes out with half the precision as its tolerance, so it comes back exact
    // unless Open CASCADE widened it past the full precision.
    if (metres <= kLinearPrecision) return std::nullopt;
    return metres;
  }

  Store& store_;
  TopologyEditor edit_;
  const Provenance& provenance_;
  Made* made_;
  TopTools_IndexedMapOfShape edges_, vertices_;
  std::vector<Edge> edgeTags_;
  std::vector<Vertex> vertexTags_;
};

}  // namespace

namespace {

// Parameter curves, seams of periodic faces and tolerances as Open CASCADE needs them; the
// origins follow the faces and edges that the fixing replaced.
Result<BodyShape> fixed(const TopoDS_Shape& raw, const std::vector<std::pair<TopoDS_Shape, int>>& origins) {
  try {
    ShapeFix_Shape fix(raw);
    // The kernel's orientations are right: only curves, seams and tolerances are made.
    fix.FixSolidTool()->FixShellOrientationMode() = 0;
    // Free shells and shells inside solids are fixed by different tools, each with a face tool of
    // its own, and loose faces by a third below. The mode must be off in all of them, or one could
    // turn faces round and swap material and void.
    for (const Handle(ShapeFix_Shell) & shell : {fix.FixShellTool(), fix.FixSolidTool()->FixShellTool()}) {
      shell->FixOrientationMode() = 0;
      shell->FixFaceTool()->FixOrientationMode() = 0;
    }
    fix.FixFaceTool()->FixOrientationMode() = 0;
    fix.Perform();
    BodyShape out{fix.Shape(), {}};
    const Handle(ShapeBuild_ReShape) context = fix.Context();
    for (const auto& [shape, tag] : origins) {
      // The context knows what each shape was replaced by, and gives the shape itself if nothing
      // changed. Null means that it was removed, and its tag then has no counterpart.
      const TopoDS_Shape now = context->Value(shape);
      if (now.IsNull()) continue;
      const TopAbs_ShapeEnum kind = shape.ShapeType();
      if (now.ShapeType() == kind) {
        out.origins.emplace_back(now, tag);
        continue;
      }
      // One entity may have become several pieces, wrapped in a shape of another kind. Each piece
      // takes the same tag, so a face cut in two appears twice in origins.
      for (TopExp_Explorer piece(now, kind); piece.More(); piece.Next()) out.origins.emplace_back(piece.Current(), tag);
    }
    return out;
  } catch (const Standard_Failure&) {
    return Error::NotSupported;
  }
}

}  // namespace

Result<BodyShape> toShape(const Store& store, const Body& body) {
  ShapeMaker maker(store);
  Result<TopoDS_Shape> raw = maker.body(body);
  if (!raw) return raw.error;
  return fixed(raw.value, maker.origins);
}

// Serves solid regions and cavities alike, each as a solid of its own.
Result<BodyShape> regionShape(const Store& store, const Region& region) {
  ShapeMaker maker(store);
  Result<TopoDS_Shape> raw = maker.region(region);
  if (!raw) return raw.error;
  return fixed(raw.value, maker.origins);
}

Result<BodyShape> faceShape(const Store& store, const Face& face) {
  ShapeMaker maker(store);
  Result<TopoDS_Face> raw = maker.face(face);
  if (!raw) return raw.error;
  return fixed(raw.value, maker.origins);
}

Result<BodyShape> edgeShape(const Store& store, const Edge& edge) {
  ShapeMaker maker(store);
  Result<TopoDS_Edge> raw = maker.edge(edge);
  if (!raw) return raw.error;
  // A lone edge is returned as built, without the fixing pass, so its origins need no translation.
  return BodyShape{raw.value, maker.origins};
}

Result<std::vector<Body>> fromShape(Store& store, const TopoDS_Shape& shape, const Provenance& provenance, bool oneBody,
                                    Made* made) {
  BodyMaker maker(store, provenance, made);
  std::vector<Body> bodies;
  try {
    TopExp_Explorer solids(shape, TopAbs_SOLID);
    if (!solids.More()) {
      TopExp_Explorer faces(shape, TopAbs_FACE);
      // A shape without solids or faces gives an empty list and no error, as when a Boolean leaves
      // nothing.
      if (!faces.More()) return bodies;
      // Without solids, all the faces form one sheet body, whatever oneBody says. When there are
      // solids, faces outside them are not carried over.
      bodies.push_back(maker.newBody());
      if (Error e = maker.sheetFaces(bodies.back(), shape); e != Error::None) return e;
      return bodies;
    }
    for (; solids.More(); solids.Next()) {
      // With oneBody the first body takes every solid; otherwise each solid starts a new one. An
      // error on the way leaves what was already built in the store.
      if (bodies.empty() || !oneBody) bodies.push_back(maker.newBody());
      if (Error e = maker.solid(bodies.back(), TopoDS::Solid(solids.Current())); e != Error::None) return e;
    }
  } catch (const Standard_Failure&) {
    return Error::NotSupported;
  }
  return bodies;
}

// The order of the sources decides conflicts. If entities 12 and 15 both carry an attribute that
// an entity may have only once, {12, 15} keeps the values of 12, because the second creation fails
// and is skipped.
void inheritAttributes(Store& store, int entity, const std::vector<int>& sources) {
  for (int source : sources) {
    for (int attribute : attributesOf(store, source)) {
      const AttributeData* a = store.get<AttributeData>(attribute);
      if (!a) continue;
      Result<int> copy = createAttribute(store, a->definition, entity);
      if (!copy) continue;  // one per entity, or not for this class: the first source's stays
      const std::vector<FieldValue> fields = a->fields;
      for (std::size_t i = 0; i < fields.size(); ++i) setField(store, copy.value, int(i), fields[i]);
    }
  }
}

}  // namespace kernel::bridge
