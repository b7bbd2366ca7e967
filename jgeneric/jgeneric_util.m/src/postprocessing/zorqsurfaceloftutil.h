// The default healer's rebuild of a faulty surface: a B-spline surface lofted through iso-parameter curves
// of the old one that leave out those near a bad (u, v) point, or the first that fails the geometry check.
// Curves of even index far from the bad point are kept aside as a sparser set to fall back on.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

class ZORQSurfaceLoftutil {
 public:
  ZORQSurfaceLoftutil(int surface, ZORQMILUVPoint seedUV, int count);
  ZORQSurfaceLoftutil(const ZORQSurfaceLoftutil&) = default;
  ZORQSurfaceLoftutil& operator=(const ZORQSurfaceLoftutil&) = default;
  ~ZORQSurfaceLoftutil() = default;

  // With n equal to the step count: a loft through the curves that skip the bad point. With any other n:
  // a loft through the sparse curves of the last such build. The kernel's result.
  ZORQMILResult loftUparam(int n);
  ZORQMILResult loftVparam(int n);
  // A loft through the curves without the first one that fails the geometry check.
  ZORQMILResult loftUparamForSelfIntxCrv();
  ZORQMILResult loftVparamForSelfIntxCrv();
  // The lofted surface, 0 until a loft succeeds.
  int getSurface() const { return loftedSurface; }

  // Each builder starts its lists afresh, so that a V loft after a failed U loft sees V curves only.
  void createCrvsSkippingUParamCrv(ZORQMILUVPoint point);
  void createCrvsSkippingVParamCrv(ZORQMILUVPoint point);
  void createCrvsSkippingUErrorCrv();
  void createCrvsSkippingVErrorCrv();
  // Sets the step count to 10 for this and later calls and makes the 11 u-curves.
  void createCrvsWithoutSkippingErrorCrv();

  // Puts the face on the surface, the parameter curves of its tolerant coedges projected onto it; the face
  // keeps its orientation. 0 on success; 157 when the surface fails its check or the face has no loops;
  // otherwise the kernel's result. A replacement that fails is undone: the face keeps its surface.
  static ZORQMILResult psFaceReplaceSurf(int face, int surface);

  const ZORQDynamicArray<int>& getCurves() const { return curves; }
  const ZORQDynamicArray<int>& getSparseCurves() const { return sparseCurves; }

 private:
  void startLists();

  int surface;
  int count;
  int loftedSurface = 0;
  ZORQMILUVPoint seedUV;
  ZORQMILSpan span;
  ZORQDynamicArray<int> sparseCurves;
  ZORQDynamicArray<int> curves;
};
