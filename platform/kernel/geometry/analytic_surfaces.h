// Planes, cylinders, cones, spheres and tori, in the parametrisations of the kernel's records
// (l, x, y, z the frame, e(u) = cos u·x + sin u·y):
//   plane     l + u·x + v·y                               normal z
//   cylinder  l + ρ·e(u) + v·z                            normal outward
//   cone      l + (ρ + v tan α)·e(u) + v·z                v is height along the axis; the cone
//             widens towards +z, has its apex (a pole) at v = −ρ / tan α, and ρ may be 0
//   sphere    l + ρ(cos v·e(u) + sin v·z)                 u longitude, v latitude, poles at ±π/2
//   torus     l + (R + r cos v)·e(u) + r sin v·z          R may be negative or at most r: then
//             only the part with R + r cos v ≥ 0 exists, between poles on the axis.
// u is periodic over 0..2π for all but the plane. The makers answer null for a record they refuse.
#pragma once

#include "geometry/frame.h"
#include "geometry/surface.h"

namespace kernel {

class Plane final : public Surface {
 public:
  static std::shared_ptr<const Plane> make(const Frame& frame);
  const Frame& frame() const { return frame_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_PLANE; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  Vec3 normal(double, double) const override { return frame_.z(); }
  SurfacePoint nearest(const Vec3& p) const override;
  Box box(const Span& span) const override;
  SurfaceRef transformed(const Transform& t) const override;
  UV parameterScale(const Transform& t) const override;
  BSplineSurfaceFit toBSpline(const Span& span, double tolerance) const override;
  CurveRef isoU(double u) const override;
  CurveRef isoV(double v) const override;

  explicit Plane(const Frame& frame) : frame_(frame) {}

 private:
  Frame frame_;
};

// A surface of revolution about its frame's axis with a closed form in u.
class RotationalSurface : public Surface {
 public:
  const Frame& frame() const { return frame_; }
  // u runs the other way under a mirror; a cylinder's or cone's v is a length.
  UV parameterScale(const Transform& t) const override;

 protected:
  explicit RotationalSurface(const Frame& frame) : frame_(frame) {}
  ParamRange uRange() const;
  // The angle about the axis of a point, 0 on the axis.
  double angleOf(const Vec3& local) const;
  // The parallel circle at height h with radius ρ; null when it collapses.
  CurveRef parallel(double height, double radius) const;
  // The meridian circle about centre c in the half-plane of u, with radius r and angle v.
  CurveRef meridian(double u, const Vec3& centre, double radius) const;
  Frame frame_;
};

class Cylinder final : public RotationalSurface {
 public:
  static std::shared_ptr<const Cylinder> make(const Frame& frame, double radius);
  double radius() const { return rho_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_CYLINDER; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  Vec3 normal(double u, double) const override { return frame_.radial(u); }
  SurfacePoint nearest(const Vec3& p) const override;
  SurfaceRef transformed(const Transform& t) const override;
  CurveRef isoU(double u) const override;
  CurveRef isoV(double v) const override;

  Cylinder(const Frame& frame, double radius) : RotationalSurface(frame), rho_(radius) {}

 private:
  double rho_;
};

class Cone final : public RotationalSurface {
 public:
  static std::shared_ptr<const Cone> make(const Frame& frame, double radius, double halfAngle);
  double radius() const { return rho_; }
  double halfAngle() const { return alpha_; }
  double apexHeight() const { return -rho_ / std::tan(alpha_); }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_CONE; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  Vec3 normal(double u, double v) const override;
  SurfacePoint nearest(const Vec3& p) const override;
  SurfaceRef transformed(const Transform& t) const override;
  CurveRef isoU(double u) const override;
  CurveRef isoV(double v) const override;

  Cone(const Frame& frame, double radius, double halfAngle)
      : RotationalSurface(frame), rho_(radius), alpha_(halfAngle) {}

 private:
  double rho_, alpha_;
};

class Sphere final : public RotationalSurface {
 public:
  static std::shared_ptr<const Sphere> make(const Frame& frame, double radius);
  double radius() const { return rho_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_SPHERE; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  Vec3 normal(double u, double v) const override;
  SurfacePoint nearest(const Vec3& p) const override;
  SurfaceRef transformed(const Transform& t) const override;
  CurveRef isoU(double u) const override;
  CurveRef isoV(double v) const override;

  Sphere(const Frame& frame, double radius) : RotationalSurface(frame), rho_(radius) {}

 private:
  double rho_;
};

class Torus final : public RotationalSurface {
 public:
  // Refuses r ≤ 0 and R ≤ −r, where nothing has R + r cos v ≥ 0.
  static std::shared_ptr<const Torus> make(const Frame& frame, double majorRadius, double minorRadius);
  double majorRadius() const { return major_; }
  double minorRadius() const { return minor_; }
  // True when the tube reaches the axis (R ≤ r): v is then bounded by poles.
  bool selfCrossing() const { return major_ <= minor_; }

  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_TORUS; }
  SurfaceRange range() const override;
  void evaluate(double u, double v, int nu, int nv, Vec3* out) const override;
  Vec3 normal(double u, double v) const override;
  SurfacePoint nearest(const Vec3& p) const override;
  SurfaceRef transformed(const Transform& t) const override;
  CurveRef isoU(double u) const override;
  CurveRef isoV(double v) const override;

  Torus(const Frame& frame, double major, double minor) : RotationalSurface(frame), major_(major), minor_(minor) {}

 private:
  double major_, minor_;
};

}  // namespace kernel
