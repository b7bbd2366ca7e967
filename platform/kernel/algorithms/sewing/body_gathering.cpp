#include "algorithms/sewing/body_gathering.h"

#include <map>
#include <set>

#include "store/deletion.h"
#include "topology/restructure.h"

namespace kernel {

namespace {

// Takes every face out of its shells and drops the shells and inner regions.
void dropShells(Store& store, const Body& body) {
  for (Shell s : body.shells().toVector()) {
    for (const FaceUse& u : std::vector<FaceUse>(s.faceUses()))
      store.modifyData<FaceData>(u.face, [&](FaceData& d) { d.shells = {}; });
    store.modifyData<ShellData>(s.tag(), [&](ShellData& d) { d.faces.clear(); });
  }
  pruneEmpty(store, body);
}

// The topology of faces: loops, coedges, edges and vertices, each once.
std::set<int> topologyOf(const Store& store, const std::vector<int>& faces) {
  std::set<int> out;
  for (int f : faces) {
    out.insert(f);
    for (Loop l : Face(store, f).loops()) {
      out.insert(l.tag());
      if (int v = l.data().isolatedVertex) out.insert(v);
      for (Coedge c : l.coedges()) {
        out.insert(c.tag());
        Edge e = c.edge();
        out.insert(e.tag());
        for (int v : {e.data().start, e.data().end})
          if (v) out.insert(v);
      }
    }
  }
  return out;
}

void moveInto(Store& store, const std::set<int>& tags, const Body& body) {
  for (int t : tags)
    if (store.find(t)->body != body.tag()) store.modify(t, [&](Entity& e) { e.body = body.tag(); });
}

}  // namespace

Gathering gatherBodies(Store& store, const std::vector<Body>& inputs) {
  Gathering g;
  g.target = inputs.front();
  g.inputs = inputs;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    for (Face f : inputs[i].faces()) g.inputOfFace[f.tag()] = static_cast<int>(i);
    dropShells(store, inputs[i]);
    if (i == 0) continue;
    std::vector<int> faces;
    for (Face f : inputs[i].faces()) faces.push_back(f.tag());
    moveInto(store, topologyOf(store, faces), g.target);
  }
  return g;
}

namespace {

// The faces that go back into one body each: every connected piece on its own, or, with
// onePerPiece false, each input that nothing was sewn to on its own and everything else together.
std::vector<std::vector<int>> groupsOf(const Gathering& g, bool onePerPiece, const std::set<int>& sewnInputs) {
  std::vector<std::vector<int>> groups;
  std::map<int, std::size_t> groupOfKey;  // an input nothing was sewn to, or -1 for the rest
  for (const Piece& piece : connectedPieces(g.target)) {
    if (piece.faces.empty()) continue;
    if (onePerPiece) {
      groups.push_back(piece.faces);
      continue;
    }
    const auto input = g.inputOfFace.find(piece.faces.front());
    const int key = input != g.inputOfFace.end() && !sewnInputs.count(input->second) ? input->second : -1;
    if (!groupOfKey.count(key)) {
      groupOfKey[key] = groups.size();
      groups.emplace_back();
    }
    std::vector<int>& group = groups[groupOfKey.at(key)];
    group.insert(group.end(), piece.faces.begin(), piece.faces.end());
  }
  return groups;
}

}  // namespace

std::vector<Body> handBackPieces(Store& store, const Gathering& g, bool onePerPiece, const std::set<int>& sewnInputs) {
  std::vector<Body> out;
  std::vector<bool> taken(g.inputs.size(), false);
  TopologyEditor edit(store);
  for (const std::vector<int>& faces : groupsOf(g, onePerPiece, sewnInputs)) {
    int owner = -1;
    for (int f : faces) {
      const int i = g.inputOfFace.count(f) ? g.inputOfFace.at(f) : -1;
      if (i >= 0 && !taken[i] && (owner < 0 || i < owner)) owner = i;
    }
    Body body = owner >= 0 ? g.inputs[owner] : edit.makeBody(g.target.entity().partition);
    if (owner >= 0) taken[owner] = true;
    moveInto(store, topologyOf(store, faces), body);
    out.push_back(body);
  }
  // The inputs are consumed: those that hold nothing any more go.
  std::vector<int> empty;
  for (std::size_t i = 0; i < g.inputs.size(); ++i)
    if (!taken[i]) empty.push_back(g.inputs[i].tag());
  deleteEntities(store, empty);
  for (const Body& b : out) rebuildAsSheet(store, b);
  return out;
}

}  // namespace kernel
