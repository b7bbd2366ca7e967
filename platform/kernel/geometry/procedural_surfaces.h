// Surfaces defined from other geometry, each holding its own references to it:
//   OffsetSurface  base + d·n(u, v), the base's unit normal, d signed; the base's parameters.
//   SweptSurface   C(u) + v·w, the profile moved along the unit direction w; v is length.
//   SpunSurface    the profile C(u) turned by the angle v about the axis (right-handed),
//                  v periodic over 0..2π; u ends on the axis are poles.
//   BlendSurface   a constant-radius rolling-ball blend: the ball's centre runs along the spine
//                  c(u); v from 0 to 1 runs over the arc of the ball from its contact with the
//                  first support (the nearest point of it) to its contact with the second.
//                  Its derivatives are numerical.
#pragma once

#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel {

class OffsetSurface final : public Surface {
 public:
  // Refuses a non-finite distance and a base whose normal breaks.
  static std::shared_ptr<const OffsetSurface> make(SurfaceRef base, double distance);
  const SurfaceRef& base() const { return base_; }
  double offset() const { return d_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_OFFSET_SURFACE; }
  SurfaceRange range() const override { return base_->range(); }
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  Vec3 normal(double u, double v) const override;
  SurfaceRef transformed(const Transform& t) const override;
  UV parameterScale(const Transform& t) const override { return base_->parameterScale(t); }

  OffsetSurface(SurfaceRef base, double d) : base_(std::move(base)), d_(d) {}

 private:
  SurfaceRef base_;
  double d_;
};

class SweptSurface final : public Surface {
 public:
  static std::shared_ptr<const SweptSurface> make(CurveRef profile, const Vec3& direction);
  const CurveRef& profile() const { return profile_; }
  const Vec3& direction() const { return w_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_SWEPT_SURFACE; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  SurfacePoint nearest(const Vec3& p) const override;
  SurfaceRef transformed(const Transform& t) const override;
  UV parameterScale(const Transform& t) const override;
  BSplineSurfaceFit toBSpline(const Span& span, double tolerance) const override;
  CurveRef isoU(double u) const override;
  CurveRef isoV(double v) const override;
  // The profile's tangent breaks, along u.
  SurfaceG1Breaks g1Breaks() const override { return {profile_->g1Breaks(), {}}; }

  SweptSurface(CurveRef profile, const Vec3& w) : profile_(std::move(profile)), w_(w) {}

 private:
  CurveRef profile_;
  Vec3 w_;
};

class SpunSurface final : public Surface {
 public:
  // Refuses a profile that crosses the axis between its ends.
  static std::shared_ptr<const SpunSurface> make(CurveRef profile, const Vec3& axisPoint, const Vec3& axis);
  const CurveRef& profile() const { return profile_; }
  const Vec3& axisPoint() const { return a0_; }
  const Vec3& axis() const { return a_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_SPUN_SURFACE; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  SurfacePoint nearest(const Vec3& p) const override;
  SurfaceRef transformed(const Transform& t) const override;
  UV parameterScale(const Transform& t) const override;
  CurveRef isoU(double u) const override;
  CurveRef isoV(double v) const override;
  SurfaceG1Breaks g1Breaks() const override { return {profile_->g1Breaks(), {}}; }

  SpunSurface(CurveRef profile, const Vec3& a0, const Vec3& a) : profile_(std::move(profile)), a0_(a0), a_(a) {}

 private:
  CurveRef profile_;
  Vec3 a0_, a_;
};

class BlendSurface final : public Surface {
 public:
  static std::shared_ptr<const BlendSurface> make(SurfaceRef first, SurfaceRef second, CurveRef spine, double radius);
  const SurfaceRef& first() const { return first_; }
  const SurfaceRef& second() const { return second_; }
  const CurveRef& spine() const { return spine_; }
  double radius() const { return r_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_BLEND_SURFACE; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  SurfaceRef transformed(const Transform& t) const override;
  UV parameterScale(const Transform& t) const override;

  BlendSurface(SurfaceRef first, SurfaceRef second, CurveRef spine, double r)
      : first_(std::move(first)), second_(std::move(second)), spine_(std::move(spine)), r_(r) {}

 private:
  Vec3 at(double u, double v) const;
  SurfaceRef first_, second_;
  CurveRef spine_;
  double r_;
};

}  // namespace kernel
