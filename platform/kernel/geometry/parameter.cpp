/*
 * Moves parameters by whole periods and grows or tests axis-aligned boxes.
 */
#include "geometry/parameter.h"

#include <cmath>

namespace kernel {

double ParamRange::wrap(double t) const {
  if (!periodic || !(period() > 0)) return t;
  double w = t - std::floor((t - interval.low) / period()) * period();
  // Rounding can lift a t just below low onto high itself; the range is half open, so that becomes
  // low.
  if (w >= interval.high) w -= period();
  return w;
}

double ParamRange::nearestCopy(double t, double reference) const {
  if (!periodic || !(period() > 0)) return t;
  return t + std::round((reference - t) / period()) * period();
}

void Box::add(const Vec3& p) {
  low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
  high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}

void Box::add(const Box& b) {
  // The corners of an empty box are infinite, and adding them would stretch this box to infinity.
  if (b.empty()) return;
  add(b.low);
  add(b.high);
}

bool Box::contains(const Vec3& p, double tolerance) const {
  return p.x >= low.x - tolerance && p.y >= low.y - tolerance && p.z >= low.z - tolerance &&
         p.x <= high.x + tolerance && p.y <= high.y + tolerance && p.z <= high.z + tolerance;
}

}  // namespace kernel
