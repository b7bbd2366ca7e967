// The surface visitor that cuts one face's surface down to the face's parameter span: a B-spline surface
// is cut exactly, an offset surface is made again over its cut base, and swept and spun surfaces are made
// again from their cut profiles. Planes and the other analytic surfaces are never cut.
//
// After the face's wrapped surface has visited the callback, getSurfaceTag() is the new surface (the
// caller's) or, when nothing was made, the face's own.
#pragma once

#include "gk_domain.h"
#include "gk_surfacecallback3.h"

class Ps_FaceTag;
class Ps_SurfaceTag;

class Ps_TrimUtilCallback : public Gk_SurfaceCallback3 {
 public:
  explicit Ps_TrimUtilCallback(Ps_FaceTag* face);
  Ps_TrimUtilCallback(const Ps_TrimUtilCallback&) = default;
  Ps_TrimUtilCallback& operator=(const Ps_TrimUtilCallback&) = default;

  using Gk_SurfaceCallback3::doCallback;
  void doCallback(const Gk_OffsetSurface3Def& def, bool) override;
  void doCallback(const Gk_SweptSurface3Def& def, bool) override;
  void doCallback(const Gk_SpunSurface3Def& def, bool) override;
  void doCallback(const Gk_Torus3Def&, bool) override {}
  void doCallback(const Gk_Cone3Def&, bool) override {}
  void doCallback(const Gk_Ellipsoid3Def&, bool) override {}
  void doCallback(const Gk_BSSurface3Def& def, bool) override;
  void doCallback(const Gk_Plane3Def&, bool) override {}

  bool needsTrimming() const { return uTrim || vTrim; }
  Ps_SurfaceTag* getSurface() const;
  int getSurfaceTag() const { return surface; }

 private:
  void decideTrimming();
  // The face's surface from step one of the B-spline cut: for an offset face a B-spline made from the
  // base's net, 0 when the offset is to be left alone.
  int bsplineToCut(const Gk_BSSurface3Def& def) const;
  // The profile curve cut exactly to the face's u interval as a new B-spline, 0 when none.
  int cutProfile(int profile) const;

  Ps_FaceTag* face = nullptr;
  int surface = 0;
  Gk_Domain uPrincipalRange{Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot};
  Gk_Domain vPrincipalRange{Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot};
  Gk_Domain uSpan{Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot};
  Gk_Domain vSpan{Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot};
  bool uTrim = false;
  bool vTrim = false;
};
