// Where closed polygons in a surface's parameters cross themselves or one another: the traced
// loops of a face, searched for boundaries that cross (fault 22). One polygon crosses another
// where it passes from one side of it to the other: through a segment, through a sample the two
// meet at, or along a stretch they share, judged by the side it comes from and the side it leaves
// to. A touch that stays on one side, a polygon turning straight back along itself, and a
// polygon's own consecutive segments are no crossing.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "geometry/parameter.h"

namespace kernel {

// Each polygon's last sample is its first moved by the loop's advance (whole periods for a loop
// round a seam), so that it closes. Crossings are met in an order fixed by the polygons alone, and
// `excused` is asked about each (about both ends of a shared stretch); one it excuses is passed
// over. The answer is the first crossing not excused.
std::optional<UV> firstCrossing(const std::vector<const std::vector<UV>*>& polygons,
                                const std::function<bool(const UV&)>& excused);

}  // namespace kernel
