// Repairs of control polygons whose points coincide, which leave the curve or surface with a vanishing
// derivative. Runs of coincident points are spread a third of the way towards the next distinct point; the
// first and last point of every polygon stay, and rows collapsed on purpose (poles) are left alone.
#pragma once

class ZORQBSplineDef3D;
class ZORQBSplineNetDef3D;

class Gk_SplineUtil {
 public:
  // True when a point moved.
  static bool correctCrvCoincidentVertices(ZORQBSplineDef3D& curve, double tolerance);
  // Spreads coincident points along each row in v and then along each column in u.
  static bool correctSrfCoincidentVertices(ZORQBSplineNetDef3D& net, double tolerance);
};
