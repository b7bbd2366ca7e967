/*
 * Builds kernel B-spline surfaces from control nets, by separate arrays or by a filled record.
 * Both routes move the control points by the morph and then pass through afterCreation, which
 * tries to re-make a closed surface as a periodic one. The caller must therefore use the returned
 * tag, since the surface first created may have been deleted on the way.
 */
#include "writing/ps_splineutil.h"

#include <vector>

#include "gk_splineutil.h"
#include "gk_surfacedefs3.h"
#include "jmil/entity.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "records/ps_bsurfrecord.h"
#include "records/ps_kernelknots.h"
#include "writing/ps_geometrycheck.h"
#include "writing/ps_surfacechecks.h"
#include "zorqbsplinenetdef3d.h"

namespace {

// Coincident control points closer than this, in model units before the morph's scale, are spread.
constexpr double kCoincidentVertexFuzz = 1.3e-8;
constexpr int kDimension = 4;

// Makes a closed, non-periodic surface periodic in each direction whose ends meet; the old surface goes
// unless only it passes the geometry check.
ZORQMILResult RecreatePeriodicSurface(int& surface) {
  // With healing off the surface keeps the flags it was created with.
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AbsolutelyNoHealing)) return ZORQMIL_OK;
  Ps_KernelBSurfRecord record;
  ZORQMILResult result = ZORQMILGetBSplineSurface(surface, record.get());
  bool recreate = false;
  // When only one direction is closed, only that direction is tested and changed. The re-make then
  // needs matching ends there.
  if (!record->uClosed) {
    if (record->vClosed && !record->vPeriodic && HasMatchingSurfaceVEnds(surface)) {
      record->vPeriodic = true;
      recreate = true;
    }
  } else if (!record->vClosed) {
    if (!record->uPeriodic && HasMatchingSurfaceUEnds(surface)) {
      record->uPeriodic = true;
      recreate = true;
    }
  } else if (!record->uPeriodic || !record->vPeriodic) {
    // Both directions are closed here and are judged separately, so a surface can become periodic
    // in one and stay merely closed in the other.
    if (HasMatchingSurfaceUEnds(surface)) record->uPeriodic = true;
    if (HasMatchingSurfaceVEnds(surface)) record->vPeriodic = true;
    recreate = true;
  }
  if (!recreate) return result;
  ZORQMILTag periodic = ZORQMIL_NO_TAG;
  result = ZORQMILCreateBSplSurface(record.get(), &periodic);
  // When the kernel makes no periodic surface, the tag is left as it was and the first surface
  // stays valid.
  if (result != ZORQMIL_OK || !periodic) return result;
  // Both are checked only to protect a good surface from a bad replacement. If both fail the
  // check, the periodic one is still taken.
  if (PassesGeometryCheck(surface) && !PassesGeometryCheck(periodic)) return result;
  result = ZORQMILDeleteEntity(1, &surface);
  surface = periodic;
  return result;
}

int afterCreation(ZORQMILResult result, ZORQMILTag surface) {
  // The re-make changes the local tag by reference, so the return below gives the periodic surface
  // when there is one. Its result code is ignored because a re-make that fails leaves a usable
  // surface behind.
  if (result == ZORQMIL_OK && surface) RecreatePeriodicSurface(surface);
  return surface;
}

}  // namespace

int Ps_SplineUtil::createSplineSurface(const ZORQBSplineNetDef3D& net, const ZORQMorph3D& morph) {
  const Ps_KernelKnots u = Ps_KernelKnotsOf(net.uKnots(), net.uSize(), net.isUPeriodic());
  const Ps_KernelKnots v = Ps_KernelKnotsOf(net.vKnots(), net.vSize(), net.isVPeriodic());
  std::vector<double> vertices;
  vertices.reserve(static_cast<std::size_t>(u.vertexCount) * v.vertexCount * kDimension);
  // In this form u runs fastest: 3 by 2 vertices go in as (0,0), (1,0), (2,0), (0,1), (1,1),
  // (2,1). The record form below takes the opposite order.
  for (int j = 0; j < v.vertexCount; ++j)
    for (int i = 0; i < u.vertexCount; ++i) Ps_AppendKernelVertex(vertices, net.controlPoint(i, j), morph);
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  const ZORQMILResult result = ZORQMILCreateBSplSurface_2(
      kDimension, net.uDegree() + 1, net.vDegree() + 1, u.vertexCount, v.vertexCount, vertices.data(), u.knots.data(),
      v.knots.data(), net.isUPeriodic(), net.isVPeriodic(), &surface);
  return afterCreation(result, surface);
}

int Ps_SplineUtil::createPKSplineSurface(const ZORQBSplineNetDef3D& net, const ZORQMorph3D& morph) {
  // A periodic net with clamped ends closes but does not wrap.
  const bool uPeriodic = net.isUPeriodic() && !net.isUClampedEnds();
  const bool vPeriodic = net.isVPeriodic() && !net.isVClampedEnds();
  ZORQDynamicArray<double> uKnots, vKnots;
  ZORQDynamicArray<int> uMultiplicities, vMultiplicities;
  net.uKnots().breakMultList(uKnots, uMultiplicities, uPeriodic, true);
  net.vKnots().breakMultList(vKnots, vMultiplicities, vPeriodic, true);
  std::vector<double> vertices;
  for (int i = 0; i < net.uSize(); ++i)
    for (int j = 0; j < net.vSize(); ++j) {
      const ZORQWeightPoint3D& point = net.controlPoint(i, j);
      ZORQPoint3D p = point.GetCoords();
      p.Transform(morph, false);
      const double w = point.GetWeight();
      // The kernel takes coordinates already multiplied by the weight: a point (2, 0, 1) of weight
      // 0.5 is stored as 1, 0, 0.5, 0.5. The morph must come first, as it acts on the true point.
      vertices.insert(vertices.end(), {w * p[0], w * p[1], w * p[2], w});
    }
  ZORQMILBSplSrfDef record;
  record.uDegree = net.uDegree();
  record.vDegree = net.vDegree();
  record.nuVertices = net.uSize();
  record.nvVertices = net.vSize();
  record.dimension = kDimension;
  record.rational = true;
  record.vertices = vertices.data();
  record.nuKnots = uKnots.count();
  record.nvKnots = vKnots.count();
  record.uKnots = uKnots.data();
  record.vKnots = vKnots.data();
  record.uMultiplicities = uMultiplicities.data();
  record.vMultiplicities = vMultiplicities.data();
  record.uPeriodic = uPeriodic;
  record.vPeriodic = vPeriodic;
  // Closed follows the net's own flag and not the reduced one above, so a clamped periodic net
  // arrives closed but not periodic, which is the case that RecreatePeriodicSurface looks for.
  record.uClosed = net.isUPeriodic();
  record.vClosed = net.isVPeriodic();
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  const ZORQMILResult result = ZORQMILCreateBSplSurface(&record, &surface);
  return afterCreation(result, surface);
}

int Ps_SplineUtil::fixDegenerateSurface(const Gk_BSSurface3Def& def, const ZORQMorph3D& morph) {
  ZORQBSplineNetDef3D net = def.getData().Copy();
  // Dividing by the scale turns the fuzz into the net's units, as the net is not yet moved: a
  // scale of 1000 gives 1.3e-11. The copy keeps the spreading out of the caller's definition.
  Gk_SplineUtil::correctSrfCoincidentVertices(net, kCoincidentVertexFuzz / morph.scaleFactor());
  return createSplineSurface(net, morph);
}
