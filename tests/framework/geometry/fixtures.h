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

// A line over [0, 1] that hands over its definition.
class LineCurve : public ZORQBaseCurve3D {
 public:
  explicit LineCurve(const ZORQLineDef3D& line) : line_(line) {}
  ZORQBaseCurve3DHandle clone() const override { return ZORQBaseCurve3DHandle(new LineCurve(line_)); }
  ZORQCurveType GetZORQCurveType() const override { return ZORQCurveTypeLine; }
  ZORQPoint3D eval(double t, ZORQCurveDerivatives3D* d = nullptr) const override {
    if (d) {
      (*d)[0] = line_.eval(t);
      if (d->size() > 1) (*d)[1] = line_.getDirection();
    }
    return line_.eval(t);
  }
  void apply(const ZORQMorph3D&) override {}
  Gk_Domain getDomain() const override { return Gk_Domain(0.0, 1.0); }
  void traverse(ZORQCurveCallback3D* callback) const override { callback->doCallback(line_); }

 private:
  ZORQLineDef3D line_;
};

// A surface over one definition; Def is any definition with eval(u, v).
template <typename Def>
class DefSurface : public Gk_BaseSurface3 {
 public:
  explicit DefSurface(const Def& def, unsigned identifier = 0) : def_(def), identifier_(identifier) {}
  Gk_BaseSurface3Handle clone() const override { return Gk_BaseSurface3Handle(new DefSurface(def_, identifier_)); }
  ZORQPoint3D eval(const ZORQPoint2D& uv, Gk_Flat3* = nullptr) const override { return def_.eval(uv[0], uv[1]); }
  void traverse(Gk_SurfaceCallback3* callback) const override { callback->doCallback(def_, true); }
  unsigned GetPersistentIdentifier() const override {
    return identifier_ ? identifier_ : Gk_BaseSurface3::GetPersistentIdentifier();
  }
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

inline ZORQCurve3DHandle lineCurve(const ZORQPoint3D& root, const ZORQPoint3D& direction,
                                   const Gk_LinMap* map = nullptr) {
  return ZORQCurve3D::Create(ZORQBaseCurve3DHandle(new LineCurve(ZORQLineDef3D(root, direction))), map);
}

}  // namespace geometry_test
