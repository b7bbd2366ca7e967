#include "algorithms/simplify/plain_weights.h"

#include <cmath>
#include <vector>

namespace kernel {

namespace {

// Weights nearer than this relatively are equal.
constexpr double kSameWeight = 1e-12;

// The vertices unweighted (each divided by its weight, the weight dropped), when all weights are
// equal.
bool unweight(std::vector<double>& vertices, int coordinates) {
  const int dimension = coordinates + 1;
  if (vertices.empty()) return false;
  const double first = vertices[dimension - 1];
  std::vector<double> plain;
  for (std::size_t i = 0; i + dimension <= vertices.size(); i += dimension) {
    const double w = vertices[i + dimension - 1];
    if (!(w > 0) || std::abs(w - first) > kSameWeight * first) return false;
    for (int k = 0; k < coordinates; ++k) plain.push_back(vertices[i + k] / w);
  }
  vertices = std::move(plain);
  return true;
}

}  // namespace

std::shared_ptr<const BSplineCurve> withoutEqualWeights(const BSplineCurve& curve) {
  BSplineCurveRecord r = curve.record();
  if (!r.rational || !unweight(r.vertices, r.coordinates)) return nullptr;
  r.rational = false;
  return BSplineCurve::make(r).curve;
}

std::shared_ptr<const BSplineSurface> withoutEqualWeights(const BSplineSurface& surface) {
  BSplineSurfaceRecord r = surface.record();
  if (!r.rational || !unweight(r.vertices, 3)) return nullptr;
  r.rational = false;
  return BSplineSurface::make(r).surface;
}

}  // namespace kernel
