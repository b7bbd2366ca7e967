/*
 * Turns a source's NURBS parameter curve into a kernel B-spline of two coordinates per point, or
 * three with weights. Import first settles the linear parameter map and its direction, and
 * ImportNurbsPCurve then undoes that map on a framework definition built from the exporter's
 * arrays. Those arrays are copied and released before the definition is made. Periodicity is
 * claimed to the kernel only when the control points bear it out, and a refused curve is tried
 * once more as non-periodic.
 */
#include "geometry/zorqgenericpcurveimporter.h"

#include <cmath>
#include <vector>

#include "gk_def.h"
#include "gk_errmgr.h"
#include "gk_partition.h"
#include "jmil/curve.h"
#include "writing/ps_curvexltr.h"
#include "zorqbsplinedef.h"
#include "zorqgeometryexporter.h"
#include "zorqweightpoint.h"

namespace {

// Control points this close in the parameter plane are one.
constexpr double kClosureFuzz = 1e-8;

// The weight counts as a third coordinate, so points at the same place still differ when their
// weights do: (0, 0) with weight 1 and (0, 0) with weight 2 are 1 apart.
double homogeneousDistance(const ZORQWeightPoint2D& a, const ZORQWeightPoint2D& b) {
  const ZORQWeightPoint2D d = a - b;
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d.GetWeight() * d.GetWeight());
}

// Whether a periodic definition's wrapped control points repeat: the ends themselves, or the degree's
// worth of points at the seam.
bool wrapsAround(const ZORQBSplineDef2D& def) {
  const int n = def.numControlPoints(), d = def.knots().degree();
  if (Gk_Func::equal(homogeneousDistance(def.controlPoint(0), def.controlPoint(n - 1)), 0.0, kClosureFuzz)) return true;
  // With degree 3 and 7 control points, point 4 must match point 0 and point 2 must match point 6.
  // These are the two ends of the three-point overlap; the points between are not compared.
  return d > 1 && n - d >= 0 && def.controlPoint(n - d).IsWithinTolerance(def.controlPoint(0), kClosureFuzz) &&
         def.controlPoint(d - 1).IsWithinTolerance(def.controlPoint(n - 1), kClosureFuzz);
}

}  // namespace

ZORQGenericPCurveImporter::ZORQGenericPCurveImporter() : domain_(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot) {}

ZORIResult ZORQGenericPCurveImporter::Import(const ZORQIdentifier& id, ZORQGeometryExporter*& exporter) {
  if (!exporter) return ZORIResult::Failure;
  ZORQ2DCurveType type = ZORQ2DCurveTypeUnknown;
  const ZORIResult typed = exporter->GetPCurveType(id, type);
  if (typed != ZORIResult::Success) return typed;
  double scale = 0.0, shift = 0.0;
  bool forward = false;
  Gk_LinMap map;
  // A zero scale is refused because ImportNurbsPCurve needs the inverse of this map.
  if (exporter->GetPCurveParameterization(id, scale, shift, forward) == ZORIResult::Success && scale != 0.0)
    map = Gk_LinMap(scale, shift);
  else
    forward = true;  // a source that cannot say runs with the curve, unmapped
  // The direction goes into the parameter map, so the control points need no reordering here.
  if (forward != expectedForward_) map = map.negated();
  if (type != ZORQ2DCurveTypeNurbs) return ZORIResult::Failure;
  return ImportNurbsPCurve(id, *exporter, map);
}

ZORIResult ZORQGenericPCurveImporter::ImportNurbsPCurve(const ZORQIdentifier& id, ZORQGeometryExporter& exporter,
                                                        Gk_LinMap map) {
  int degree = 0, count = 0, knotCount = 0;
  double *points = nullptr, *knots = nullptr, *weights = nullptr;
  int* multiplicities = nullptr;
  ZORQParamClosureType closure = ZORQParamClosureTypeUnknown;
  const ZORIResult read =
      exporter.GetNurbsPCurveData(id, degree, count, points, knotCount, knots, multiplicities, weights, closure);
  if (read != ZORIResult::Success) return read;
  // The read succeeded, so the exporter's arrays must be given back even though there is nothing
  // to build.
  if (count <= 0) {
    exporter.DeleteNurbsPCurveData(points, knots, multiplicities, weights);
    return ZORIResult::Failure;
  }
  Gk_Partition partition(degree, Gk_Def::FuzzKnot);
  for (int i = 0; i < knotCount; ++i) partition.insert(knots[i], multiplicities[i]);
  ZORQPolygonWeight2D polygon(count);
  // Points are packed as u, v pairs, so point 3 sits at indices 6 and 7. A source without weights
  // gets 1.0 throughout.
  for (int i = 0; i < count; ++i)
    polygon[i] = ZORQWeightPoint2D(ZORQPoint2D(points[2 * i], points[2 * i + 1]), weights ? weights[i] : 1.0, true);
  exporter.DeleteNurbsPCurveData(points, knots, multiplicities, weights);
  ZORQBSplineDef2D def(partition, polygon, closure == ZORQParamClosureTypePeriodic);
  // The kernel curve's parameter is the one before the source's parameterisation.
  def.apply(map.inverse());

  ZORQDynamicArray<double> distinct;
  ZORQDynamicArray<int> mults;
  // The knots are broken up only after the map was applied, so the kernel gets the mapped values.
  def.knots().breakMultList(distinct, mults, false, true);
  const bool rational = def.isRational();
  // This must agree with how many numbers the loop below pushes for each vertex.
  const int dimension = rational ? 3 : 2;
  std::vector<double> vertices;
  for (int i = 0; i < def.numControlPoints(); ++i) {
    const ZORQWeightPoint2D& cp = def.controlPoint(i);
    const ZORQPoint2D uv = surfaceMap_.invert(cp.GetCoords());
    // A vertex at (3, 4) with weight 2 is stored as (6, 8, 2) in a rational curve.
    const double w = cp.GetWeight();
    // Rational vertices are homogeneous: coordinates multiplied by the weight, the weight last.
    if (rational)
      vertices.insert(vertices.end(), {w * uv[0], w * uv[1], w});
    else
      vertices.insert(vertices.end(), {uv[0], uv[1]});
  }
  // An open definition is closed when its end points coincide. A periodic one must also wrap
  // around; otherwise it is passed as neither periodic nor closed.
  bool periodic = def.isPeriodic(), closed = false;
  if (!periodic) {
    closed = Gk_Func::equal(homogeneousDistance(def.controlPoint(0), def.controlPoint(count - 1)), 0.0, kClosureFuzz);
  } else if (wrapsAround(def)) {
    closed = true;
  } else {
    periodic = false;
  }
  // The record only points into these vectors and into vertices, so they must outlive both
  // creation calls.
  std::vector<double> knotValues(distinct.begin(), distinct.end());
  std::vector<int> knotMults(mults.begin(), mults.end());
  ZORQMILBSplCrvDef record;
  record.degree = def.degree();
  record.nVertices = def.numControlPoints();
  record.dimension = dimension;
  record.rational = rational;
  record.vertices = vertices.data();
  record.nKnots = static_cast<int>(knotValues.size());
  record.multiplicities = knotMults.data();
  record.knots = knotValues.data();
  record.periodic = periodic;
  record.closed = closed;
  curve_ = ZORQMIL_NO_TAG;
  if (ZORQMILCreateBSplineCurve(&record, &curve_) != ZORQMIL_OK || !curve_) {
    Gk_ErrMgr::checkAbort();
    Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    // The second attempt drops only the periodic claim; closed and all the geometry stay as they
    // were.
    record.periodic = false;
    curve_ = ZORQMIL_NO_TAG;
    ZORQMILCreateBSplineCurve(&record, &curve_);
  }
  Ps_CurveTranslator::setPsPeriodicCurveFlag(curve_);
  return ZORIResult::PartialSuccess;
}
