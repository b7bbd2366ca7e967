// Callbacks that take a framework curve or surface apart for the generic geometry exporter: they record the
// kind, a copy of the definition and the map and sense that the traversal handed over.
#pragma once

#include "gk_surfacecallback3.h"
#include "gk_surfacedefs3.h"
#include "zorqcurvecallback.h"
#include "zorqcurvedef2d.h"
#include "zorqcurvedef3d.h"

namespace zorq_geometry {

class CurveReader : public ZORQCurveCallback3D {
 public:
  enum Kind { Nothing, Line, Ellipse, BSpline, Other };

  void doCallback(const ZORQSPCurveDef3D&) override { kind = Other; }
  void doCallback(const ZORQIntersectionCurveDef3D&) override { kind = Other; }
  void doCallback(const ZORQBSCurveDef3D& def) override {
    kind = BSpline;
    spline = def.getData();
  }
  void doCallback(const ZORQEllipseDef3D& def) override {
    kind = Ellipse;
    ellipse = def;
  }
  void doCallback(const ZORQLineDef3D& def) override {
    kind = Line;
    line = def;
  }
  void doDefaultCallback(const ZORQBaseCurve3D*) override { kind = Other; }

  Kind kind = Nothing;
  ZORQLineDef3D line;
  ZORQEllipseDef3D ellipse;
  ZORQBSplineDef3D spline;
};

class PCurveReader : public ZORQCurveCallback2D {
 public:
  enum Kind { Nothing, Line, Ellipse, BSpline, Other };

  void doCallback(const ZORQBSCurveDef2D& def) override {
    kind = BSpline;
    spline = def.getData();
  }
  void doCallback(const ZORQEllipseDef2D&) override { kind = Ellipse; }
  void doCallback(const ZORQLineDef2D& def) override {
    kind = Line;
    line = def;
  }
  void doDefaultCallback(const ZORQBaseCurve2D*) override { kind = Other; }

  Kind kind = Nothing;
  ZORQLineDef2D line;
  ZORQBSplineDef2D spline;
};

class SurfaceReader : public Gk_SurfaceCallback3 {
 public:
  enum Kind { Nothing, Plane, Cone, Sphere, Torus, BSpline, Spun, Swept, Offset, Other };

  void doCallback(const ZORQConstRadiusRBBlendDef&, bool) override { kind = Other; }
  void doCallback(const Gk_OffsetSurface3Def& def, bool) override {
    kind = Offset;
    offset = def;
  }
  void doCallback(const Gk_SweptSurface3Def& def, bool) override {
    kind = Swept;
    swept = def;
  }
  void doCallback(const Gk_SpunSurface3Def& def, bool) override {
    kind = Spun;
    spun = def;
  }
  void doCallback(const Gk_Torus3Def& def, bool) override {
    kind = Torus;
    torus = def;
  }
  void doCallback(const Gk_Cone3Def& def, bool) override {
    kind = Cone;
    cone = def;
  }
  void doCallback(const Gk_Ellipsoid3Def& def, bool) override {
    kind = Sphere;
    sphere = def;
  }
  void doCallback(const Gk_BSSurface3Def& def, bool) override {
    kind = BSpline;
    net = def.getData();
  }
  void doCallback(const Gk_Plane3Def& def, bool) override {
    kind = Plane;
    plane = def;
  }
  void doDefaultCallback(const Gk_BaseSurface3*) override { kind = Other; }

  Kind kind = Nothing;
  Gk_Plane3Def plane;
  Gk_Cone3Def cone;
  Gk_Ellipsoid3Def sphere;
  Gk_Torus3Def torus;
  ZORQBSplineNetDef3D net;
  Gk_SpunSurface3Def spun;
  Gk_SweptSurface3Def swept;
  Gk_OffsetSurface3Def offset;
};

}  // namespace zorq_geometry
