// B-spline surfaces, rational or not, periodic in u, v or both, evaluated by Open CASCADE.
#pragma once

#include "geometry/bspline_record.h"
#include "geometry/surface.h"

namespace kernel {

class BSplineCurve;
class BSplineSurface;

struct BSplineSurfaceMade {
  std::shared_ptr<const BSplineSurface> surface;
  BSplineRecordError error = BSplineRecordError::None;
};

class BSplineSurface final : public Surface {
 public:
  // Refuses a record that validate() refuses, or one periodic in a direction in which it does
  // not close.
  static BSplineSurfaceMade make(const BSplineSurfaceRecord& record);

  BSplineSurfaceRecord record() const;
  // The distinct knots within the domain along u (direction 0) or v (1), ascending: where the
  // surface's derivatives may jump, so that integrals are best split there.
  std::vector<double> knots(int direction) const;

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_BSURFACE; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  SecondOrder secondOrder(double u, double v) const override;
  SurfaceRef transformed(const Transform& t) const override;
  BSplineSurfaceFit toBSpline(const Span& span, double tolerance) const override;
  CurveRef isoU(double u) const override;
  CurveRef isoV(double v) const override;
  SurfaceG1Breaks g1Breaks() const override;

  struct Data;
  explicit BSplineSurface(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

 protected:
  int sampleCount() const override;

 private:
  std::shared_ptr<const Data> data_;
};

// The curves where two B-spline surfaces meet, found by Open CASCADE within the tolerance, as
// B-splines in space.
std::vector<std::shared_ptr<const BSplineCurve>> intersectBSplineSurfaces(const BSplineSurface& a,
                                                                          const BSplineSurface& b, double tolerance);

}  // namespace kernel
