// The kinds of curve and surface that the geometry library and the exporter interfaces tell apart. The
// numbering differs between the families on purpose: each is the one its interface has always used.
#pragma once

// What a framework 3D curve is underneath.
enum ZORQCurveType : int {
  ZORQCurveTypeNone = 0,
  ZORQCurveTypeLine = 1,
  ZORQCurveTypeEllipse = 2,
  ZORQCurveTypeCircle = 3,
  ZORQCurveTypeBSpline = 4,
  ZORQCurveTypeIntersection = 5,
};

// A 3D curve as a geometry exporter reports it; 4 and every other value are delivered as NURBS.
enum ZORQ3DCurveType : int {
  ZORQ3DCurveTypeUnknown = 0,
  ZORQ3DCurveTypeLine = 1,
  ZORQ3DCurveTypeCircle = 2,
  ZORQ3DCurveTypeEllipse = 3,
  ZORQ3DCurveTypeNurbs = 4,
};

// A parameter-space curve as a geometry exporter reports it; importers take NURBS only.
enum ZORQ2DCurveType : int {
  ZORQ2DCurveTypeUnknown = 0,
  ZORQ2DCurveTypeNurbs = 1,
  ZORQ2DCurveTypeLine = 2,
  ZORQ2DCurveTypeCircle = 3,
  ZORQ2DCurveTypeEllipse = 4,
};

// A surface as a geometry exporter reports it; 6 and every unknown value are delivered as NURBS.
enum ZORQSurfaceType : int {
  ZORQSurfaceTypeUnknown = 0,
  ZORQSurfaceTypePlane = 1,
  ZORQSurfaceTypeCylinder = 2,
  ZORQSurfaceTypeCone = 3,
  ZORQSurfaceTypeSphere = 4,
  ZORQSurfaceTypeTorus = 5,
  ZORQSurfaceTypeNurbs = 6,
  ZORQSurfaceTypeSpun = 7,
  ZORQSurfaceTypeSwept = 8,
  ZORQSurfaceTypeOffset = 9,
};

// The shape of a torus: a ring around a hole, an apple (minor radius at least the major one) or a lemon (the
// inner part of a self-intersecting torus, whose kernel major radius is negative).
enum ZORQToroidalSurfaceType : int {
  ZORQToroidalSurfaceTypeUnknown = 0,
  ZORQToroidalSurfaceTypeDonut = 1,
  ZORQToroidalSurfaceTypeApple = 2,
  ZORQToroidalSurfaceTypeLemon = 3,
};

// How a NURBS curve or a direction of a net closes. Only Periodic means that the wrapped control points and knots
// are included; closed but clamped geometry is Closed.
enum ZORQParamClosureType : int {
  ZORQParamClosureTypeUnknown = 0,
  ZORQParamClosureTypeOpen = 1,
  ZORQParamClosureTypeClosed = 2,
  ZORQParamClosureTypePeriodic = 3,
};

// What a framework surface is underneath. 5 is kept free: no surface reports it.
struct Gk_SurfaceType3 {
  enum Enum : int {
    None = 0,  // no exact definition; handed out as a B-spline approximation
    Plane = 1,
    Cylinder = 2,
    Cone = 3,
    Sphere = 4,
    Torus = 6,
    Spun = 7,
    Offset = 8,
    Swept = 9,
    BSpline = 10,
    Blend = 11,
  };
};

// The cross-section kind of a rolling-ball blend.
enum ZORQConstRadiusRBBlendType : int {
  ZORQConstRadiusRBBlendTypeUnknown = 0,
  ZORQConstRadiusRBBlendTypeChamfer = 1,
  ZORQConstRadiusRBBlendTypeCircular = 2,
};
