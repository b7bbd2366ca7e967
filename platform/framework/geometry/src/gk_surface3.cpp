/*
 * Gives every surface generic answers that rest on eval() alone, and wraps a base surface in a
 * handle object that adds a parameter map and a sense. Inversion runs from a coarse grid search to
 * a Gauss-Newton refinement, and snapping a point reuses that path. The wrapper forwards each
 * query to its base and has fallback answers for when it has none. Wrappers are entered in a
 * registry under the base's identifier for as long as they live.
 */
#include "gk_surface3.h"

#include <cmath>

#include "geometryregistry.h"
#include "gk_surfacecallback3.h"
#include "splineconvert.h"
#include "zorqbox.h"

using namespace zorq_geometry;

void Gk_SurfApproxInfo::adjustPoint(ZORQWeightPoint2D&) const {}

Gk_BaseSurface3::Gk_BaseSurface3() : identifier_(registry::nextIdentifier()) {}

// A copy draws an identifier of its own, so registry entries made for the original never refer to
// the copy.
Gk_BaseSurface3::Gk_BaseSurface3(const Gk_BaseSurface3& other)
    : ZORQReferenceCount(other), identifier_(registry::nextIdentifier()) {}

namespace {

// The rectangle to search: the span, else the principal ranges, else the unit square.
Gk_Span searchSpan(const Gk_BaseSurface3& surface) {
  // Each direction falls back on its own: a span with u length 0 and v length 2 keeps its v and
  // replaces only u. The negated tests below also catch a NaN length.
  Gk_Span span = surface.GetSpan();
  Gk_Domain u = span.u().length() > 0.0 ? span.u() : surface.uPrincipalRange();
  Gk_Domain v = span.v().length() > 0.0 ? span.v() : surface.vPrincipalRange();
  if (!(u.length() > 0.0)) u = Gk_Domain(0.0, 1.0);
  if (!(v.length() > 0.0)) v = Gk_Domain(0.0, 1.0);
  return Gk_Span(u, v);
}

constexpr int GridCount = 24;

}  // namespace

// Samples 25 x 25 points and hands the nearest to invertNewton(), because Newton steps only find
// the minimum close to their start. With several equally near samples the first one stays, since
// the comparison is strict. The derivatives, when asked for, are taken at the refined parameters.
ZORQPoint2D Gk_BaseSurface3::invert(const ZORQPoint3D& point, Gk_Flat3* derivatives) const {
  Gk_Span span = searchSpan(*this);
  ZORQPoint2D best(span.u().low(), span.v().low());
  double bestDistance = eval(best).Distance(point);
  for (int i = 0; i <= GridCount; ++i) {
    for (int j = 0; j <= GridCount; ++j) {
      ZORQPoint2D uv(span.u().locate(double(i) / GridCount), span.v().locate(double(j) / GridCount));
      double d = eval(uv).Distance(point);
      if (d < bestDistance) {
        best = uv;
        bestDistance = d;
      }
    }
  }
  best = invertNewton(point, best);
  if (derivatives) eval(best, derivatives);
  return best;
}

// Refines a guess by at most 30 steps. The parameters are not held to the span, so the foot point
// may lie outside it, and eval() must accept such values.
ZORQPoint2D Gk_BaseSurface3::invertNewton(const ZORQPoint3D& point, const ZORQPoint2D& guess) const {
  ZORQPoint2D uv = guess;
  const double h = 1e-7;
  for (int step = 0; step < 30; ++step) {
    ZORQPoint3D s = eval(uv);
    // Central differences need eval() a distance h to either side, even at the edge of the span.
    ZORQPoint3D su = (1.0 / (2 * h)) * (eval(ZORQPoint2D(uv[0] + h, uv[1])) - eval(ZORQPoint2D(uv[0] - h, uv[1])));
    ZORQPoint3D sv = (1.0 / (2 * h)) * (eval(ZORQPoint2D(uv[0], uv[1] + h)) - eval(ZORQPoint2D(uv[0], uv[1] - h)));
    ZORQPoint3D r = s - point;
    // Gauss-Newton on the distance: solve the 2x2 normal equations.
    double a = su.Dot(su), b = su.Dot(sv), c = sv.Dot(sv);
    double det = a * c - b * b;
    // The determinant vanishes where the two tangents are parallel or one is zero, as at the pole
    // of a sphere; the current parameters are then kept.
    if (std::abs(det) < 1e-30) break;
    double gu = r.Dot(su), gv = r.Dot(sv);
    // Cramer's rule. With su = (2,0,0), sv = (0,1,0) and r = (4,3,0): a = 4, b = 0, c = 1, det =
    // 4, gu = 8, gv = 3, so du = 2 and dv = 3.
    double du = (c * gu - b * gv) / det;
    double dv = (a * gv - b * gu) / det;
    uv = ZORQPoint2D(uv[0] - du, uv[1] - dv);
    if (std::abs(du) + std::abs(dv) < 1e-14) break;
  }
  return uv;
}

// The base has no spline form and returns an empty net. Both longer overloads end up here and
// ignore their approximation arguments.
ZORQBSplineNetDef3D Gk_BaseSurface3::bspline(const Gk_Span&) const { return ZORQBSplineNetDef3D(); }

ZORQBSplineNetDef3D Gk_BaseSurface3::bspline(const Gk_ApproxInfo*, Gk_SurfApproxInfoHandle*) const {
  return bspline(GetSpan());
}

ZORQBSplineNetDef3D Gk_BaseSurface3::bspline(const Gk_Span& span, const Gk_ApproxInfo*,
                                             Gk_SurfApproxInfoHandle*) const {
  return bspline(span);
}

// The box is built from 25 x 25 samples of the span. ExtendTo() stands before "&& ok" so that a
// failed point does not stop the later ones from being added; one failure still makes the result
// Failure.
ZORIResult Gk_BaseSurface3::GetBoundingBox(const Gk_Span& span, ZORQBox3D& box) const {
  box.Reset();
  bool ok = true;
  for (int i = 0; i <= GridCount; ++i)
    for (int j = 0; j <= GridCount; ++j)
      ok = box.ExtendTo(
               eval(ZORQPoint2D(span.u().locate(double(i) / GridCount), span.v().locate(double(j) / GridCount)))) &&
           ok;
  return ok ? ZORIResult::Success : ZORIResult::Failure;
}

void Gk_BaseSurface3::apply(const ZORQMorph3D&) {}

bool Gk_BaseSurface3::snapToPoint(ZORQPoint3D& point) const {
  ZORQPoint3D foot = eval(invert(point));
  bool moved = !(foot == point);
  point = foot;
  return moved;
}

ZORQDynamicArray<Gk_SurfacePole> Gk_BaseSurface3::getPoles() const { return {}; }

void Gk_BaseSurface3::dump(ZORQStreamFormatter&) const {}

Gk_Surface3::Gk_Surface3(const Gk_BaseSurface3Handle& base, bool sense, const Gk_BiLinMap& map)
    : base_(base),
      sense_(sense),
      map_(map),
      identifier_(base.IsValid() ? base->GetPersistentIdentifier() : 0u),
      serial_(registry::nextSerial()) {
  // Several wrappers can share one base and so one identifier, which is why the entry also carries
  // this. The destructor tests the same stored identifier, so entering and leaving stay paired.
  if (identifier_ != 0) registry::enter(registry::Surface, identifier_, this);
}

Gk_Surface3::~Gk_Surface3() {
  if (identifier_ != 0) registry::leave(registry::Surface, identifier_, this);
}

Gk_Surface3Handle Gk_Surface3::Create(const Gk_BaseSurface3Handle& base, bool sense, const Gk_BiLinMap& map) {
  return Gk_Surface3Handle(new Gk_Surface3(base, sense, map));
}

// Clones the base as well, so the copy shares no geometry with the source, whereas Create() shares
// the base it is given.
Gk_Surface3Handle Gk_Surface3::Copy(const Gk_Surface3Handle& surface) {
  if (!surface.IsValid()) return Gk_Surface3Handle();
  Gk_BaseSurface3Handle base = surface->base_.IsValid() ? surface->base_->clone() : Gk_BaseSurface3Handle();
  return Create(base, surface->sense_, surface->map_);
}

bool Gk_Surface3::isValid() const { return base_.IsValid(); }

// Adds this wrapper's map and sense to those already in the callback before descending, so nested
// wrappers accumulate. Nothing is restored afterwards: the callback keeps the combined values.
void Gk_Surface3::traverse(Gk_SurfaceCallback3* callback) const {
  if (!callback || !base_.IsValid()) return;
  Gk_BiLinMap outer = callback->getMap();
  outer.compose(map_, false);
  callback->setMap(outer);
  // Equal senses give true: two reversed levels cancel out, and a single reversed one gives false.
  callback->setSense(callback->getSense() == sense_);
  base_->traverse(callback);
}

// The map leads from base parameters to the wrapper's, so it is inverted to reach the base. The
// sense plays no part in the position.
ZORQPoint3D Gk_Surface3::eval(const ZORQPoint2D& uv) const {
  return base_.IsValid() ? base_->eval(map_.invert(uv)) : ZORQPoint3D();
}

Gk_SurfaceType3::Enum Gk_Surface3::GetGkSurfaceType3() const {
  return base_.IsValid() ? base_->GetGkSurfaceType3() : Gk_SurfaceType3::None;
}

Gk_Span Gk_Surface3::GetSpan() const { return base_.IsValid() ? base_->GetSpan() : Gk_Span(); }
