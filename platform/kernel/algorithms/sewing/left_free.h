// Free edges that sewing must leave free, known by where their curves run rather than by their
// tags: a sewing that is undone and begun anew splits edges again into pieces under new tags, but
// in the same places.
#pragma once

#include <map>
#include <vector>

#include "algorithms/sewing/free_edge.h"

namespace kernel {

class LeftFree {
 public:
  void add(const FreeEdge& e);
  // Adds the other's edges; whether any of them was new.
  bool take(const LeftFree& other);
  bool holds(const FreeEdge& e) const;
  bool empty() const { return places_.empty(); }
  // The edges this does not hold.
  std::vector<FreeEdge> without(std::vector<FreeEdge> edges) const;

 private:
  struct Place {
    Vec3 start, middle, end;
  };
  static Place placeOf(const FreeEdge& e);
  bool holds(const Place& p) const;
  void add(const Place& p);

  std::multimap<double, Place> places_;  // by the middle's x, for a look-up among many
};

}  // namespace kernel
