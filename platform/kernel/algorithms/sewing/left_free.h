// Free edges that sewing must leave free, known by where they lie rather than by their tags: a
// sewing that is undone and begun anew splits edges again into pieces under new tags, but in the
// same places.
#pragma once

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
  bool holds(const Place& p) const;

  std::vector<Place> places_;
};

}  // namespace kernel
