#include "gk_splineutil.h"

#include "splineconvert.h"
#include "zorqbsplinenetdef3d.h"

using namespace zorq_geometry;

namespace {

bool allCoincide(const std::vector<Vec3>& points, double tolerance) {
  for (const Vec3& p : points)
    if (norm(p - points.front()) > tolerance) return false;
  return true;
}

// Spreads each run of coincident points towards the next distinct point (the previous one for a run at the
// end), keeping the point where the run starts (ends). True when a point moved.
bool spreadRuns(std::vector<Vec3>& points, double tolerance) {
  int n = static_cast<int>(points.size());
  if (n < 2 || allCoincide(points, tolerance)) return false;
  bool moved = false;
  int a = 0;
  while (a < n) {
    int b = a;
    while (b + 1 < n && norm(points[b + 1] - points[a]) <= tolerance) ++b;
    int run = b - a + 1;
    if (run > 1) {
      moved = true;
      if (b + 1 < n) {
        Vec3 step = (1.0 / (3.0 * run)) * (points[b + 1] - points[a]);
        for (int m = 1; m < run; ++m) points[a + m] = points[a] + double(m) * step;
      } else {
        Vec3 step = (1.0 / (3.0 * run)) * (points[a - 1] - points[b]);
        for (int m = 1; m < run; ++m) points[b - m] = points[b] + double(m) * step;
      }
    }
    a = b + 1;
  }
  return moved;
}

}  // namespace

bool Gk_SplineUtil::correctCrvCoincidentVertices(ZORQBSplineDef3D& curve, double tolerance) {
  std::vector<Vec3> points;
  for (const ZORQWeightPoint3D& p : curve.controlPolygon()) points.push_back(toVec(p.GetCoords()));
  if (!spreadRuns(points, tolerance)) return false;
  for (int i = 0; i < curve.numControlPoints(); ++i) curve.controlPoint(i).SetCoords(toPoint3D(points[i]));
  return true;
}

bool Gk_SplineUtil::correctSrfCoincidentVertices(ZORQBSplineNetDef3D& net, double tolerance) {
  int nu = net.uSize();
  int nv = net.vSize();
  bool moved = false;
  for (int i = 0; i < nu; ++i) {
    std::vector<Vec3> row;
    for (int j = 0; j < nv; ++j) row.push_back(toVec(net.controlPoint(i, j).GetCoords()));
    if (!spreadRuns(row, tolerance)) continue;
    moved = true;
    for (int j = 0; j < nv; ++j) net.controlPoint(i, j).SetCoords(toPoint3D(row[j]));
  }
  for (int j = 0; j < nv; ++j) {
    std::vector<Vec3> column;
    for (int i = 0; i < nu; ++i) column.push_back(toVec(net.controlPoint(i, j).GetCoords()));
    if (!spreadRuns(column, tolerance)) continue;
    moved = true;
    for (int i = 0; i < nu; ++i) net.controlPoint(i, j).SetCoords(toPoint3D(column[i]));
  }
  return moved;
}
