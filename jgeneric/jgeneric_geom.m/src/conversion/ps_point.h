// Points between the framework and the kernel interface: a framework point that also reads and writes the
// kernel's vector, point and parameter-point records. The kernel works in metres; no unit is converted here.
#pragma once

#include "jmil/values.h"
#include "zorqpoint.h"
#include "zorqweightpoint.h"

class Ps_Pt3 : public ZORQPoint3D {
 public:
  Ps_Pt3(double x, double y, double z) : ZORQPoint3D(x, y, z) {}
  Ps_Pt3(const ZORQMILVector& v) : ZORQPoint3D(v.x, v.y, v.z) {}
  Ps_Pt3(const ZORQPoint3D& p) : ZORQPoint3D(p) {}
  // The Cartesian point of a weighted control point.
  Ps_Pt3(const ZORQWeightPoint3D& p) : ZORQPoint3D(p.GetCoords()) {}
  Ps_Pt3(const Ps_Pt3&) = default;
  Ps_Pt3& operator=(const Ps_Pt3&) = default;

  operator ZORQMILVector() const { return {(*this)[0], (*this)[1], (*this)[2]}; }
  operator ZORQMILPointDef() const { return {(*this)[0], (*this)[1], (*this)[2]}; }
};

class Ps_Pt2 : public ZORQPoint2D {
 public:
  Ps_Pt2(const ZORQPoint2D& p) : ZORQPoint2D(p) {}
  Ps_Pt2(const ZORQMILUVPoint& uv) : ZORQPoint2D(uv.u, uv.v) {}
  Ps_Pt2(double u, double v) : ZORQPoint2D(u, v) {}
  // A parameter curve's point: the kernel keeps it in the plane z = 0.
  Ps_Pt2(const ZORQMILVector& v) : ZORQPoint2D(v.x, v.y) {}
  Ps_Pt2(const Ps_Pt2&) = default;
  Ps_Pt2& operator=(const Ps_Pt2&) = default;

  operator ZORQMILUVPoint() const { return {(*this)[0], (*this)[1]}; }
};
