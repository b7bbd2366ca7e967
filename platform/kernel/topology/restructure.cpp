/*
 * Regroups a body's faces, wire edges and lone vertices among shells and regions. Connectivity is
 * found by one union over entity tags, which connectedPieces runs with inner regions counted as
 * links and rebuildAsSheet without them. Structural edits go through TopologyEditor, while
 * ownership and bulk changes write the store's data directly. Removing or moving entities changes
 * the lists that name them, so loops walk snapshots, and values needed later are read before the
 * edit that destroys them.
 */
#include "topology/restructure.h"

#include <algorithm>
#include <map>

#include "store/copy.h"
#include "store/deletion.h"

namespace kernel {

namespace {

// Union of the entities that touch, each set named by one of its members.
class Joiner {
 public:
  // A tag asked for the first time becomes its own root, so asking also registers it. The result
  // is written back on the way out, which keeps later chains short.
  int root(int tag) {
    auto it = parent_.try_emplace(tag, tag).first;
    if (it->second == tag) return tag;
    return it->second = root(it->second);
  }
  // Tag 0 means absent and joins nothing: an edge without vertices, or a face without an isolated
  // vertex, must not link unrelated entities through 0.
  void join(int a, int b) {
    if (a && b) parent_[root(a)] = root(b);
  }

 private:
  std::map<int, int> parent_;
};

void joinEdge(Joiner& j, const Edge& e) {
  j.join(e.tag(), e.data().start);
  j.join(e.tag(), e.data().end);
}

bool contains(const std::vector<int>& tags, int tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

// Faces that touch through edges and vertices, and, when byRegion, faces round one inner region.
std::vector<Piece> pieces(const Body& body, bool byRegion) {
  Joiner j;
  for (Face f : body.faces()) {
    for (Loop l : f.loops()) {
      j.join(f.tag(), l.data().isolatedVertex);
      for (Coedge c : l.coedges()) {
        j.join(f.tag(), c.data().edge);
        joinEdge(j, c.edge());
      }
    }
  }
  for (Shell s : body.shells()) {
    for (Edge e : s.wireEdges()) joinEdge(j, e);
    if (int v = s.data().acornVertex) j.root(v);
  }
  if (byRegion)
    for (Region r : body.regions()) {
      // Separate pieces all lie in the outside region, so counting it as a link would turn the
      // whole body into one piece.
      if (r.isOutside()) continue;
      // Each face or wire edge of the region is joined to the first one found there. This ties a
      // cavity's faces to the outer shell's although they share no edge.
      int first = 0;
      auto add = [&](int t) {
        if (first) j.join(t, first);
        first = first ? first : t;
      };
      for (Shell s : r.shells()) {
        for (const FaceUse& u : s.faceUses()) add(u.face);
        for (int e : s.data().wireEdges) add(e);
      }
    }

  std::vector<Piece> out;
  std::map<int, std::size_t> index;
  // A piece is created when its first member is met. The reference must be used at once, since the
  // next call may grow the vector and move its elements.
  auto pieceOf = [&](int tag) -> Piece& {
    auto [it, added] = index.try_emplace(j.root(tag), out.size());
    if (added) out.emplace_back();
    return out[it->second];
  };
  for (Face f : body.faces()) pieceOf(f.tag()).faces.push_back(f.tag());
  for (Edge e : body.edges())
    if (e.data().wireShell) pieceOf(e.tag()).wireEdges.push_back(e.tag());
  for (Vertex v : body.vertices())
    if (v.data().acornShell) pieceOf(v.tag()).acorns.push_back(v.tag());
  return out;
}

// Every edge of the faces is met by exactly two fins of these faces; faces without loops have
// no boundary at all.
bool closedSet(const Store& store, const std::vector<int>& faces) {
  // Counts fins per edge. A seam met twice by one face counts 2 and passes, while a border edge
  // counts 1 and fails. The edge's full coedge list is checked too, so a fin of a face outside the
  // set also makes it open.
  std::map<int, int> fins;
  for (int f : faces)
    for (Loop l : Face(store, f).loops())
      for (Coedge c : l.coedges()) ++fins[c.data().edge];
  for (const auto& [edge, n] : fins)
    if (n != 2 || Edge(store, edge).data().coedges.size() != 2) return false;
  return true;
}

// Geometry copied along with pieces that were then dropped: nothing uses it. Users come before
// what they use in tag order, so one pass frees whole chains.
void dropUnusedCopies(Store& store, const std::map<int, int>& map) {
  std::vector<int> geometry;
  for (const auto& [source, copy] : map)
    if (isGeometryClass(store.classOf(copy))) geometry.push_back(copy);
  std::sort(geometry.begin(), geometry.end());
  for (int g : geometry)
    if (!store.inUse(g)) deleteEntities(store, {g});
}

}  // namespace

std::vector<Piece> connectedPieces(const Body& body) { return pieces(body, true); }

Error openFace(Store& store, Face face) {
  TopologyEditor edit(store);
  // Read first, because removing the face also ends its link to the shells on its two sides.
  const int front = face.data().shells[0], back = face.data().shells[1];
  if (Error e = edit.removeFace(face); e != Error::None) return e;
  if (!front || !back || front == back) return Error::None;
  Shell a(store, front), b(store, back);
  // The outside region must survive, so its shell is the one kept: with front inside and back
  // outside, both tests fail and back is kept. If both or neither are outside, front stays.
  const bool keepFront = a.region().isOutside() || !b.region().isOutside();
  Shell keep = keepFront ? a : b, gone = keepFront ? b : a;
  Region kept = keep.region(), emptied = gone.region();
  if (Error e = edit.mergeShells(keep, gone); e != Error::None) return e;
  if (kept == emptied) return Error::None;
  for (Shell s : emptied.shells().toVector()) edit.moveShell(s, kept);
  // Must come before the removal below, as it still reads the emptied region. A solid merged with
  // a void becomes void.
  edit.setSolid(kept, kept.solid() && emptied.solid());
  return edit.removeRegion(emptied);
}

Error moveContents(Store& store, Body from, Region into) {
  // All refusals come before the first change, so an error leaves both bodies as they were.
  Body target = into.body();
  if (!from || !target || from == target) return Error::BadValue;
  if (from.entity().partition != target.entity().partition) return Error::NotSupported;
  TopologyEditor edit(store);
  const std::vector<int> regions = from.data().regions;
  const int outside = regions.empty() ? 0 : regions[0];
  static constexpr ClassCode kPieces[] = {ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL,  ZORQMIL_CLASS_FACE,
                                          ZORQMIL_CLASS_LOOP,   ZORQMIL_CLASS_COEDGE, ZORQMIL_CLASS_EDGE,
                                          ZORQMIL_CLASS_VERTEX};
  for (ClassCode c : kPieces) {
    const std::set<int>& tags = store.members(from.tag(), c);
    // The outside region keeps its old owner because only its shells move; it is discarded at the
    // end. The tags are copied so that the loop does not walk the set while owners change.
    for (int t : std::vector<int>(tags.begin(), tags.end()))
      if (t != outside) store.modify(t, [&](Entity& e) { e.body = target.tag(); });
  }
  if (outside)
    for (Shell s : Region(store, outside).shells().toVector()) edit.moveShell(s, into);
  const std::vector<int> groups = from.data().groups;
  for (int g : groups) store.modifyData<GroupData>(g, [&](GroupData& d) { d.part = target.tag(); });
  store.modifyData<BodyData>(target.tag(), [&](BodyData& d) {
    if (!regions.empty()) d.regions.insert(d.regions.end(), regions.begin() + 1, regions.end());
    d.groups.insert(d.groups.end(), groups.begin(), groups.end());
  });
  // The old body is blanked before it is discarded, so that it no longer names regions and groups
  // that now belong to the target.
  store.modifyData<BodyData>(from.tag(), [&](BodyData& d) { d = BodyData{}; });
  if (outside) discardEntity(store, outside);
  discardEntity(store, from.tag());
  return Error::None;
}

Result<Body> copyPiece(Store& store, const Body& body, const Piece& keep) {
  std::map<int, int> map;
  // Copies the whole body and then cuts away what is not kept. The map leads from source tag to
  // copied tag, so membership is tested on the source and removal done on the copy.
  Result<int> copied = copyEntity(store, body.tag(), &map);
  if (!copied) return copied.error;
  Body copy(store, copied.value);
  TopologyEditor edit(store);
  for (Face f : body.faces())
    if (!contains(keep.faces, f.tag())) edit.removeFace(Face(store, map.at(f.tag())));
  for (Edge e : body.edges())
    if (e.data().wireShell && !contains(keep.wireEdges, e.tag())) edit.removeWireEdge(Edge(store, map.at(e.tag())));
  for (Vertex v : body.vertices())
    if (v.data().acornShell && !contains(keep.acorns, v.tag())) edit.removeAcornVertex(Vertex(store, map.at(v.tag())));
  pruneEmpty(store, copy);
  dropUnusedCopies(store, map);
  return copy;
}

void pruneEmpty(Store& store, const Body& body) {
  TopologyEditor edit(store);
  // Shells go first, since a region becomes empty only once its shells are gone.
  for (Shell s : body.shells().toVector()) edit.removeShell(s);  // refused while it holds anything
  for (Region r : body.regions().toVector())
    if (!r.isOutside()) edit.removeRegion(r);
}

void rebuildAsSheet(Store& store, const Body& body) {
  TopologyEditor edit(store);
  // Detaches faces on both records, the face's shells and the shell's list. Shells holding only
  // faces are then empty and get pruned; those with wire edges or a lone vertex survive and move
  // outside.
  for (Shell s : body.shells().toVector()) {
    for (const FaceUse& u : std::vector<FaceUse>(s.faceUses()))
      store.modifyData<FaceData>(u.face, [&](FaceData& d) { d.shells = {}; });
    store.modifyData<ShellData>(s.tag(), [&](ShellData& d) { d.faces.clear(); });
  }
  for (Shell s : body.shells().toVector()) {
    if (!s.region().isOutside()) edit.moveShell(s, body.outside());
  }
  pruneEmpty(store, body);
  // Regions no longer count here, so a solid with one cavity gives two closed pieces, each with a
  // front shell outside and a back shell in its own void region.
  for (const Piece& piece : pieces(body, false)) {
    if (piece.faces.empty()) continue;
    const bool closed = closedSet(store, piece.faces);
    Shell front = edit.addShell(body.outside());
    Shell back = closed ? edit.addShell(edit.addRegion(body, false)) : front;
    for (int f : piece.faces) {
      edit.useFace(front, Face(store, f), Side::Front);
      edit.useFace(back, Face(store, f), Side::Back);
    }
  }
}

}  // namespace kernel
