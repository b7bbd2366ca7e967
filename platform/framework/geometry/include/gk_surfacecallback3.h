// The surface visitor. A surface's traverse composes its parameter map into the callback's (the map takes the
// definition's parameters to the outer ones) and folds its sense into the callback's sense, then calls the
// doCallback of its definition's kind with that sense, or doDefaultCallback. A callback starts with the
// identity map and sense true; a kind it does not override is ignored.
#pragma once

#include "gk_def.h"
#include "gk_linmap.h"
#include "gk_span.h"
#include "zorqmorph.h"

class ZORQConstRadiusRBBlendDef;
class Gk_OffsetSurface3Def;
class Gk_SweptSurface3Def;
class Gk_SpunSurface3Def;
class Gk_Torus3Def;
class Gk_Cone3Def;
class Gk_Ellipsoid3Def;
class Gk_BSSurface3Def;
class Gk_Plane3Def;
class Gk_BaseSurface3;
class ZORQCurveCallback3D;
class ZORQCurveCallback2D;

class Gk_SurfaceCallback3 {
 public:
  Gk_SurfaceCallback3() = default;
  Gk_SurfaceCallback3(const Gk_Span& span, double tolerance, const ZORQMorph3D& morph)
      : span_(span), tolerance_(tolerance), morph_(morph) {}
  virtual ~Gk_SurfaceCallback3() = default;

  virtual void doCallback(const ZORQConstRadiusRBBlendDef&, bool) {}
  virtual void doCallback(const Gk_OffsetSurface3Def&, bool) {}
  virtual void doCallback(const Gk_SweptSurface3Def&, bool) {}
  virtual void doCallback(const Gk_SpunSurface3Def&, bool) {}
  virtual void doCallback(const Gk_Torus3Def&, bool) {}
  virtual void doCallback(const Gk_Cone3Def&, bool) {}
  virtual void doCallback(const Gk_Ellipsoid3Def&, bool) {}
  virtual void doCallback(const Gk_BSSurface3Def&, bool) {}
  virtual void doCallback(const Gk_Plane3Def&, bool) {}
  virtual void doDefaultCallback(const Gk_BaseSurface3*) {}
  // The callbacks for the curves of procedural surfaces; none by default.
  virtual ZORQCurveCallback3D* objCurveCallback() { return nullptr; }
  virtual ZORQCurveCallback2D* parCurveCallback() { return nullptr; }

  const Gk_BiLinMap& getMap() const { return map_; }
  void setMap(const Gk_BiLinMap& map) { map_ = map; }
  bool getSense() const { return sense_; }
  void setSense(bool sense) { sense_ = sense; }
  const ZORQMorph3D& getMorph() const { return morph_; }
  const Gk_Span& getSpan() const { return span_; }
  double getTolerance() const { return tolerance_; }

 protected:
  Gk_Span span_;
  double tolerance_ = Gk_Def::FuzzPos;
  ZORQMorph3D morph_;
  Gk_BiLinMap map_;
  bool sense_ = true;
};

// Classifies a surface by how it closes on itself. Classes 4 to 6 are closed in both directions (sphere-like,
// torus-like, or a net periodic in both), so a seam split must cut both ways; cylinders and cones never are.
class Gk_SurfaceTplgyClass : public Gk_SurfaceCallback3 {
 public:
  enum Class : int {
    Unknown = 0,
    Open = 1,            // plane, swept, open net
    ClosedOneWay = 2,    // cylinder, spun open profile, net periodic in one direction
    Apex = 3,            // cone
    Spherical = 4,       // closed one way with poles the other
    Toroidal = 5,        // closed both ways
    ClosedBothWays = 6,  // spun closed profile, net periodic in both directions
  };

  int getClass() const { return class_; }

  void doCallback(const ZORQConstRadiusRBBlendDef&, bool) override { class_ = Open; }
  void doCallback(const Gk_OffsetSurface3Def& offset, bool) override;
  void doCallback(const Gk_SweptSurface3Def&, bool) override { class_ = Open; }
  void doCallback(const Gk_SpunSurface3Def& spun, bool) override;
  void doCallback(const Gk_Torus3Def&, bool) override { class_ = Toroidal; }
  void doCallback(const Gk_Cone3Def& cone, bool) override;
  void doCallback(const Gk_Ellipsoid3Def&, bool) override { class_ = Spherical; }
  void doCallback(const Gk_BSSurface3Def& net, bool) override;
  void doCallback(const Gk_Plane3Def&, bool) override { class_ = Open; }

 private:
  int class_ = Unknown;
};
