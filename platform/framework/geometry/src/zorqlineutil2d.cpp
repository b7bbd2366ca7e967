#include "zorqlineutil2d.h"

#include <cmath>

#include "zorqcurvedef2d.h"

bool ZORQSnapper2D::snapUnitVector(ZORQPoint2D& direction) const {
  ZORQSnapController2D* cntl = getCntl();
  if (!cntl || !cntl->isOrthoSnap()) return false;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(direction[1 - axis]) <= cntl->getVecTol() && direction[1 - axis] != 0.0) {
      direction[axis] = direction[axis] < 0.0 ? -1.0 : 1.0;
      direction[1 - axis] = 0.0;
      return true;
    }
  }
  return false;
}

bool ZORQLineUtil2D::fitLine(const ZORQDynamicArray<ZORQPoint2D>& points, const ZORQSnapper2D& snapper,
                             ZORQLineDef2D& line) {
  if (points.count() < 2) return false;
  ZORQSnapController2D* cntl = snapper.getCntl();
  double tolerance = cntl ? cntl->getTol() : Gk_Def::FuzzSnap;
  const ZORQPoint2D& root = points[0];
  ZORQPoint2D chord = points.last() - root;
  if (chord.Length() <= tolerance) return false;
  ZORQPoint2D direction = chord.Normalized();
  snapper.snapUnitVector(direction);
  for (const ZORQPoint2D& p : points) {
    ZORQPoint2D offset = p - root;
    if (std::abs(direction.Cross(offset)) > tolerance) return false;
  }
  line = ZORQLineDef2D(root, direction);
  return true;
}
