// Small framework curves and surfaces for the geometry tests: each hands over one definition when traversed.
#pragma once

#include <cmath>

#include "gk_surface3.h"
#include "gk_surfacecallback3.h"
#include "gk_surfacedefs3.h"
#include "zorqcurve3d.h"
#include "zorqcurvecallback.h"
#include "zorqcurvedef3d.h"

namespace geometry_test {

inline double distance(const ZORQPoint3D& a, const ZORQPoint3D& b) { return (a - b).Length(); }

// One overloaded name lets DefCurve evaluate any of the three definitions, although the B-spline
// one keeps its spline behind getData().
inline ZORQPoint3D evalOf(const ZORQLineDef3D& d, double t) { return d.eval(t); }
inline ZORQPoint3D evalOf(const ZORQEllipseDef3D& d, double t) { return d.eval(t); }
inline ZORQPoint3D evalOf(const ZORQBSCurveDef3D& d, double t) { return d.getData().eval(t); }

// A curve over one definition and a domain, handing the definition over when traversed.
template <typename Def>
class DefCurve : public ZORQBaseCurve3D {
 public:
  DefCurve(const Def& def, const Gk_Domain& domain) : def_(def), domain_(domain) {}
  ZORQBaseCurve3DHandle clone() const override { return ZORQBaseCurve3DHandle(new DefCurve(def_, domain_)); }
  ZORQPoint3D eval(double t, ZORQCurveDerivatives3D* d = nullptr) const override {
    // Only entry 0, the point itself, is filled in; tests cannot take tangents from this curve.
    if (d) (*d)[0] = evalOf(def_, t);
    return evalOf(def_, t);
  }
  void apply(const ZORQMorph3D&) override {}
  Gk_Domain getDomain() const override { return domain_; }
  // Overload resolution on Def picks the callback, so the receiver gets the concrete definition.
  // The domain is not passed along.
  void traverse(ZORQCurveCallback3D* callback) const override { callback->doCallback(def_); }

 private:
  Def def_;
  Gk_Domain domain_;
};

// The domain is in the definition's own parameter, before the map; a null map leaves the curve as
// defined.
template <typename Def>
ZORQCurve3DHandle curveOf(const Def& def, const Gk_Domain& domain, const Gk_LinMap* map = nullptr) {
  return ZORQCurve3D::Create(ZORQBaseCurve3DHandle(new DefCurve<Def>(def, domain)), map);
}

// A surface over one definition; Def is any definition with eval(u, v).
template <typename Def>
class DefSurface : public Gk_BaseSurface3 {
 public:
  explicit DefSurface(const Def& def, unsigned identifier = 0) : def_(def), identifier_(identifier) {}
  Gk_BaseSurface3Handle clone() const override { return Gk_BaseSurface3Handle(new DefSurface(def_, identifier_)); }
  // Just the point is computed; the second argument is ignored.
  ZORQPoint3D eval(const ZORQPoint2D& uv, Gk_Flat3* = nullptr) const override { return def_.eval(uv[0], uv[1]); }
  void traverse(Gk_SurfaceCallback3* callback) const override { callback->doCallback(def_, true); }
  unsigned GetPersistentIdentifier() const override {
    // Zero means that no number was chosen and the base class supplies one. A chosen number is
    // copied by clone(), so clones answer to it too.
    return identifier_ ? identifier_ : Gk_BaseSurface3::GetPersistentIdentifier();
  }
  // The span is the unit square whatever the definition is, and eval() does not enforce it: the
  // tests also evaluate at values such as u = 4.
  Gk_Span GetSpan() const override { return Gk_Span(Gk_Domain(0.0, 1.0), Gk_Domain(0.0, 1.0)); }

 private:
  Def def_;
  unsigned identifier_;
};

template <typename Def>
Gk_Surface3Handle surfaceOf(const Def& def, bool sense = true, const Gk_BiLinMap& map = Gk_BiLinMap(),
                            unsigned identifier = 0) {
  return Gk_Surface3::Create(Gk_BaseSurface3Handle(new DefSurface<Def>(def, identifier)), sense, map);
}

// The segment runs from root to root + direction over the domain 0 to 1, so the direction's length
// matters.
inline ZORQCurve3DHandle lineCurve(const ZORQPoint3D& root, const ZORQPoint3D& direction,
                                   const Gk_LinMap* map = nullptr) {
  return curveOf(ZORQLineDef3D(root, direction), Gk_Domain(0.0, 1.0), map);
}

}  // namespace geometry_test
