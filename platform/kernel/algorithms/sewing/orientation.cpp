/*
 * Decides which matches can be used together and which faces to turn for them, then turns those
 * faces. Pieces are joined match by match with a parity, and a match that contradicts the earlier
 * ones is given up, so the order of the matches decides which survive. Planning changes nothing in
 * the body.
 */
#include "algorithms/sewing/orientation.h"

#include <map>

#include "topology/editor.h"
#include "topology/restructure.h"

namespace kernel {

namespace {

// Union of pieces with the parity of each to its set's root: 1 when the two must differ in
// whether they are turned.
class ParityJoiner {
 public:
  explicit ParityJoiner(int n) : parent_(n), parity_(n, 0) {
    for (int i = 0; i < n; ++i) parent_[i] = i;
  }
  std::pair<int, int> root(int i) {
    if (parent_[i] == i) return {i, 0};
    auto [r, p] = root(parent_[i]);
    parent_[i] = r;
    // The parent now points straight at the root, so its own parity to the root is folded in.
    parity_[i] ^= p;
    return {r, parity_[i]};
  }
  // False when the sets already disagree with this parity.
  bool join(int a, int b, int parity) {
    auto [ra, pa] = root(a);
    auto [rb, pb] = root(b);
    if (ra == rb) return (pa ^ pb) == parity;
    parent_[ra] = rb;
    // Chosen so that a and b end up differing by parity: with pa 1, pb 0 and parity 1 the roots
    // get 0, as a already differs from its root.
    parity_[ra] = pa ^ pb ^ parity;
    return true;
  }

 private:
  std::vector<int> parent_, parity_;
};

int faceOf(const FreeEdge& f) { return f.edge.coedges().toVector().front().face().tag(); }

}  // namespace

OrientationPlan planOrientation(const Body& body, const std::vector<FreeEdge>& edges,
                                const std::vector<EdgeMatch>& matches, bool mayTurn) {
  const std::vector<Piece> pieces = connectedPieces(body);
  std::map<int, int> pieceOfFace;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
    for (int f : pieces[i].faces) pieceOfFace[f] = i;
  ParityJoiner joiner(static_cast<int>(pieces.size()));
  OrientationPlan plan;
  for (const EdgeMatch& m : matches) {
    const int turn = needsTurn(edges[m.a], edges[m.b], m.sameDirection) ? 1 : 0;
    // A match refused because turning is not allowed must not reach join, or it would tie its
    // pieces together.
    const bool fits =
        (mayTurn || !turn) && joiner.join(pieceOfFace.at(faceOf(edges[m.a])), pieceOfFace.at(faceOf(edges[m.b])), turn);
    (fits ? plan.kept : plan.conflicting).push_back(m);
  }
  // In each joined set, turn the side with fewer faces.
  std::map<int, std::array<std::size_t, 2>> faces;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    auto [r, p] = joiner.root(i);
    faces[r][p] += pieces[i].faces.size();
  }
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    auto [r, p] = joiner.root(i);
    // With 5 faces on the root's side and 2 on the other, the 2 are turned; on a tie the root's
    // side is.
    const int turned = faces[r][1] < faces[r][0] ? 1 : 0;
    if (p == turned && faces[r][1] > 0)
      plan.facesToTurn.insert(plan.facesToTurn.end(), pieces[i].faces.begin(), pieces[i].faces.end());
  }
  return plan;
}

void turnFaces(Store& store, const std::vector<int>& faces) {
  TopologyEditor edit(store);
  for (int f : faces) edit.reverseFace(Face(store, f));
}

}  // namespace kernel
