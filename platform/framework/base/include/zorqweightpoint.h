#pragma once

#include "zorqpoint.h"

// A rational control point, stored as WEIGHTED coordinates (w·x, w·y, w·z) and the weight. operator[]
// gives the weighted coordinates; GetCoords divides by the weight. SetWeight changes only the weight.
class ZORQWeightPoint3D {
 public:
  ZORQWeightPoint3D() = default;
  // cartesian true: p is Cartesian and is multiplied by w; false: p already holds weighted coordinates.
  ZORQWeightPoint3D(const ZORQPoint3D& p, double w, bool cartesian = true);

  double operator[](int i) const { return c_[i]; }
  double& operator[](int i) { return c_[i]; }
  double GetWeight() const { return w_; }
  void SetWeight(double w) { w_ = w; }
  ZORQPoint3D GetWeightedCoords() const { return {c_[0], c_[1], c_[2]}; }
  void SetWeightedCoords(const ZORQPoint3D& weighted);
  ZORQPoint3D GetCoords() const;
  void SetCoords(const ZORQPoint3D& cartesian);  // keeps the weight
  bool IsWithinTolerance(const ZORQWeightPoint3D& other, double tolerance) const;
  bool operator==(const ZORQWeightPoint3D& o) const;
  // Component by component, the weight included: the difference of two homogeneous points.
  friend ZORQWeightPoint3D operator-(const ZORQWeightPoint3D& a, const ZORQWeightPoint3D& b);
  // Over the weighted coordinates and the weight.
  double Length() const;

 private:
  double c_[3] = {0.0, 0.0, 0.0};
  double w_ = 1.0;
};

// The 2D form: weighted (w·u, w·v) and the weight.
class ZORQWeightPoint2D {
 public:
  ZORQWeightPoint2D() = default;
  ZORQWeightPoint2D(const ZORQPoint2D& p, double w, bool cartesian = true);

  double operator[](int i) const { return c_[i]; }
  double& operator[](int i) { return c_[i]; }
  double GetWeight() const { return w_; }
  void SetWeight(double w) { w_ = w; }
  ZORQPoint2D GetWeightedCoords() const { return {c_[0], c_[1]}; }
  void SetWeightedCoords(const ZORQPoint2D& weighted);
  ZORQPoint2D GetCoords() const;
  void SetCoords(const ZORQPoint2D& cartesian);
  bool IsWithinTolerance(const ZORQWeightPoint2D& other, double tolerance) const;
  bool operator==(const ZORQWeightPoint2D& o) const;
  // Component by component, the weight included: the difference of two homogeneous points.
  friend ZORQWeightPoint2D operator-(const ZORQWeightPoint2D& a, const ZORQWeightPoint2D& b);
  // Over the weighted coordinates and the weight.
  double Length() const;

 private:
  double c_[2] = {0.0, 0.0};
  double w_ = 1.0;
};
