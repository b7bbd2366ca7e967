#include "gk_domain.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gk_linmap.h"

namespace {

// The end condition of the domain seen from the other direction: the bounds of the two ends trade places.
int swapEnds(int condition) {
  return (condition & Gk_Domain::LowBounded ? Gk_Domain::HighBounded : 0) |
         (condition & Gk_Domain::HighBounded ? Gk_Domain::LowBounded : 0);
}

}  // namespace

Gk_Domain::Gk_Domain(double low, double high, double tolerance)
    : low_(std::min(low, high)), high_(std::max(low, high)), tolerance_(tolerance), endCondition_(Bounded) {}

Gk_Domain::Gk_Domain(int endCondition, double low, double high, double tolerance)
    : low_(low), high_(high), tolerance_(tolerance), endCondition_(endCondition) {
  if (low_ > high_) {
    std::swap(low_, high_);
    endCondition_ = swapEnds(endCondition_);
  }
}

void Gk_Domain::set(double low, double high) {
  low_ = std::min(low, high);
  high_ = std::max(low, high);
}

bool Gk_Domain::isEmpty() const { return endCondition_ == Unbounded && low_ == 0.0 && high_ == 0.0; }

bool Gk_Domain::isInside(double t) const { return t >= low_ - tolerance_ && t <= high_ + tolerance_; }

bool Gk_Domain::isContained(const Gk_Domain& other) const {
  return other.low_ >= low_ - tolerance_ && other.high_ <= high_ + tolerance_;
}

bool Gk_Domain::isSame(const Gk_Domain& other, double tolerance) const {
  if (tolerance < 0.0) tolerance = tolerance_;
  return std::fabs(low_ - other.low_) <= tolerance && std::fabs(high_ - other.high_) <= tolerance;
}

Gk_Domain& Gk_Domain::extend(const Gk_Domain& other) {
  if (other.isEmpty()) return *this;
  if (isEmpty()) {
    double tolerance = tolerance_;
    *this = other;
    tolerance_ = std::max(tolerance, other.tolerance_);
    return *this;
  }
  low_ = std::min(low_, other.low_);
  high_ = std::max(high_, other.high_);
  endCondition_ |= other.endCondition_;
  return *this;
}

Gk_Domain& Gk_Domain::extend(double t) {
  if (isEmpty()) {
    low_ = high_ = t;
    endCondition_ = Bounded;
  } else {
    low_ = std::min(low_, t);
    high_ = std::max(high_, t);
  }
  return *this;
}

Gk_Domain Gk_Domain::apply(const Gk_LinMap& map) const {
  Gk_Domain image(endCondition_, map.apply(low_), map.apply(high_), tolerance_);
  return image;
}

Gk_LinMap Gk_Domain::mapTo(const Gk_Domain& other) const {
  double factor = length() == 0.0 ? 1.0 : other.length() / length();
  return {factor, other.low_ - factor * low_};
}

Gk_Domain Gk_Domain::operator-() const { return {swapEnds(endCondition_), -high_, -low_, tolerance_}; }

bool Gk_Domain::operator==(const Gk_Domain& other) const {
  return low_ == other.low_ && high_ == other.high_ && tolerance_ == other.tolerance_ &&
         endCondition_ == other.endCondition_;
}
