// A B-spline net: a knot partition per direction and a control net of weighted points, rows in u (index i) each
// running in v (index j), with a periodic flag and a pole kind per direction. A periodic direction includes its
// wrapped rows. A default net has u degree 0.
//
// Pole kinds say which boundary of a direction collapses to a point: 0 none, 1 the low end (first row),
// 2 the high end (last row), 3 both, 4 not yet examined (setPoles decides).
#pragma once

#include "gk_domain.h"
#include "gk_partition.h"
#include "zorqpoint.h"
#include "zorqpolygonweight.h"

class Gk_BiLinMap;

class ZORQBSplineNetDef3D {
 public:
  enum Pole : int { NoPole = 0, LowPole = 1, HighPole = 2, BothPoles = 3, PoleUnknown = 4 };

  ZORQBSplineNetDef3D() = default;
  ZORQBSplineNetDef3D(const Gk_Partition& uKnots, const Gk_Partition& vKnots, const ZORQPolygonNetWeight3D& net,
                      bool uPeriodic, bool vPeriodic, int uPole = PoleUnknown, int vPole = PoleUnknown,
                      bool uvSwapped = false);

  ZORQBSplineNetDef3D Copy() const { return *this; }

  int uDegree() const { return uKnots_.degree(); }
  int vDegree() const { return vKnots_.degree(); }
  int uSize() const { return net_.uSize(); }
  int vSize() const { return net_.vSize(); }
  const Gk_Partition& uKnots() const { return uKnots_; }
  const Gk_Partition& vKnots() const { return vKnots_; }
  Gk_Partition& uKnots() { return uKnots_; }
  Gk_Partition& vKnots() { return vKnots_; }
  const ZORQWeightPoint3D& controlPoint(int i, int j) const { return net_[i][j]; }
  ZORQWeightPoint3D& controlPoint(int i, int j) { return net_[i][j]; }
  const ZORQPolygonNetWeight3D& controlNet() const { return net_; }
  ZORQPolygonNetWeight3D& controlNet() { return net_; }
  bool isUPeriodic() const { return uPeriodic_; }
  bool isVPeriodic() const { return vPeriodic_; }
  void setUPeriodic(bool periodic) { uPeriodic_ = periodic; }
  void setVPeriodic(bool periodic) { vPeriodic_ = periodic; }
  // The end knots carry multiplicity degree + 1, so the net passes through its boundary rows.
  bool isUClampedEnds() const;
  bool isVClampedEnds() const;
  bool isRational() const;
  bool isUvSwapped() const { return uvSwapped_; }
  Gk_Domain uDomain() const { return uKnots_.domain(); }
  Gk_Domain vDomain() const { return vKnots_.domain(); }

  // Examines the four boundary rows: a row whose points all lie within the tolerance of their centre is a pole;
  // with snap it is collapsed onto that centre. Sets both pole kinds.
  void setPoles(bool snap, double tolerance);
  int uPole() const { return uPole_; }
  int vPole() const { return vPole_; }

  // Re-parameterises the net by the map, which may scale, shift, reverse and exchange u and v; a map that mixes
  // the directions is ignored.
  void apply(const Gk_BiLinMap& map);
  ZORQPoint3D eval(double u, double v) const;

 private:
  Gk_Partition uKnots_;
  Gk_Partition vKnots_;
  ZORQPolygonNetWeight3D net_;
  bool uPeriodic_ = false;
  bool vPeriodic_ = false;
  int uPole_ = PoleUnknown;
  int vPole_ = PoleUnknown;
  bool uvSwapped_ = false;
};
