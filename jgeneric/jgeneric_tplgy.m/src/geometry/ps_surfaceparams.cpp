// The surface tag's parameter space: periods, ranges, spans, box, evaluation, inversion and poles.
#include <cmath>
#include <vector>

#include "conversion/ps_domain.h"
#include "conversion/ps_point.h"
#include "geometry/ps_surfacetag.h"
#include "gk_def.h"
#include "jmil/evaluate.h"
#include "jmil/measure.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"

namespace {

struct Parametrisation {
  ZORQMILParamDef u;
  ZORQMILParamDef v;
};

// The kernel fills both records in one call, u first and v second.
Parametrisation parametrisationOf(ZORQMILTag surface) {
  ZORQMILParamDef records[2];
  PS_CALL(ZORQMILSurfaceGetParametrization, surface, records);
  return {records[0], records[1]};
}

// The limit kinds go along with the numbers, so that an unbounded end is not taken for a plain
// value.
Gk_Domain domainOf(const ZORQMILParamDef& p) {
  return Ps_Domain(ZORQMILDomain{p.low, p.high}, p.lowKind, p.highKind, Gk_Def::FuzzReal);
}

Gk_Domain principalRangeOf(const ZORQMILParamDef& p) {
  // A non-periodic direction has no principal range and gets the unbounded domain with ends 0 and
  // 0. Code that needs the real interval must use domainOf.
  if (p.periodicity == ZORQMIL_PARAM_NOT_PERIODIC) return Gk_Domain(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot);
  return domainOf(p);
}

bool isOpen(const ZORQMILParamDef& p) {
  return p.lowKind == ZORQMIL_LIMIT_UNBOUNDED || p.highKind == ZORQMIL_LIMIT_UNBOUNDED;
}

// Values within the tolerance count as equal, so cover and narrow also take over an end that
// differs only by noise.
bool lesseq(double a, double b) { return Gk_Func::lesseq(a, b, Gk_Def::FuzzReal); }

// Widens the accumulated low..high to cover the face's.
void cover(double& low, double& high, double faceLow, double faceHigh) {
  // For example, 0 to 4 covered with a face's -1 to 3 becomes -1 to 4. The ends are tested
  // separately, so one can move while the other stays.
  if (lesseq(faceLow, low)) low = faceLow;
  if (lesseq(high, faceHigh)) high = faceHigh;
}

// Narrows the parametrisation's end to the faces' where it lies outside them.
void narrow(ZORQMILParamDef& p, double low, double high) {
  // Ends only move inwards: with faces over 2 to 5, a range of -1000 to 1000 becomes 2 to 5, and a
  // range of 0 to 3 becomes 2 to 3.
  if (lesseq(p.low, low)) p.low = low;
  if (lesseq(high, p.high)) p.high = high;
}

// getSpanForAllFaces limits open directions to the faces for these classes only; other surfaces
// keep their kernel span.
bool isProcedural(ZORQMILClassEnm cls) {
  return cls == ZORQMIL_CLASS_OFFSET_SURFACE || cls == ZORQMIL_CLASS_SWEPT_SURFACE ||
         cls == ZORQMIL_CLASS_SPUN_SURFACE || cls == ZORQMIL_CLASS_BLEND_SURFACE;
}

}  // namespace

double Ps_SurfaceTag::uPeriod() const {
  const Parametrisation p = parametrisationOf(getDef());
  // Periodicity is not tested: for a non-periodic direction this is merely the length of the
  // parameter range.
  return p.u.high - p.u.low;
}

double Ps_SurfaceTag::vPeriod() const {
  const Parametrisation p = parametrisationOf(getDef());
  return p.v.high - p.v.low;
}

Gk_Domain Ps_SurfaceTag::uPrincipalRange() const { return principalRangeOf(parametrisationOf(getDef()).u); }

Gk_Domain Ps_SurfaceTag::vPrincipalRange() const { return principalRangeOf(parametrisationOf(getDef()).v); }

Gk_Span Ps_SurfaceTag::getSpan() const {
  const Parametrisation p = parametrisationOf(getDef());
  return {domainOf(p.u), domainOf(p.v)};
}

Gk_Span Ps_SurfaceTag::getSpanForAllFaces() const {
  Parametrisation p = parametrisationOf(getDef());
  const bool openU = isOpen(p.u), openV = isOpen(p.v);
  if (!isProcedural(Ps_SurfaceClass(getDef())) || (!openU && !openV)) return {domainOf(p.u), domainOf(p.v)};
  Ps_KernelArray<ZORQMILTag> faces;
  ZORQMILSurfaceGetOwningFaces(getDef(), faces.count(), faces.data());
  // With no owning face there is nothing to narrow to.
  if (faces.size() == 0) return {domainOf(p.u), domainOf(p.v)};
  ZORQMILSpan used;
  for (ZORQMILTag face : faces) {
    ZORQMILSpan span;
    // A face whose span cannot be had leaves the parametrisation as it is.
    if (ZORQMILFaceGetSpan(face, &span) != ZORQMIL_OK) return {domainOf(p.u), domainOf(p.v)};
    // Only an open direction collects the faces' extent; a bounded one keeps the kernel's limits.
    if (openU) cover(used.umin, used.umax, span.umin, span.umax);
    if (openV) cover(used.vmin, used.vmax, span.vmin, span.vmax);
  }
  // Narrowing must wait until the faces have been gathered. Done face by face it would leave their
  // overlap and not their union: faces over 0 to 4 and 3 to 6 would give 3 to 4.
  if (openU) narrow(p.u, used.umin, used.umax);
  if (openV) narrow(p.v, used.vmin, used.vmax);
  return {domainOf(p.u), domainOf(p.v)};
}

ZORIResult Ps_SurfaceTag::GetBoundingBox(Gk_Span span, ZORQBox3D& box) const {
  const ZORQMILSpan within = Ps_Span(span);
  ZORQMILVector centre, axes[3];
  double extents[3] = {0.0, 0.0, 0.0};
  int exact = 0;
  PS_CALL(ZORQMILSurfaceGetBoxWithinParamSpan, getDef(), &within, &centre, axes, extents, &exact);
  // The box's half-width along each world axis: every oriented axis counts with its absolute share.
  ZORQPoint3D reach(0.0, 0.0, 0.0);
  for (int i = 0; i < 3; ++i) {
    const Ps_Pt3 a(axes[i]);
    // Without the absolute values, axes of opposite sign would cancel: half-widths of 5 along
    // (0.6, 0.8, 0) and (-0.8, 0.6, 0) reach 7 in x, where the signed sum gives -1.
    reach =
        reach + ZORQPoint3D(extents[i] * std::fabs(a[0]), extents[i] * std::fabs(a[1]), extents[i] * std::fabs(a[2]));
  }
  const Ps_Pt3 c(centre);
  box.setTolerance(Gk_Def::FuzzKnot);
  return box.Set(c - reach, c + reach);
}

ZORQPoint3D Ps_SurfaceTag::eval(const ZORQPoint2D& uv, Gk_Flat3* derivatives) const {
  const ZORQMILUVPoint at = Ps_Pt2(uv);
  // The matrix is treated as square: the u size sets the count for both directions, so the v size
  // must not be smaller.
  const int n = derivatives ? derivatives->uSize() : 0;
  if (n <= 0) {
    // A matrix of no size asks for nothing beyond the point.
    ZORQMILVector point;
    PS_CALL(ZORQMILEvaluateSurface, getDef(), &at, 0, 0, true, &point);
    return Ps_Pt3(point);
  }
  std::vector<ZORQMILVector> results(static_cast<std::size_t>(n) * n);
  // Size n asks for orders 0 to n - 1 in each direction, hence n * n vectors.
  PS_CALL(ZORQMILEvaluateSurface, getDef(), &at, n - 1, n - 1, false, results.data());
  // The first index runs fastest in the kernel's array: with n = 3, element (1, 2) comes from
  // entry 7. Element (0, 0) is the point itself.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) derivatives->elem(i, j) = Ps_Pt3(results[i + j * n]);
  return Ps_Pt3(results[0]);
}

ZORQPoint2D Ps_SurfaceTag::invert(const ZORQPoint3D& point, Gk_Flat3* derivatives) const {
  ZORQMILGeomRangeVectorOpt options;
  // The search covers the whole surface and starts from no guess, since the caller gives only the
  // point. The result is the parameter pair of the nearest surface point, so the point need not
  // lie on the surface.
  options.localOnly = false;
  options.tolerance = Gk_Def::FuzzPos;
  options.bound = ZORQMILRangeBound();
  options.guess = ZORQMILRangeGuess();
  const ZORQMILVector from = Ps_Pt3(point);
  ZORQMIRangeResultEnm kind = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeSingleReport report;
  PS_CALL(ZORQMILGeomGetMinDistanceFromVector, getDef(), &from, &options, &kind, &report);
  const ZORQPoint2D uv(report.u, report.v);
  // Derivatives are taken at the parameters found, not at the given point.
  if (derivatives) eval(uv, derivatives);
  return uv;
}

ZORQDynamicArray<Gk_SurfacePole> Ps_SurfaceTag::getPoles() const {
  const Parametrisation p = parametrisationOf(getDef());
  // The directions cross over: uPoles needs the limits of v, because a pole at an end of v is a
  // whole u line shrunk to one point. vPoles likewise needs the limits of u.
  ZORQDynamicArray<Gk_SurfacePole> poles = uPoles(p.v);
  for (const Gk_SurfacePole& pole : vPoles(p.u)) poles.add(pole);
  return poles;
}

ZORQDynamicArray<Gk_SurfacePole> Ps_SurfaceTag::uPoles(const ZORQMILParamDef& v) const {
  // The boundary runs over the direction's own interval, the principal range when it is periodic: a
  // non-periodic direction's principal range 0..0 would put the pole off the surface and give it no length.
  const Gk_Domain along = domainOf(parametrisationOf(getDef()).u);
  const Gk_Domain ends = Ps_Domain(ZORQMILDomain{v.low, v.high}, v.lowKind, v.highKind, Gk_Def::FuzzReal);
  ZORQDynamicArray<Gk_SurfacePole> poles;
  auto add = [&](double at) {
    // Both parameter points map to the same place in space, so evaluating the start is enough.
    // With u from 0 to 2π and a pole at v = π/2, the boundary runs from (0, π/2) to (2π, π/2).
    const ZORQPoint2D start(along.low(), at), end(along.high(), at);
    poles.add(Gk_SurfacePole(eval(start), start, end));
  };
  // The ends are tested independently, so the result holds no pole, one, or two with the low end
  // first.
  if (v.lowKind == ZORQMIL_LIMIT_POLE) add(ends.low());
  if (v.highKind == ZORQMIL_LIMIT_POLE) add(ends.high());
  return poles;
}

ZORQDynamicArray<Gk_SurfacePole> Ps_SurfaceTag::vPoles(const ZORQMILParamDef& u) const {
  const Gk_Domain ends = Ps_Domain(ZORQMILDomain{u.low, u.high}, u.lowKind, u.highKind, Gk_Def::FuzzReal);
  // As in uPoles, the boundary needs the direction's real interval and not its principal range.
  const Gk_Domain along = domainOf(parametrisationOf(getDef()).v);
  ZORQDynamicArray<Gk_SurfacePole> poles;
  auto add = [&](double at) {
    // The mirror of uPoles: u stays at the pole and v runs along the boundary.
    const ZORQPoint2D start(at, along.low()), end(at, along.high());
    poles.add(Gk_SurfacePole(eval(start), start, end));
  };
  if (u.lowKind == ZORQMIL_LIMIT_POLE) add(ends.low());
  if (u.highKind == ZORQMIL_LIMIT_POLE) add(ends.high());
  return poles;
}
