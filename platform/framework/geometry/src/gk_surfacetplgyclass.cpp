/*
 * Sorts surfaces by how they close on themselves, with one callback for each kind of definition,
 * each leaving its answer in class_.
 */
#include "gk_surface3.h"
#include "gk_surfacecallback3.h"
#include "gk_surfacedefs3.h"
#include "zorqcurve3d.h"

void Gk_SurfaceTplgyClass::doCallback(const Gk_OffsetSurface3Def& offset, bool) {
  const Gk_Surface3Handle& base = offset.ReferenceSurface();
  class_ = Unknown;
  if (!base.IsValid()) return;
  // A separate visitor is used because traverse() alters the map and sense of the callback it is
  // given.
  Gk_SurfaceTplgyClass inner;
  base->traverse(&inner);
  class_ = inner.getClass();
}

void Gk_SurfaceTplgyClass::doCallback(const Gk_SpunSurface3Def& spun, bool) {
  const ZORQCurve3DHandle& profile = spun.RevolvedCurve();
  // A full turn closes the surface round the axis; it closes the other way too when the profile's
  // ends meet within tolerance_.
  class_ = ClosedOneWay;
  if (!profile.IsValid()) return;
  Gk_Domain d = spun.getSpinCurveDomain();
  if (!(d.length() > 0.0)) d = profile->getDomain();
  if (d.length() > 0.0 && profile->eval(d.low()).Distance(profile->eval(d.high())) <= tolerance_)
    class_ = ClosedBothWays;
}

void Gk_SurfaceTplgyClass::doCallback(const Gk_Cone3Def& cone, bool) {
  class_ = cone.isCylinder() ? ClosedOneWay : Apex;
}

// Only the periodic flags count: a net whose edges merely coincide is Open.
void Gk_SurfaceTplgyClass::doCallback(const Gk_BSSurface3Def& surface, bool) {
  const ZORQBSplineNetDef3D& net = surface.getData();
  int periodic = (net.isUPeriodic() ? 1 : 0) + (net.isVPeriodic() ? 1 : 0);
  class_ = periodic == 2 ? ClosedBothWays : periodic == 1 ? ClosedOneWay : Open;
}
