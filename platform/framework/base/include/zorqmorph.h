#pragma once

#include "zorqpoint.h"

// A 3x3 matrix, element (row, column).
class ZORQAffine {
 public:
  ZORQAffine();  // the identity
  ZORQAffine(double a00, double a01, double a02, double a10, double a11, double a12, double a20, double a21,
             double a22);

  double GetElement(int row, int column) const { return m_[row][column]; }
  void SetElement(int row, int column, double value) { m_[row][column] = value; }
  double Determinant() const;
  bool IsIdentity(double tolerance) const;
  bool isEqual(const ZORQAffine& other, double tolerance) const;

 protected:
  double m_[3][3];
};

// The linear part of a 3D morph.
class ZORQAffine3D : public ZORQAffine {
 public:
  using ZORQAffine::ZORQAffine;
  ZORQAffine3D() = default;
  static ZORQAffine3D FromColumns(const ZORQPoint3D& c0, const ZORQPoint3D& c1, const ZORQPoint3D& c2);
  // A turn by the angle (radians) about the axis, which need not be a unit vector.
  static ZORQAffine3D Rotation(const ZORQPoint3D& axis, double angle);

  ZORQPoint3D GetColumn(int column) const { return {m_[0][column], m_[1][column], m_[2][column]}; }
  ZORQPoint3D Apply(const ZORQPoint3D& v) const;
  // this · other: other acts first.
  ZORQAffine3D Multiply(const ZORQAffine3D& other) const;
  ZORQAffine3D Inverse() const;  // a singular matrix gives the identity
  ZORQAffine3D Scaled(double factor) const;
};

// The part every morph shares: a uniform scale applied after the rest.
class ZORQMorph {
 public:
  double scaleFactor() const { return scale_; }
  void setScale(double scale) { scale_ = scale; }

 protected:
  explicit ZORQMorph(double scale = 1.0) : scale_(scale) {}
  double scale_;
};

// A 3D transform kept as its three parts: scale s, affine part A, translation t, acting on a position p as
// s · (A · p + t) and on a direction d as s · A · d. Mirror tests look at the determinant of A alone.
class ZORQMorph3D : public ZORQMorph {
 public:
  ZORQMorph3D() = default;  // the identity
  explicit ZORQMorph3D(double scale) : ZORQMorph(scale) {}
  ZORQMorph3D(const ZORQAffine3D& affine, const ZORQPoint3D& translation, double scale = 1.0)
      : ZORQMorph(scale), affine_(affine), translation_(translation) {}

  const ZORQAffine3D& GetAffine() const { return affine_; }
  const ZORQPoint3D& GetTranslation() const { return translation_; }
  void SetAffine(const ZORQAffine3D& affine) { affine_ = affine; }
  void SetTranslation(const ZORQPoint3D& translation) { translation_ = translation; }

  ZORQPoint3D ApplyToPoint(const ZORQPoint3D& p) const;
  ZORQPoint3D ApplyToDirection(const ZORQPoint3D& d) const;
  // this · other: the morph that applies other first, then this.
  ZORQMorph3D Multiply(const ZORQMorph3D& other) const;
  ZORQMorph3D Inverse() const;
  bool isEqual(const ZORQMorph3D& other, double tolerance) const;
  bool IsIdentity(double tolerance) const;
  // True when the affine part reverses orientation.
  bool IsMirror() const { return affine_.Determinant() < 0.0; }
  // Moves a uniform scale k out of the affine part (A = k · R) into the scale, keeping the transform.
  void FixScaleFactor();

 private:
  ZORQAffine3D affine_;
  ZORQPoint3D translation_;
};

// A 2D transform in the same three parts: s · (A · p + t).
class ZORQMorph2D : public ZORQMorph {
 public:
  ZORQMorph2D() = default;
  explicit ZORQMorph2D(double scale) : ZORQMorph(scale) {}
  ZORQMorph2D(double a00, double a01, double a10, double a11, const ZORQPoint2D& translation, double scale = 1.0)
      : ZORQMorph(scale), a_{{a00, a01}, {a10, a11}}, translation_(translation) {}

  double GetElement(int row, int column) const { return a_[row][column]; }
  const ZORQPoint2D& GetTranslation() const { return translation_; }
  ZORQPoint2D ApplyToPoint(const ZORQPoint2D& p) const;
  ZORQPoint2D ApplyToDirection(const ZORQPoint2D& d) const;
  ZORQMorph2D Multiply(const ZORQMorph2D& other) const;
  ZORQMorph2D Inverse() const;
  bool IsIdentity(double tolerance) const;

 private:
  double a_[2][2] = {{1.0, 0.0}, {0.0, 1.0}};
  ZORQPoint2D translation_;
};
