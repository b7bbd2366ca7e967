// Merging matched free edges into one edge used by both faces, and their vertices into one.
// The first edge of a pair and its vertices survive, with their tags, curves and points;
// attributes of the dying ones move to the survivors where they fit. The dying edge's face keeps
// its own boundary as a parameter curve of its coedge, so that no face has to take a curve up to
// the gap off its surface (which near a pole swings round the axis). What the gaps were is
// remembered, so that the survivors get tolerances covering them at the end: a tolerant entity
// that dies hands its tolerance on, since its face's own boundary needed it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "algorithms/sewing/edge_matching.h"
#include "algorithms/sewing/left_free.h"

namespace kernel {

// Samples may miss the very largest gap between two curves; the checks compare exactly. No
// tolerance that sewing gives needs more than the largest rung times this.
inline constexpr double kToleranceMargin = 1.1;

// A vertex as merging sees it: where it stood, and how far from there its edges may end.
struct Ball {
  Vec3 centre;
  double radius = 0;
};

class EdgeMerger {
 public:
  // The boxes are the sewing's, kept for the edges it lists.
  EdgeMerger(Store& store, const Body& body, CurveBoxes& boxes) : store_(store), body_(body), boxes_(boxes) {}

  void merge(const FreeEdge& keep, const FreeEdge& gone, const EdgeMatch& match);
  // A vertex made by splitting, which gives way to the vertex it was made for.
  void noteSplitVertex(int vertex) { splitMade_.insert(vertex); }
  // Tolerances for the survivors: the largest gap each closed, with a margin for sampling;
  // gaps within the precision leave an entity exact.
  void setTolerances();
  // Edges whose two vertices came to lie within each other's tolerances, or one vertex within
  // its tolerance of an edge at the other, are shorter than the gaps around them: each collapses
  // into one vertex that covers both, unless that vertex would need more than the largest
  // tolerance allows (times the margin for sampling). Such an edge is left with vertices that
  // overlap, and so is the run of short edges collapsed into them: answers the free edges whose
  // merges made that run, which sewing must leave free.
  LeftFree collapseShortEdges(double largestTolerance);

 private:
  int current(int vertex) const;
  bool reachesAcross(const Edge& e, const Vertex& near, const Vertex& far) const;
  bool shorterThanItsGaps(const Edge& e) const;
  void mergeVertices(int keep, int gone);
  void moveAttributes(int from, int to);
  void retire(const FreeEdge& gone);
  void keepOwnImage(const FreeEdge& gone, int fin);
  std::optional<Vec3> closingPoint(const Vertex& v) const;
  Vec3 placeVertex(const Vertex& v, const std::vector<Ball>& merged);

  Store& store_;
  Body body_;
  CurveBoxes& boxes_;
  std::map<int, int> mergedInto_;                  // dying vertex -> the one it merged into
  std::map<int, std::vector<Ball>> closedVertex_;  // survivor -> the vertices merged into it
  std::map<int, double> closedEdge_;               // survivor -> largest gap it closed, with the dying tolerance
  std::set<int> splitMade_;
  std::map<int, LeftFree> sewnFrom_;  // survivor -> the two free edges merged into it, as they were
};

}  // namespace kernel
