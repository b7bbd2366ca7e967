/*
 * Arranges indexes of the boxes, never the boxes themselves, into a binary tree whose nodes each
 * bound a run of items_. The constructor builds it by recursive halving. A query descends from
 * node 0, skips subtrees whose box misses it and tests each box in the leaves it reaches.
 */
#include "algorithms/sewing/box_tree.h"

#include <algorithm>
#include <numeric>

namespace kernel {

namespace {

constexpr int kLeafSize = 8;

double centre(const Box& b, int axis) { return 0.5 * (b.low[axis] + b.high[axis]); }

int longestAxis(const Box& b) {
  const Vec3 size = b.high - b.low;
  return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

}  // namespace

Box widened(const Box& box, double margin) {
  if (box.empty()) return box;
  Box out;
  out.low = box.low - Vec3{margin, margin, margin};
  out.high = box.high + Vec3{margin, margin, margin};
  return out;
}

// Boxes that merely touch count as overlapping; an empty one overlaps nothing.
bool overlap(const Box& a, const Box& b) {
  return !a.empty() && !b.empty() && a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y &&
         b.low.y <= a.high.y && a.low.z <= b.high.z && b.low.z <= a.high.z;
}

// Sizing items_ from boxes_ after the move relies on boxes_ being declared first.
BoxTree::BoxTree(std::vector<Box> boxes) : boxes_(std::move(boxes)), items_(boxes_.size()) {
  std::iota(items_.begin(), items_.end(), 0);
  if (!items_.empty()) build(0, static_cast<int>(items_.size()));
}

int BoxTree::build(int first, int count) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  Box all;
  for (int i = first; i < first + count; ++i) all.add(boxes_[items_[i]]);
  nodes_[index].box = all;
  if (count <= kLeafSize) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  // Split at the median along the longest side of the node's box.
  const int axis = longestAxis(all), half = count / 2;
  // Halving by count leaves neither side empty even when all centres coincide: 9 items give 4 and
  // 5.
  std::nth_element(items_.begin() + first, items_.begin() + first + half, items_.begin() + first + count,
                   [&](int a, int b) { return centre(boxes_[a], axis) < centre(boxes_[b], axis); });
  const int left = build(first, half);
  const int right = build(first + half, count - half);
  // Indexed afresh, since the recursive calls grow nodes_ and would invalidate a reference held
  // across them.
  nodes_[index].left = left;
  nodes_[index].right = right;
  return index;
}

void BoxTree::collect(int node, const Box& query, std::vector<int>& out) const {
  const Node& n = nodes_[node];
  if (!overlap(n.box, query)) return;
  if (n.left < 0) {
    for (int i = n.first; i < n.first + n.count; ++i)
      if (overlap(boxes_[items_[i]], query)) out.push_back(items_[i]);
    return;
  }
  collect(n.left, query, out);
  collect(n.right, query, out);
}

std::vector<int> BoxTree::overlapping(const Box& query) const {
  std::vector<int> out;
  if (!nodes_.empty()) collect(0, query, out);
  // Partitioning shuffled items_, so hits arrive out of order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace kernel
