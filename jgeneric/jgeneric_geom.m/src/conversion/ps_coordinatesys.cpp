/*
 * Converts axis systems between framework points and the kernel's placement record, and moves them
 * by a morph.
 */
#include "conversion/ps_coordinatesys.h"

#include "zorqmorph.h"

namespace {

// Subtracts the part along the axis, which holds only for a unit axis: (0.6, 0, 0.8) against (0,
// 0, 1) leaves (0.6, 0, 0).
Ps_Pt3 orthogonalTo(const Ps_Pt3& axis, const Ps_Pt3& direction) { return direction - direction.Dot(axis) * axis; }

}  // namespace

Ps_Coordinate_Sys::Ps_Coordinate_Sys(const ZORQPoint3D& location, const ZORQPoint3D& z, const ZORQPoint3D& x)
    : location_(location), z_(z.Normalized()), x_(x.Normalized()) {}

Ps_Coordinate_Sys::Ps_Coordinate_Sys(const ZORQMILDualAxisDef& placement)
    : location_(placement.location),
      z_(placement.axis),
      x_(orthogonalTo(Ps_Pt3(placement.axis), Ps_Pt3(placement.refDirection))) {}

void Ps_Coordinate_Sys::morph(const ZORQMorph3D& morph) {
  location_.Transform(morph, false);
  z_ = z_.Transform(morph, true).Normalized();
  x_ = x_.Transform(morph, true).Normalized();
}
