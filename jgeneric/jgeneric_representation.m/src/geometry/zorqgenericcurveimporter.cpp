/*
 * Turns a source curve into a kernel curve, kept in curve_, together with the parameter range in
 * domain_ that matches it. Import reads the curve type, combines the source's parameterization
 * into map_ and sends lines, conics and all other curves to their own methods. Lines and conics
 * have a fixed kernel parameterization, so their methods adjust domain_, while B-splines take the
 * map into their knots and leave domain_ alone. B-splines may then be made periodic, swapped for a
 * line or repaired at tangent breaks.
 */
#include "geometry/zorqgenericcurveimporter.h"

#include <cmath>
#include <vector>

#include "conversion/ps_point.h"
#include "gk_def.h"
#include "gk_partition.h"
#include "gk_splineutil.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "options/ps_optiondoc.h"
#include "records/ps_bcurvedef.h"
#include "records/ps_kernelknots.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"
#include "writing/ps_curverepair.h"
#include "writing/ps_geometrycheck.h"
#include "zorqbsplinedef.h"
#include "zorqbsplinediscutil.h"
#include "zorqgeometryexporter.h"
#include "zorqstreamformatter.h"
#include "zorqweightpoint.h"

namespace {

// Radii this close are one circle's.
constexpr double kRadiusFuzz = 1e-8;
// The check that decides whether a periodic re-make may replace a curve: a few faults, self-intersection deep.
constexpr int kPeriodicCheckFaults = 5;

bool healingOff() { return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AbsolutelyNoHealing); }
bool makeG1() { return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::MakeG1, true); }
void report(const char* message) { Ps_System::getSink() << message << ZORQStreamFormatter::endl; }

// The source's map from kernel parameters to its own; the identity, forward, when it cannot say.
Gk_LinMap sourceParameterization(ZORQGeometryExporter& exporter, const ZORQIdentifier& id, bool& forward) {
  double scale = 0.0, shift = 0.0;
  forward = true;
  // A scale of 0 would send every parameter to one value, so it is treated like a failed query,
  // and forward is reset because the exporter may have changed it.
  if (exporter.GetCurveParameterization(id, scale, shift, forward) != ZORIResult::Success || scale == 0.0) {
    forward = true;
    return Gk_LinMap();
  }
  return Gk_LinMap(scale, shift);
}

}  // namespace

ZORQGenericCurveImporter::ZORQGenericCurveImporter() : domain_(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot) {}

ZORIResult ZORQGenericCurveImporter::Import(const ZORQIdentifier& id, ZORQGeometryExporter*& exporter,
                                            bool* expectedForward) {
  if (!exporter) return ZORIResult::Failure;
  ZORQ3DCurveType type = ZORQ3DCurveTypeUnknown;
  const ZORIResult typed = exporter->GetCurveType(id, type);
  if (typed != ZORIResult::Success) return typed;
  bool forward = true;
  map_.compose(sourceParameterization(*exporter, id, forward), false);
  // When the caller expects the other direction, the map is negated; the methods below then see a
  // reversed map and flip the geometry or the knots to suit.
  if (expectedForward && forward != *expectedForward) map_ = map_.negated();
  switch (type) {
    case ZORQ3DCurveTypeLine: return ImportLine(id, *exporter);
    case ZORQ3DCurveTypeCircle:
    case ZORQ3DCurveTypeEllipse: return ImportConic(id, *exporter);
    // Every type other than line, circle and ellipse is read as NURBS data, including an unknown
    // one.
    default: return ImportBSpline(id, *exporter);
  }
}

ZORIResult ZORQGenericCurveImporter::ImportLine(const ZORQIdentifier& id, ZORQGeometryExporter& exporter) {
  double p[3] = {0.0, 0.0, 0.0}, d[3] = {0.0, 0.0, 0.0};
  const ZORIResult read = exporter.GetLinearCurveData(id, p, d);
  if (read != ZORIResult::Success) return read;
  ZORQPoint3D point(p), direction(d);
  // The flag separates positions from directions: a point takes the translation, a direction must
  // not.
  point.Transform(transform_, false);
  direction.Transform(transform_, true);
  const double a = map_.factor(), b = map_.offset();
  // The kernel's line runs at unit speed, the source's at |a D|.
  const double speed = std::fabs(direction.Length() * a);
  // A kernel parameter t stands for a*t + b in the source. With D = (2, 0, 0), a = 3 and b = 1,
  // the start moves by (2, 0, 0), the speed is 6 and a domain of 0 to 1 becomes 0 to 6. A negative
  // a turns the direction, while the speed stays positive.
  point = point + b * direction;
  direction = (a * direction).Normalized();
  domain_ = domain_.apply(Gk_LinMap(speed, 0.0));
  ZORQMILLineDef line;
  line.location = Ps_Pt3(point);
  line.direction = Ps_Pt3(direction);
  curve_ = ZORQMIL_NO_TAG;
  ZORQMILCreateLine(&line, &curve_);
  return curve_ ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQGenericCurveImporter::ImportConic(const ZORQIdentifier& id, ZORQGeometryExporter& exporter) {
  // The map without its reversal: a reversed conic runs forwards about the negated normal.
  const Gk_LinMap unreversed = map_.isReversed() ? map_.negated() : map_;
  ZORQ3DCurveType type = ZORQ3DCurveTypeUnknown;
  exporter.GetCurveType(id, type);
  double r1 = 0.0, r2 = 0.0, c[3] = {0.0, 0.0, 0.0}, x[3] = {0.0, 0.0, 0.0}, n[3] = {0.0, 0.0, 0.0};
  const ZORIResult read = type == ZORQ3DCurveTypeCircle ? exporter.GetCircularCurveData(id, r1, c, x, n)
                                                        : exporter.GetEllipticalCurveData(id, r1, r2, c, x, n);
  if (read != ZORIResult::Success) return read;
  // The circle query fills one radius; copying it lets circles share the code below and never
  // enter the axis swap.
  if (type == ZORQ3DCurveTypeCircle) r2 = r1;
  ZORQPoint3D centre(c), xDirection(x), normal(n);
  // The major axis turns a quarter: the angle from the new x direction lags the source's by pi/2.
  double angleShift = 0.0;
  // The kernel's ellipse wants the larger radius on its reference axis. With radii 2 and 5 they
  // are swapped and the old y direction becomes the new x; the source angle pi/2 then has the new
  // angle 0, and both name the same point, 5 from the centre.
  if (std::fabs(r1 - r2) >= kRadiusFuzz && !Gk_Func::lesseq(r2, r1, Gk_Def::FuzzReal)) {
    const ZORQPoint3D w = normal.Cross(xDirection).Normalized();
    std::swap(r1, r2);
    normal = w.Cross(-xDirection).Normalized();
    xDirection = w;
    angleShift = -Gk_Def::ZORQPI / 2.0;
  }
  centre.Transform(transform_, false);
  xDirection.Transform(transform_, true);
  normal.Transform(transform_, true);
  // Turning the normal reverses the sense in which angles grow, so the quarter-turn lag changes
  // sign with it.
  if (map_.isReversed()) {
    normal = -normal;
    angleShift = -angleShift;
  }
  // Radii are plain numbers that the vector transforms do not touch, so the scale is applied by
  // hand. The two directions go the other way and are brought back to unit length.
  const double s = transform_.scaleFactor();
  r1 *= s;
  r2 *= s;
  xDirection = xDirection.Normalized();
  normal = normal.Normalized();
  curve_ = ZORQMIL_NO_TAG;
  // Decided by the radii and not by the source type, so an ellipse with equal radii becomes a
  // circle.
  if (Gk_Func::equal(r1, r2, Gk_Def::FuzzReal)) {
    ZORQMILCircleDef circle;
    circle.centre = Ps_Pt3(centre);
    circle.axis = Ps_Pt3(normal);
    circle.refDirection = Ps_Pt3(xDirection);
    circle.radius = r1;
    PS_CALL(ZORQMILCreateCircle, &circle, &curve_);
  } else {
    ZORQMILEllipseDef ellipse;
    ellipse.centre = Ps_Pt3(centre);
    ellipse.axis = Ps_Pt3(normal);
    ellipse.majorDirection = Ps_Pt3(xDirection);
    ellipse.majorRadius = r1;
    ellipse.minorRadius = r2;
    PS_CALL(ZORQMILCreateEllipse, &ellipse, &curve_);
  }
  // The map comes before the shift, because angleShift is measured in the kernel's angles and not
  // in the source's parameters.
  domain_ = domain_.apply(unreversed);
  if (angleShift != 0.0) domain_ = domain_.apply(Gk_LinMap(1.0, angleShift));
  return curve_ ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQGenericCurveImporter::ImportBSpline(const ZORQIdentifier& id, ZORQGeometryExporter& exporter) {
  int degree = 0, count = 0, knotCount = 0;
  double *points = nullptr, *knots = nullptr, *weights = nullptr;
  int* multiplicities = nullptr;
  ZORQParamClosureType closure = ZORQParamClosureTypeUnknown;
  const ZORIResult read =
      exporter.GetNurbsCurveData(id, degree, count, points, knotCount, knots, multiplicities, weights, closure);
  if (read != ZORIResult::Success) return read;
  Gk_Partition partition(degree, Gk_Def::FuzzKnot);
  for (int i = 0; i < knotCount; ++i) partition.insert(knots[i], multiplicities[i]);
  ZORQPolygonWeight3D polygon(count);
  // Points come as three consecutive doubles each, so point i starts at 3 * i. A null weights
  // array means a non-rational curve, with weight 1 throughout.
  for (int i = 0; i < count; ++i)
    polygon[i] = ZORQWeightPoint3D(ZORQPoint3D(points + 3 * i), weights ? weights[i] : 1.0, true);
  ZORQBSplineDef3D def(partition, polygon, closure == ZORQParamClosureTypePeriodic);
  // The arrays belong to the exporter and go back to it once the definition is built; nothing
  // below may read them.
  exporter.DeleteNurbsCurveData(points, knots, multiplicities, weights);
  def.apply(map_);

  curve_ = kernelCurveFromBSplineDef(Ps_WithCoincidentVerticesSpread(def, transform_.scaleFactor()), transform_);
  if (!curve_) {
    report("Curve not created");
    return ZORIResult::Failure;
  }
  Ps_TangentBreakRepair repair(curve_,
                               [this](const ZORQBSplineDef3D& d) { return kernelCurveFromBSplineDef(d, transform_); });
  // Knot removal counts as healing and is skipped when healing is off. Aligning the legs is tried
  // for any breaks still left, even with healing off.
  if (makeG1() && !healingOff()) repair.byKnotRemoval(def);
  if (makeG1() && Ps_TangentBreakRepair::hasBreaks(curve_)) repair.byAligningLegs(def);
  return read;
}

int ZORQGenericCurveImporter::kernelCurveFromBSplineDef(const ZORQBSplineDef3D& def, const ZORQMorph3D& transform) {
  Ps_KernelKnots knots = Ps_KernelKnotsOf(def.knots(), def.numControlPoints(), def.isPeriodic());
  // Clamped periodic ends leave one knot short of a period; the kernel and the mid-parameter need it.
  if (def.isPeriodic() && static_cast<int>(knots.knots.size()) <= knots.vertexCount)
    knots.knots.push_back(def.knots().knotList(true).last());
  std::vector<double> vertices;
  for (int i = 0; i < knots.vertexCount && i < def.numControlPoints(); ++i)
    Ps_AppendKernelVertex(vertices, def.controlPoint(i), transform);
  // Vertices are passed in homogeneous form, three coordinates and a weight, so every vertex fills
  // four doubles. The kernel takes the order, so a cubic is passed as 4.
  constexpr int kDimension = 4;
  int curve = ZORQMIL_NO_TAG;
  ZORQMILCreateBSplineCurve_2(kDimension, def.degree() + 1, knots.vertexCount, vertices.data(), knots.knots.data(),
                              def.isPeriodic(), &curve);
  // Takes the tag by reference and may replace it, so the lines below must use curve as it stands
  // after the call.
  if (curve) MakePeriodic(curve);
  // A polyline passes through one more step, whose tag is returned in place of this one; with
  // healing off it stays a B-spline.
  if (curve && def.degree() == 1 && !healingOff())
    return Ps_LineForRejectedPolyline(curve, knots.knots, knots.vertexCount);
  return curve;
}

int ZORQGenericCurveImporter::MakePeriodic(int& curve) { return Ps_RemakePeriodic(curve, CheckCurve); }

bool ZORQGenericCurveImporter::IsClosedAndSmooth(int curve) { return Ps_EndsMatch(curve); }

// Handed to Ps_RemakePeriodic as the test for its result. A missing curve fails, and so does any
// reported fault; the fault limit just bounds how many are gathered.
bool ZORQGenericCurveImporter::CheckCurve(int curve) {
  if (curve == ZORQMIL_NO_TAG) return false;
  ZORQMILGeomCheckOpt options;
  options.maxFaults = kPeriodicCheckFaults;
  options.geometry = ZORQMIL_GEOMCHECK_SELF_X;
  Ps_GeometryFaults faults;
  Ps_CheckGeometry(curve, options, faults);
  return faults.empty();
}
