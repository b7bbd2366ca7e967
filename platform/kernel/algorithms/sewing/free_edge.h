// The free edges of a body, those with exactly one fin, as sewing sees them: the curve over the
// edge's interval, its ends and samples in the edge's direction, and a box round them.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "geometry/curve.h"
#include "topology/handles.h"

namespace kernel {

struct FreeEdge {
  Edge edge;
  CurveRef curve;
  Interval interval;  // in the curve's parameters, low < high
  bool sense = true;  // the edge runs with its curve
  int start = 0, end = 0;
  Vec3 startPoint, endPoint;
  std::vector<Vec3> samples;  // evenly in the curve's parameter, ends included, start first
  Box box;
  int face = 0;             // of the one fin
  bool faceCloses = false;  // its surface closes on itself, so two of its edges may be a seam

  bool ring() const { return start == 0; }
  bool closed() const { return start != 0 && start == end; }
  // The curve parameter at a fraction of the way along the edge.
  double parameterAt(double fraction) const { return interval.at(sense ? fraction : 1 - fraction); }
  // The unit tangent in the edge's direction at a curve parameter.
  Vec3 tangentAt(double t) const;
  // The nearest point of the edge (not of the whole curve).
  CurvePoint nearest(const Vec3& p) const { return curve->nearestWithin(p, interval); }
};

inline constexpr int kFreeEdgeSegments = 8;

// Boxes round edge curves over their intervals, each found once, as sewing lists the free edges
// again after every change. They only prune the search for pairs, so a dense sampling widened by
// the sag a chord can have stands in for the exact bound, which needs a search per extreme.
class CurveBoxes {
 public:
  Box of(const Store& store, int curve, const Curve& geometry, const Interval& interval);

 private:
  std::map<std::tuple<int, std::uint64_t, double, double>, Box> boxes_;
};

// Free edges with a curve and a point at each vertex; others cannot be sewn.
std::vector<FreeEdge> freeEdges(const Body& body, CurveBoxes* boxes = nullptr);

// A vertex's position; the vertex must have a point.
Vec3 vertexPosition(const Store& store, int vertex);

}  // namespace kernel
