#pragma once

#include "zorqreferencecount.h"

class ZORQStreamFormatter;
class ZORQMorph2D;
class ZORQMorph3D;
class ZORQAffine3D;

// A point or vector of the framework, read and written component by component.
class ZORQPoint {
 public:
  virtual ~ZORQPoint() = default;
  virtual int GetDimension() const = 0;
  virtual double operator[](int i) const = 0;
  virtual double& operator[](int i) = 0;

  double Length() const;
  double SquaredLength() const;
  // True when every component lies within the tolerance of the other's (points of equal dimension).
  bool IsWithinTolerance(const ZORQPoint& other, double tolerance) const;
  double Distance(const ZORQPoint& other) const;
};

// A 2D point or vector (u, v in parameter space). Reference-counted so that handles may share one.
class ZORQPoint2D : public ZORQPoint, public ZORQReferenceCount {
 public:
  ZORQPoint2D() = default;
  ZORQPoint2D(double x, double y) : c_{x, y} {}

  int GetDimension() const override { return 2; }
  double operator[](int i) const override { return c_[i]; }
  double& operator[](int i) override { return c_[i]; }
  const char* GetName() const override { return "ZORQPoint2D"; }

  virtual ZORQPoint2D& Negate();
  virtual ZORQPoint2D& Multiply(double factor);
  virtual ZORQPoint2D& Divide(double divisor);
  virtual ZORQPoint2D& Substract(const ZORQPoint2D& other);
  virtual ZORQPoint2D& Add(const ZORQPoint2D& other);
  virtual void CopyIn(double* target) const;
  virtual void Dump(ZORQStreamFormatter& out) const;
  // As a position (direction false) or a direction: a direction is scaled and turned, never translated.
  virtual ZORQPoint2D& Transform(const ZORQMorph2D& morph, bool direction = false);

  double Dot(const ZORQPoint2D& other) const { return c_[0] * other.c_[0] + c_[1] * other.c_[1]; }
  double Cross(const ZORQPoint2D& other) const { return c_[0] * other.c_[1] - c_[1] * other.c_[0]; }
  ZORQPoint2D Normalized() const;

  friend ZORQPoint2D operator+(const ZORQPoint2D& a, const ZORQPoint2D& b) {
    return {a.c_[0] + b.c_[0], a.c_[1] + b.c_[1]};
  }
  friend ZORQPoint2D operator-(const ZORQPoint2D& a, const ZORQPoint2D& b) {
    return {a.c_[0] - b.c_[0], a.c_[1] - b.c_[1]};
  }
  friend ZORQPoint2D operator*(const ZORQPoint2D& a, double s) { return {a.c_[0] * s, a.c_[1] * s}; }
  friend ZORQPoint2D operator*(double s, const ZORQPoint2D& a) { return a * s; }
  ZORQPoint2D operator-() const { return {-c_[0], -c_[1]}; }
  bool operator==(const ZORQPoint2D& other) const { return c_[0] == other.c_[0] && c_[1] == other.c_[1]; }

 private:
  double c_[2] = {0.0, 0.0};
};

// A 3D point or vector, in the document's length unit. Reference-counted so that handles may share one.
class ZORQPoint3D : public ZORQPoint, public ZORQReferenceCount {
 public:
  ZORQPoint3D() = default;
  ZORQPoint3D(double x, double y, double z) : c_{x, y, z} {}
  explicit ZORQPoint3D(const double* xyz) : c_{xyz[0], xyz[1], xyz[2]} {}

  int GetDimension() const override { return 3; }
  double operator[](int i) const override { return c_[i]; }
  double& operator[](int i) override { return c_[i]; }
  const char* GetName() const override { return "ZORQPoint3D"; }

  virtual ZORQPoint3D& Negate();
  virtual ZORQPoint3D& Multiply(double factor);
  virtual ZORQPoint3D& Divide(double divisor);
  virtual ZORQPoint3D& Substract(const ZORQPoint3D& other);
  virtual ZORQPoint3D& Add(const ZORQPoint3D& other);
  virtual void CopyIn(double* target) const;
  virtual void Dump(ZORQStreamFormatter& out) const;
  // As a position (direction false): scale · (A · p + t). As a direction: scale · A · d, scaled and turned
  // but not translated and not normalised.
  virtual ZORQPoint3D& Transform(const ZORQMorph3D& morph, bool direction = false);
  virtual ZORQPoint3D& Transform(const ZORQAffine3D& affine);

  double Dot(const ZORQPoint3D& o) const { return c_[0] * o.c_[0] + c_[1] * o.c_[1] + c_[2] * o.c_[2]; }
  ZORQPoint3D Cross(const ZORQPoint3D& o) const {
    return {c_[1] * o.c_[2] - c_[2] * o.c_[1], c_[2] * o.c_[0] - c_[0] * o.c_[2], c_[0] * o.c_[1] - c_[1] * o.c_[0]};
  }
  // A unit vector in the same direction; the zero vector stays zero.
  ZORQPoint3D Normalized() const;

  friend ZORQPoint3D operator+(const ZORQPoint3D& a, const ZORQPoint3D& b) {
    return {a.c_[0] + b.c_[0], a.c_[1] + b.c_[1], a.c_[2] + b.c_[2]};
  }
  friend ZORQPoint3D operator-(const ZORQPoint3D& a, const ZORQPoint3D& b) {
    return {a.c_[0] - b.c_[0], a.c_[1] - b.c_[1], a.c_[2] - b.c_[2]};
  }
  friend ZORQPoint3D operator*(const ZORQPoint3D& a, double s) { return {a.c_[0] * s, a.c_[1] * s, a.c_[2] * s}; }
  friend ZORQPoint3D operator*(double s, const ZORQPoint3D& a) { return a * s; }
  ZORQPoint3D operator-() const { return {-c_[0], -c_[1], -c_[2]}; }
  bool operator==(const ZORQPoint3D& o) const { return c_[0] == o.c_[0] && c_[1] == o.c_[1] && c_[2] == o.c_[2]; }

 private:
  double c_[3] = {0.0, 0.0, 0.0};
};

using ZORQPoint3DHandle = ZORQReferenceHandleOf<ZORQPoint3D>;
using ZORQPoint2DHandle = ZORQReferenceHandleOf<ZORQPoint2D>;

// A square matrix of points, such as surface derivatives: element (i, j) is the derivative i times in u
// and j times in v.
class ZORQMatrixOfZORQPoint3D {
 public:
  explicit ZORQMatrixOfZORQPoint3D(int size = 1);
  ZORQMatrixOfZORQPoint3D(const ZORQMatrixOfZORQPoint3D& other);
  ZORQMatrixOfZORQPoint3D& operator=(const ZORQMatrixOfZORQPoint3D& other);
  ~ZORQMatrixOfZORQPoint3D();

  int uSize() const { return size_; }
  int vSize() const { return size_; }
  ZORQPoint3D& elem(int i, int j) { return elements_[i * size_ + j]; }
  const ZORQPoint3D& elem(int i, int j) const { return elements_[i * size_ + j]; }

 private:
  int size_;
  ZORQPoint3D* elements_;
};
