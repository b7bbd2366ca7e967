// A static tree of boxes for finding, among many boxes, those that overlap a query box. Built
// once over a fixed list; each query costs about the logarithm of the list plus what it finds.
#pragma once

#include <vector>

#include "geometry/parameter.h"

namespace kernel {

class BoxTree {
 public:
  explicit BoxTree(std::vector<Box> boxes);
  // Indexes into the list given, of the boxes that overlap the query, in ascending order.
  std::vector<int> overlapping(const Box& query) const;

 private:
  struct Node {
    Box box;
    int first = 0, count = 0;  // a leaf: items_[first .. first + count)
    int left = -1, right = -1;
  };
  int build(int first, int count);
  void collect(int node, const Box& query, std::vector<int>& out) const;

  std::vector<Box> boxes_;
  std::vector<int> items_;
  std::vector<Node> nodes_;
};

// The box grown by the margin on every side.
Box widened(const Box& box, double margin);
bool overlap(const Box& a, const Box& b);

}  // namespace kernel
