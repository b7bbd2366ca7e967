// Evaluation and inversion of curves and surfaces, and small vector helpers.
//
// Derivatives are with respect to the entity's own parameters, any order, rational splines and
// procedural geometry included. Output arrays of vectors are the caller's.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// Position and derivatives 1..nDerivatives at t into nDerivatives + 1 vectors.
ZORQMILResult ZORQMILEvaluateCurve(ZORQMILTag curve, double t, int nDerivatives, ZORQMILVector* results);
// Position and unit tangent at t; side -1 or +1 takes the one-sided tangent below or above t, 0
// either. ZORQMIL_ERR_SINGULAR where the two surfaces of an intersection curve touch,
// ZORQMIL_ERR_NO_TANGENT where the derivative vanishes.
ZORQMILResult ZORQMILEvaluateCurveWithTangent(ZORQMILTag curve, double t, int side, ZORQMILVector* position,
                                              ZORQMILVector* tangent);
// Position and derivatives at uv: d^(i+j)/du^i dv^j at results[i + j (nu + 1)] for i <= nu,
// j <= nv, (nu + 1)(nv + 1) vectors. triangular (only with orders 0, 0) writes only i + j <= max.
ZORQMILResult ZORQMILEvaluateSurface(ZORQMILTag surface, const ZORQMILUVPoint* uv, int nu, int nv, bool triangular,
                                     ZORQMILVector* results);
// As ZORQMILEvaluateSurface, with the unit normal (Pu x Pv, analytic ones outward), defined at
// poles by its limit. ZORQMIL_ERR_NOT_EVALUABLE where no normal exists.
ZORQMILResult ZORQMILSurfaceEvalWithNormal(ZORQMILTag surface, const ZORQMILUVPoint* uv, int nu, int nv,
                                           bool triangular, ZORQMILVector* results, ZORQMILVector* normal);
// Unit normal, principal directions and curvatures (1/metre, positive when the surface bends
// away from its normal: a sphere has 1/radius) at uv.
ZORQMILResult ZORQMILSurfaceEvalCurvature(ZORQMILTag surface, const ZORQMILUVPoint* uv, ZORQMILVector* normal,
                                          ZORQMILVector* maxDirection, ZORQMILVector* minDirection,
                                          double* maxCurvature, double* minCurvature);

// The parameter of the point of the curve nearest the given point (a point on the curve for
// most callers); the output is untouched on failure.
ZORQMILResult ZORQMILInvertCurve(ZORQMILTag curve, const ZORQMILVector* point, double* t);
// The parameters of the point of the surface nearest the given point.
ZORQMILResult ZORQMILInvertOnSurface(ZORQMILTag surface, const ZORQMILVector* point, ZORQMILUVPoint* uv);

// A unit vector perpendicular to direction: hint made perpendicular, or any when hint is zero or
// parallel.
ZORQMILResult ZORQMILPerpVector(const ZORQMILVector* direction, const ZORQMILVector* hint,
                                ZORQMILVector* perpendicular);
// Whether two vectors are parallel or opposed within the session's angular precision.
bool ZORQMILAreVectorsParallel(const ZORQMILVector* first, const ZORQMILVector* second);
