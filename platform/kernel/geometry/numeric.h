// Local searches and quadrature shared by the geometry classes: Newton steps guarded by a line
// search, clamped to a parameter box except along periodic directions.
#pragma once

#include <functional>

#include "geometry/parameter.h"
#include "geometry/vector.h"

namespace kernel::numeric {

struct Jet1 {
  double f = 0, df = 0, ddf = 0;
};
// A local minimum of f near t0 within the interval (unclamped when periodic).
double minimise(const std::function<Jet1(double)>& f, const Interval& interval, double t0, bool periodic);

struct Jet2 {
  double f = 0;
  double gu = 0, gv = 0;
  double huu = 0, huv = 0, hvv = 0;
};
UV minimise(const std::function<Jet2(const UV&)>& f, const Span& span, UV start, bool periodicU, bool periodicV);

// ∫ f over the interval, adaptive Gauss–Legendre on the given number of starting pieces.
double integrate(const std::function<double(double)>& f, const Interval& interval, int pieces);

}  // namespace kernel::numeric
