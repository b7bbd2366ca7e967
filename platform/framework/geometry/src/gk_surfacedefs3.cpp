/*
 * Evaluates the analytic surfaces, and those derived from a curve or another surface, straight
 * from their defining data. Each eval() takes a parameter pair and builds the point from a centre,
 * root or base plus scaled directions. Constructors that take a bare base curve or surface wrap it
 * first and delegate, so evaluation deals with one kind of handle.
 */
#include "gk_surfacedefs3.h"

#include <cmath>

#include "gk_surface3.h"
#include "zorqcurve3d.h"

ZORQPoint3D Gk_Ellipsoid3Def::eval(double u, double v) const {
  return centre_ + std::cos(v) * (std::cos(u) * axes_[0] + std::sin(u) * axes_[1]) + std::sin(v) * axes_[2];
}

double Gk_Cone3Def::halfAngle() const { return std::atan2(sin_, cos_); }

// Here v is the angle round the base ellipse and u runs along the generator. With a base circle of
// radius 2 about z, sine 0.6, cosine 0.8, scale 1, u = 5 and v = 0, the point moves from (2,0,0)
// to (5,0,-4).
ZORQPoint3D Gk_Cone3Def::eval(double u, double v) const {
  ZORQPoint3D radial =
      std::cos(v) * base_.getMajorAxis().Normalized() + std::sin(v) * base_.getMinorAxis().Normalized();
  ZORQPoint3D onBase = base_.getCentre() + std::cos(v) * base_.getMajorAxis() + std::sin(v) * base_.getMinorAxis();
  return onBase + (scale_ * u) * (sin_ * radial - cos_ * base_.normal());
}

// Crossing with the unit axis gives a minor axis as long as the major one when the two are
// perpendicular, so the ellipse is a circle.
ZORQEllipseDef3D Gk_Torus3Def::getBaseEllipse() const {
  return ZORQEllipseDef3D(centre_, major_, axis_.Normalized().Cross(major_));
}

// The sign is tested first, so a lemon is reported whatever its radii. Equal radii count as an
// apple.
int Gk_Torus3Def::type() const {
  if (!positive_) return Lemon;
  if (majorRadius() <= minor_) return Apple;
  return Ordinary;
}

ZORQPoint3D Gk_Torus3Def::eval(double u, double v) const {
  ZORQPoint3D n = axis_.Normalized();
  ZORQPoint3D m = major_.Normalized();
  ZORQPoint3D x = std::cos(u) * m + std::sin(u) * n.Cross(m);
  // A lemon takes the major radius as negative. With major 1 and minor 3, v = 0 lies 2 from the
  // centre instead of 4.
  double major = positive_ ? majorRadius() : -majorRadius();
  return centre_ + (major + minor_ * std::cos(v)) * x + (minor_ * std::sin(v)) * n;
}

Gk_SpunSurface3Def::Gk_SpunSurface3Def(const ZORQCurve3DHandle& profile, const ZORQPoint3D& axisRoot,
                                       const ZORQPoint3D& axisDirection, const ZORQPoint3D& reference,
                                       const Gk_Domain& profileDomain)
    : profile_(profile), root_(axisRoot), direction_(axisDirection), reference_(reference), domain_(profileDomain) {}

// An invalid profile stays an invalid handle instead of being wrapped, which is what eval() tests
// for.
Gk_SpunSurface3Def::Gk_SpunSurface3Def(const ZORQBaseCurve3DHandle& profile, const ZORQPoint3D& axisRoot,
                                       const ZORQPoint3D& axisDirection, const ZORQPoint3D& reference,
                                       const Gk_Domain& profileDomain)
    : Gk_SpunSurface3Def(profile.IsValid() ? ZORQCurve3D::Create(profile) : ZORQCurve3DHandle(), axisRoot,
                         axisDirection, reference, profileDomain) {}

// Takes the profile point at u and turns it by v about the axis with Rodrigues' formula, which
// needs a unit axis. With k = z, q = (1,0,2) and v = 90 degrees, the offset from the root becomes
// (0,1,2).
ZORQPoint3D Gk_SpunSurface3Def::eval(double u, double v) const {
  if (!profile_.IsValid()) return root_;
  ZORQPoint3D k = direction_.Normalized();
  ZORQPoint3D q = profile_->eval(u) - root_;
  return root_ + std::cos(v) * q + std::sin(v) * k.Cross(q) + ((1.0 - std::cos(v)) * k.Dot(q)) * k;
}

Gk_SweptSurface3Def::Gk_SweptSurface3Def(const ZORQCurve3DHandle& profile, const ZORQPoint3D& sweep)
    : profile_(profile), sweep_(sweep) {}

Gk_SweptSurface3Def::Gk_SweptSurface3Def(const ZORQBaseCurve3DHandle& profile, const ZORQPoint3D& sweep)
    : Gk_SweptSurface3Def(profile.IsValid() ? ZORQCurve3D::Create(profile) : ZORQCurve3DHandle(), sweep) {}

ZORQPoint3D Gk_SweptSurface3Def::eval(double u, double v) const {
  return (profile_.IsValid() ? profile_->eval(u) : ZORQPoint3D()) + v * sweep_;
}

Gk_OffsetSurface3Def::Gk_OffsetSurface3Def(const Gk_Surface3Handle& base, double distance)
    : base_(base), distance_(distance) {}

Gk_OffsetSurface3Def::Gk_OffsetSurface3Def(const Gk_BaseSurface3Handle& base, double distance)
    : Gk_OffsetSurface3Def(base.IsValid() ? Gk_Surface3::Create(base) : Gk_Surface3Handle(), distance) {}

ZORQPoint3D Gk_OffsetSurface3Def::eval(double u, double v) const {
  if (!base_.IsValid()) return ZORQPoint3D();
  const double h = 1e-6;
  // The differences are not divided by 2h, because only the direction of their cross product is
  // used.
  ZORQPoint3D du = base_->eval(ZORQPoint2D(u + h, v)) - base_->eval(ZORQPoint2D(u - h, v));
  ZORQPoint3D dv = base_->eval(ZORQPoint2D(u, v + h)) - base_->eval(ZORQPoint2D(u, v - h));
  ZORQPoint3D normal = du.Cross(dv).Normalized();
  // The base's eval() ignores its sense, so the flip happens here: a positive distance goes
  // against du x dv on a reversed base.
  if (!base_->getSense()) normal = -normal;
  return base_->eval(ZORQPoint2D(u, v)) + distance_ * normal;
}
