// Generic answers for curves and surfaces that only know how to evaluate: nearest points by sampling and
// Newton steps, lengths by fine polylines.
#pragma once

#include <cmath>

#include "splinemath.h"

namespace zorq_geometry {

constexpr int SampleCount = 64;

// The parameter in [low, high] whose point is nearest to p; point(t) gives a Vec3.
template <typename Point>
double nearestParameter(Point point, double low, double high, const Vec3& p) {
  double best = low;
  double bestDistance = norm(point(low) - p);
  for (int i = 1; i <= SampleCount; ++i) {
    double t = low + (high - low) * i / SampleCount;
    double d = norm(point(t) - p);
    if (d < bestDistance) {
      best = t;
      bestDistance = d;
    }
  }
  // Newton on the squared distance, with central differences.
  double h = (high - low) * 1e-6;
  if (h <= 0.0) return best;
  for (int step = 0; step < 20; ++step) {
    Vec3 c = point(best);
    Vec3 d1 = (1.0 / (2 * h)) * (point(best + h) - point(best - h));
    Vec3 d2 = (1.0 / (h * h)) * (point(best + h) - 2.0 * c + point(best - h));
    double g = dot(c - p, d1);
    double gg = dot(d1, d1) + dot(c - p, d2);
    if (gg <= 0.0) break;
    double next = std::fmin(high, std::fmax(low, best - g / gg));
    if (std::abs(next - best) < 1e-14 * (1.0 + std::abs(best))) break;
    best = next;
  }
  return best;
}

template <typename Point>
double polylineLength(Point point, double low, double high, int pieces = 512) {
  double length = 0.0;
  Vec3 last = point(low);
  for (int i = 1; i <= pieces; ++i) {
    Vec3 next = point(low + (high - low) * i / pieces);
    length += norm(next - last);
    last = next;
  }
  return length;
}

}  // namespace zorq_geometry
