/*
 * Evaluates 2D parameter curves in two layers: a shared base curve holds the geometry, and
 * ZORQCurve2D places it through a linear map from base to outer parameter. The base class supplies
 * sampled or B-spline fallbacks that a concrete curve may override, as ZORQBSCurve2D does with its
 * stored definition. A placed curve enters the registry under its base's identifier, so several
 * placements of one base share one identifier.
 */
#include "zorqcurve2d.h"

#include <algorithm>

#include "curvecommon.h"
#include "geometryregistry.h"
#include "splineconvert.h"
#include "zorqbox.h"
#include "zorqcurvecallback.h"
#include "zorqmorph.h"

using namespace zorq_geometry;

ZORQBaseCurve2D::ZORQBaseCurve2D() : identifier_(registry::nextIdentifier()) {}

// A copy draws a fresh identifier, so the registry does not confuse it with its source.
ZORQBaseCurve2D::ZORQBaseCurve2D(const ZORQBaseCurve2D& other)
    : ZORQReferenceCount(other), identifier_(registry::nextIdentifier()) {}

// The fallback clone is a B-spline of the curve, whatever its own type was.
ZORQBaseCurve2DHandle ZORQBaseCurve2D::clone() const {
  return ZORQBaseCurve2DHandle(new ZORQBSCurve2D(ZORQBSCurveDef2D(bspline(getDomain(), Gk_Def::FuzzPos, nullptr))));
}

double ZORQBaseCurve2D::invert(const ZORQPoint2D& point, ZORQCurveDerivatives2D* derivatives) const {
  return invertBySampling(*this, point, derivatives);
}

// The second argument is ignored and the full inversion runs.
double ZORQBaseCurve2D::invertNewton(const ZORQPoint2D& point, double) const { return invert(point); }

bool ZORQBaseCurve2D::snapToPoint(ZORQPoint2D& point) const { return snapToFoot(*this, point); }

double ZORQBaseCurve2D::length(const Gk_Domain& domain) const { return sampledLength(*this, domain); }

ZORIResult ZORQBaseCurve2D::GetBoundingBox(const Gk_Domain& domain, ZORQBox2D& box) const {
  return sampledBox(*this, domain, box);
}

ZORQBSplineDef2D ZORQBaseCurve2D::bspline(const Gk_Domain&, double, double*) const { return ZORQBSplineDef2D(); }

// Asks bspline for the domain, so a class that overrides bspline without overriding getDomain must
// not call getDomain from it, or the two recurse without end.
Gk_Domain ZORQBaseCurve2D::getDomain() const { return bspline(Gk_Domain(), Gk_Def::FuzzPos, nullptr).domain(); }

void ZORQBaseCurve2D::dump(ZORQStreamFormatter&) const {}

ZORQBaseCurve2DHandle ZORQBSCurve2D::clone() const { return ZORQBaseCurve2DHandle(new ZORQBSCurve2D(definition_)); }

ZORQPoint2D ZORQBSCurve2D::eval(double t, ZORQCurveDerivatives2D* derivatives) const {
  Spline c = toSpline(getData());
  if (!c.isValid()) return ZORQPoint2D();
  // Entry 0 is the point, so a size of 3 asks for two derivatives; entries beyond those are filled
  // with default points.
  int count = derivatives ? std::min(derivatives->size() - 1, 2) : 0;
  std::vector<Vec3> d = zorq_geometry::derivatives(c, t, count);
  if (derivatives) {
    for (int i = 0; i < derivatives->size(); ++i)
      (*derivatives)[i] = i < static_cast<int>(d.size()) ? toPoint2D(d[i]) : ZORQPoint2D();
  }
  return toPoint2D(d[0]);
}

Gk_Domain ZORQBSCurve2D::principalRange() const { return getData().isPeriodic() ? getDomain() : Gk_Domain(); }

void ZORQBSCurve2D::apply(const ZORQMorph2D& morph) {
  ZORQBSplineDef2D data = getData();
  for (ZORQWeightPoint2D& p : data.controlPolygon()) p.SetCoords(morph.ApplyToPoint(p.GetCoords()));
  definition_ = ZORQBSCurveDef2D(data);
}

ZORQBSplineDef2D ZORQBSCurve2D::bspline(const Gk_Domain&, double, double*) const { return getData(); }

Gk_Domain ZORQBSCurve2D::getDomain() const { return getData().domain(); }

void ZORQBSCurve2D::traverse(ZORQCurveCallback2D* callback) const {
  if (callback) callback->doCallback(definition_);
}

ZORQCurve2D::ZORQCurve2D(const ZORQBaseCurve2DHandle& base, const Gk_LinMap& map)
    : base_(base), map_(map), identifier_(base.IsValid() ? base->GetPersistentIdentifier() : 0u) {
  // Identifier 0 stands for a curve without a base, which is not registered; the destructor makes
  // the same test so that enter and leave stay paired.
  if (identifier_ != 0) registry::enter(registry::PCurve, identifier_, this);
}

ZORQCurve2D::~ZORQCurve2D() {
  if (identifier_ != 0) registry::leave(registry::PCurve, identifier_, this);
}

ZORQCurve2DHandle ZORQCurve2D::Create(const ZORQBaseCurve2DHandle& base, const Gk_LinMap* map) {
  return ZORQCurve2DHandle(new ZORQCurve2D(base, map ? *map : Gk_LinMap()));
}

ZORQCurve2DHandle ZORQCurve2D::Create(const ZORQBaseCurve2DHandle& base, const Gk_LinMap& map) {
  return ZORQCurve2DHandle(new ZORQCurve2D(base, map));
}

ZORQCurve2DHandle ZORQCurve2D::Copy(const ZORQCurve2DHandle& curve) {
  if (!curve.IsValid()) return ZORQCurve2DHandle();
  // Cloning the base gives the copy geometry of its own, while the map is carried over unchanged.
  ZORQBaseCurve2DHandle base = curve->base_.IsValid() ? curve->base_->clone() : ZORQBaseCurve2DHandle();
  return Create(base, curve->map_);
}

bool ZORQCurve2D::isValid() const { return base_.IsValid(); }

void ZORQCurve2D::traverse(ZORQCurveCallback2D* callback) const { traversePlaced(base_, map_, callback); }

ZORQPoint2D ZORQCurve2D::eval(double t, ZORQCurveDerivatives2D* derivatives) const {
  if (!base_.IsValid()) return ZORQPoint2D();
  // The map leads from base to outer parameter, so its inverse is needed: with s -> 2s + 1, t = 5
  // evaluates the base at 2.
  ZORQPoint2D p = base_->eval(map_.inverse().apply(t), derivatives);
  if (derivatives) reparametrise(map_, *derivatives);
  return p;
}

Gk_Domain ZORQCurve2D::getDomain() const { return base_.IsValid() ? base_->getDomain().apply(map_) : Gk_Domain(); }
