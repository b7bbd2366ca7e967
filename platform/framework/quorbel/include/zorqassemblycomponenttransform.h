// The placement of an assembly component: a 3x3 matrix A and a translation t, as twelve doubles stored
// column by column (m[3j + i] = A(i, j)) followed by t, and a uniform scale. The default is the identity
// with scale 1.
#pragma once

#include "zoriresult.h"

class ZORQAssemblyComponentTransform {
 public:
  ZORQAssemblyComponentTransform();

  ZORIResult Set(const double* values);
  ZORIResult Get(double* values) const;
  void SetScale(double scale) { scale_ = scale; }
  double GetScale() const { return scale_; }

  // Identity matrix, no translation and scale 1, each exactly.
  bool IsIdentityTransform() const;

 private:
  double values_[12];
  double scale_;
};
