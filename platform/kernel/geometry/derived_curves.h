// Curves defined on other geometry:
//   TrimmedCurve            a basis curve over an interval of its parameter;
//   SurfaceParameterCurve   a 2D curve (u, v) = c(t) in a surface's parameters, evaluating in
//                           space as S(c(t)), with the 2D curve's parameter;
//   IntersectionCurve       a curve lying on two surfaces, carried by a B-spline chart with the
//                           curve's parameter. Its tangent runs along n1 × n2 where defined.
// Each holds its own references to what it is made from, so that deleting the entities that held
// them elsewhere leaves it whole.
#pragma once

#include "geometry/bspline_curve.h"
#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel {

class TrimmedCurve final : public Curve {
 public:
  // Refuses an empty or reversed interval, and one beyond a non-periodic basis's range.
  static std::shared_ptr<const TrimmedCurve> make(CurveRef basis, const Interval& interval);
  const CurveRef& basis() const { return basis_; }
  const Interval& interval() const { return interval_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_TRIMMED_CURVE; }
  bool isPlanar() const override { return basis_->isPlanar(); }
  bool lengthParametrised() const override { return basis_->lengthParametrised(); }
  ParamRange range() const override;
  void evaluate(double t, int order, Vec3* out) const override { basis_->evaluate(t, order, out); }
  double length(const Interval& interval) const override { return basis_->length(interval); }
  Box box(const Interval& interval) const override { return basis_->box(interval); }
  CurvePoint nearest(const Vec3& p) const override { return basis_->nearestWithin(p, interval_); }
  CurveRef reversed() const override;
  CurveRef transformed(const Transform& t) const override;
  BSplineCurveFit toBSpline(const Interval& interval, double tolerance) const override;
  std::vector<double> g1Breaks() const override;

  TrimmedCurve(CurveRef basis, const Interval& interval) : basis_(std::move(basis)), interval_(interval) {}

 private:
  CurveRef basis_;
  Interval interval_;
};

class SurfaceParameterCurve final : public Curve {
 public:
  // Refuses a curve that is not 2D.
  static std::shared_ptr<const SurfaceParameterCurve> make(SurfaceRef surface, CurveRef curve2d);
  const SurfaceRef& surface() const { return surface_; }
  const CurveRef& curve2d() const { return curve_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_SP_CURVE; }
  ParamRange range() const override { return curve_->range(); }
  void evaluate(double t, int order, Vec3* out) const override;
  CurveRef reversed() const override;
  CurveRef transformed(const Transform& t) const override;
  BSplineCurveFit toBSpline(const Interval& interval, double tolerance) const override;
  std::vector<double> g1Breaks() const override;

  SurfaceParameterCurve(SurfaceRef surface, CurveRef curve) : surface_(std::move(surface)), curve_(std::move(curve)) {}

 protected:
  int sampleCount() const override { return 128; }

 private:
  SurfaceRef surface_;
  CurveRef curve_;
};

class IntersectionCurve final : public Curve {
 public:
  // Refuses a chart that leaves either surface by more than the tolerance.
  static std::shared_ptr<const IntersectionCurve> make(SurfaceRef first, SurfaceRef second,
                                                       std::shared_ptr<const BSplineCurve> chart,
                                                       double tolerance = 1e-7);
  const SurfaceRef& first() const { return first_; }
  const SurfaceRef& second() const { return second_; }
  const std::shared_ptr<const BSplineCurve>& chart() const { return chart_; }
  // The points that define the curve over the interval: its ends and the chart's knots between.
  std::vector<CurvePoint> definingPoints(const Interval& interval) const;
  // True where the two surfaces touch: their normals are parallel and the tangent is undefined.
  bool singularAt(double t) const;

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_INTERSECTION_CURVE; }
  ParamRange range() const override { return chart_->range(); }
  void evaluate(double t, int order, Vec3* out) const override { chart_->evaluate(t, order, out); }
  CurvePoint nearest(const Vec3& p) const override { return chart_->nearest(p); }
  CurveRef reversed() const override;
  CurveRef transformed(const Transform& t) const override;
  BSplineCurveFit toBSpline(const Interval& interval, double tolerance) const override {
    return chart_->toBSpline(interval, tolerance);
  }

  IntersectionCurve(SurfaceRef first, SurfaceRef second, std::shared_ptr<const BSplineCurve> chart)
      : first_(std::move(first)), second_(std::move(second)), chart_(std::move(chart)) {}

 private:
  SurfaceRef first_, second_;
  std::shared_ptr<const BSplineCurve> chart_;
};

// A 2D curve with u and v scaled by the factors; null for a curve that cannot be.
CurveRef scaleParameters(const CurveRef& curve2d, const UV& factors);

}  // namespace kernel
