/*
 * Relinks coedges, loops and faces by tag, writing both directions of each link through the store.
 * A cut first collects runs of coedges with walk, while the old links still stand, then passes the
 * new order to setCycle, which overwrites them. Moving a loop between faces leaves its coedges
 * alone, since they name their loop and not their face.
 */
#include "algorithms/imprint/loop_surgery.h"

#include <algorithm>

#include "store/attributes.h"
#include "store/deletion.h"

namespace kernel {

namespace {

void eraseTag(std::vector<int>& tags, int tag) { tags.erase(std::remove(tags.begin(), tags.end(), tag), tags.end()); }

}  // namespace

std::vector<int> LoopSurgery::cycle(int loop) const {
  std::vector<int> out;
  const int first = store_.get<LoopData>(loop)->first;
  if (!first) return out;
  // The test comes after the step, so a lone coedge that is its own next is listed once. The links
  // must lead back to the first, or this never ends.
  for (int c = first;;) {
    out.push_back(c);
    c = store_.get<CoedgeData>(c)->next;
    if (c == first) break;
  }
  return out;
}

std::vector<int> LoopSurgery::walk(int from, int to) const {
  std::vector<int> out;
  // Equal ends give that one coedge, not a full turn; for the whole loop ending at c, start from
  // c's next.
  for (int c = from;; c = store_.get<CoedgeData>(c)->next) {
    out.push_back(c);
    if (c == to) break;
  }
  return out;
}

void LoopSurgery::setCycle(int loop, const std::vector<int>& coedges) {
  const std::size_t n = coedges.size();
  for (std::size_t i = 0; i < n; ++i)
    store_.modifyData<CoedgeData>(coedges[i], [&](CoedgeData& d) {
      d.loop = loop;
      d.next = coedges[(i + 1) % n];
      // Adding n first keeps the unsigned index from wrapping: with n = 3, i = 0 gives 2, the last
      // coedge.
      d.previous = coedges[(i + n - 1) % n];
    });
  // An empty list stores 0, which cycle reads as a loop without coedges.
  store_.modifyData<LoopData>(loop, [&](LoopData& d) { d.first = n ? coedges.front() : 0; });
}

int LoopSurgery::addCoedge(int edge, bool sense) {
  const Entity& e = *store_.find(edge);
  CoedgeData data;
  data.edge = edge;
  data.sense = sense;
  const int coedge = store_.create(ZORQMIL_CLASS_COEDGE, std::move(data), e.partition, e.body);
  store_.modifyData<EdgeData>(edge, [&](EdgeData& d) { d.coedges.push_back(coedge); });
  return coedge;
}

void LoopSurgery::dropCoedge(int coedge) {
  const int edge = store_.get<CoedgeData>(coedge)->edge;
  store_.modifyData<EdgeData>(edge, [&](EdgeData& d) { eraseTag(d.coedges, coedge); });
  discardEntity(store_, coedge);
}

int LoopSurgery::addLoop(int face) { return edit_.addLoop(Face(store_, face)).tag(); }

void LoopSurgery::dropLoop(int loop) {
  const int face = store_.get<LoopData>(loop)->face;
  store_.modifyData<FaceData>(face, [&](FaceData& d) { eraseTag(d.loops, loop); });
  discardEntity(store_, loop);
}

void LoopSurgery::moveLoop(int loop, int face) {
  const int from = store_.get<LoopData>(loop)->face;
  // Going on would shift the loop to the end of its own face's list.
  if (from == face) return;
  store_.modifyData<FaceData>(from, [&](FaceData& d) { eraseTag(d.loops, loop); });
  store_.modifyData<FaceData>(face, [&](FaceData& d) { d.loops.push_back(loop); });
  store_.modifyData<LoopData>(loop, [&](LoopData& d) { d.face = face; });
}

Face LoopSurgery::faceLike(const Face& face) {
  Face made = edit_.addFace(face.body());
  edit_.attachSurface(made, face.surface(), face.sense());
  for (Side side : {Side::Front, Side::Back})
    if (Shell shell = face.shell(side)) edit_.useFace(shell, made, side);
  copyAttributes(store_, face.tag(), made.tag());
  return made;
}

void LoopSurgery::dropFace(int face) { edit_.removeFace(Face(store_, face)); }

void copyAttributes(Store& store, int from, int to) {
  for (int a : attributesOf(store, from)) {
    // A copy, so nothing here refers into the store while createAttribute adds to it.
    const AttributeData source = *store.get<AttributeData>(a);
    Result<int> made = createAttribute(store, source.definition, to);
    if (!made) continue;  // one per entity, and the target has one already
    for (std::size_t f = 0; f < source.fields.size(); ++f) setField(store, made.value, int(f), source.fields[f]);
  }
}

}  // namespace kernel
