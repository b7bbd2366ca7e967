/*
 * Checks B-spline records and expands periodic ones from a single period into the full form that
 * the checks expect. The periodic builders repeat the leading vertices and extend the knots by
 * whole periods, then compress the flat knots into distinct values with multiplicities. They do
 * little checking themselves, so their result still has to pass validate, which returns the first
 * rule broken. The order of its tests matters, since later ones divide by or index with sizes that
 * earlier ones have established.
 */
#include "geometry/bspline_record.h"

#include <cmath>
#include <numeric>

namespace kernel {

namespace {

bool allFinite(const std::vector<double>& values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Checks one direction, so surfaces call it once for u and once for v. The sizes are compared
// before the multiplicities are read, and finiteness is tested before order.
BSplineRecordError validateKnots(int degree, int count, const std::vector<double>& knots,
                                 const std::vector<int>& multiplicities) {
  if (degree < 1) return BSplineRecordError::Degree;
  if (!allFinite(knots)) return BSplineRecordError::NotFinite;
  if (knots.size() < 2 || knots.size() != multiplicities.size()) return BSplineRecordError::Knots;
  for (size_t i = 1; i < knots.size(); ++i)
    if (!(knots[i] > knots[i - 1])) return BSplineRecordError::Knots;
  for (size_t i = 0; i < multiplicities.size(); ++i) {
    const bool end = i == 0 || i + 1 == multiplicities.size();
    // An end knot may reach degree + 1, which clamps the end; an inner knot stops at degree, since
    // one more would let the curve come apart there.
    if (multiplicities[i] < 1 || multiplicities[i] > degree + (end ? 1 : 0)) return BSplineRecordError::Multiplicities;
  }
  // For a cubic with 4 vertices, multiplicities 4 and 4 sum to 8 = 4 + 3 + 1.
  if (std::accumulate(multiplicities.begin(), multiplicities.end(), 0) != count + degree + 1)
    return BSplineRecordError::Counts;
  return BSplineRecordError::None;
}

BSplineRecordError validateWeights(const std::vector<double>& vertices, int dimension) {
  // The weight is the last number of each vertex, so the scan starts at dimension - 1 and steps by
  // whole vertices.
  for (size_t i = dimension - 1; i < vertices.size(); i += dimension)
    if (!(vertices[i] > 0)) return BSplineRecordError::Weights;
  return BSplineRecordError::None;
}

// Knots t_{-degree} .. t_{n+degree} of one period t_0 .. t_n extended periodically.
std::vector<double> extendedKnots(const std::vector<double>& period, int degree) {
  const int n = int(period.size()) - 1;
  const double length = period[n] - period[0];
  std::vector<double> flat;
  for (int m = -degree; m <= n + degree; ++m) {
    // Floor is needed because integer division rounds negative values towards zero and would give
    // a negative index. For period 0, 1, 3 and degree 2, m = -1 gives wraps = -1 and the knot 1 -
    // 3 = -2; the full result is -3, -2, 0, 1, 3, 4, 6. At least one span is required, as n is the
    // divisor.
    const int wraps = int(std::floor(double(m) / n));
    flat.push_back(period[m - wraps * n] + wraps * length);
  }
  return flat;
}

}  // namespace

BSplineCurveRecord periodicCurveRecord(int degree, int coordinates, bool rational,
                                       const std::vector<double>& distinctVertices,
                                       const std::vector<double>& periodKnots) {
  BSplineCurveRecord r;
  r.degree = degree;
  r.coordinates = coordinates;
  r.rational = rational;
  r.periodic = true;
  const int d = r.vertexDimension(), n = int(distinctVertices.size()) / std::max(1, d);
  if (n < 1 || int(periodKnots.size()) != n + 1 || degree < 1) return r;  // refused by validate()
  r.vertices = distinctVertices;
  // The modulo lets the degree exceed the number of distinct vertices, in which case the cycle is
  // repeated. The result has n + degree vertices, matching the n + 2 · degree + 1 extended knots.
  for (int i = 0; i < degree; ++i)
    r.vertices.insert(r.vertices.end(), &distinctVertices[(i % n) * d], &distinctVertices[(i % n) * d] + d);
  distinctKnots(extendedKnots(periodKnots, degree), r.knots, r.multiplicities);
  return r;
}

BSplineSurfaceRecord periodicSurfaceRecord(BSplineSurfaceRecord r, bool uPeriodic, bool vPeriodic) {
  const int d = r.vertexDimension();
  // Reads the vertices and the row length from r at call time, so neither may change until the v
  // loop is done; the new rows are collected in a separate array.
  auto vertex = [&](int i, int j) { return &r.vertices[(size_t(i) * r.vCount + j) * d]; };
  if (vPeriodic) {
    std::vector<double> wrapped;
    for (int i = 0; i < r.uCount; ++i)
      for (int j = 0; j < r.vCount + r.vDegree; ++j)
        wrapped.insert(wrapped.end(), vertex(i, j % r.vCount), vertex(i, j % r.vCount) + d);
    const std::vector<double> period = r.vKnots;
    distinctKnots(extendedKnots(period, r.vDegree), r.vKnots, r.vMultiplicities);
    r.vertices = wrapped;
    r.vCount += r.vDegree;
    r.vPeriodic = true;
  }
  // By now vCount is the wrapped row length, so whole rows are repeated with their v wrapping
  // included. A 4 by 5 net with degrees 2 and 3 grows to 4 by 8, then to 6 by 8.
  if (uPeriodic) {
    const std::vector<double> rows = r.vertices;  // the rows to repeat, read from a copy
    for (int i = 0; i < r.uDegree; ++i) {
      const size_t start = size_t(i % r.uCount) * r.vCount * d;
      r.vertices.insert(r.vertices.end(), rows.begin() + start, rows.begin() + start + size_t(r.vCount) * d);
    }
    const std::vector<double> period = r.uKnots;
    distinctKnots(extendedKnots(period, r.uDegree), r.uKnots, r.uMultiplicities);
    r.uCount += r.uDegree;
    r.uPeriodic = true;
  }
  return r;
}

BSplineRecordError validate(const BSplineCurveRecord& r) {
  if (r.degree < 1) return BSplineRecordError::Degree;
  // Testing the coordinates first guarantees a nonzero divisor for the remainder. The periodic
  // flag is not examined here; BSplineCurve::make checks that the ends meet.
  if ((r.coordinates != 2 && r.coordinates != 3) || r.vertices.size() % r.vertexDimension() != 0)
    return BSplineRecordError::Dimension;
  if (!allFinite(r.vertices)) return BSplineRecordError::NotFinite;
  if (r.vertexCount() < r.degree + 1) return BSplineRecordError::Counts;
  if (auto e = validateKnots(r.degree, r.vertexCount(), r.knots, r.multiplicities); e != BSplineRecordError::None)
    return e;
  return r.rational ? validateWeights(r.vertices, r.vertexDimension()) : BSplineRecordError::None;
}

BSplineRecordError validate(const BSplineSurfaceRecord& r) {
  if (r.uDegree < 1 || r.vDegree < 1) return BSplineRecordError::Degree;
  // The product is formed in size_t so that large counts do not overflow int.
  if (r.uCount < 1 || r.vCount < 1 || r.vertices.size() != size_t(r.uCount) * r.vCount * r.vertexDimension())
    return BSplineRecordError::Dimension;
  if (!allFinite(r.vertices)) return BSplineRecordError::NotFinite;
  if (r.uCount < r.uDegree + 1 || r.vCount < r.vDegree + 1) return BSplineRecordError::Counts;
  if (auto e = validateKnots(r.uDegree, r.uCount, r.uKnots, r.uMultiplicities); e != BSplineRecordError::None) return e;
  if (auto e = validateKnots(r.vDegree, r.vCount, r.vKnots, r.vMultiplicities); e != BSplineRecordError::None) return e;
  return r.rational ? validateWeights(r.vertices, 4) : BSplineRecordError::None;
}

// Merges only exactly equal neighbours: 0, 0, 0, 1, 2, 2, 2 gives knots 0, 1, 2 with
// multiplicities 3, 1, 3. Values out of order are kept as they come and left for validate to
// refuse. The input must not be the same vector as the knots output, which is cleared first.
void distinctKnots(const std::vector<double>& flat, std::vector<double>& knots, std::vector<int>& multiplicities) {
  knots.clear();
  multiplicities.clear();
  for (double t : flat) {
    if (!knots.empty() && t == knots.back()) {
      ++multiplicities.back();
    } else {
      knots.push_back(t);
      multiplicities.push_back(1);
    }
  }
}

}  // namespace kernel
