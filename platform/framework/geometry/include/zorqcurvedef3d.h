// The definitions that a 3D curve hands to a ZORQCurveCallback3D. Directions and axes are not normalised: their
// lengths are parameter scales and radii.
#pragma once

#include "zorqbsplinedef.h"
#include "zorqdynamicarray.h"
#include "zorqgeometryhandles.h"
#include "zorqpoint.h"

// root + t · direction.
class ZORQLineDef3D {
 public:
  ZORQLineDef3D() = default;
  ZORQLineDef3D(const ZORQPoint3D& root, const ZORQPoint3D& direction) : root_(root), direction_(direction) {}

  const ZORQPoint3D& getRoot() const { return root_; }
  const ZORQPoint3D& getDirection() const { return direction_; }
  ZORQPoint3D eval(double t) const { return root_ + t * direction_; }

 private:
  ZORQPoint3D root_;
  ZORQPoint3D direction_{1.0, 0.0, 0.0};
};

// centre + cos t · A + sin t · B: the axes carry the radii; A is the major axis.
class ZORQEllipseDef3D {
 public:
  ZORQEllipseDef3D() = default;
  ZORQEllipseDef3D(const ZORQPoint3D& centre, const ZORQPoint3D& majorAxis, const ZORQPoint3D& minorAxis)
      : centre_(centre), major_(majorAxis), minor_(minorAxis) {}

  const ZORQPoint3D& getCentre() const { return centre_; }
  const ZORQPoint3D& getMajorAxis() const { return major_; }
  const ZORQPoint3D& getMinorAxis() const { return minor_; }
  double majorRadius() const { return major_.Length(); }
  double minorRadius() const { return minor_.Length(); }
  // A × B normalised: the parameter turns positively about it.
  ZORQPoint3D normal() const { return major_.Cross(minor_).Normalized(); }
  bool isCircle(double tolerance) const;
  ZORQPoint3D eval(double t) const;

 private:
  ZORQPoint3D centre_;
  ZORQPoint3D major_{1.0, 0.0, 0.0};
  ZORQPoint3D minor_{0.0, 1.0, 0.0};
};

class ZORQBSCurveDef3D {
 public:
  ZORQBSCurveDef3D() = default;
  explicit ZORQBSCurveDef3D(const ZORQBSplineDef3D& data) : data_(data) {}

  const ZORQBSplineDef3D& getData() const { return data_; }

 private:
  ZORQBSplineDef3D data_;
};

// A sampled point of an intersection curve: its position, curve parameter and, when known, tangent.
class ZORQIntersectionCurvePoint {
 public:
  ZORQIntersectionCurvePoint() = default;
  ZORQIntersectionCurvePoint(const ZORQPoint3D& point, double parameter) : point_(point), parameter_(parameter) {}
  ZORQIntersectionCurvePoint(const ZORQPoint3D& point, double parameter, const ZORQPoint3D& tangent)
      : point_(point), parameter_(parameter), tangent_(tangent), hasTangent_(true) {}

  const ZORQPoint3D& getPoint() const { return point_; }
  double getParameter() const { return parameter_; }
  bool hasTangent() const { return hasTangent_; }
  const ZORQPoint3D& getTangent() const { return tangent_; }

 private:
  ZORQPoint3D point_;
  double parameter_ = 0.0;
  ZORQPoint3D tangent_;
  bool hasTangent_ = false;
};

// How an intersection curve ends: 'H' an end of a closed curve, 'L' an end of an open one, 'T' a singular end
// (given by its point); 0 when not set.
class ZORQIntersectionCurveLimit {
 public:
  ZORQIntersectionCurveLimit() = default;
  explicit ZORQIntersectionCurveLimit(char type) : type_(type) {}
  ZORQIntersectionCurveLimit(char type, const ZORQIntersectionCurvePoint& point)
      : type_(type), point_(point), hasPoint_(true) {}

  char getType() const { return type_; }
  bool hasPoint() const { return hasPoint_; }
  const ZORQIntersectionCurvePoint& getPoint() const { return point_; }

 private:
  char type_ = 0;
  ZORQIntersectionCurvePoint point_;
  bool hasPoint_ = false;
};

class ZORQIntersectionCurveDef3D {
 public:
  void addPoint(const ZORQIntersectionCurvePoint& point) { points_.add(point); }
  const ZORQDynamicArray<ZORQIntersectionCurvePoint>& getPoints() const { return points_; }
  bool isEmpty() const { return points_.isEmpty(); }
  void SetStartLimit(const ZORQIntersectionCurveLimit& limit) { start_ = limit; }
  void SetEndLimit(const ZORQIntersectionCurveLimit& limit) { end_ = limit; }
  const ZORQIntersectionCurveLimit& GetStartLimit() const { return start_; }
  const ZORQIntersectionCurveLimit& GetEndLimit() const { return end_; }

 private:
  ZORQDynamicArray<ZORQIntersectionCurvePoint> points_;
  ZORQIntersectionCurveLimit start_;
  ZORQIntersectionCurveLimit end_;
};

// A curve given in the parameter space of a surface.
class ZORQSPCurveDef3D {
 public:
  ZORQSPCurveDef3D() = default;
  ZORQSPCurveDef3D(const Gk_Surface3Handle& surface, const ZORQCurve2DHandle& curve)
      : surface_(surface), curve_(curve) {}

  const Gk_Surface3Handle& getSurface() const { return surface_; }
  const ZORQCurve2DHandle& getCurve() const { return curve_; }

 private:
  Gk_Surface3Handle surface_;
  ZORQCurve2DHandle curve_;
};
