// The older healer's rebuild of a faulty surface: a B-spline surface lofted through iso-parameter curves of
// the old one that leave out those near a bad point in space, or the first that fails the geometry check.
// The session's checks are off while it lofts.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

class Ps_SurfLoftUtil {
 public:
  Ps_SurfLoftUtil(int surface, ZORQMILVector seedPoint, int count, bool skipFailingCurves);
  Ps_SurfLoftUtil(const Ps_SurfLoftUtil&) = default;
  ~Ps_SurfLoftUtil() = default;

  // Lofts through u-curves; true when the kernel's loft succeeded. An offset surface is lofted from its
  // B-spline conversion, which then replaces it here.
  bool loftUparam();
  // Lofts through v-curves; always true: geSurface answers 0 when the loft failed.
  bool loftVparam();
  int geSurface() const { return loftedSurface; }

  void createCrvsSkippingUParamCrv(ZORQMILUVPoint point);
  void createCrvsSkippingVParamCrv(ZORQMILUVPoint point);
  void createCrvsSkippingUErrorCrv();
  void createCrvsSkippingVErrorCrv();
  // Sets the step count to 10 for this and later calls and makes the 11 u-curves.
  void createCrvsWithoutSkippingErrorCrv();

  const ZORQDynamicArray<int>& getCurves() const { return curves; }

 private:
  // The bad point's parameters on the surface; false when it cannot be found there.
  bool findSeed(ZORQMILUVPoint& uv) const;
  bool loftCurves();

  int surface;
  int count;
  ZORQMILVector seedPoint;
  int loftedSurface = 0;
  ZORQMILSpan span;
  bool skipFailingCurves;
  ZORQDynamicArray<int> curves;
};
