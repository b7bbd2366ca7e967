// B-spline curve definitions: a knot partition, a control polygon of weighted points and a periodic flag. A
// periodic definition includes its wrapped control points and knots. A default definition has degree 0, no
// points and an invalid partition.
#pragma once

#include "gk_domain.h"
#include "gk_partition.h"
#include "zorqpolygonweight.h"

class Gk_LinMap;
class ZORQStreamFormatter;

class ZORQBSplineDef {
 public:
  ZORQBSplineDef() = default;
  ZORQBSplineDef(const Gk_Partition& knots, bool periodic) : knots_(knots), closure_(periodic ? Periodic : Open) {}
  virtual ~ZORQBSplineDef() = default;

  int degree() const { return knots_.degree(); }
  const Gk_Partition& knots() const { return knots_; }
  Gk_Partition& knots() { return knots_; }
  bool isPeriodic() const { return closure_ == Periodic; }
  void setPeriodicFlag(bool periodic) { closure_ = periodic ? Periodic : Open; }

  virtual int numControlPoints() const = 0;
  virtual bool isRational() const = 0;
  // The parameter range of the knots.
  Gk_Domain domain() const { return knots_.domain(); }

  // Moves every knot k to map(k); a reversing map also reverses the control points, so the curve keeps its
  // shape and runs over the mapped range.
  void apply(const Gk_LinMap& map);
  // The linear reparametrisation that takes the current range onto the domain.
  void reparametrize(const Gk_Domain& domain);
  // The same shape run backwards over the same range.
  virtual void reverse();
  virtual void dump(ZORQStreamFormatter& out) const;

 protected:
  virtual void reversePoints() = 0;

 private:
  enum Closure : int { Open = 1, Periodic = 3 };

  Gk_Partition knots_;
  int closure_ = Open;
};

class ZORQBSplineDef3D : public ZORQBSplineDef {
 public:
  ZORQBSplineDef3D() = default;
  ZORQBSplineDef3D(const Gk_Partition& knots, const ZORQPolygonWeight3D& points, bool periodic)
      : ZORQBSplineDef(knots, periodic), points_(points) {}

  ZORQBSplineDef3D Copy() const { return *this; }

  int numControlPoints() const override { return points_.count(); }
  bool isRational() const override;
  const ZORQPolygonWeight3D& controlPolygon() const { return points_; }
  ZORQPolygonWeight3D& controlPolygon() { return points_; }
  const ZORQWeightPoint3D& controlPoint(int i) const { return points_[i]; }
  ZORQWeightPoint3D& controlPoint(int i) { return points_[i]; }

  ZORQPoint3D eval(double t) const;

 protected:
  void reversePoints() override { points_.reverse(); }

 private:
  ZORQPolygonWeight3D points_;
};

class ZORQBSplineDef2D : public ZORQBSplineDef {
 public:
  ZORQBSplineDef2D() = default;
  ZORQBSplineDef2D(const Gk_Partition& knots, const ZORQPolygonWeight2D& points, bool periodic)
      : ZORQBSplineDef(knots, periodic), points_(points) {}

  ZORQBSplineDef2D Copy() const { return *this; }

  int numControlPoints() const override { return points_.count(); }
  bool isRational() const override;
  const ZORQPolygonWeight2D& controlPolygon() const { return points_; }
  ZORQPolygonWeight2D& controlPolygon() { return points_; }
  const ZORQWeightPoint2D& controlPoint(int i) const { return points_[i]; }
  ZORQWeightPoint2D& controlPoint(int i) { return points_[i]; }

  ZORQPoint2D eval(double t) const;

 protected:
  void reversePoints() override { points_.reverse(); }

 private:
  ZORQPolygonWeight2D points_;
};

// A 2D spline as the cutting, reversing and merging utilities hand it out.
class ZORQBSpline2D : public ZORQBSplineDef2D {
 public:
  ZORQBSpline2D() = default;
  explicit ZORQBSpline2D(const ZORQBSplineDef2D& def) : ZORQBSplineDef2D(def) {}
  // The piece over the domain, which must lie within the spline's range.
  ZORQBSpline2D subset(const Gk_Domain& domain) const;
  ZORQBSpline2D reversed() const;
};
