/*
 * Remembers edges by three points of their curves and compares them within the linear precision,
 * so an edge is recognised under another tag or run the other way.
 */
#include "algorithms/sewing/left_free.h"

#include <algorithm>

#include "geometry/parameter.h"

namespace kernel {

namespace {

bool near(const Vec3& a, const Vec3& b) { return distance(a, b) <= kLinearPrecision; }

}  // namespace

// Where its curve runs, not where its vertices stand: merging moves a free edge's ends onto
// the survivors' points, sooner or later in each attempt.
LeftFree::Place LeftFree::placeOf(const FreeEdge& e) {
  return {e.samples.front(), e.samples[e.samples.size() / 2], e.samples.back()};
}

void LeftFree::add(const Place& p) {
  // Skipping places already held keeps the count honest: take tells by its growth whether anything
  // was new.
  if (!holds(p)) places_.emplace(p.middle.x, p);
}

void LeftFree::add(const FreeEdge& e) { add(placeOf(e)); }

bool LeftFree::take(const LeftFree& other) {
  const std::size_t before = places_.size();
  for (const auto& [x, p] : other.places_) add(p);
  return places_.size() > before;
}

bool LeftFree::holds(const Place& p) const {
  const auto last = places_.upper_bound(p.middle.x + kLinearPrecision);
  // Middles within the precision of each other differ in x by no more than that, so this window
  // misses no candidate; the full distances are then checked.
  for (auto it = places_.lower_bound(p.middle.x - kLinearPrecision); it != last; ++it) {
    const Place& q = it->second;
    if (near(p.middle, q.middle) &&
        ((near(p.start, q.start) && near(p.end, q.end)) || (near(p.start, q.end) && near(p.end, q.start))))
      return true;
  }
  return false;
}

bool LeftFree::holds(const FreeEdge& e) const { return !empty() && holds(placeOf(e)); }

std::vector<FreeEdge> LeftFree::without(std::vector<FreeEdge> edges) const {
  if (!empty())
    edges.erase(std::remove_if(edges.begin(), edges.end(), [&](const FreeEdge& e) { return holds(e); }), edges.end());
  return edges;
}

}  // namespace kernel
