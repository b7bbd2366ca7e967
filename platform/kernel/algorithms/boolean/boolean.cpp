#include "algorithms/boolean/boolean.h"

#include "algorithms/boolean/relation.h"
#include "algorithms/bridge/shape_bridge.h"

#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <TopTools_DataMapOfShapeListOfInteger.hxx>
#include <TopTools_ListOfShape.hxx>
#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "algorithms/mass_properties.h"
#include "store/deletion.h"
#include "store/geometry.h"
#include "topology/restructure.h"

namespace kernel {

namespace {

bool isSolid(const Body& b) { return b.type() == ZORQMIL_BODY_SOLID; }
bool isSheet(const Body& b) { return b.type() == ZORQMIL_BODY_SHEET; }

// Empties a body of its topology; the body, its tag, attributes and groups stay. Edges and
// vertices that faces taken away earlier left behind go too.
void clearBody(Store& store, const Body& body) {
  TopologyEditor edit(store);
  for (Face f : body.faces().toVector()) edit.removeFace(f);
  for (Edge e : body.edges().toVector()) {
    if (e.data().wireShell) {
      edit.removeWireEdge(e);
      continue;
    }
    for (int v : {e.data().start, e.data().end})
      if (v && store.alive(v)) store.modifyData<VertexData>(v, [&](VertexData& d) { std::erase(d.edges, e.tag()); });
    discardEntity(store, e.tag());
  }
  for (Vertex v : body.vertices().toVector()) {
    if (v.data().acornShell) {
      edit.removeAcornVertex(v);
    } else if (v.data().edges.empty() && v.data().isolatedLoops.empty()) {
      discardEntity(store, v.tag());
    }
  }
  pruneEmpty(store, body);
}

// The kept face takes the made face's place, with its loops, geometry and shells, keeping its
// own tag and attributes; its former loops and coedges go, and so does the made face.
void transplant(Store& store, const Face& kept, const Face& made) {
  for (Loop l : kept.loops().toVector()) {
    for (Coedge c : l.coedges().toVector()) {
      store.modifyData<EdgeData>(c.data().edge, [&](EdgeData& d) { std::erase(d.coedges, c.tag()); });
      discardEntity(store, c.tag());
    }
    discardEntity(store, l.tag());
  }
  for (int shell : kept.data().shells)
    if (shell && store.alive(shell))
      store.modifyData<ShellData>(
          shell, [&](ShellData& d) { std::erase_if(d.faces, [&](const FaceUse& u) { return u.face == kept.tag(); }); });
  const FaceData taken = made.data();
  const int body = made.entity().body;
  store.modify(kept.tag(), [&](Entity& e) {
    e.body = body;
    std::get<FaceData>(e.data) = taken;
  });
  for (int l : taken.loops) store.modifyData<LoopData>(l, [&](LoopData& d) { d.face = kept.tag(); });
  for (int shell : std::set<int>(taken.shells.begin(), taken.shells.end()))
    if (shell)
      store.modifyData<ShellData>(shell, [&](ShellData& d) {
        for (FaceUse& u : d.faces)
          if (u.face == made.tag()) u.face = kept.tag();
      });
  store.modifyData<FaceData>(made.tag(), [](FaceData& d) { d = FaceData{}; });
  discardEntity(store, made.tag());
}

// Two records of one kind trade their data and their bodies; answers what the kept one and the
// made one held before.
template <class Data>
std::pair<Data, Data> tradePlaces(Store& store, int kept, int made) {
  const Data was = std::get<Data>(store.find(kept)->data);
  const Data now = std::get<Data>(store.find(made)->data);
  const int oldBody = store.find(kept)->body, newBody = store.find(made)->body;
  store.modify(kept, [&](Entity& e) {
    e.body = newBody;
    std::get<Data>(e.data) = now;
  });
  store.modify(made, [&](Entity& e) {
    e.body = oldBody;
    std::get<Data>(e.data) = was;
  });
  return {was, now};
}

// The kept edge and the made one trade places: the kept tag takes the made edge's curve,
// vertices and coedges in the result, the made tag the kept edge's old place among the inputs,
// which goes with them.
void swapEdges(Store& store, int kept, int made) {
  const auto [was, now] = tradePlaces<EdgeData>(store, kept, made);
  const auto repoint = [&](const EdgeData& d, int from, int to) {
    for (int c : d.coedges)
      if (store.alive(c)) store.modifyData<CoedgeData>(c, [&](CoedgeData& cd) { cd.edge = to; });
    for (int v : std::set<int>{d.start, d.end})
      if (v && store.alive(v))
        store.modifyData<VertexData>(v,
                                     [&](VertexData& vd) { std::replace(vd.edges.begin(), vd.edges.end(), from, to); });
  };
  repoint(now, made, kept);
  repoint(was, kept, made);
}

// As swapEdges, for vertices: their points, edges and isolated loops trade places.
void swapVertices(Store& store, int kept, int made) {
  const auto [was, now] = tradePlaces<VertexData>(store, kept, made);
  const auto repoint = [&](const VertexData& d, int from, int to) {
    for (int e : d.edges)
      if (store.alive(e))
        store.modifyData<EdgeData>(e, [&](EdgeData& ed) {
          if (ed.start == from) ed.start = to;
          if (ed.end == from) ed.end = to;
        });
    for (int l : d.isolatedLoops)
      if (store.alive(l)) store.modifyData<LoopData>(l, [&](LoopData& ld) { ld.isolatedVertex = to; });
  };
  repoint(now, made, kept);
  repoint(was, kept, made);
}

// Each input face, edge and vertex lives on under its own tag as the first entity made from it
// alone; the track says what became of every one of them.
class TagKeeper {
 public:
  TagKeeper(Store& store, ChangeTrack& track) : store_(store), track_(track) {}

  void keep(const bridge::Made& made, const std::vector<bridge::BodyShape>& inputs) {
    keepEach(made.faces, ZORQMIL_CLASS_FACE,
             [&](int kept, int m) { transplant(store_, Face(store_, kept), Face(store_, m)); });
    keepEach(made.edges, ZORQMIL_CLASS_EDGE, [&](int kept, int m) { swapEdges(store_, kept, m); });
    keepEach(made.vertices, ZORQMIL_CLASS_VERTEX, [&](int kept, int m) { swapVertices(store_, kept, m); });
    for (const bridge::BodyShape& input : inputs)
      for (const auto& [shape, tag] : input.origins)
        if (!reached_.count(tag)) {
          reached_.insert(tag);
          track_.push_back({tag, 0, ZORQMIL_TRACK_DELETED});
        }
  }

 private:
  template <class Keep>
  void keepEach(const bridge::MadeEntities& made, int cls, Keep&& keepTag) {
    for (const auto& [entity, sources] : made) {
      for (int s : sources) reached_.insert(s);
      const bool alone = sources.size() == 1 && store_.classOf(sources[0]) == cls;
      if (alone && claimed_.insert(sources[0]).second) {
        keepTag(sources[0], entity);
        track_.push_back({sources[0], sources[0], ZORQMIL_TRACK_CHANGED});
        continue;
      }
      for (int s : sources)
        track_.push_back({s, entity, sources.size() == 1 ? ZORQMIL_TRACK_SPLIT : ZORQMIL_TRACK_MERGED});
    }
  }

  Store& store_;
  ChangeTrack& track_;
  std::set<int> claimed_, reached_;
};

// The target takes over the source's contents under its own tag.
Error replaceContents(Store& store, const Body& target, const Body& source) {
  clearBody(store, target);
  return moveContents(store, source, target.outside());
}

// Turns every face of the body over and its shells with them, so that each face's normal
// keeps pointing away from the side that becomes material.
Error turnFacesOver(Store& store, const Body& body) {
  TopologyEditor edit(store);
  for (Face f : body.faces().toVector()) {
    if (Error e = edit.reverseFace(f); e != Error::None) return e;
    store.modifyData<FaceData>(f.tag(), [](FaceData& d) { std::swap(d.shells[0], d.shells[1]); });
  }
  for (Shell s : body.shells().toVector())
    store.modifyData<ShellData>(s.tag(), [](ShellData& d) {
      for (FaceUse& u : d.faces) u.side = u.side == Side::Front ? Side::Back : Side::Front;
    });
  return Error::None;
}

// Moves the tool into the region of the target. As a cavity, the tool's material turns void
// and its voids material, its faces turned over so that their normals point into the cavity.
Error moveInto(Store& store, const Body& tool, int region, bool asCavity) {
  std::vector<int> regions;
  for (Region r : tool.regions())
    if (!r.isOutside()) regions.push_back(r.tag());
  if (asCavity)
    if (Error e = turnFacesOver(store, tool); e != Error::None) return e;
  if (Error e = moveContents(store, tool, Region(store, region)); e != Error::None) return e;
  if (!asCavity) return Error::None;
  TopologyEditor edit(store);
  for (int r : regions)
    if (Error e = edit.setSolid(Region(store, r), !Region(store, r).solid()); e != Error::None) return e;
  return Error::None;
}

enum class Edit { Done, TargetGone, NeedsBoolean };

// The region edit for a tool whose boundary stays apart from the target's, if there is one.
Result<Edit> regionEdit(Store& store, BoundaryCache& boundaries, const Body& target, const Body& tool, BooleanKind kind,
                        ChangeTrack& track) {
  Result<BodyRelation> r = relate(store, boundaries, target, nullptr, tool, nullptr, store.settings.precision);
  if (!r) return r.error;
  const BodyRelation& rel = r.value;
  if (rel.kind == Relation::Touch || rel.kind == Relation::Interfere) return Edit::NeedsBoolean;
  auto done = [](Error e) -> Result<Edit> {
    if (e != Error::None) return e;
    return Edit::Done;
  };
  auto gone = [&](const Body& b) {
    track.push_back({b.tag(), 0, ZORQMIL_TRACK_DELETED});
    return deleteEntities(store, {b.tag()});
  };
  // The tool's faces, edges and vertices go into the target under their own tags.
  auto merged = [&](Error e) {
    if (e == Error::None) track.push_back({tool.tag(), target.tag(), ZORQMIL_TRACK_MERGED});
    return done(e);
  };
  switch (kind) {
    case BooleanKind::Unite:
      if (rel.kind == Relation::Apart) return merged(moveInto(store, tool, rel.holdingRegion, false));
      if (rel.kind == Relation::SecondInside) return done(gone(tool));
      return merged(replaceContents(store, target, tool));
    case BooleanKind::Subtract:
      if (rel.kind == Relation::Apart) return done(gone(tool));
      if (rel.kind == Relation::SecondInside) return merged(moveInto(store, tool, rel.holdingRegion, true));
      if (Error e = gone(tool); e != Error::None) return e;
      if (Error e = gone(target); e != Error::None) return e;
      return Edit::TargetGone;
    case BooleanKind::Intersect:
      if (rel.kind == Relation::SecondInside) return merged(replaceContents(store, target, tool));
      if (rel.kind == Relation::FirstInside) return done(gone(tool));
      if (Error e = gone(tool); e != Error::None) return e;
      if (Error e = gone(target); e != Error::None) return e;
      return Edit::TargetGone;
  }
  return Edit::NeedsBoolean;
}

// ---- Sheets minus sheets lying on their faces.

struct FaceMeasure {
  double area = 0;
  Vec3 centre;
  Span span;
};

std::optional<FaceMeasure> measure(const Store& store, BoundaryCache& boundaries, const Face& f) {
  Result<FaceBoundaryRef> b = boundaries.of(store, f);
  if (!b) return std::nullopt;
  Result<FaceMoments> m = faceMoments(*b.value, 1e-9);
  if (!m || !(m.value.area > 0)) return std::nullopt;
  return FaceMeasure{m.value.area, m.value.areaMoment / m.value.area, b.value->span};
}

// Two faces coincide when they cover the same area about the same centre on the same surface.
bool coincide(const Store& store, BoundaryCache& boundaries, const Face& a, const Face& b) {
  const std::optional<FaceMeasure> ma = measure(store, boundaries, a), mb = measure(store, boundaries, b);
  if (!ma || !mb) return false;
  const double tolerance = store.settings.precision;
  if (std::abs(ma->area - mb->area) > 1e-7 * std::max(ma->area, mb->area) + tolerance * tolerance) return false;
  if (distance(ma->centre, mb->centre) > 10 * tolerance) return false;
  const SurfaceRef sb = surfaceOf(store, b.surface());
  const SurfaceRef sa = surfaceOf(store, a.surface());
  if (!sa || !sb) return false;
  // The same surface: the points of one lie on the other.
  const Span& span = ma->span;
  for (double fu : {0.25, 0.5, 0.75})
    for (double fv : {0.25, 0.5, 0.75}) {
      const UV uv{span.u.at(fu), span.v.at(fv)};
      const Vec3 p = sa->point(uv.u, uv.v);
      if (sb->nearest(p).distance > 10 * tolerance) return false;
    }
  return true;
}

// Removes the target's faces that the tool's faces coincide with; false, changing nothing,
// unless every face of the tool has one.
bool removeCoincidentFaces(Store& store, BoundaryCache& boundaries, const Body& target, const Body& tool,
                           ChangeTrack& track) {
  std::vector<Face> matched;
  for (Face t : tool.faces()) {
    bool found = false;
    for (Face f : target.faces())
      if (std::find(matched.begin(), matched.end(), f) == matched.end() && coincide(store, boundaries, t, f)) {
        matched.push_back(f);
        found = true;
        break;
      }
    if (!found) return false;
  }
  TopologyEditor edit(store);
  for (Face f : matched) {
    track.push_back({f.tag(), 0, ZORQMIL_TRACK_DELETED});
    edit.removeFace(f);
  }
  rebuildAsSheet(store, target);
  return true;
}

// The target's connected pieces after faces went: the first stays, the others become bodies.
Result<std::vector<int>> splitPieces(Store& store, const Body& target, ChangeTrack& track) {
  std::vector<int> out{target.tag()};
  const std::vector<Piece> pieces = connectedPieces(target);
  if (pieces.size() < 2) return out;
  TopologyEditor edit(store);
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    Result<Body> copy = copyPiece(store, target, pieces[i]);
    if (!copy) return copy.error;
    out.push_back(copy.value.tag());
    track.push_back({target.tag(), copy.value.tag(), ZORQMIL_TRACK_SPLIT});
  }
  for (std::size_t i = 1; i < pieces.size(); ++i)
    for (int f : pieces[i].faces) edit.removeFace(Face(store, f));
  rebuildAsSheet(store, target);
  return out;
}

// ---- The general case, through Open CASCADE.

std::unique_ptr<BRepAlgoAPI_BooleanOperation> operation(BooleanKind kind) {
  switch (kind) {
    case BooleanKind::Unite: return std::make_unique<BRepAlgoAPI_Fuse>();
    case BooleanKind::Subtract: return std::make_unique<BRepAlgoAPI_Cut>();
    case BooleanKind::Intersect: return std::make_unique<BRepAlgoAPI_Common>();
  }
  return nullptr;
}

// Which kernel faces and edges each face and edge of the result comes from, by the operation's
// history: a source that was not deleted lives on as its modified pieces, or as itself.
class History {
 public:
  void add(BRepAlgoAPI_BooleanOperation& op, const std::vector<std::pair<TopoDS_Shape, int>>& origins) {
    for (const auto& [source, tag] : origins) {
      if (op.IsDeleted(source)) continue;
      const TopTools_ListOfShape& modified = op.Modified(source);
      if (modified.IsEmpty()) {
        note(source, tag);
        continue;
      }
      for (const TopoDS_Shape& piece : modified) note(piece, tag);
    }
  }
  std::vector<int> sourcesOf(const TopoDS_Shape& s) const {
    std::vector<int> out;
    if (const TColStd_ListOfInteger* tags = map_.Seek(s))
      for (int t : *tags) out.push_back(t);
    return out;
  }

 private:
  void note(const TopoDS_Shape& s, int tag) {
    if (!map_.IsBound(s)) map_.Bind(s, TColStd_ListOfInteger());
    map_.ChangeFind(s).Append(tag);
  }
  TopTools_DataMapOfShapeListOfInteger map_;
};

Result<std::vector<int>> generalBoolean(Store& store, const Body& target, const std::vector<Body>& tools,
                                        const BooleanOptions& options, ChangeTrack& track) {
  std::vector<bridge::BodyShape> shapes;
  Result<bridge::BodyShape> first = bridge::toShape(store, target);
  if (!first) return first.error;
  shapes.push_back(first.value);
  TopTools_ListOfShape arguments, toolShapes;
  arguments.Append(first.value.shape);
  for (const Body& t : tools) {
    Result<bridge::BodyShape> s = bridge::toShape(store, t);
    if (!s) return s.error;
    toolShapes.Append(s.value.shape);
    shapes.push_back(s.value);
  }
  std::unique_ptr<BRepAlgoAPI_BooleanOperation> op = operation(options.kind);
  History history;
  TopoDS_Shape result;
  try {
    op->SetArguments(arguments);
    op->SetTools(toolShapes);
    op->SetRunParallel(false);
    op->Build();
    if (!op->IsDone() || op->HasErrors()) return Error::NotSupported;
    if (options.mergeFaces || options.mergeEdges) op->SimplifyResult(options.mergeEdges, options.mergeFaces);
    for (const bridge::BodyShape& s : shapes) history.add(*op, s.origins);
    result = op->Shape();
  } catch (const Standard_Failure&) {
    return Error::NotSupported;
  }
  const bridge::Provenance provenance = [&](const TopoDS_Shape& s) { return history.sourcesOf(s); };
  bridge::Made entities;
  Result<std::vector<Body>> made =
      bridge::fromShape(store, result, provenance, options.kind == BooleanKind::Unite || options.onePiece, &entities);
  if (!made) return made.error;
  TagKeeper(store, track).keep(entities, shapes);
  std::vector<int> toolTags;
  for (const Body& t : tools) {
    toolTags.push_back(t.tag());
    const bool into = options.kind == BooleanKind::Unite && !made.value.empty();
    track.push_back({t.tag(), into ? target.tag() : 0, into ? ZORQMIL_TRACK_MERGED : ZORQMIL_TRACK_DELETED});
  }
  if (Error e = deleteEntities(store, toolTags); e != Error::None) return e;
  if (made.value.empty()) {
    track.push_back({target.tag(), 0, ZORQMIL_TRACK_DELETED});
    if (Error e = deleteEntities(store, {target.tag()}); e != Error::None) return e;
    return std::vector<int>{};
  }
  if (Error e = replaceContents(store, target, made.value.front()); e != Error::None) return e;
  std::vector<int> out{target.tag()};
  for (std::size_t i = 1; i < made.value.size(); ++i) {
    out.push_back(made.value[i].tag());
    track.push_back({target.tag(), made.value[i].tag(), ZORQMIL_TRACK_SPLIT});
  }
  return out;
}

}  // namespace

Result<std::vector<int>> combine(Store& store, BoundaryCache& boundaries, Body target, const std::vector<Body>& tools,
                                 const BooleanOptions& options, ChangeTrack& track) {
  const bool solids = isSolid(target);
  if (!solids && !isSheet(target)) return Error::NotSupported;
  for (const Body& t : tools)
    if (!t || t == target || (!isSolid(t) && !isSheet(t))) return Error::NotSupported;
  std::vector<Body> general;
  bool facesRemoved = false;
  for (const Body& tool : tools) {
    if (solids && isSolid(tool)) {
      Result<Edit> edit = regionEdit(store, boundaries, target, tool, options.kind, track);
      if (!edit) return edit.error;
      if (edit.value == Edit::TargetGone) {
        std::vector<int> rest;
        for (const Body& t : tools)
          if (Body::of(store, t.tag())) {
            rest.push_back(t.tag());
            track.push_back({t.tag(), 0, ZORQMIL_TRACK_DELETED});
          }
        if (Error e = deleteEntities(store, rest); e != Error::None) return e;
        return std::vector<int>{};
      }
      if (edit.value == Edit::Done) continue;
    } else if (isSheet(tool) && options.kind == BooleanKind::Subtract &&
               removeCoincidentFaces(store, boundaries, target, tool, track)) {
      // What is left of a solid without some of its faces is a sheet.
      facesRemoved = true;
      track.push_back({tool.tag(), 0, ZORQMIL_TRACK_DELETED});
      if (Error e = deleteEntities(store, {tool.tag()}); e != Error::None) return e;
      continue;
    }
    // Open CASCADE combines solids with solids and sheets with sheets.
    if (isSolid(tool) != isSolid(target)) return Error::NotSupported;
    general.push_back(tool);
  }
  if (!general.empty()) return generalBoolean(store, target, general, options, track);
  if (facesRemoved) return splitPieces(store, target, track);
  return std::vector<int>{target.tag()};
}

}  // namespace kernel
