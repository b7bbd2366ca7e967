/*
 * Prepares knots and vertices in the array form that kernel B-spline creation takes, trimming the
 * repeated part of periodic directions.
 */
#include "records/ps_kernelknots.h"

Ps_KernelKnots Ps_KernelKnotsOf(const Gk_Partition& knots, int vertexCount, bool periodic) {
  Ps_KernelKnots result;
  const Gk_Partition copy = knots;
  const ZORQDynamicArray<double> full = copy.knotList(true);
  result.knots.assign(full.begin(), full.end());
  result.vertexCount = vertexCount;
  if (periodic) {
    const int d = copy.degree();
    const int m = copy.mltp(copy.begin());
    // Limits the erase to the knots present. With degree 3, seven vertices, eleven knots and m =
    // 1, seven knots and 7 + 1 - 1 - 3 = 4 vertices remain.
    const int drop = std::min<int>(d, static_cast<int>(result.knots.size()));
    result.knots.erase(result.knots.begin(), result.knots.begin() + drop);
    if (!result.knots.empty()) result.knots.pop_back();
    result.vertexCount = vertexCount + m - 1 - d;
  }
  return result;
}

void Ps_AppendKernelVertex(std::vector<double>& vertices, const ZORQWeightPoint3D& point, const ZORQMorph3D& morph) {
  ZORQPoint3D p = point.GetCoords();
  p.Transform(morph, false);
  vertices.insert(vertices.end(), {p[0], p[1], p[2], point.GetWeight()});
}
