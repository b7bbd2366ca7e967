#include "sheet/ps_sewladder.h"

#include <cmath>

namespace {

// The integer power by repeated squaring: exact for powers of ten within double precision.
double power(double base, int exponent) {
  double result = 1.0;
  while (exponent > 0) {
    if (exponent & 1) result *= base;
    base *= base;
    exponent >>= 1;
  }
  return result;
}

// Far more rungs than any sewing could use: a count beyond it comes from values that make no ladder.
constexpr double MostRungs = 1000.0;

}  // namespace

std::vector<double> Ps_SewLadder(double minTolerance, double maxTolerance, double step) {
  const double rungs = std::ceil(std::log10(maxTolerance / minTolerance) / std::log10(step) + 1.0);
  if (!(step > 1.0) || !(minTolerance > 0.0) || !(maxTolerance > 0.0) || !(rungs >= 1.0) || rungs > MostRungs)
    return {maxTolerance};
  const int n = static_cast<int>(rungs);
  std::vector<double> ladder;
  for (int i = 0; i < n; ++i) ladder.push_back(power(step, i) * minTolerance);
  return ladder;
}
