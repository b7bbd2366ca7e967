/*
 * Stores a rational point as its coordinates already multiplied by the weight, next to the weight
 * itself, in 3D and 2D twins that work alike. Cartesian values are multiplied on the way in and
 * divided on the way out, while weighted values pass straight through. Subtraction, length and
 * equality work on the stored numbers, and the tolerance test works on the divided ones.
 */
#include "zorqweightpoint.h"

#include <cmath>

// With `cartesian` set, p = (2, 4, 6) and w = 0.5 store (1, 2, 3), and GetCoords gives (2, 4, 6)
// back. Without it, p counts as weighted already and is stored as it stands.
ZORQWeightPoint3D::ZORQWeightPoint3D(const ZORQPoint3D& p, double w, bool cartesian) : w_(w) {
  double factor = cartesian ? w : 1.0;
  for (int i = 0; i < 3; ++i) c_[i] = p[i] * factor;
}

// The weight stays, so the cartesian position becomes `weighted` divided by the old weight.
void ZORQWeightPoint3D::SetWeightedCoords(const ZORQPoint3D& weighted) {
  for (int i = 0; i < 3; ++i) c_[i] = weighted[i];
}

// Needs a nonzero weight, since each stored coordinate is divided by it.
ZORQPoint3D ZORQWeightPoint3D::GetCoords() const { return {c_[0] / w_, c_[1] / w_, c_[2] / w_}; }

// Multiplies by the current weight, so a weight of 0 stores zeros and loses the position.
void ZORQWeightPoint3D::SetCoords(const ZORQPoint3D& cartesian) {
  for (int i = 0; i < 3; ++i) c_[i] = cartesian[i] * w_;
}

// Compares cartesian places and weights separately, each against the same tolerance.
bool ZORQWeightPoint3D::IsWithinTolerance(const ZORQWeightPoint3D& other, double tolerance) const {
  return GetCoords().IsWithinTolerance(other.GetCoords(), tolerance) && std::fabs(w_ - other.w_) <= tolerance;
}

// Exact and on stored values: (1, 2, 3) with weight 0.5 and (2, 4, 6) with weight 1 are the same
// place but not equal.
bool ZORQWeightPoint3D::operator==(const ZORQWeightPoint3D& o) const {
  return c_[0] == o.c_[0] && c_[1] == o.c_[1] && c_[2] == o.c_[2] && w_ == o.w_;
}

ZORQWeightPoint2D::ZORQWeightPoint2D(const ZORQPoint2D& p, double w, bool cartesian) : w_(w) {
  double factor = cartesian ? w : 1.0;
  for (int i = 0; i < 2; ++i) c_[i] = p[i] * factor;
}

void ZORQWeightPoint2D::SetWeightedCoords(const ZORQPoint2D& weighted) {
  for (int i = 0; i < 2; ++i) c_[i] = weighted[i];
}

ZORQPoint2D ZORQWeightPoint2D::GetCoords() const { return {c_[0] / w_, c_[1] / w_}; }

void ZORQWeightPoint2D::SetCoords(const ZORQPoint2D& cartesian) {
  for (int i = 0; i < 2; ++i) c_[i] = cartesian[i] * w_;
}

bool ZORQWeightPoint2D::IsWithinTolerance(const ZORQWeightPoint2D& other, double tolerance) const {
  return GetCoords().IsWithinTolerance(other.GetCoords(), tolerance) && std::fabs(w_ - other.w_) <= tolerance;
}

bool ZORQWeightPoint2D::operator==(const ZORQWeightPoint2D& o) const {
  return c_[0] == o.c_[0] && c_[1] == o.c_[1] && w_ == o.w_;
}

// Subtracts weights as well as weighted coordinates. Two points of equal weight give a difference
// of weight 0, which can be measured with Length but not read through GetCoords.
ZORQWeightPoint3D operator-(const ZORQWeightPoint3D& a, const ZORQWeightPoint3D& b) {
  ZORQWeightPoint3D d;
  for (int i = 0; i < 3; ++i) d.c_[i] = a.c_[i] - b.c_[i];
  d.w_ = a.w_ - b.w_;
  return d;
}

// Counts the weight as one more coordinate: stored (1, 1, 1) with weight 1 has length 2.
double ZORQWeightPoint3D::Length() const {
  double sum = w_ * w_;
  for (double c : c_) sum += c * c;
  return std::sqrt(sum);
}

ZORQWeightPoint2D operator-(const ZORQWeightPoint2D& a, const ZORQWeightPoint2D& b) {
  ZORQWeightPoint2D d;
  for (int i = 0; i < 2; ++i) d.c_[i] = a.c_[i] - b.c_[i];
  d.w_ = a.w_ - b.w_;
  return d;
}

double ZORQWeightPoint2D::Length() const {
  double sum = w_ * w_;
  for (double c : c_) sum += c * c;
  return std::sqrt(sum);
}
