/*
 * Turns kernel B-spline curve records into framework definitions. One route starts from a curve
 * tag, fetches the record and keeps weighted coordinates; the other starts from a record already
 * at hand and produces Cartesian points in 3D or 2D. Both build their knots through the same
 * partition helper, so they merge close knots alike.
 */
#include "records/ps_bcurvedef.h"

#include "gk_def.h"
#include "session/ps_guardedcall.h"
#include "zorqpolygonweight.h"

namespace {

constexpr int kWeightIndex3D = 3;

bool isRational(const ZORQMILBSplCrvDef& record) { return record.rational; }

Gk_Partition knotsOf(const ZORQMILBSplCrvDef& record) {
  return Ps_RecordKnots(record.degree, record.knots, record.nKnots, record.multiplicities);
}

// The Cartesian point of vertex i with c coordinates and its weight.
struct CartesianVertex {
  double coordinates[3] = {0.0, 0.0, 0.0};
  double weight = 1.0;
};

// In a rational record the dimension counts the weight, which is stored last. Dimension 3 with
// values 4, 6, 2 means weight 2 and two stored coordinates; read with c = 3 it gives the point (2,
// 3, 0).
CartesianVertex cartesianVertex(const ZORQMILBSplCrvDef& record, int i, int c) {
  const int d = record.dimension;
  const double* v = record.vertices + static_cast<long>(i) * d;
  CartesianVertex vertex;
  const bool rational = isRational(record);
  if (rational) vertex.weight = v[d - 1];
  const int stored = rational ? d - 1 : d;
  for (int j = 0; j < c; ++j) vertex.coordinates[j] = j < stored ? v[j] : 0.0;
  if (rational)
    for (int j = 0; j < c; ++j) vertex.coordinates[j] /= vertex.weight;
  return vertex;
}

}  // namespace

Gk_Partition Ps_RecordKnots(int degree, const double* knots, int count, const int* multiplicities) {
  // The count is passed twice because the knots and the multiplicities are parallel arrays of the
  // same length.
  return Gk_Partition(degree, knots, count, multiplicities, count, true, Gk_Def::FuzzKnot);
}

ZORQBSplineDef3D bsplineCurveDefFromKernel(int curve) {
  Ps_KernelBCurveRecord record;
  // The record is still freed by its destructor on this early return.
  if (PS_CALL(ZORQMILGetBSplineCurve, curve, record.get()) != ZORQMIL_OK) return ZORQBSplineDef3D();
  const int n = record->nVertices;
  const int d = record->dimension;
  ZORQPolygonWeight3D polygon(n);
  for (int i = 0; i < n; ++i) {
    // Reads three coordinates and, if rational, a weight at index 3, so the curve must be a space
    // curve and not a parameter-plane one.
    const double* v = record->vertices + static_cast<long>(i) * d;
    // Values 4, 6, 8 with weight 2 are kept undivided and stand for the point (2, 3, 4).
    polygon[i].SetWeightedCoords(ZORQPoint3D(v[0], v[1], v[2]));
    polygon[i].SetWeight(isRational(*record) ? v[kWeightIndex3D] : 1.0);
  }
  return ZORQBSplineDef3D(knotsOf(*record), polygon, record->periodic);
}

Ps_BCurveDef3D::Ps_BCurveDef3D(const ZORQMILBSplCrvDef& record) {
  ZORQPolygonWeight3D polygon(record.nVertices);
  for (int i = 0; i < record.nVertices; ++i) {
    const CartesianVertex v = cartesianVertex(record, i, 3);
    polygon[i] = ZORQWeightPoint3D(ZORQPoint3D(v.coordinates), v.weight, true);
  }
  // The base is assigned here because the polygon has to be filled first.
  ZORQBSplineDef3D::operator=(ZORQBSplineDef3D(knotsOf(record), polygon, record.periodic));
}

Ps_BCurveDef2D::Ps_BCurveDef2D(const ZORQMILBSplCrvDef& record) {
  ZORQPolygonWeight2D polygon(record.nVertices);
  for (int i = 0; i < record.nVertices; ++i) {
    const CartesianVertex v = cartesianVertex(record, i, 2);
    polygon[i] = ZORQWeightPoint2D(ZORQPoint2D(v.coordinates[0], v.coordinates[1]), v.weight, true);
  }
  ZORQBSplineDef2D::operator=(ZORQBSplineDef2D(knotsOf(record), polygon, record.periodic));
}
