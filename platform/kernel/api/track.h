// The track of what an operation changed, handed to the caller in three parallel arrays that
// ZORQMILTrackMemoryFree frees.
#pragma once

#include "algorithms/tracked_change.h"
#include "api/output.h"

namespace kernel {

// Writes the track when the caller asked for one (track not null); an empty track has no arrays.
inline void handOutTrack(const ChangeTrack& changes, ZORQMILTplgyTrack* track) {
  if (!track) return;
  std::vector<int> originals, products, kinds;
  for (const TrackedChange& c : changes) {
    originals.push_back(c.original);
    products.push_back(c.product);
    kinds.push_back(c.kind);
  }
  ZORQMILTplgyTrack out;
  try {
    handOut(originals, &out.count, &out.originals);
    handOut(products, &out.count, &out.products);
    handOut(kinds, &out.count, &out.kinds);
  } catch (...) {
    release(out.originals), release(out.products), release(out.kinds);
    throw;
  }
  *track = out;
}

}  // namespace kernel
