// Curves and surfaces as plain values, in the terms another format's exporter hands them out. Lengths are in the
// model's unit, angles in radians. Every map is the identity: a curve is evaluated at the edge's own parameter.
#pragma once

#include <memory>
#include <vector>

namespace step {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

struct Vec2 {
  double u = 0, v = 0;
};

// A clamped B-spline: distinct increasing knots whose multiplicities sum to points + degree + 1. Points are
// Cartesian; weights are empty for a polynomial spline. Closed splines are handed out clamped, never periodic.
template <typename Point>
struct Spline {
  int degree = 0;
  std::vector<Point> points;
  std::vector<double> weights;
  std::vector<double> knots;
  std::vector<int> multiplicities;
};
using SplineCurve = Spline<Vec3>;
using ParameterCurve = Spline<Vec2>;

// Net of uCount × vCount points, v fastest: points[i * vCount + j].
struct SplineSurface {
  int uDegree = 0, vDegree = 0;
  int uCount = 0, vCount = 0;
  std::vector<Vec3> points;
  std::vector<double> weights;
  std::vector<double> uKnots, vKnots;
  std::vector<int> uMultiplicities, vMultiplicities;
};

enum class CurveKind { Line = 1, Circle = 2, Ellipse = 3, Spline = 4 };

// Line: origin + t·direction, direction of unit length. Circle and ellipse: origin + radius·cos t·xAxis +
// minorRadius·sin t·(direction × xAxis), direction being the conic's normal; a circle's minorRadius equals radius.
struct Curve {
  CurveKind kind = CurveKind::Line;
  Vec3 origin, direction, xAxis;
  double radius = 0, minorRadius = 0;
  SplineCurve spline;
};

enum class SurfaceKind {
  Plane = 1,
  Cylinder = 2,
  Cone = 3,
  Sphere = 4,
  Torus = 5,
  Spline = 6,
  Spun = 7,
  Swept = 8,
  Offset = 9
};

// Each kind has a natural normal, to which a face's sense refers:
// - Plane: origin + u·xAxis + v·(axis × xAxis); the normal is axis.
// - Cylinder, cone, sphere, torus: the normal points away from the axis (from the centre for a sphere). The axis of
//   a cylinder and a cone is reported as the framework wants it: opposite to the frame in which the normal points
//   away, so that a cone's axis points where its radius shrinks. radius is the cylinder's, the cone's at origin,
//   the sphere's, or the torus's major; semiAngle is positive.
// - Spun: profile turned about the line (origin, axis); the normal is tangent × (axis × radial).
// - Swept: profile moved along sweep; the normal is tangent × sweep.
// - Offset: base moved by distance along the base's normal, which it keeps.
struct Surface {
  SurfaceKind kind = SurfaceKind::Plane;
  Vec3 origin, axis, xAxis;
  double radius = 0, minorRadius = 0, semiAngle = 0;
  SplineSurface spline;
  std::shared_ptr<const Curve> profile;
  Vec3 sweep;
  std::shared_ptr<const Surface> base;
  double distance = 0;

  // Whether parameters are lengths, so that parameter curves go wrong when lengths are scaled.
  bool parametersAreLengths() const;
};

}  // namespace step
