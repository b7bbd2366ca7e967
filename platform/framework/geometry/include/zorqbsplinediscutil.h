// G1 smoothing of B-spline curves and nets, in place. A tangent break can only sit at an interior knot of full
// multiplicity (the degree); there the two sides share a control point. A break below ten degrees is taken
// for noise and removed by turning the neighbouring control points onto one line through the shared one; a
// larger break is a real corner and stays. The ends, the knots and so the range never change.
#pragma once

class ZORQBSplineDef3D;
class ZORQBSplineNetDef3D;

class ZORQBSplineDiscUtil3D {
 public:
  // tolerance: legs shorter than this are degenerate and left alone.
  ZORQBSplineDiscUtil3D(ZORQBSplineDef3D& curve, double tolerance) : curve_(curve), tolerance_(tolerance) {}

  // Aligns the legs at every small break, keeping their lengths. Answers the number of breaks removed.
  int makeG1();
  // Makes every small break C1 (legs in the ratio of the knot spans) and then removes one multiplicity of its
  // knot, so the curve is left without the break in its knot vector as well.
  int makeG1KnotRemoval();

 private:
  ZORQBSplineDef3D& curve_;
  double tolerance_;
};

class Gk_BSplNetDiscUtil {
 public:
  Gk_BSplNetDiscUtil(double tolerance, ZORQBSplineNetDef3D& net) : net_(net), tolerance_(tolerance) {}

  // Removes the small breaks across every full-multiplicity knot line in u and in v: the legs of each row
  // crossing the line are aligned and given one common length ratio, so that the cross derivatives on both
  // sides are parallel along the whole line. Answers the number of knot lines smoothed.
  int makeG1();

 private:
  ZORQBSplineNetDef3D& net_;
  double tolerance_;
};
