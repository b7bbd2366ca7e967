// Control polygons of weighted points (each point stores WEIGHTED coordinates, see ZORQWeightPoint3D) and the
// control net of a surface: rows in u, each a polygon running in v.
#pragma once

#include "zorqdynamicarray.h"
#include "zorqweightpoint.h"

class ZORQPolygonWeight3D : public ZORQDynamicArray<ZORQWeightPoint3D> {
 public:
  ZORQPolygonWeight3D() = default;
  explicit ZORQPolygonWeight3D(int count) : ZORQDynamicArray<ZORQWeightPoint3D>(count, ZORQWeightPoint3D()) {}
};

class ZORQPolygonWeight2D : public ZORQDynamicArray<ZORQWeightPoint2D> {
 public:
  ZORQPolygonWeight2D() = default;
  explicit ZORQPolygonWeight2D(int count) : ZORQDynamicArray<ZORQWeightPoint2D>(count, ZORQWeightPoint2D()) {}
};

class ZORQPolygonNetWeight3D : public ZORQDynamicArray<ZORQPolygonWeight3D> {
 public:
  ZORQPolygonNetWeight3D() = default;
  // uCount rows of vCount default points.
  ZORQPolygonNetWeight3D(int uCount, int vCount)
      : ZORQDynamicArray<ZORQPolygonWeight3D>(uCount, ZORQPolygonWeight3D(vCount)) {}

  int uSize() const { return count(); }
  int vSize() const { return count() > 0 ? (*this)[0].count() : 0; }
};
