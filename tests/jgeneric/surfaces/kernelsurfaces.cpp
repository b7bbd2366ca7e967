/*
 * Makes sample surfaces in the kernel, each paired with a parameter box given as low u, low v,
 * high u, high v. The analytic kinds fill a definition and go through one shared template, while
 * the B-spline kinds pass their control points and knots directly. The offset, swept and spun
 * surfaces first make the surface or curve they are built on.
 */
#include "kernelsurfaces.h"

#include <cmath>

#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/surface.h"

namespace surfaces {

namespace {

constexpr double kPi = 3.14159265358979323846;

ZORQMILDualAxisDef placement(ZORQMILVector location, ZORQMILVector axis, ZORQMILVector reference) {
  ZORQMILDualAxisDef p;
  p.location = location;
  p.axis = axis;
  p.refDirection = reference;
  return p;
}

// The tag starts as ZORQMIL_NO_TAG and is written by the create function; the definition type is
// deduced from both arguments.
template <class Def>
KernelSurface made(ZORQMILResult (*create)(const Def*, ZORQMILTag*), const Def& def, ZORQMILSpan sample) {
  KernelSurface s{ZORQMIL_NO_TAG, sample};
  create(&def, &s.tag);
  return s;
}

}  // namespace

KernelSurface plane() {
  ZORQMILPlaneDef def;
  // A reference direction not orthogonal to the axis.
  def.basis = placement({1, 2, 3}, {0.0, 0.6, 0.8}, {1.0, 0.5, 0.0});
  return made(ZORQMILCreatePlane, def, {-1.0, -1.0, 2.0, 1.5});
}

KernelSurface cylinder() {
  ZORQMILCylinderDef def;
  def.basis = placement({0, 0, 1}, {0, 0, 1}, {1, 0, 0});
  def.radius = 2.0;
  return made(ZORQMILCreateCylinder, def, {0.0, -1.0, 2 * kPi, 3.0});
}

// Over v from 0 to 2 the radius of 1 changes by about 2 * tan(0.3) = 0.62, so the box stays clear
// of the apex.
KernelSurface cone() {
  ZORQMILConeDef def;
  def.basis = placement({0.5, 0, 0}, {0, 1, 0}, {0, 0, 1});
  def.radius = 1.0;
  def.halfAngle = 0.3;
  return made(ZORQMILCreateCone, def, {0.0, 0.0, 2 * kPi, 2.0});
}

// Radius 0 puts the apex at the location itself, so v starts at 0.2 to keep off the point where
// the normal is undefined.
KernelSurface apexCone() {
  ZORQMILConeDef def;
  def.basis = placement({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  def.radius = 0.0;
  def.halfAngle = 0.4;
  return made(ZORQMILCreateCone, def, {0.0, 0.2, 2 * kPi, 2.0});
}

// The box stops at 1.4, short of the poles at pi / 2, about 1.571, where all u meet in one point.
KernelSurface sphere() {
  ZORQMILSphereDef def;
  def.basis = placement({1, 0, 0}, {0, 0, 1}, {1, 0, 0});
  def.radius = 1.5;
  return made(ZORQMILCreateSphere, def, {0.0, -1.4, 2 * kPi, 1.4});
}

KernelSurface torus() {
  ZORQMILTorusDef def;
  def.basis = placement({0, 1, 0}, {1, 0, 0}, {0, 1, 0});
  def.majorRadius = 3.0;
  def.minorRadius = 1.0;
  return made(ZORQMILCreateTorus, def, {0.0, 0.0, 2 * kPi, 2 * kPi});
}

// With a negative major radius the distance from the axis is -0.5 + cos v, which reaches zero at v
// = pi / 3, about 1.047. At the box's end, 0.8, it is still about 0.2.
KernelSurface lemon() {
  ZORQMILTorusDef def;
  def.basis = placement({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  def.majorRadius = -0.5;
  def.minorRadius = 1.0;
  return made(ZORQMILCreateTorus, def, {0.0, -0.8, 2 * kPi, 0.8});
}

KernelSurface rationalBSurface() {
  // The middle weight of a quarter circle is cos 45 degrees. At u = 0.5 it gives x = y = (0.25 +
  // 0.5w) / (0.5 + 0.5w) = 0.7071, a point at distance 1 from the axis.
  const double w = std::sqrt(0.5);
  // u fastest: three points of the arc at z = 0, then at z = 2; unweighted with their weights.
  const double vertices[] = {1, 0, 0, 1, 1, 1, 0, w, 0, 1, 0, 1, 1, 0, 2, 1, 1, 1, 2, w, 0, 1, 2, 1};
  const double uKnots[] = {0, 0, 0, 1, 1, 1};
  const double vKnots[] = {0, 0, 1, 1};
  KernelSurface s{ZORQMIL_NO_TAG, {0.0, 0.0, 1.0, 1.0}};
  ZORQMILCreateBSplSurface_2(4, 3, 2, 3, 2, vertices, uKnots, vKnots, false, false, &s.tag);
  return s;
}

KernelSurface periodicBSurface() {
  // Six points round the z axis, repeated at two heights; a periodic cubic in u.
  std::vector<double> vertices;
  for (double z : {0.0, 1.5})
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3.0;
      vertices.insert(vertices.end(), {2 * std::cos(a), 1.5 * std::sin(a), z, 1.0});
    }
  // A periodic direction takes one knot more than it has points, seven for six, and the box covers
  // the whole period from 0 to 6.
  const double uKnots[] = {0, 1, 2, 3, 4, 5, 6};
  const double vKnots[] = {0, 0, 1, 1};
  KernelSurface s{ZORQMIL_NO_TAG, {0.0, 0.0, 6.0, 1.0}};
  ZORQMILCreateBSplSurface_2(4, 4, 2, 6, 2, vertices.data(), uKnots, vKnots, true, false, &s.tag);
  return s;
}

// Evenly spaced x and y make x = u and y = v. The height is zero along u = 0 and u = 1 but not
// along the v edges, whose inner points stand at 0.08; the middle reaches 0.4 * 0.75 * 0.8 = 0.24.
KernelSurface bump() {
  std::vector<double> vertices;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      vertices.insert(vertices.end(), {i / 3.0, j / 3.0, (i % 3 ? 0.4 : 0.0) * (j % 3 ? 1.0 : 0.2), 1.0});
  const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  KernelSurface s{ZORQMIL_NO_TAG, {0.0, 0.0, 1.0, 1.0}};
  ZORQMILCreateBSplSurface_2(4, 4, 4, 4, 4, vertices.data(), knots, knots, false, false, &s.tag);
  return s;
}

KernelSurface offset() {
  KernelSurface s = bump();
  const ZORQMILTag base = s.tag;
  // Cleared so that the bump's own tag cannot pass for the offset's if nothing is created.
  s.tag = ZORQMIL_NO_TAG;
  ZORQMILCreateOffsetSurface(0.25, base, &s.tag);
  return s;
}

// Takes three coordinates per point and needs as many knots as points plus the order: four points
// of order 4 take eight.
ZORQMILTag bcurve(const std::vector<double>& points, const std::vector<double>& knots, int order) {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  ZORQMILCreateBSplineCurve_2(3, order, static_cast<int>(points.size() / 3), points.data(), knots.data(), false,
                              &curve);
  return curve;
}

KernelSurface swept() {
  ZORQMILSweptSurfaceDef def;
  def.profile = bcurve({0, 0, 0, 1, 1, 0, 2, -0.5, 0, 3, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, 4);
  def.direction = {0.0, 0.6, 0.8};
  return made(ZORQMILCreateSweptSurface, def, {0.0, -1.0, 1.0, 2.0});
}

// Here u runs along the profile and v is the angle, the reverse of the cylinder and torus. The
// profile's points keep x at 1 or more, so it never meets the axis.
KernelSurface spun() {
  ZORQMILSpunSurfaceDef def;
  def.profile = bcurve({1, 0, 0, 2, 0, 0.5, 1.5, 0, 1.5}, {0, 0, 0, 1, 1, 1}, 3);
  def.axisLocation = {0, 0, 0};
  def.axisDirection = {0, 0, 1};
  return made(ZORQMILCreateSpunSurface, def, {0.0, 0.0, 1.0, 2 * kPi});
}

// No derivatives are asked for, so the point is results[0]; normal may be null.
ZORQPoint3D at(ZORQMILTag surface, double u, double v, ZORQPoint3D* normal) {
  const ZORQMILUVPoint uv{u, v};
  ZORQMILVector results[4], n;
  ZORQMILSurfaceEvalWithNormal(surface, &uv, 0, 0, false, results, &n);
  if (normal) *normal = p3(n);
  return p3(results[0]);
}

int classOf(ZORQMILTag tag) {
  int cls = 0;
  ZORQMILEntityGetClass(tag, &cls);
  return cls;
}

}  // namespace surfaces
