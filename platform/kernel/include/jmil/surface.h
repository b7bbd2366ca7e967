// Surfaces: creation, records, parameter spans and conversions.
//
// Parametrisations (l, z, x of the placement, y = z x x, e(u) = cos u x + sin u y, radians):
//   plane     l + u x + v y
//   cylinder  l + r e(u) + v z
//   cone      l + (r + v tan a) e(u) + v z    v is height along the axis; r may be 0
//   sphere    l + r (cos v e(u) + sin v z)    u 0..2pi, v -pi/2..pi/2, poles at both v ends
//   torus     l + (R + r cos v) e(u) + r sin v z, R may be below r or negative
//   swept     profile(u) + v d, d a unit vector
//   spun      profile(u) turned by v about the axis, right-handed
//   offset    base(u, v) + d normal(u, v), d signed
// Normals are Pu x Pv; analytic ones point away from the axis or centre. Unbounded surfaces
// still report finite spans. B-spline surface records hold weighted vertices, v fastest.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

struct ZORQMILPlaneDef {
  ZORQMILDualAxisDef basis;
};

struct ZORQMILCylinderDef {
  ZORQMILDualAxisDef basis;
  double radius = 0.0;
};

struct ZORQMILConeDef {
  ZORQMILDualAxisDef basis;
  double radius = 0.0;     // at the location
  double halfAngle = 0.0;  // radians, positive: the cone widens towards +axis
};

struct ZORQMILSphereDef {
  ZORQMILDualAxisDef basis;
  double radius = 0.0;
};

struct ZORQMILTorusDef {
  ZORQMILDualAxisDef basis;
  double majorRadius = 0.0;  // may be negative: the inner, lemon-shaped part
  double minorRadius = 0.0;
};

struct ZORQMILSweptSurfaceDef {
  ZORQMILVector direction{0.0, 0.0, 1.0};
  ZORQMILTag profile = ZORQMIL_NO_TAG;
};

struct ZORQMILSpunSurfaceDef {
  ZORQMILVector axisLocation;
  ZORQMILVector axisDirection{0.0, 0.0, 1.0};
  ZORQMILTag profile = ZORQMIL_NO_TAG;
};

struct ZORQMILOffsetSurfaceDef {
  double distance = 0.0;
  ZORQMILTag base = ZORQMIL_NO_TAG;
};

// A rolling-ball blend between two supports along a spine.
struct ZORQMILBlendSurfDef {
  ZORQMILTag firstSupport = ZORQMIL_NO_TAG;
  ZORQMILTag secondSupport = ZORQMIL_NO_TAG;
  double radii[2] = {0.0, 0.0};  // signed radius on each support; equal for a constant radius
  ZORQMILTag spine = ZORQMIL_NO_TAG;
};

// A B-spline surface. Vertices: nu x nv x dimension doubles, v fastest (vertex (i, j) at
// (i nv + j) dimension), weighted, weight last. Knots per direction: distinct values and
// multiplicities. A kernel-filled record is freed with ZORQMILBSplSrfMemoryFree.
struct ZORQMILBSplSrfDef {
  int uDegree = 0;
  int vDegree = 0;
  int nuVertices = 0;
  int nvVertices = 0;
  int dimension = 3;  // 3, or 4 when rational
  bool rational = false;
  double* vertices = nullptr;
  int reserved1 = 0;
  int nuKnots = 0;
  int nvKnots = 0;
  double* uKnots = nullptr;
  double* vKnots = nullptr;
  int* uMultiplicities = nullptr;
  int* vMultiplicities = nullptr;
  int reserved2 = 0;
  int reserved3 = 0;
  bool uPeriodic = false;
  bool vPeriodic = false;
  bool uClosed = false;  // worked out by the kernel on creation
  bool vClosed = false;
  int reserved4 = 0;
  int reserved5 = 0;
};
static_assert(offsetof(ZORQMILBSplSrfDef, dimension) == 16 && offsetof(ZORQMILBSplSrfDef, rational) == 20);
static_assert(offsetof(ZORQMILBSplSrfDef, vertices) == 24 && offsetof(ZORQMILBSplSrfDef, nuKnots) == 36);
static_assert(offsetof(ZORQMILBSplSrfDef, uKnots) == 48 && offsetof(ZORQMILBSplSrfDef, vMultiplicities) == 72);
static_assert(offsetof(ZORQMILBSplSrfDef, uPeriodic) == 88 && offsetof(ZORQMILBSplSrfDef, vPeriodic) == 89);
static_assert(offsetof(ZORQMILBSplSrfDef, uClosed) == 90 && offsetof(ZORQMILBSplSrfDef, vClosed) == 91);

// How a profile is spun (ZORQMILSpinCurveWithOptions).
struct ZORQMILCurveSpinOpt {
  bool simplify = false;    // may give a plane, cone, sphere or torus for a line or circle profile
  bool rangeGiven = false;  // spin only the profile's piece between low and high
  double low = 0.0;
  double high = 0.0;
};

// How curves are lofted (ZORQMILCreateLoftedBSplSrfFromBSplCrv).
struct ZORQMILBSplCrvMakeLoftedBSplSrfOpt {
  int degree = 3;         // not read: the loft is cubic across the curves, lower when there are too few
  bool periodic = false;  // close the loft from the last curve back to the first: not supported
};

ZORQMILResult ZORQMILCreatePlane(const ZORQMILPlaneDef* def, ZORQMILTag* surface);
ZORQMILResult ZORQMILCreateCylinder(const ZORQMILCylinderDef* def, ZORQMILTag* surface);
ZORQMILResult ZORQMILCreateCone(const ZORQMILConeDef* def, ZORQMILTag* surface);
ZORQMILResult ZORQMILCreateSphere(const ZORQMILSphereDef* def, ZORQMILTag* surface);
// Any torus with a minor radius above 0, self-crossing and negative major radii included.
ZORQMILResult ZORQMILCreateTorus(const ZORQMILTorusDef* def, ZORQMILTag* surface);
// Creates a B-spline surface from a record; kinks and poles are accepted whatever the flags.
ZORQMILResult ZORQMILCreateBSplSurface(const ZORQMILBSplSrfDef* def, ZORQMILTag* surface);
// Creates a B-spline surface from separate arrays: vertices x, y, z, w NOT weighted, u FASTEST,
// full knot vectors; periodic directions as in ZORQMILCreateBSplineCurve_2.
ZORQMILResult ZORQMILCreateBSplSurface_2(int dimension, int uOrder, int vOrder, int nuVertices, int nvVertices,
                                         const double* vertices, const double* uKnots, const double* vKnots,
                                         bool uPeriodic, bool vPeriodic, ZORQMILTag* surface);
ZORQMILResult ZORQMILGetBSplineSurface(ZORQMILTag surface, ZORQMILBSplSrfDef* def);
// Frees the arrays of a record the kernel filled; takes the record by value, null arrays allowed.
ZORQMILResult ZORQMILBSplSrfMemoryFree(ZORQMILBSplSrfDef def);
// A surface at a signed distance along the base's normal. ZORQMIL_ERR_BAD_VALUE for distance 0
// or a base with a tangent break. Offset, swept and spun surfaces are refused as the session's
// checks say: ZORQMIL_ERR_CONTINUITY_REFUSED for a tangent break (a kinked profile),
// ZORQMIL_ERR_SELF_INTERSECTING for a surface that crosses itself.
ZORQMILResult ZORQMILCreateOffsetSurface(double distance, ZORQMILTag base, ZORQMILTag* surface);
// Sweeps a profile along the record's direction; the profile stays the caller's.
ZORQMILResult ZORQMILCreateSweptSurface(const ZORQMILSweptSurfaceDef* def, ZORQMILTag* surface);
// Spins a profile about the axis; the surface keeps its own copy of the profile, so the caller
// may delete the profile. ZORQMIL_ERR_BAD_VALUE when the profile crosses the axis.
ZORQMILResult ZORQMILCreateSpunSurface(const ZORQMILSpunSurfaceDef* def, ZORQMILTag* surface);
// Spins a profile about an axis. Callers hand the axis reversed and flip no sense, so the
// surface's normal is the one ZORQMILCreateSpunSurface gives about the opposite axis. The
// surface owns a copy of the profile's piece; simplify is not read (the surface is always spun).
ZORQMILResult ZORQMILSpinCurveWithOptions(ZORQMILTag profile, const ZORQMILSingleAxisDef* axis,
                                          const ZORQMILCurveSpinOpt* options, ZORQMILTag* surface);

ZORQMILResult ZORQMILGetPlane(ZORQMILTag surface, ZORQMILPlaneDef* def);
ZORQMILResult ZORQMILGetCylinder(ZORQMILTag surface, ZORQMILCylinderDef* def);
ZORQMILResult ZORQMILGetCone(ZORQMILTag surface, ZORQMILConeDef* def);
ZORQMILResult ZORQMILGetSphere(ZORQMILTag surface, ZORQMILSphereDef* def);
ZORQMILResult ZORQMILGetTorus(ZORQMILTag surface, ZORQMILTorusDef* def);
ZORQMILResult ZORQMILGetSweptSurface(ZORQMILTag surface, ZORQMILSweptSurfaceDef* def);
// The profile answered is the surface's own live copy.
ZORQMILResult ZORQMILGetSpunSurface(ZORQMILTag surface, ZORQMILSpunSurfaceDef* def);
ZORQMILResult ZORQMILGetOffsetSurface(ZORQMILTag surface, ZORQMILOffsetSurfaceDef* def);
ZORQMILResult ZORQMILGetBlendSurface(ZORQMILTag surface, ZORQMILBlendSurfDef* def);

// The surface's bounded span {u low, v low, u high, v high}; finite for unbounded surfaces.
ZORQMILResult ZORQMILSurfaceGetSpan(ZORQMILTag surface, ZORQMILSpan* span);
// The u and v parameters (params holds two records, u first): ranges, end kinds, periodicity.
ZORQMILResult ZORQMILSurfaceGetParametrization(ZORQMILTag surface, ZORQMILParamDef* params);
// An oriented box of the surface over the span: centre, three unit axes, three HALF extents;
// flag is 1 when the box is exact, 0 when it encloses an approximation. The axes are the world
// axes; only a plane's box is exact.
ZORQMILResult ZORQMILSurfaceGetBoxWithinParamSpan(ZORQMILTag surface, const ZORQMILSpan* span, ZORQMILVector* centre,
                                                  ZORQMILVector* axes, double* extents, int* flag);
// A NEW B-spline surface over the span, keeping parameters and normal: an exact cut for
// B-splines (tolerance 0 allowed), else within the tolerance; the span may cross a seam.
// preferExact is not read: an exact conversion with the same parameters is always tried first
// (planes, swept surfaces of exact profiles, B-splines), else the surface is fitted. A span once
// round a period of the surface gives a B-spline periodic in that direction (a whole cylinder,
// cone, sphere or torus face stays valid on it); such a fit is not rational, as no rational one
// keeps the angle as its parameter. ZORQMIL_ERR_SPAN_OUTSIDE for
// an empty span or one outside the surface; ZORQMIL_ERR_CONVERSION_FAILED when no fit was found.
ZORQMILResult ZORQMILSurfaceConvertToBSpline(ZORQMILTag surface, const ZORQMILSpan* span, bool preferExact,
                                             bool nonRational, double tolerance, ZORQMILTag* bspline, bool* exact);
// The curve of constant u, running with increasing v. ZORQMIL_ERR_SINGULAR where it collapses
// to a point (a pole) or does not exist.
ZORQMILResult ZORQMILSurfaceUIsoparamCurve(ZORQMILTag surface, double u, ZORQMILTag* curve);
// The curve of constant v, running with increasing u.
ZORQMILResult ZORQMILSurfaceVIsoparamCurve(ZORQMILTag surface, double v, ZORQMILTag* curve);
// The same as B-spline curves of a B-spline surface.
ZORQMILResult ZORQMILCreateBSplSrfUIsoparamBSpline(ZORQMILTag surface, double u, ZORQMILTag* curve);
ZORQMILResult ZORQMILCreateBSplSrfVIsoparamBSpline(ZORQMILTag surface, double v, ZORQMILTag* curve);
// A B-spline surface through the curves in order; they must share degree, knots and rationality.
// Iso curves of one B-spline surface made by the two functions above, of one direction and in
// ascending order, stack at their own parameters in their own direction: the loft keeps that
// surface's parametrisation and normal. Other curves stack evenly over 0..1: u along the curves,
// v across them.
ZORQMILResult ZORQMILCreateLoftedBSplSrfFromBSplCrv(int count, const ZORQMILTag* curves,
                                                    const ZORQMILBSplCrvMakeLoftedBSplSrfOpt* options,
                                                    ZORQMILTag* surface);
// Knots, ascending, where a B-spline surface's normal breaks, per direction. Other classes
// answer 0, 0.
ZORQMILResult ZORQMILBSurfaceFindG1Discontinuity(ZORQMILTag surface, int* nu, double** uKnots, int* nv,
                                                 double** vKnots);
// Every intersection curve of two surfaces (new curves, class 336), and isolated touching points
// (ZORQMILArrayDelete; not looked for yet, so always none); points may be null.
ZORQMILResult ZORQMILSurfaceIntersectSurface(ZORQMILTag first, ZORQMILTag second, int* nCurves, ZORQMILTag** curves,
                                             int* nPoints = nullptr, ZORQMILVector** points = nullptr);
