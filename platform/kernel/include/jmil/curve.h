// Points and curves: creation, records, parameters and conversions.
//
// Parametrisations (l location, z axis, x reference direction, y = z x x, radians):
//   line     l + t d, d a unit vector, so t is length
//   circle   l + R (cos t x + sin t y)
//   ellipse  l + R1 cos t x + R2 sin t y, R1 along x
// B-spline curves are 3D, or 2D (dimension 2, or 3 when rational) in z = 0. Surface-parameter
// curves (class 329) are accepted wherever a 3D curve is. Created curves belong to the caller.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

struct ZORQMILLineDef {
  ZORQMILVector location;
  ZORQMILVector direction{1.0, 0.0, 0.0};
};

struct ZORQMILCircleDef {
  ZORQMILVector centre;
  ZORQMILVector axis{0.0, 0.0, 1.0};
  ZORQMILVector refDirection{1.0, 0.0, 0.0};
  double radius = 0.0;
};

struct ZORQMILEllipseDef {
  ZORQMILVector centre;
  ZORQMILVector axis{0.0, 0.0, 1.0};
  ZORQMILVector majorDirection{1.0, 0.0, 0.0};
  double majorRadius = 0.0;
  double minorRadius = 0.0;
};

// A B-spline curve (64 bytes). Vertices are n x dimension doubles, vertex after vertex; a
// rational vertex holds its coordinates multiplied by its weight, the weight last. Knots are the
// distinct values with their multiplicities, which sum to n + degree + 1. A periodic record holds
// the full knot vector with wrapped or clamped ends; both are accepted. A record that the kernel
// fills points into arrays freed by ZORQMILBSplCrvMemoryFree; a record that the caller fills for
// creation points into the caller's arrays.
struct ZORQMILBSplCrvDef {
  int degree = 0;
  int nVertices = 0;
  int dimension = 3;  // 3 or 4 (rational) in space; 2 or 3 (rational) in a parameter plane
  bool rational = false;
  double* vertices = nullptr;
  int nKnots = 0;  // distinct knot values
  int* multiplicities = nullptr;
  double* knots = nullptr;
  int reserved1 = 0;
  int reserved2 = 0;
  bool periodic = false;
  bool closed = false;  // worked out by the kernel on creation; a contradiction gives 13
  int reserved3 = 0;
};
static_assert(offsetof(ZORQMILBSplCrvDef, nVertices) == 4 && offsetof(ZORQMILBSplCrvDef, dimension) == 8);
static_assert(offsetof(ZORQMILBSplCrvDef, rational) == 12 && offsetof(ZORQMILBSplCrvDef, vertices) == 16);
static_assert(offsetof(ZORQMILBSplCrvDef, nKnots) == 24 && offsetof(ZORQMILBSplCrvDef, multiplicities) == 32);
static_assert(offsetof(ZORQMILBSplCrvDef, knots) == 40 && offsetof(ZORQMILBSplCrvDef, reserved1) == 48);
static_assert(offsetof(ZORQMILBSplCrvDef, periodic) == 56 && offsetof(ZORQMILBSplCrvDef, closed) == 57);
static_assert(offsetof(ZORQMILBSplCrvDef, reserved3) == 60 && sizeof(ZORQMILBSplCrvDef) == 64);

// A trimmed curve: its basis curve and the kept interval on it.
struct ZORQMILTrimCurveDef {
  ZORQMILTag basis = ZORQMIL_NO_TAG;
  double low = 0.0;
  double high = 0.0;
};

// How two curves meet at an intersection.
enum ZORQMILCurveIntersectKindEnm : int {
  ZORQMIL_CROSSING_SIMPLE = 0,   // the curves cross
  ZORQMIL_CROSSING_TANGENT = 1,  // the curves touch
  ZORQMIL_CROSSING_OVERLAP_START = 2,
  ZORQMIL_CROSSING_OVERLAP_END = 3,
};

struct ZORQMILCurveIntersectCurveOpt {
  double tolerance = 1e-8;  // points nearer than this meet
  bool bounded = true;      // only within the given intervals
};

ZORQMILResult ZORQMILCreatePoint(const ZORQMILPointDef* def, ZORQMILTag* point);
ZORQMILResult ZORQMILGetPoint(ZORQMILTag point, ZORQMILPointDef* def);

ZORQMILResult ZORQMILCreateLine(const ZORQMILLineDef* def, ZORQMILTag* curve);
// ZORQMIL_ERR_BAD_VALUE for a radius not above 0 or an axis parallel to the reference direction.
ZORQMILResult ZORQMILCreateCircle(const ZORQMILCircleDef* def, ZORQMILTag* curve);
ZORQMILResult ZORQMILCreateEllipse(const ZORQMILEllipseDef* def, ZORQMILTag* curve);
// The records of a line, circle or ellipse; the reference direction comes back as a unit
// vector orthogonal to the axis.
ZORQMILResult ZORQMILGetLine(ZORQMILTag curve, ZORQMILLineDef* def);
ZORQMILResult ZORQMILGetCircle(ZORQMILTag curve, ZORQMILCircleDef* def);
ZORQMILResult ZORQMILGetEllipse(ZORQMILTag curve, ZORQMILEllipseDef* def);
// Creates a B-spline curve from a record; kinks, poles and coincident vertices are accepted
// whatever the session flags. ZORQMIL_ERR_CLOSED_FLAG_WRONG when the closed flag contradicts the
// vertices; ZORQMIL_ERR_BAD_VALUE for bad knots (multiplicity 0 or above degree + 1 inside).
ZORQMILResult ZORQMILCreateBSplineCurve(const ZORQMILBSplCrvDef* def, ZORQMILTag* curve);
// Creates a B-spline curve from separate arrays: vertices x, y, z, w NOT multiplied by w
// (dimension 4; 3 non-rational) and the full knot vector, order = degree + 1. Non-periodic:
// nVertices + order knots. Periodic: nVertices distinct vertices, one period of knots 0..nVertices.
ZORQMILResult ZORQMILCreateBSplineCurve_2(int dimension, int order, int nVertices, const double* vertices,
                                          const double* knots, bool periodic, ZORQMILTag* curve);
// Fills a record from a B-spline curve (class 328), closed and periodic flags included.
ZORQMILResult ZORQMILGetBSplineCurve(ZORQMILTag curve, ZORQMILBSplCrvDef* def);
// Frees the arrays of a record the kernel filled; takes the record by value, null arrays allowed.
ZORQMILResult ZORQMILBSplCrvMemoryFree(ZORQMILBSplCrvDef def);
// A trimmed curve (class 330) of the basis over the interval. ZORQMIL_ERR_BAD_INTERVAL for an
// empty or reversed interval, ZORQMIL_ERR_OUTSIDE_DOMAIN beyond an open basis. With the session's
// checks on, ZORQMIL_ERR_CONTINUITY_REFUSED for a tangent break, ZORQMIL_ERR_SELF_INTERSECTING for a
// crossing.
ZORQMILResult ZORQMILCreateTrimCurve(ZORQMILTag basis, const ZORQMILDomain* interval, ZORQMILTag* trimmed);
ZORQMILResult ZORQMILGetTrimCurveData(ZORQMILTag trimmed, ZORQMILTrimCurveDef* def);

// The curve's bounded interval: a finite one for unbounded lines too.
ZORQMILResult ZORQMILGetCurveDomain(ZORQMILTag curve, ZORQMILDomain* domain);
// The curve's parameter: principal range, end kinds and periodicity.
ZORQMILResult ZORQMILGetCurveParametrization(ZORQMILTag curve, ZORQMILParamDef* param);
// Arc length over the interval, metres; a class-329 curve measures in space. used receives the
// interval actually measured (clipped to the domain of a bounded curve).
ZORQMILResult ZORQMILGetCurveLength(ZORQMILTag curve, const ZORQMILDomain* interval, double* length,
                                    ZORQMILDomain* used);
// An oriented box of the curve over the interval: centre, unit axes and HALF extents; count is
// the number of axes with extent (at most 2 for a curve in a plane z = 0). The axes are world
// axes, those with extent first.
ZORQMILResult ZORQMILGetCurveBox(ZORQMILTag curve, const ZORQMILDomain* interval, ZORQMILVector* centre,
                                 ZORQMILVector* axes, double* halfExtents, int* count);
// Points on the curve over the interval with their parameters: with ownPoints, the curve's
// defining points (ends, knots, vertices of a polyline); otherwise a polyline within the chord
// tolerance, angle (radians) and longest step (0 means no limit). Points go to ZORQMILArrayDelete.
ZORQMILResult ZORQMILCurveGetPoints(ZORQMILTag curve, const ZORQMILDomain* interval, bool ownPoints,
                                    double chordTolerance, double angleTolerance, double maxStep, int* count,
                                    ZORQMILVector** points, double** parameters);
// The two surfaces that an intersection curve (class 336) lies on; other curves answer none.
ZORQMILResult ZORQMILGetCurveCommonSurfs(ZORQMILTag curve, int* count, ZORQMILTag** surfaces);

// A new curve running the other way over the same point set.
ZORQMILResult ZORQMILReverseCurve(ZORQMILTag curve, ZORQMILTag* reversed);
// A NEW B-spline of the curve over the interval, keeping its parametrisation and direction:
// exact for B-splines, else within the tolerance. keep2D: a 2D input gives a 2D curve (else 3D
// in z = 0); nonRational asks for a non-rational result. exact tells which it was. The interval
// may pass a periodic curve's seam. ZORQMIL_ERR_TOLERANCE_NOT_MET when no fit is good enough, and
// for tolerance 0 where no exact B-spline has the curve's parameters (circles, ellipses: their
// angle is no rational parameter). ZORQMIL_ERR_OUTSIDE_DOMAIN beyond an open curve's domain.
ZORQMILResult ZORQMILGetBSplineOfCurve(ZORQMILTag curve, const ZORQMILDomain* interval, bool keep2D, bool nonRational,
                                       double tolerance, ZORQMILTag* bspline, bool* exact);
// Parameters, ascending, where a B-spline's tangent breaks; a kinked periodic seam is reported at
// an end of the range. Other classes answer count 0.
ZORQMILResult ZORQMILFindG1DiscontinuityOnBSplineCurve(ZORQMILTag curve, int* count, double** parameters);
// Bounded intersections of two curves (3D, or both 2D), in the order along the first: points
// (ZORQMILArrayDelete), parameters on each (ZORQMILMemoryRelease) and kinds
// (ZORQMILCurveIntersectKindEnm, ZORQMILMemoryRelease). Tangency and overlap are reported.
ZORQMILResult ZORQMILCurveIntersectCurve(ZORQMILTag first, const ZORQMILDomain* firstInterval, ZORQMILTag second,
                                         const ZORQMILDomain* secondInterval,
                                         const ZORQMILCurveIntersectCurveOpt* options, int* count,
                                         ZORQMILVector** points, double** firstParameters, double** secondParameters,
                                         int** kinds);
