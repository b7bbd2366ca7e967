#include "preprocessing/ps_facesurfaceswap.h"

#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/pcurve.h"
#include "jmil/topology.h"
#include "session/ps_checkguards.h"
#include "session/ps_kernelarray.h"
#include "writing/ps_geometrycheck.h"

namespace {

constexpr double FirstProjectionTolerance = 1e-6;
constexpr double LastProjectionTolerance = 0.01;
constexpr double ProjectionToleranceStep = 10.0;

bool blocked(int surface, const Ps_SurfaceSwapRules& rules) {
  const ZORQMILGeomCheckOpt options;
  Ps_GeometryFaults faults;
  ZORQMILGeometryCheck(surface, &options, faults.count(), faults.data());
  if (rules.anyFaultBlocks) return faults.size() > 0;
  return Ps_HasFault(faults, ZORQMIL_FAULT_DEGENERATE_GEOMETRY) ||
         (rules.selfIntersectionBlocks && Ps_HasFault(faults, ZORQMIL_FAULT_GEOMETRY_SELF_X));
}

// The coedge's parameter curve made again on the surface, at the finest tolerance that gives one piece.
ZORQMILResult reproject(int coedge, int surface) {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILVector ends[2];
  ZORQMILDomain interval;
  bool sense = true;
  ZORQMILCoedgeGetGeom(coedge, true, &curve, &curveClass, ends, &interval, &sense);
  ZORQMILTplgyDeleteGeom(coedge);
  Ps_KernelArray<ZORQMILTag> pieces;
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  for (double tolerance = FirstProjectionTolerance; tolerance <= LastProjectionTolerance;
       tolerance *= ProjectionToleranceStep) {
    pieces.free();
    result = ZORQMILCreatePCurveFromCurveAndSurface(curve, &interval, surface, false, sense, tolerance, pieces.count(),
                                                    pieces.data());
    if (result == ZORQMIL_OK && pieces.size() == 1) break;
  }
  if (result != ZORQMIL_OK) return result;
  if (pieces.size() != 1) {
    if (pieces.size() > 1) ZORQMILDeleteEntity(pieces.size(), pieces.begin());
    return ZORQMIL_ERR_NOTHING_DONE;
  }
  const ZORQMILTag piece = pieces[0];
  ZORQMILDomain domain;
  ZORQMILGetCurveDomain(piece, &domain);
  result = ZORQMILCoedgesAttachCurves(1, &coedge, &piece, &domain);
  if (result == ZORQMIL_OK) ZORQMILDeleteEntity(1, &curve);
  return result;
}

// Only coedges of tolerant edges, whose geometry lies in their parameter curves, are made again.
ZORQMILResult reprojectTolerantCoedges(int face, int surface) {
  Ps_KernelArray<ZORQMILTag> loops;
  ZORQMILFaceGetLoops(face, loops.count(), loops.data());
  if (loops.empty()) return ZORQMIL_ERR_NOTHING_DONE;
  for (ZORQMILTag loop : loops) {
    Ps_KernelArray<ZORQMILTag> coedges;
    ZORQMILLoopGetCoedges(loop, coedges.count(), coedges.data());
    for (ZORQMILTag coedge : coedges) {
      ZORQMILTag edge = ZORQMIL_NO_TAG, curve = ZORQMIL_NO_TAG;
      ZORQMILCoedgeGetEdge(coedge, &edge);
      if (const ZORQMILResult asked = ZORQMILEdgeGetCurve(edge, &curve); asked != ZORQMIL_OK) return asked;
      if (curve != ZORQMIL_NO_TAG) continue;
      if (const ZORQMILResult made = reproject(coedge, surface); made != ZORQMIL_OK) return made;
    }
  }
  return ZORQMIL_OK;
}

ZORQMILResult attach(int face, int surface, bool sense, bool retryWithChecksOff, bool& checksWereOff) {
  ZORQMILResult result = ZORQMILFacesAttachSurfaces(1, &face, &surface, &sense);
  if (result == ZORQMIL_OK || !retryWithChecksOff) return result;
  SelfIntersectionCheckGuard selfIntersection(false);
  ContinuityCheckGuard continuity(false);
  result = ZORQMILFacesAttachSurfaces(1, &face, &surface, &sense);
  checksWereOff = result == ZORQMIL_OK;
  return result;
}

}  // namespace

ZORQMILResult Ps_SwapFaceSurface(int face, int surface, const Ps_SurfaceSwapRules& rules) {
  if (surface == ZORQMIL_NO_TAG || blocked(surface, rules)) return ZORQMIL_ERR_NOTHING_DONE;
  if (const ZORQMILResult made = reprojectTolerantCoedges(face, surface); made != ZORQMIL_OK) return made;
  ZORQMILTag old = ZORQMIL_NO_TAG;
  bool sense = true;
  ZORQMILFaceGetOrientedSurface(face, &old, &sense);
  if (const ZORQMILResult removed = ZORQMILTplgyDeleteGeom(face); removed != ZORQMIL_OK) return removed;
  if (rules.reverse) sense = !sense;
  bool checksWereOff = false;
  if (const ZORQMILResult attached = attach(face, surface, sense, rules.retryWithChecksOff, checksWereOff);
      attached != ZORQMIL_OK)
    return attached;
  if (old != ZORQMIL_NO_TAG) ZORQMILDeleteEntity(1, &old);
  if (checksWereOff) return ZORQMIL_ERR_CHECKS_OFF_ONLY;
  return ZORQMIL_OK;
}
