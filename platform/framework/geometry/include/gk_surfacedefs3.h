// The definitions that a surface hands to a Gk_SurfaceCallback3, one per kind, each with the parametrisation
// that its eval states. Vectors are not normalised where their lengths are radii or parameter scales.
#pragma once

#include "gk_domain.h"
#include "zorqbsplinenetdef3d.h"
#include "zorqcurvedef3d.h"
#include "zorqdynamicarray.h"
#include "zorqgeometryhandles.h"
#include "zorqgeometrytypes.h"
#include "zorqpoint.h"

// origin + u · d1 + v · d2.
class Gk_Plane3Def {
 public:
  Gk_Plane3Def() = default;
  Gk_Plane3Def(const ZORQPoint3D& origin, const ZORQPoint3D& uDirection, const ZORQPoint3D& vDirection)
      : origin_(origin), u_(uDirection), v_(vDirection) {}

  const ZORQPoint3D& getOrigin() const { return origin_; }
  const ZORQPoint3D& getUDirection() const { return u_; }
  const ZORQPoint3D& getVDirection() const { return v_; }
  ZORQPoint3D normal() const { return u_.Cross(v_).Normalized(); }
  ZORQPoint3D eval(double u, double v) const { return origin_ + u * u_ + v * v_; }

 private:
  ZORQPoint3D origin_;
  ZORQPoint3D u_{1.0, 0.0, 0.0};
  ZORQPoint3D v_{0.0, 1.0, 0.0};
};

// centre + cos v · (cos u · a1 + sin u · a2) + sin v · a3: u the longitude, v the latitude.
class Gk_Ellipsoid3Def {
 public:
  Gk_Ellipsoid3Def() = default;
  Gk_Ellipsoid3Def(const ZORQPoint3D& centre, const ZORQPoint3D& a1, const ZORQPoint3D& a2, const ZORQPoint3D& a3)
      : centre_(centre), axes_{a1, a2, a3} {}

  const ZORQPoint3D& getCentre() const { return centre_; }
  const ZORQPoint3D& getAxis(int i) const { return axes_[i]; }
  ZORQPoint3D eval(double u, double v) const;

 private:
  ZORQPoint3D centre_;
  ZORQPoint3D axes_[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
};

// A cone or cylinder over a base ellipse with normal n and unit radial r(V) = cos V · Â + sin V · B̂:
//   P(U, V) = centre + cos V · A + sin V · B + k·U · (s · r(V) − c · n)
// with c, s the cosine and sine of the half angle and k the slant scale. U is slant length, V the angle; the
// surface widens towards −n. A cylinder has c = 1, s = 0.
class Gk_Cone3Def {
 public:
  Gk_Cone3Def() = default;
  Gk_Cone3Def(const ZORQEllipseDef3D& base, double cosine, double sine, double slantScale, bool cylinder)
      : base_(base), cos_(cosine), sin_(sine), scale_(slantScale), cylinder_(cylinder) {}

  const ZORQEllipseDef3D& getEllipse() const { return base_; }
  double getCos() const { return cos_; }
  double getSin() const { return sin_; }
  double getSlantScale() const { return scale_; }
  bool isCylinder() const { return cylinder_; }
  // The half angle, atan2(s, c).
  double halfAngle() const;
  ZORQPoint3D eval(double u, double v) const;

 private:
  ZORQEllipseDef3D base_;
  double cos_ = 1.0;
  double sin_ = 0.0;
  double scale_ = 1.0;
  bool cylinder_ = true;
};

// centre + (R + r cos v) · x(u) + r sin v · n with x(u) = cos u · M̂ + sin u · (n × M̂), R = |M| for an ordinary
// torus and −|M| for the lemon (the kernel's negative major radius, flag false).
class Gk_Torus3Def {
 public:
  enum Type : int { Ordinary = 0, Lemon = 1, Apple = 2 };

  Gk_Torus3Def() = default;
  Gk_Torus3Def(const ZORQPoint3D& centre, const ZORQPoint3D& axis, const ZORQPoint3D& majorVector, double minorRadius,
               bool positiveMajor)
      : centre_(centre), axis_(axis), major_(majorVector), minor_(minorRadius), positive_(positiveMajor) {}

  const ZORQPoint3D& getCentre() const { return centre_; }
  const ZORQPoint3D& getAxis() const { return axis_; }
  const ZORQPoint3D& getMajorVector() const { return major_; }
  double majorRadius() const { return major_.Length(); }
  double minorRadius() const { return minor_; }
  // The circle of the tube's centres: centre, major axis M, minor axis n × M.
  ZORQEllipseDef3D getBaseEllipse() const;
  // Any non-zero type is special: the lemon, or the apple whose minor radius reaches the major.
  int type() const;
  ZORQPoint3D eval(double u, double v) const;

 private:
  ZORQPoint3D centre_;
  ZORQPoint3D axis_{0.0, 0.0, 1.0};
  ZORQPoint3D major_{1.0, 0.0, 0.0};
  double minor_ = 0.0;
  bool positive_ = true;
};

// The profile turned about the axis: P(u, v) is the profile point at u turned by v about the axis (right hand).
class Gk_SpunSurface3Def {
 public:
  Gk_SpunSurface3Def() = default;
  Gk_SpunSurface3Def(const ZORQCurve3DHandle& profile, const ZORQPoint3D& axisRoot, const ZORQPoint3D& axisDirection,
                     const ZORQPoint3D& reference, const Gk_Domain& profileDomain);
  Gk_SpunSurface3Def(const ZORQBaseCurve3DHandle& profile, const ZORQPoint3D& axisRoot,
                     const ZORQPoint3D& axisDirection, const ZORQPoint3D& reference, const Gk_Domain& profileDomain);

  // The profile as a full curve; the same object when the definition was given one.
  const ZORQCurve3DHandle& RevolvedCurve() const { return profile_; }
  const ZORQCurve3DHandle& spinCurve() const { return profile_; }
  const Gk_Domain& getSpinCurveDomain() const { return domain_; }
  const ZORQPoint3D& getAxisRoot() const { return root_; }
  const ZORQPoint3D& getAxisDirection() const { return direction_; }
  const ZORQPoint3D& getReference() const { return reference_; }
  ZORQPoint3D eval(double u, double v) const;

 private:
  ZORQCurve3DHandle profile_;
  ZORQPoint3D root_;
  ZORQPoint3D direction_{0.0, 0.0, 1.0};
  ZORQPoint3D reference_;
  Gk_Domain domain_;
};

// profile(u) + v · sweep.
class Gk_SweptSurface3Def {
 public:
  Gk_SweptSurface3Def() = default;
  Gk_SweptSurface3Def(const ZORQCurve3DHandle& profile, const ZORQPoint3D& sweep);
  Gk_SweptSurface3Def(const ZORQBaseCurve3DHandle& profile, const ZORQPoint3D& sweep);

  const ZORQCurve3DHandle& SweptCurve() const { return profile_; }
  const ZORQPoint3D& getSweepVector() const { return sweep_; }
  ZORQPoint3D eval(double u, double v) const;

 private:
  ZORQCurve3DHandle profile_;
  ZORQPoint3D sweep_{0.0, 0.0, 1.0};
};

// base(u, v) + distance · the base's natural normal.
class Gk_OffsetSurface3Def {
 public:
  Gk_OffsetSurface3Def() = default;
  Gk_OffsetSurface3Def(const Gk_Surface3Handle& base, double distance);
  Gk_OffsetSurface3Def(const Gk_BaseSurface3Handle& base, double distance);

  const Gk_Surface3Handle& ReferenceSurface() const { return base_; }
  double getDistance() const { return distance_; }
  ZORQPoint3D eval(double u, double v) const;

 private:
  Gk_Surface3Handle base_;
  double distance_ = 0.0;
};

class Gk_BSSurface3Def {
 public:
  Gk_BSSurface3Def() = default;
  explicit Gk_BSSurface3Def(const ZORQBSplineNetDef3D& net) : net_(net) {}

  const ZORQBSplineNetDef3D& getData() const { return net_; }
  ZORQPoint3D eval(double u, double v) const { return net_.eval(u, v); }

 private:
  ZORQBSplineNetDef3D net_;
};

// A ball of constant radius rolled between two supports along a spine.
class ZORQConstRadiusRBBlendDef {
 public:
  ZORQConstRadiusRBBlendDef() = default;
  ZORQConstRadiusRBBlendDef(const Gk_Surface3Handle& first, const Gk_Surface3Handle& second,
                            const ZORQCurve3DHandle& spine, const ZORQDynamicArray<double>& radii,
                            ZORQConstRadiusRBBlendType type)
      : first_(first), second_(second), spine_(spine), radii_(radii), type_(type) {}

  const Gk_Surface3Handle& FirstSupportSurface() const { return first_; }
  const Gk_Surface3Handle& SecondSupportSurface() const { return second_; }
  const ZORQCurve3DHandle& GetSpineCurve() const { return spine_; }
  const ZORQDynamicArray<double>& GetRadii() const { return radii_; }
  double GetRadius() const { return radii_.isEmpty() ? 0.0 : radii_[0]; }
  ZORQConstRadiusRBBlendType GetType() const { return type_; }

 private:
  Gk_Surface3Handle first_;
  Gk_Surface3Handle second_;
  ZORQCurve3DHandle spine_;
  ZORQDynamicArray<double> radii_;
  ZORQConstRadiusRBBlendType type_ = ZORQConstRadiusRBBlendTypeUnknown;
};
