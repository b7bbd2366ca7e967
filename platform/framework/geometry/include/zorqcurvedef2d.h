// The definitions that a 2D (parameter-space) curve hands to a ZORQCurveCallback2D.
#pragma once

#include "zorqbsplinedef.h"
#include "zorqpoint.h"

// root + t · direction.
class ZORQLineDef2D {
 public:
  ZORQLineDef2D() = default;
  ZORQLineDef2D(const ZORQPoint2D& root, const ZORQPoint2D& direction) : root_(root), direction_(direction) {}

  const ZORQPoint2D& getRoot() const { return root_; }
  const ZORQPoint2D& getDirection() const { return direction_; }
  ZORQPoint2D eval(double t) const { return root_ + t * direction_; }
  // The parameter of the point's foot on the line.
  double param(const ZORQPoint2D& point) const;

 private:
  ZORQPoint2D root_;
  ZORQPoint2D direction_{1.0, 0.0};
};

// centre + cos t · A + sin t · B.
class ZORQEllipseDef2D {
 public:
  ZORQEllipseDef2D() = default;
  ZORQEllipseDef2D(const ZORQPoint2D& centre, const ZORQPoint2D& majorAxis, const ZORQPoint2D& minorAxis)
      : centre_(centre), major_(majorAxis), minor_(minorAxis) {}

  const ZORQPoint2D& getCentre() const { return centre_; }
  const ZORQPoint2D& getMajorAxis() const { return major_; }
  const ZORQPoint2D& getMinorAxis() const { return minor_; }
  ZORQPoint2D eval(double t) const;

 private:
  ZORQPoint2D centre_;
  ZORQPoint2D major_{1.0, 0.0};
  ZORQPoint2D minor_{0.0, 1.0};
};

class ZORQBSCurveDef2D {
 public:
  ZORQBSCurveDef2D() = default;
  explicit ZORQBSCurveDef2D(const ZORQBSplineDef2D& data) : data_(data) {}

  const ZORQBSplineDef2D& getData() const { return data_; }

 private:
  ZORQBSplineDef2D data_;
};
