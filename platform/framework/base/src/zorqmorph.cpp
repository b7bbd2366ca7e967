#include "zorqmorph.h"

#include <cmath>

ZORQAffine::ZORQAffine() : m_{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

ZORQAffine::ZORQAffine(double a00, double a01, double a02, double a10, double a11, double a12, double a20, double a21,
                       double a22)
    : m_{{a00, a01, a02}, {a10, a11, a12}, {a20, a21, a22}} {}

double ZORQAffine::Determinant() const {
  return m_[0][0] * (m_[1][1] * m_[2][2] - m_[1][2] * m_[2][1]) -
         m_[0][1] * (m_[1][0] * m_[2][2] - m_[1][2] * m_[2][0]) +
         m_[0][2] * (m_[1][0] * m_[2][1] - m_[1][1] * m_[2][0]);
}

bool ZORQAffine::isEqual(const ZORQAffine& other, double tolerance) const {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (std::fabs(m_[r][c] - other.m_[r][c]) > tolerance) return false;
  return true;
}

bool ZORQAffine::IsIdentity(double tolerance) const { return isEqual(ZORQAffine(), tolerance); }

ZORQAffine3D ZORQAffine3D::FromColumns(const ZORQPoint3D& c0, const ZORQPoint3D& c1, const ZORQPoint3D& c2) {
  return {c0[0], c1[0], c2[0], c0[1], c1[1], c2[1], c0[2], c1[2], c2[2]};
}

ZORQAffine3D ZORQAffine3D::Rotation(const ZORQPoint3D& axis, double angle) {
  ZORQPoint3D n = axis.Normalized();
  double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  double x = n[0], y = n[1], z = n[2];
  return {t * x * x + c,     t * x * y - s * z, t * x * z + s * y, t * x * y + s * z, t * y * y + c,
          t * y * z - s * x, t * x * z - s * y, t * y * z + s * x, t * z * z + c};
}

ZORQPoint3D ZORQAffine3D::Apply(const ZORQPoint3D& v) const {
  return {m_[0][0] * v[0] + m_[0][1] * v[1] + m_[0][2] * v[2], m_[1][0] * v[0] + m_[1][1] * v[1] + m_[1][2] * v[2],
          m_[2][0] * v[0] + m_[2][1] * v[1] + m_[2][2] * v[2]};
}

ZORQAffine3D ZORQAffine3D::Multiply(const ZORQAffine3D& other) const {
  ZORQAffine3D product;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k) sum += m_[r][k] * other.m_[k][c];
      product.m_[r][c] = sum;
    }
  return product;
}

ZORQAffine3D ZORQAffine3D::Inverse() const {
  double d = Determinant();
  if (d == 0.0) return {};
  ZORQAffine3D inverse;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // The cofactor of (c, r), so that the result is the adjugate over the determinant.
      int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
      inverse.m_[r][c] = (m_[r1][c1] * m_[r2][c2] - m_[r1][c2] * m_[r2][c1]) / d;
    }
  return inverse;
}

ZORQAffine3D ZORQAffine3D::Scaled(double factor) const {
  ZORQAffine3D s(*this);
  for (auto& row : s.m_)
    for (double& e : row) e *= factor;
  return s;
}

ZORQPoint3D ZORQMorph3D::ApplyToPoint(const ZORQPoint3D& p) const { return (affine_.Apply(p) + translation_) * scale_; }

ZORQPoint3D ZORQMorph3D::ApplyToDirection(const ZORQPoint3D& d) const { return affine_.Apply(d) * scale_; }

// s2 (A2 (s1 (A1 p + t1)) + t2) = s1 s2 (A2 A1 p + A2 t1 + t2 / s1).
ZORQMorph3D ZORQMorph3D::Multiply(const ZORQMorph3D& other) const {
  ZORQPoint3D translation = affine_.Apply(other.translation_) + translation_ * (1.0 / other.scale_);
  return {affine_.Multiply(other.affine_), translation, scale_ * other.scale_};
}

// p = A⁻¹ (q / s − t) = (1 / s) (A⁻¹ q − s A⁻¹ t).
ZORQMorph3D ZORQMorph3D::Inverse() const {
  ZORQAffine3D inverse = affine_.Inverse();
  return {inverse, inverse.Apply(translation_) * -scale_, 1.0 / scale_};
}

bool ZORQMorph3D::isEqual(const ZORQMorph3D& other, double tolerance) const {
  return std::fabs(scale_ - other.scale_) <= tolerance && affine_.isEqual(other.affine_, tolerance) &&
         translation_.IsWithinTolerance(other.translation_, tolerance);
}

bool ZORQMorph3D::IsIdentity(double tolerance) const { return isEqual(ZORQMorph3D(), tolerance); }

void ZORQMorph3D::FixScaleFactor() {
  double d = affine_.Determinant();
  if (d == 0.0) return;
  double k = std::cbrt(std::fabs(d));
  affine_ = affine_.Scaled(1.0 / k);
  translation_ = translation_ * (1.0 / k);
  scale_ *= k;
}

ZORQPoint2D ZORQMorph2D::ApplyToPoint(const ZORQPoint2D& p) const {
  return (ApplyToDirection(p) * (1.0 / scale_) + translation_) * scale_;
}

ZORQPoint2D ZORQMorph2D::ApplyToDirection(const ZORQPoint2D& d) const {
  return ZORQPoint2D(a_[0][0] * d[0] + a_[0][1] * d[1], a_[1][0] * d[0] + a_[1][1] * d[1]) * scale_;
}

ZORQMorph2D ZORQMorph2D::Multiply(const ZORQMorph2D& o) const {
  ZORQPoint2D t = ZORQPoint2D(a_[0][0] * o.translation_[0] + a_[0][1] * o.translation_[1],
                              a_[1][0] * o.translation_[0] + a_[1][1] * o.translation_[1]) +
                  translation_ * (1.0 / o.scale_);
  return {a_[0][0] * o.a_[0][0] + a_[0][1] * o.a_[1][0],
          a_[0][0] * o.a_[0][1] + a_[0][1] * o.a_[1][1],
          a_[1][0] * o.a_[0][0] + a_[1][1] * o.a_[1][0],
          a_[1][0] * o.a_[0][1] + a_[1][1] * o.a_[1][1],
          t,
          scale_ * o.scale_};
}

ZORQMorph2D ZORQMorph2D::Inverse() const {
  double d = a_[0][0] * a_[1][1] - a_[0][1] * a_[1][0];
  if (d == 0.0) return {};
  double i00 = a_[1][1] / d, i01 = -a_[0][1] / d, i10 = -a_[1][0] / d, i11 = a_[0][0] / d;
  ZORQPoint2D t(i00 * translation_[0] + i01 * translation_[1], i10 * translation_[0] + i11 * translation_[1]);
  return {i00, i01, i10, i11, t * -scale_, 1.0 / scale_};
}

bool ZORQMorph2D::IsIdentity(double tolerance) const {
  return std::fabs(scale_ - 1.0) <= tolerance && std::fabs(a_[0][0] - 1.0) <= tolerance &&
         std::fabs(a_[0][1]) <= tolerance && std::fabs(a_[1][0]) <= tolerance &&
         std::fabs(a_[1][1] - 1.0) <= tolerance && translation_.IsWithinTolerance(ZORQPoint2D(), tolerance);
}
