// Surface-parameter curves (class 329): a 2D curve carried on a surface, evaluated in space.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// A surface-parameter curve: its 2D curve, its surface and the interval used on the 2D curve.
struct ZORQMILPCurveDef {
  ZORQMILTag curve2D = ZORQMIL_NO_TAG;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILDomain interval;
};
static_assert(offsetof(ZORQMILPCurveDef, curve2D) == 0 && offsetof(ZORQMILPCurveDef, surface) == 4 &&
              offsetof(ZORQMILPCurveDef, interval) == 8);

// Makes a surface-parameter curve that adopts the 2D curve and the surface of the record.
// ZORQMIL_ERR_CONTINUITY_REFUSED when the session's continuity check refuses the 2D curve.
ZORQMILResult ZORQMILPCurveCreate(const ZORQMILPCurveDef* def, ZORQMILTag* pcurve);
// The record of a surface-parameter curve.
ZORQMILResult ZORQMILPCurveGetData(ZORQMILTag pcurve, ZORQMILPCurveDef* def);
// Projects the curve over the interval onto the surface within the tolerance, as NEW class-329
// pieces in order, unwrapped over periods and split at singularities. Each piece's 2D curve is a
// B-spline over exactly the piece, keeping the 3D curve's parametrisation; the pieces run with
// the curve when withCurve, against it otherwise. exactOnly fits within the linear precision. The array is
// null on failure. ZORQMIL_ERR_OUTSIDE_DOMAIN: interval outside the curve's domain;
// ZORQMIL_ERR_NO_FIT: no curve within the tolerance.
ZORQMILResult ZORQMILCreatePCurveFromCurveAndSurface(ZORQMILTag curve, const ZORQMILDomain* interval,
                                                     ZORQMILTag surface, bool exactOnly, bool withCurve,
                                                     double tolerance, int* count, ZORQMILTag** pcurves);
// Lifts a 2D curve onto the surface as class-329 pieces in order, copying the 2D curve (the caller
// may delete it); one piece so far. ZORQMIL_ERR_NO_FIT when it leaves the surface's bounded
// parameter range.
ZORQMILResult ZORQMILCurveEmbedOnSurface(ZORQMILTag curve2D, ZORQMILTag surface, int* count, ZORQMILTag** pcurves);
