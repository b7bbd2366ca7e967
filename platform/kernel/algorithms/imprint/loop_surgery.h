// Rearranging the coedges of a face's loops: the steps from which cutting a face along a new
// edge, and joining two faces across an old one, are made. Links are kept on both sides, and
// every change goes through the store, so it is undone with its partition.
#pragma once

#include <vector>

#include "topology/editor.h"

namespace kernel {

class LoopSurgery {
 public:
  explicit LoopSurgery(Store& store) : store_(store), edit_(store) {}

  TopologyEditor& editor() { return edit_; }

  // The coedges of the loop in order, and of its stretch from `from` round to `to`, both included.
  std::vector<int> cycle(int loop) const;
  std::vector<int> walk(int from, int to) const;
  // Makes the coedges, in this order, the whole of the loop.
  void setCycle(int loop, const std::vector<int>& coedges);
  // A coedge of the edge in no loop yet (setCycle places it).
  int addCoedge(int edge, bool sense);
  // Removes a coedge that setCycle no longer uses from its edge, and discards it.
  void dropCoedge(int coedge);
  // A loop of the face without coedges, for setCycle.
  int addLoop(int face);
  // Removes a loop whose coedges have all gone elsewhere.
  void dropLoop(int loop);
  void moveLoop(int loop, int face);
  // A new face of the same body on the same surface, sense, shells and attributes.
  Face faceLike(const Face& face);
  // Takes a face out of its shells and discards it, once it has no loops left.
  void dropFace(int face);

 private:
  Store& store_;
  TopologyEditor edit_;
};

// Copies the attributes of one entity onto another, field by field.
void copyAttributes(Store& store, int from, int to);

}  // namespace kernel
