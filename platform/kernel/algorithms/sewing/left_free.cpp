#include "algorithms/sewing/left_free.h"

#include <algorithm>

#include "geometry/parameter.h"

namespace kernel {

namespace {

bool near(const Vec3& a, const Vec3& b) { return distance(a, b) <= kLinearPrecision; }

}  // namespace

void LeftFree::add(const FreeEdge& e) {
  const Place p{e.startPoint, e.samples[e.samples.size() / 2], e.endPoint};
  if (!holds(p)) places_.push_back(p);
}

bool LeftFree::take(const LeftFree& other) {
  const std::size_t before = places_.size();
  for (const Place& p : other.places_)
    if (!holds(p)) places_.push_back(p);
  return places_.size() > before;
}

bool LeftFree::holds(const Place& p) const {
  return std::any_of(places_.begin(), places_.end(), [&](const Place& q) {
    return near(p.middle, q.middle) &&
           ((near(p.start, q.start) && near(p.end, q.end)) || (near(p.start, q.end) && near(p.end, q.start)));
  });
}

bool LeftFree::holds(const FreeEdge& e) const {
  return !empty() && holds(Place{e.startPoint, e.samples[e.samples.size() / 2], e.endPoint});
}

std::vector<FreeEdge> LeftFree::without(std::vector<FreeEdge> edges) const {
  if (!empty())
    edges.erase(std::remove_if(edges.begin(), edges.end(), [&](const FreeEdge& e) { return holds(e); }), edges.end());
  return edges;
}

}  // namespace kernel
