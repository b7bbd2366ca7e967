// Fitting straight lines to 2D points, with a snapper that says how close is close enough.
#pragma once

#include "gk_def.h"
#include "zorqdynamicarray.h"
#include "zorqpoint.h"

class ZORQLineDef2D;

// The tolerances of a snapper: points (getTol), unit vectors (getVecTol), and whether directions snap to the
// axes.
class ZORQSnapController2D {
 public:
  virtual ~ZORQSnapController2D() = default;
  virtual double getVecTol() const { return Gk_Def::FuzzSnap; }
  virtual double getTol() const { return Gk_Def::FuzzSnap; }
  virtual bool isOrthoSnap() const { return false; }
};

class ZORQSnapper2D {
 public:
  explicit ZORQSnapper2D(ZORQSnapController2D* controller = nullptr) : controller_(controller) {}
  virtual ~ZORQSnapper2D() = default;

  virtual ZORQSnapController2D* getCntl() const { return controller_; }
  virtual void setCntl(ZORQSnapController2D* controller) { controller_ = controller; }
  // Moves a point to a snapping place; true when it moved. The default knows no places.
  virtual bool snapPoint(ZORQPoint2D&) const { return false; }
  // With ortho snapping, turns a unit vector within the vector tolerance of an axis onto it.
  virtual bool snapUnitVector(ZORQPoint2D& direction) const;

 private:
  ZORQSnapController2D* controller_;
};

class ZORQLineUtil2D {
 public:
  // The line through the first point heading for the last, when every point lies within the snapper's getTol of
  // it; its direction is a unit vector, so the last point's parameter is the length. False when the points are
  // too few, the first and last coincide, or a point strays.
  static bool fitLine(const ZORQDynamicArray<ZORQPoint2D>& points, const ZORQSnapper2D& snapper, ZORQLineDef2D& line);
};
