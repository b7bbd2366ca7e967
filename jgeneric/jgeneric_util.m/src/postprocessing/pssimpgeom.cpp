#include "postprocessing/pssimpgeom.h"

#include <array>
#include <cmath>

#include "jmil/check.h"
#include "jmil/evaluate.h"
#include "jmil/memory.h"
#include "jmil/surface.h"
#include "session/ps_rollback.h"

namespace {

constexpr double ParallelNormals = 1e-6;
constexpr double LargestRadius = 1e6;
constexpr double RadiusTolerance = 1e-6;
constexpr int GridSteps = 9;  // 10 x 10 points, both ends of both intervals included

struct Sample {
  ZORQMILVector position;
  ZORQMILVector normal;
};

// The position and unit normal at (u, v), as a rollback-protected step; false when the kernel could not
// give both, or the normal is zero.
bool sampleAt(int surface, double u, double v, Sample& sample) {
  const ZORQMILUVPoint uv{u, v};
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  const bool done = Ps_Rollback::protect(
      [&] { result = ZORQMILSurfaceEvalWithNormal(surface, &uv, 0, 0, false, &sample.position, &sample.normal); });
  const ZORQMILVector& n = sample.normal;
  return done && result == ZORQMIL_OK && (n.x != 0.0 || n.y != 0.0 || n.z != 0.0);
}

// The position at (u, v), as a rollback-protected step.
bool positionAt(int surface, double u, double v, ZORQMILVector& position) {
  const ZORQMILUVPoint uv{u, v};
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  const bool done =
      Ps_Rollback::protect([&] { result = ZORQMILEvaluateSurface(surface, &uv, 0, 0, false, &position); });
  return done && result == ZORQMIL_OK;
}

ZORQMILVector plus(ZORQMILVector a, ZORQMILVector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
ZORQMILVector times(double s, ZORQMILVector a) { return {s * a.x, s * a.y, s * a.z}; }

}  // namespace

ZORQMILVector PSSimpGeom::CrossProd(ZORQMILVector a, ZORQMILVector b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double PSSimpGeom::length(ZORQMILVector a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

double PSSimpGeom::DotProdWithzeroCosine(ZORQMILVector a, ZORQMILVector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

ZORQMILVector PSSimpGeom::Displacement(ZORQMILVector a, ZORQMILVector b) { return {b.x - a.x, b.y - a.y, b.z - a.z}; }

void PSSimpGeom::normalize(ZORQMILVector& a) { a = times(1.0 / length(a), a); }

double PSSimpGeom::PtLineDistance(ZORQMILVector p, ZORQMILVector a, ZORQMILVector d) {
  const ZORQMILVector ap = Displacement(a, p);
  return length(Displacement(times(DotProdWithzeroCosine(ap, d), d), ap));
}

bool PSSimpGeom::IsCylindrical(ZORQMILVector& axisPoint, ZORQMILVector& axisDirection, ZORQMILVector& radiusVector,
                               unsigned char& sense) {
  if (!surface) return false;
  ZORQMILSpan span;
  if (ZORQMILSurfaceGetSpan(surface, &span) != ZORQMIL_OK) return false;
  const double du = span.umax - span.umin, dv = span.vmax - span.vmin;
  const double ua = span.umin + du / 5, va = span.vmin + dv / 5;
  const double ub = ua + (du - (ua - span.umin)) / 3, vb = va + (dv - (va - span.vmin)) / 3;
  Sample a, b;
  if (!sampleAt(surface, ua, va, a) || !sampleAt(surface, ub, vb, b)) return false;
  normalize(a.normal);
  normalize(b.normal);
  const ZORQMILVector c = CrossProd(a.normal, b.normal);
  const double cLength = length(c);
  if (cLength < ParallelNormals) return false;
  // The point of a's normal line nearest b's normal line.
  const ZORQMILVector w = CrossProd(b.normal, Displacement(b.position, a.position));
  const double t = DotProdWithzeroCosine(w, c) / (cLength * cLength);
  axisPoint = plus(a.position, times(t, a.normal));
  axisDirection = times(1.0 / cLength, c);
  radiusVector = Displacement(axisPoint, a.position);
  const double r = length(radiusVector);
  sense = t < 0;
  if (r > LargestRadius) return false;
  for (const ZORQMILVector& p : {a.position, b.position})
    if (std::fabs(PtLineDistance(p, axisPoint, axisDirection) - r) > RadiusTolerance) return false;
  for (int i = 0; i <= GridSteps; ++i)
    for (int j = 0; j <= GridSteps; ++j) {
      ZORQMILVector p;
      if (!positionAt(surface, span.umin + j * du / GridSteps, span.vmin + i * dv / GridSteps, p)) return false;
      if (std::fabs(r - PtLineDistance(p, axisPoint, axisDirection)) > RadiusTolerance) return false;
    }
  return true;
}

bool PSSimpGeom::MakeCylFromBsurf(ZORQMILVector axisPoint, ZORQMILVector axisDirection, ZORQMILVector radiusVector,
                                  unsigned char) {
  const ZORQMILVector zero;
  ZORQMILCylinderDef def;
  if (ZORQMILPerpVector(&axisDirection, &zero, &def.basis.refDirection) != ZORQMIL_OK) return false;
  def.basis.location = axisPoint;
  def.basis.axis = axisDirection;
  def.radius = length(radiusVector);
  int cylinder = 0;
  if (ZORQMILCreateCylinder(&def, &cylinder) != ZORQMIL_OK || !cylinder) return false;
  surface = cylinder;
  ZORQMILGeomCheckOpt options;
  options.maxFaults = 1;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  const ZORQMILResult checked = ZORQMILGeometryCheck(surface, &options, &count, &faults);
  if (faults) ZORQMILArrayDelete(faults);
  return checked == ZORQMIL_OK && count == 0;
}

bool PSSimpGeom::SimplifySurf(int* cylinder) {
  ZORQMILVector axisPoint, axisDirection, radiusVector;
  unsigned char sense = 0;
  if (!IsCylindrical(axisPoint, axisDirection, radiusVector, sense)) return false;
  if (!sense) return false;
  if (!MakeCylFromBsurf(axisPoint, axisDirection, radiusVector, sense)) return false;
  *cylinder = surface;
  return true;
}
