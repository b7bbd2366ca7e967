#include "postprocessing/zorqsurfaceloftutil.h"

#include <vector>

#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/pcurve.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "postprocessing/ps_isocurves.h"
#include "postprocessing/ps_postprocesskernel.h"
#include "session/ps_rollback.h"

using namespace Ps_IsoCurves;
using Ps_PostProcessKernel::listOf;

namespace {

constexpr ZORQMILResult NothingDone = ZORQMIL_ERR_NOTHING_DONE;
constexpr double FirstProjection = 1e-6;
constexpr double LastProjection = 1e-2;
constexpr double ProjectionFactor = 10.0;

// The coedge's parameter curve projected afresh onto the surface, over the tolerances in turn until one
// gives exactly one curve.
ZORQMILResult reproject(int coedge, int surface) {
  int curve = 0, curveClass = 0;
  ZORQMILVector ends[2];
  ZORQMILDomain interval;
  bool sense = true;
  ZORQMILCoedgeGetGeom(coedge, true, &curve, &curveClass, ends, &interval, &sense);
  ZORQMILTplgyDeleteGeom(coedge);
  ZORQMILResult projected = NothingDone;
  Ps_KernelArray<ZORQMILTag> pcurves;
  for (double tolerance = FirstProjection; tolerance <= LastProjection * 1.0000001; tolerance *= ProjectionFactor) {
    pcurves.free();
    projected = ZORQMILCreatePCurveFromCurveAndSurface(curve, &interval, surface, false, sense, tolerance,
                                                       pcurves.count(), pcurves.data());
    if (projected == ZORQMIL_OK && pcurves.size() == 1) break;
  }
  if (projected != ZORQMIL_OK) return projected;
  if (pcurves.size() != 1) return NothingDone;
  ZORQMILDomain domain;
  ZORQMILGetCurveDomain(pcurves[0], &domain);
  const int pcurve = pcurves[0];
  const ZORQMILResult attached = ZORQMILCoedgesAttachCurves(1, &coedge, &pcurve, &domain);
  if (attached != ZORQMIL_OK) return attached;
  ZORQMILDeleteEntity(1, &curve);
  return ZORQMIL_OK;
}

ZORQMILResult replaceSurface(int face, int surface) {
  const std::vector<int> loops = listOf(ZORQMILFaceGetLoops, face);
  if (loops.empty()) return NothingDone;
  for (int loop : loops)
    for (int coedge : listOf(ZORQMILLoopGetCoedges, loop)) {
      int edge = 0, curve = 0;
      ZORQMILCoedgeGetEdge(coedge, &edge);
      if (const ZORQMILResult read = ZORQMILEdgeGetCurve(edge, &curve); read != ZORQMIL_OK) return read;
      if (curve) continue;  // only tolerant edges keep their geometry in the coedges
      if (const ZORQMILResult projected = reproject(coedge, surface); projected != ZORQMIL_OK) return projected;
    }
  int old = 0;
  bool sense = true;
  ZORQMILFaceGetOrientedSurface(face, &old, &sense);
  if (const ZORQMILResult removed = ZORQMILTplgyDeleteGeom(face); removed != ZORQMIL_OK) return removed;
  if (const ZORQMILResult attached = ZORQMILFacesAttachSurfaces(1, &face, &surface, &sense); attached != ZORQMIL_OK)
    return attached;
  return old ? ZORQMILDeleteEntity(1, &old) : ZORQMIL_OK;
}

// The face's edges and vertices that the check finds off the face. A lofted surface only approximates the
// old one between its curves: one that leaves more of them off the face than before does not carry the face.
int boundaryOffFace(int face) {
  int body = 0;
  if (ZORQMILFaceGetBody(face, &body) != ZORQMIL_OK) return 0;
  int off = 0;
  for (const ZORQMILCheckError& fault : Ps_PostProcessKernel::checkFaults(body))
    if (fault.entity == face &&
        (fault.code == ZORQMIL_FAULT_EDGE_OFF_FACE || fault.code == ZORQMIL_FAULT_VERTEX_OFF_FACE))
      ++off;
  return off;
}

}  // namespace

ZORQSurfaceLoftutil::ZORQSurfaceLoftutil(int surface, ZORQMILUVPoint seedUV, int count)
    : surface(surface), count(count), seedUV(seedUV) {
  ZORQMILSurfaceGetSpan(surface, &span);
}

void ZORQSurfaceLoftutil::startLists() {
  curves.clear();
  sparseCurves.clear();
}

void ZORQSurfaceLoftutil::createCrvsSkippingUParamCrv(ZORQMILUVPoint point) {
  startLists();
  Steps steps(span, Direction::U, count);
  steps.exactHigh = true;
  skippingParameter(surface, steps, Direction::U, point.u, curves, &sparseCurves);
}

void ZORQSurfaceLoftutil::createCrvsSkippingVParamCrv(ZORQMILUVPoint point) {
  startLists();
  Steps steps(span, Direction::V, count);
  steps.exactHigh = true;
  skippingParameter(surface, steps, Direction::V, point.v, curves, &sparseCurves);
}

void ZORQSurfaceLoftutil::createCrvsSkippingUErrorCrv() {
  startLists();
  skippingFirstFailing(surface, Steps(span, Direction::U, count), Direction::U, curves);
}

void ZORQSurfaceLoftutil::createCrvsSkippingVErrorCrv() {
  startLists();
  skippingFirstFailing(surface, Steps(span, Direction::V, count), Direction::V, curves);
}

void ZORQSurfaceLoftutil::createCrvsWithoutSkippingErrorCrv() {
  startLists();
  count = 10;
  const Steps steps(span, Direction::U, count);
  for (int i = 0; i <= count; ++i)
    if (const int curve = isoCurve(surface, Direction::U, steps.at(i))) curves.add(curve);
}

ZORQMILResult ZORQSurfaceLoftutil::loftUparam(int n) {
  if (n != count) return loft(sparseCurves, loftedSurface);
  createCrvsSkippingUParamCrv(seedUV);
  return loft(curves, loftedSurface);
}

ZORQMILResult ZORQSurfaceLoftutil::loftVparam(int n) {
  if (n != count) return loft(sparseCurves, loftedSurface);
  createCrvsSkippingVParamCrv(seedUV);
  return loft(curves, loftedSurface);
}

ZORQMILResult ZORQSurfaceLoftutil::loftUparamForSelfIntxCrv() {
  createCrvsSkippingUErrorCrv();
  return loft(curves, loftedSurface);
}

ZORQMILResult ZORQSurfaceLoftutil::loftVparamForSelfIntxCrv() {
  createCrvsSkippingVErrorCrv();
  return loft(curves, loftedSurface);
}

ZORQMILResult ZORQSurfaceLoftutil::psFaceReplaceSurf(int face, int surface) {
  if (!surface || !Ps_PostProcessKernel::geometryIsClean(surface)) return NothingDone;
  ZORQMILResult result = NothingDone;
  const int offBefore = boundaryOffFace(face);
  Ps_Rollback::protect([&] {
    result = replaceSurface(face, surface);
    if (result == ZORQMIL_OK && boundaryOffFace(face) > offBefore) result = NothingDone;
    if (result != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  return result;
}
