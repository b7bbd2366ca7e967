#include "zorqpoint.h"

#include <cmath>

#include "zorqmorph.h"
#include "zorqstreamformatter.h"

double ZORQPoint::SquaredLength() const {
  double sum = 0.0;
  for (int i = 0; i < GetDimension(); ++i) sum += (*this)[i] * (*this)[i];
  return sum;
}

double ZORQPoint::Length() const { return std::sqrt(SquaredLength()); }

bool ZORQPoint::IsWithinTolerance(const ZORQPoint& other, double tolerance) const {
  if (other.GetDimension() != GetDimension()) return false;
  for (int i = 0; i < GetDimension(); ++i)
    if (std::fabs((*this)[i] - other[i]) > tolerance) return false;
  return true;
}

double ZORQPoint::Distance(const ZORQPoint& other) const {
  double sum = 0.0;
  for (int i = 0; i < GetDimension() && i < other.GetDimension(); ++i) {
    double d = (*this)[i] - other[i];
    sum += d * d;
  }
  return std::sqrt(sum);
}

ZORQPoint2D& ZORQPoint2D::Negate() { return Multiply(-1.0); }

ZORQPoint2D& ZORQPoint2D::Multiply(double factor) {
  c_[0] *= factor;
  c_[1] *= factor;
  return *this;
}

ZORQPoint2D& ZORQPoint2D::Divide(double divisor) {
  c_[0] /= divisor;
  c_[1] /= divisor;
  return *this;
}

ZORQPoint2D& ZORQPoint2D::Substract(const ZORQPoint2D& other) {
  c_[0] -= other.c_[0];
  c_[1] -= other.c_[1];
  return *this;
}

ZORQPoint2D& ZORQPoint2D::Add(const ZORQPoint2D& other) {
  c_[0] += other.c_[0];
  c_[1] += other.c_[1];
  return *this;
}

void ZORQPoint2D::CopyIn(double* target) const {
  target[0] = c_[0];
  target[1] = c_[1];
}

void ZORQPoint2D::Dump(ZORQStreamFormatter& out) const { out << "(" << c_[0] << ", " << c_[1] << ")"; }

ZORQPoint2D& ZORQPoint2D::Transform(const ZORQMorph2D& morph, bool direction) {
  *this = direction ? morph.ApplyToDirection(*this) : morph.ApplyToPoint(*this);
  return *this;
}

ZORQPoint2D ZORQPoint2D::Normalized() const {
  double length = Length();
  return length > 0.0 ? ZORQPoint2D(c_[0] / length, c_[1] / length) : *this;
}

ZORQPoint3D& ZORQPoint3D::Negate() { return Multiply(-1.0); }

ZORQPoint3D& ZORQPoint3D::Multiply(double factor) {
  for (double& c : c_) c *= factor;
  return *this;
}

ZORQPoint3D& ZORQPoint3D::Divide(double divisor) {
  for (double& c : c_) c /= divisor;
  return *this;
}

ZORQPoint3D& ZORQPoint3D::Substract(const ZORQPoint3D& other) {
  for (int i = 0; i < 3; ++i) c_[i] -= other.c_[i];
  return *this;
}

ZORQPoint3D& ZORQPoint3D::Add(const ZORQPoint3D& other) {
  for (int i = 0; i < 3; ++i) c_[i] += other.c_[i];
  return *this;
}

void ZORQPoint3D::CopyIn(double* target) const {
  for (int i = 0; i < 3; ++i) target[i] = c_[i];
}

void ZORQPoint3D::Dump(ZORQStreamFormatter& out) const { out << "(" << c_[0] << ", " << c_[1] << ", " << c_[2] << ")"; }

ZORQPoint3D& ZORQPoint3D::Transform(const ZORQMorph3D& morph, bool direction) {
  *this = direction ? morph.ApplyToDirection(*this) : morph.ApplyToPoint(*this);
  return *this;
}

ZORQPoint3D& ZORQPoint3D::Transform(const ZORQAffine3D& affine) {
  *this = affine.Apply(*this);
  return *this;
}

ZORQPoint3D ZORQPoint3D::Normalized() const {
  double length = Length();
  return length > 0.0 ? ZORQPoint3D(c_[0] / length, c_[1] / length, c_[2] / length) : *this;
}

ZORQMatrixOfZORQPoint3D::ZORQMatrixOfZORQPoint3D(int size)
    : size_(size < 1 ? 1 : size), elements_(new ZORQPoint3D[size_ * size_]) {}

ZORQMatrixOfZORQPoint3D::ZORQMatrixOfZORQPoint3D(const ZORQMatrixOfZORQPoint3D& other)
    : size_(other.size_), elements_(new ZORQPoint3D[size_ * size_]) {
  for (int i = 0; i < size_ * size_; ++i) elements_[i] = other.elements_[i];
}

ZORQMatrixOfZORQPoint3D& ZORQMatrixOfZORQPoint3D::operator=(const ZORQMatrixOfZORQPoint3D& other) {
  if (this == &other) return *this;
  auto* fresh = new ZORQPoint3D[other.size_ * other.size_];
  for (int i = 0; i < other.size_ * other.size_; ++i) fresh[i] = other.elements_[i];
  delete[] elements_;
  elements_ = fresh;
  size_ = other.size_;
  return *this;
}

ZORQMatrixOfZORQPoint3D::~ZORQMatrixOfZORQPoint3D() { delete[] elements_; }
