// Where closed polygons in a surface's parameters cross themselves or one another: the traced
// loops of a face, searched for boundaries that cross (fault 22). One polygon crosses another
// where it passes from one side of it to the other: through a segment, through a sample the two
// meet at, or along a stretch they share, judged by the side it comes from and the side it leaves
// to. A touch that stays on one side, a polygon turning straight back along itself, and a
// polygon's own consecutive segments are no crossing.
//
// On a surface that closes by a period, a point and its copies a period over are one point, so
// each polygon is also met by the copies of the others (and of itself) moved by whole periods
// wherever they come near it; a loop's copy moved by its own advance is the same loop run on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/parameter.h"

namespace kernel {

// A place on a polygon: at its sample `sample`, or inside the segment from that sample to the next.
struct PolygonPlace {
  int polygon = 0;
  long sample = 0;
  bool atSample = true;
};

struct PolygonCrossing {
  UV at;  // in the first polygon's copy of the plane
  PolygonPlace first, second;
};

// Two segments that come within the reach of each other without crossing, and their nearest points.
struct PolygonApproach {
  UV first, second;
  PolygonPlace onFirst, onSecond;  // inside the segments
};

// Each polygon's last sample is its first moved by the loop's advance (whole periods for a loop
// round a seam), so that it closes. Periods are 0 in a direction that does not close by one.
class PolygonCrossings {
 public:
  PolygonCrossings(const std::vector<const std::vector<UV>*>& polygons, const UV& periods, double reach = 0);
  ~PolygonCrossings();

  // Crossings are met in an order fixed by the polygons alone, and `excused` is asked about each
  // (about both ends of a shared stretch); one it excuses is passed over. The answer is the first
  // crossing not excused.
  std::optional<PolygonCrossing> first(const std::function<bool(const PolygonCrossing&)>& excused) const;
  // Visits the pairs of segments, neither a neighbour of the other, that come within the reach, in
  // an order fixed by the polygons alone, until `visit` answers true; answers whether it did.
  bool approaches(const std::function<bool(const PolygonApproach&)>& visit) const;

 private:
  std::unique_ptr<class CrossingSearch> search_;
};

}  // namespace kernel
