// Curve visitors. A curve's traverse composes its parameter map into the callback's and then calls the
// doCallback of its definition's kind, or doDefaultCallback when it has no definition to give. A callback starts
// with the identity map and morph; a kind it does not override is ignored. The map takes the definition's
// parameters to the outer (caller's) ones.
#pragma once

#include "gk_def.h"
#include "gk_domain.h"
#include "gk_linmap.h"
#include "zorqmorph.h"

class ZORQSPCurveDef3D;
class ZORQIntersectionCurveDef3D;
class ZORQBSCurveDef3D;
class ZORQEllipseDef3D;
class ZORQLineDef3D;
class ZORQBaseCurve3D;
class ZORQBSCurveDef2D;
class ZORQEllipseDef2D;
class ZORQLineDef2D;
class ZORQBaseCurve2D;

class ZORQCurveCallback3D {
 public:
  ZORQCurveCallback3D() = default;
  ZORQCurveCallback3D(const ZORQMorph3D& morph, const Gk_Domain& domain, double tolerance = Gk_Def::FuzzPos)
      : morph_(morph), domain_(domain), tolerance_(tolerance) {}
  virtual ~ZORQCurveCallback3D() = default;

  virtual void doCallback(const ZORQSPCurveDef3D&) {}
  virtual void doCallback(const ZORQIntersectionCurveDef3D&) {}
  virtual void doCallback(const ZORQBSCurveDef3D&) {}
  virtual void doCallback(const ZORQEllipseDef3D&) {}
  virtual void doCallback(const ZORQLineDef3D&) {}
  virtual void doDefaultCallback(const ZORQBaseCurve3D*) {}

  const ZORQMorph3D& getMorph() const { return morph_; }
  const Gk_LinMap& getMap() const { return map_; }
  void setMap(const Gk_LinMap& map) { map_ = map; }
  const Gk_Domain& getDomain() const { return domain_; }
  double getTolerance() const { return tolerance_; }

 protected:
  ZORQMorph3D morph_;
  Gk_LinMap map_;
  Gk_Domain domain_;
  double tolerance_ = Gk_Def::FuzzPos;
};

class ZORQCurveCallback2D {
 public:
  ZORQCurveCallback2D() = default;
  ZORQCurveCallback2D(const ZORQMorph2D& morph, const Gk_Domain& domain, double tolerance = Gk_Def::FuzzSnap)
      : morph_(morph), domain_(domain), tolerance_(tolerance) {}
  virtual ~ZORQCurveCallback2D() = default;

  virtual void doCallback(const ZORQBSCurveDef2D&) {}
  virtual void doCallback(const ZORQEllipseDef2D&) {}
  virtual void doCallback(const ZORQLineDef2D&) {}
  virtual void doDefaultCallback(const ZORQBaseCurve2D*) {}

  const ZORQMorph2D& getMorph() const { return morph_; }
  const Gk_LinMap& getMap() const { return map_; }
  void setMap(const Gk_LinMap& map) { map_ = map; }
  const Gk_Domain& getDomain() const { return domain_; }
  double getTolerance() const { return tolerance_; }

 protected:
  ZORQMorph2D morph_;
  Gk_LinMap map_;
  Gk_Domain domain_;
  double tolerance_ = Gk_Def::FuzzSnap;
};
