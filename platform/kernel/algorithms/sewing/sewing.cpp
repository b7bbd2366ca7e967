#include "algorithms/sewing/sewing.h"

#include <algorithm>
#include <set>

#include "algorithms/sewing/body_gathering.h"
#include "algorithms/sewing/edge_merging.h"
#include "algorithms/sewing/edge_splitting.h"
#include "algorithms/sewing/free_edge.h"
#include "algorithms/sewing/orientation.h"
#include "algorithms/sewing/sliver_dropping.h"
#include "algorithms/sewing/solid_making.h"
#include "store/change_guard.h"

namespace kernel {

namespace {

// How badly a face would take a neighbour's curve in place of its own: the other face's
// boundary then runs up to the gap off its surface. On a plane that is harmless; near a pole or
// apex a curve a little off its surface swings round the axis; and a face whose loop passes the
// edge's vertices again (along a seam) may come to touch itself there.
int surfaceRank(ClassCode c) {
  switch (c) {
    case ZORQMIL_CLASS_PLANE: return 0;
    case ZORQMIL_CLASS_CYLINDER: return 1;
    case ZORQMIL_CLASS_CONE:
    case ZORQMIL_CLASS_SPHERE:
    case ZORQMIL_CLASS_TORUS: return 3;
    default: return 2;
  }
}

// The edge of the two whose curve both faces keep: the one whose face would take the other's worse.
int keepScore(const FreeEdge& e) {
  const Coedge fin = e.edge.coedges().toVector().front();
  int visits = 0;
  for (Loop l : fin.face().loops())
    for (Coedge c : l.coedges())
      if (c != fin && c.start() && (c.start().tag() == e.start || c.start().tag() == e.end)) ++visits;
  const int surface = fin.face().surface();
  return 4 * surfaceRank(surface ? fin.store().classOf(surface) : ZORQMIL_CLASS_NONE) + std::min(visits, 3);
}

// Gaps up to this many of the finest rung are gaps, even between edges shorter than them.
constexpr double kBelievableRungs = 20;

// Each attempt after the first leaves free the runs found too long to collapse in the one before;
// leaving a run free changes which vertices its neighbours merge, and so may leave another.
constexpr int kMostAttempts = 4;

class Sewing {
 public:
  Sewing(Store& store, BoundaryCache& boundaries, const std::vector<Body>& inputs, const SewSettings& settings,
         const LeftFree& left)
      : store_(store),
        boundaries_(boundaries),
        settings_(settings),
        left_(left),
        gathering_(gatherBodies(store, inputs)),
        merger_(store, gathering_.target, boxes_) {}

  // Sews up the ladder, leaving free what was left free; answers the free edges whose merges made
  // runs too long to collapse, which leave the body faulty.
  LeftFree sew() {
    noteClosedInputs();
    for (double tolerance : settings_.ladder) sewAt(tolerance);
    merger_.setTolerances();
    LeftFree stuck = merger_.collapseShortEdges(settings_.ladder.back());
    dropPinchedSlivers(store_, gathering_.target, settings_.ladder.back());
    return stuck;
  }

  SewOutcome handBack() {
    for (Body b : handBackPieces(store_, gathering_, settings_.onePerPiece, sewnInputs_)) finish(b);
    return std::move(outcome_);
  }

 private:
  // Edges that match as they are are sewn first, so that only the rest is split.
  void sewAt(double tolerance) {
    mergeMatches(tolerance);
    const std::vector<int> made = splitAtForeignVertices(store_, gathering_.target, tolerance, boxes_, left_);
    for (int v : made) merger_.noteSplitVertex(v);
    if (!made.empty()) mergeMatches(tolerance);
  }

  void mergeMatches(double tolerance) {
    const Body& body = gathering_.target;
    const std::vector<FreeEdge> edges = left_.without(freeEdges(body, &boxes_));
    const OrientationPlan plan =
        planOrientation(body, edges, matchFreeEdges(edges, tolerance, kBelievableRungs * settings_.ladder.front()),
                        settings_.orientSheets);
    turnFaces(store_, plan.facesToTurn);
    for (const EdgeMatch& m : plan.kept) {
      noteSewn(edges[m.a]), noteSewn(edges[m.b]);
      const bool swap = keepScore(edges[m.b]) > keepScore(edges[m.a]);
      merger_.merge(edges[swap ? m.b : m.a], edges[swap ? m.a : m.b], m);
    }
    for (const EdgeMatch& m : plan.conflicting)
      outcome_.problems.push_back({ZORQMIL_SEW_MISMATCH, {edges[m.a].edge.tag(), edges[m.b].edge.tag()}, tolerance});
    outcome_.merged += static_cast<int>(plan.kept.size());
  }

  // An input without free edges needs nothing sewn to it: it counts as sewn, not as left over.
  void noteClosedInputs() {
    std::set<int> open;
    for (const FreeEdge& e : freeEdges(gathering_.target, &boxes_)) {
      const int face = e.edge.coedges().toVector().front().face().tag();
      if (gathering_.inputOfFace.count(face)) open.insert(gathering_.inputOfFace.at(face));
    }
    for (std::size_t i = 0; i < gathering_.inputs.size(); ++i)
      if (!open.count(static_cast<int>(i))) sewnInputs_.insert(static_cast<int>(i));
  }

  void noteSewn(const FreeEdge& e) {
    const int face = e.edge.coedges().toVector().front().face().tag();
    if (gathering_.inputOfFace.count(face)) sewnInputs_.insert(gathering_.inputOfFace.at(face));
  }

  // A body that is one input nothing was sewn to is unsewn, unless it was the only input.
  bool untouchedInput(const Body& b) const {
    if (gathering_.inputs.size() == 1) return false;
    for (std::size_t i = 0; i < gathering_.inputs.size(); ++i)
      if (gathering_.inputs[i] == b) return !sewnInputs_.count(static_cast<int>(i));
    return false;
  }

  void finish(const Body& b) {
    if (settings_.makeSolids) {
      const std::vector<int> failed = makeClosedPiecesSolid(store_, boundaries_, b);
      if (!failed.empty()) outcome_.problems.push_back({ZORQMIL_SEW_BAD_RESULT, failed, settings_.ladder.back()});
    }
    (untouchedInput(b) ? outcome_.unsewn : outcome_.sewn).push_back(b.tag());
  }

  Store& store_;
  BoundaryCache& boundaries_;
  const SewSettings& settings_;
  const LeftFree& left_;
  Gathering gathering_;
  CurveBoxes boxes_;
  EdgeMerger merger_;
  std::set<int> sewnInputs_;
  SewOutcome outcome_;
};

}  // namespace

SewOutcome sewBodies(Store& store, BoundaryCache& boundaries, const std::vector<Body>& inputs,
                     const SewSettings& settings) {
  // A solid with no free edge has nothing to sew; regrouping it piece by piece would even take
  // its cavities away as solids of their own.
  if (inputs.size() == 1 && inputs[0].type() == ZORQMIL_BODY_SOLID && freeEdges(inputs[0]).empty())
    return SewOutcome{{inputs[0].tag()}, {}, {}, 0};
  // Which runs are too long to collapse shows only once everything is sewn: the attempt is then
  // undone, and the next leaves their edges and those they were sewn to free.
  LeftFree left;
  for (int attempt = 1;; ++attempt) {
    ChangeGuard undo(store);
    Sewing sewing(store, boundaries, inputs, settings, left);
    const LeftFree stuck = sewing.sew();
    if (attempt < kMostAttempts && left.take(stuck)) {
      undo.undo();
      continue;
    }
    return sewing.handBack();
  }
}

}  // namespace kernel
