// Lines, circles and ellipses, in the parametrisations of the kernel's records:
//   line     l + t·d, d unit, so t is length;
//   circle   l + R·e(t), e(t) = cos t·x + sin t·y, t in radians from the reference direction;
//   ellipse  l + R1 cos t·x + R2 sin t·y, R1 along the reference direction.
// The makers answer null for a record they refuse (null direction, radius not positive,
// reference along the axis, non-finite values).
#pragma once

#include "geometry/curve.h"
#include "geometry/frame.h"

namespace kernel {

class Line final : public Curve {
 public:
  static std::shared_ptr<const Line> make(const Vec3& location, const Vec3& direction);

  const Vec3& location() const { return l_; }
  const Vec3& direction() const { return d_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_LINE; }
  bool lengthParametrised() const override { return true; }
  ParamRange range() const override;
  void evaluate(double t, int order, Vec3* out) const override;
  double length(const Interval& interval) const override { return interval.length(); }
  Box box(const Interval& interval) const override;
  CurvePoint nearest(const Vec3& p) const override;
  CurveRef reversed() const override;
  CurveRef transformed(const Transform& t) const override;
  BSplineCurveFit toBSpline(const Interval& interval, double tolerance) const override;

  Line(const Vec3& l, const Vec3& d) : l_(l), d_(d) {}

 private:
  Vec3 l_, d_;
};

// A conic with a centre: the circle and the ellipse.
class Conic : public Curve {
 public:
  const Frame& frame() const { return frame_; }
  double majorRadius() const { return r1_; }
  double minorRadius() const { return r2_; }

  ParamRange range() const override;
  void evaluate(double t, int order, Vec3* out) const override;
  Box box(const Interval& interval) const override;

 protected:
  Conic(const Frame& frame, double r1, double r2) : frame_(frame), r1_(r1), r2_(r2) {}
  int sampleCount() const override { return 32; }
  Frame frame_;
  double r1_, r2_;
};

class Circle final : public Conic {
 public:
  static std::shared_ptr<const Circle> make(const Frame& frame, double radius);

  double radius() const { return r1_; }
  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_CIRCLE; }
  double length(const Interval& interval) const override { return r1_ * interval.length(); }
  CurvePoint nearest(const Vec3& p) const override;
  CurveRef reversed() const override;
  CurveRef transformed(const Transform& t) const override;

  Circle(const Frame& frame, double radius) : Conic(frame, radius, radius) {}
};

class Ellipse final : public Conic {
 public:
  static std::shared_ptr<const Ellipse> make(const Frame& frame, double majorRadius, double minorRadius);

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_ELLIPSE; }
  CurveRef reversed() const override;
  CurveRef transformed(const Transform& t) const override;

  Ellipse(const Frame& frame, double r1, double r2) : Conic(frame, r1, r2) {}
};

}  // namespace kernel
