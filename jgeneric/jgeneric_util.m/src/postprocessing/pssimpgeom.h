// Recognition of a cylinder delivered as a B-spline surface: sample normals give the axis, and the surface
// must keep the radius from it at every point of a 10 x 10 grid. A recognised surface is replaced by an exact
// kernel cylinder; the B-spline surface itself stays in the kernel for the caller to delete.
#pragma once

#include "jmil/values.h"

class PSSimpGeom {
 public:
  explicit PSSimpGeom(int surface) : surface(surface) {}
  PSSimpGeom& operator=(const PSSimpGeom&) = default;
  ~PSSimpGeom() = default;

  ZORQMILVector CrossProd(ZORQMILVector a, ZORQMILVector b);
  double length(ZORQMILVector a);
  double DotProdWithzeroCosine(ZORQMILVector a, ZORQMILVector b);
  // b - a.
  ZORQMILVector Displacement(ZORQMILVector a, ZORQMILVector b);
  void normalize(ZORQMILVector& a);
  // The distance of p from the line through a with unit direction d.
  double PtLineDistance(ZORQMILVector p, ZORQMILVector a, ZORQMILVector d);

  // Whether the surface is a cylinder; the outputs describe it. sense is true when the first sample's
  // normal points away from the axis (the surface faces outwards).
  bool IsCylindrical(ZORQMILVector& axisPoint, ZORQMILVector& axisDirection, ZORQMILVector& radiusVector,
                     unsigned char& sense);
  // Makes the cylinder and holds it in place of the surface; true when it passes the geometry check.
  bool MakeCylFromBsurf(ZORQMILVector axisPoint, ZORQMILVector axisDirection, ZORQMILVector radiusVector,
                        unsigned char sense);
  // True with a new cylinder for the surface in *cylinder. A kernel cylinder always faces outwards, so an
  // inward-facing surface is refused: putting the cylinder in its place would turn its faces inside out.
  bool SimplifySurf(int* cylinder);

 private:
  int surface;
};
