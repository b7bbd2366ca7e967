// B-spline curves, 2D and 3D, rational or not, periodic or not, evaluated by Open CASCADE.
//
// A periodic curve evaluates at any parameter, its range being one period. A 2D curve (a record
// with two coordinates) lies in z = 0 and writes two coordinates back into its record.
#pragma once

#include "geometry/bspline_record.h"
#include "geometry/curve.h"

namespace kernel {

class BSplineCurve;

struct BSplineCurveMade {
  std::shared_ptr<const BSplineCurve> curve;
  BSplineRecordError error = BSplineRecordError::None;
};

class BSplineCurve final : public Curve {
 public:
  // Refuses a record that validate() refuses, or a periodic one whose ends do not meet.
  static BSplineCurveMade make(const BSplineCurveRecord& record);

  // The record as made, with the closed byte worked out; a periodic curve keeps the form it was
  // given in (wrapped or clamped).
  BSplineCurveRecord record() const;
  int degree() const;
  bool rational() const;
  bool periodic() const;
  bool closed() const;
  // Distinct knots inside the range and at its ends.
  std::vector<double> knots() const;

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_BCURVE; }
  bool isPlanar() const override;
  ParamRange range() const override;
  void evaluate(double t, int order, Vec3* out) const override;
  CurvePoint nearest(const Vec3& p) const override;
  CurveRef reversed() const override;
  CurveRef transformed(const Transform& t) const override;
  BSplineCurveFit toBSpline(const Interval& interval, double tolerance) const override;
  std::vector<double> g1Breaks() const override;

  struct Data;
  explicit BSplineCurve(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

 protected:
  int sampleCount() const override;

 private:
  std::shared_ptr<const Data> data_;
};

// The B-spline of a periodic record over exactly the interval, which may cross the seam or run
// over several periods.
std::shared_ptr<const BSplineCurve> bsplineSegment(const BSplineCurve& curve, const Interval& interval);

}  // namespace kernel
