#include "gk_partition.h"

#include <algorithm>
#include <cmath>

#include "gk_domain.h"

Gk_Partition::Gk_Partition() = default;

Gk_Partition::Gk_Partition(int degree, double tolerance) : degree_(degree), tolerance_(tolerance) {}

Gk_Partition::Gk_Partition(int degree, const double* knots, int knotCount, const int* multiplicities,
                           int multiplicityCount, bool merge, double tolerance)
    : degree_(degree), tolerance_(tolerance) {
  int n = std::min(knotCount, multiplicityCount);
  for (int i = 0; i < n; ++i) {
    if (merge) {
      insert(knots[i], multiplicities[i]);
    } else {
      knots_.push_back(knots[i]);
      multiplicities_.push_back(multiplicities[i]);
    }
  }
}

Gk_Partition::Gk_Partition(int degree, const ZORQDynamicArray<double>& fullKnots, double tolerance)
    : degree_(degree), tolerance_(tolerance) {
  for (double k : fullKnots) insert(k, 1);
}

bool Gk_Partition::isValid() const {
  if (degree_ < 1 || knots_.size() < 2) return false;
  int sum = 0;
  for (int m : multiplicities_) sum += m;
  return sum >= 2 * degree_ + 2 && knots_.back() > knots_.front();
}

int Gk_Partition::mltp(const Iterator& it) const {
  int i = it.index();
  if (i < 0 || i >= size()) return 0;
  int m = multiplicities_[i];
  bool end = i == 0 || i == size() - 1;
  return end ? std::min(m, degree_) : m;
}

void Gk_Partition::insert(double knot, int multiplicity) {
  if (multiplicity <= 0) return;
  auto it = std::lower_bound(knots_.begin(), knots_.end(), knot - tolerance_);
  size_t i = it - knots_.begin();
  if (i < knots_.size() && std::abs(knots_[i] - knot) <= tolerance_) {
    multiplicities_[i] += multiplicity;
    return;
  }
  knots_.insert(knots_.begin() + i, knot);
  multiplicities_.insert(multiplicities_.begin() + i, multiplicity);
}

ZORQDynamicArray<double> Gk_Partition::knotList(bool full) const {
  ZORQDynamicArray<double> list;
  for (size_t i = 0; i < knots_.size(); ++i) {
    int repeat = full ? multiplicities_[i] : 1;
    for (int r = 0; r < repeat; ++r) list.add(knots_[i]);
  }
  return list;
}

void Gk_Partition::breakMultList(ZORQDynamicArray<double>& knots, ZORQDynamicArray<int>& multiplicities, bool periodic,
                                 bool merge) const {
  knots.clear();
  multiplicities.clear();
  for (size_t i = 0; i < knots_.size(); ++i) {
    if (merge && knots.count() > 0 && std::abs(knots_[i] - knots.last()) <= tolerance_) {
      multiplicities.last() += multiplicities_[i];
      continue;
    }
    knots.add(knots_[i]);
    multiplicities.add(multiplicities_[i]);
  }
  if (periodic && knots.count() > 0) {
    multiplicities[0] = std::min(multiplicities[0], degree_);
    multiplicities.last() = std::min(multiplicities.last(), degree_);
  }
}

int Gk_Partition::numberOfControlPoints() const {
  int sum = 0;
  for (int m : multiplicities_) sum += m;
  return std::max(0, sum - degree_ - 1);
}

Gk_Domain Gk_Partition::domain() const {
  std::vector<double> full = fullKnots();
  int n = numberOfControlPoints();
  if (n <= degree_ || full.empty()) return Gk_Domain();
  return Gk_Domain(full[degree_], full[n], tolerance_);
}

void Gk_Partition::apply(double scale, double shift) {
  for (double& k : knots_) k = scale * k + shift;
  if (scale < 0.0) {
    std::reverse(knots_.begin(), knots_.end());
    std::reverse(multiplicities_.begin(), multiplicities_.end());
  }
}

std::vector<double> Gk_Partition::fullKnots() const {
  std::vector<double> full;
  for (size_t i = 0; i < knots_.size(); ++i) full.insert(full.end(), multiplicities_[i], knots_[i]);
  return full;
}

void Gk_Partition::setFullKnots(const std::vector<double>& full) {
  knots_.clear();
  multiplicities_.clear();
  for (double k : full) {
    if (!knots_.empty() && std::abs(k - knots_.back()) <= tolerance_) {
      ++multiplicities_.back();
    } else {
      knots_.push_back(k);
      multiplicities_.push_back(1);
    }
  }
}
