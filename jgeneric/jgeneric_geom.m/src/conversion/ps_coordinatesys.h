// An axis system between the framework and the kernel's placement record: location, z axis and x axis;
// the y axis is always z x x.
#pragma once

#include "conversion/ps_point.h"

class ZORQMorph3D;

class Ps_Coordinate_Sys {
 public:
  // Stores unit z and x directions as given, without making them orthogonal.
  Ps_Coordinate_Sys(const ZORQPoint3D& location, const ZORQPoint3D& z, const ZORQPoint3D& x);
  // The axis as the kernel gives it; the reference direction made orthogonal to it (not normalised again).
  Ps_Coordinate_Sys(const ZORQMILDualAxisDef& placement);

  const Ps_Pt3& location() const { return location_; }
  const Ps_Pt3& zAxis() const { return z_; }
  const Ps_Pt3& xAxis() const { return x_; }
  Ps_Pt3 yAxis() const { return z_.Cross(x_); }

  operator ZORQMILDualAxisDef() const { return {location_, z_, x_}; }

  // The location moves as a point; the axes turn as directions and stay unit vectors.
  void morph(const ZORQMorph3D& morph);

 private:
  Ps_Pt3 location_;
  Ps_Pt3 z_;
  Ps_Pt3 x_;
};
