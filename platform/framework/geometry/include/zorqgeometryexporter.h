// The interface through which an importer reads the geometry behind identifiers: the type, the parameterisation
// and the data of curves, parameter curves, surfaces and points. Arrays of three doubles are x, y, z. Lengths
// are in the source document's unit, angles in radians. An operation that cannot answer returns a failure and
// leaves its out-arguments as the caller preset them.
//
// NURBS data: Cartesian control points (not weighted), weights separate or null for polynomial geometry,
// distinct knots with multiplicities summing to count + degree + 1, surface points with v running fastest.
// The arrays stay valid until the matching Delete call. Only ZORQParamClosureTypePeriodic means periodic, and
// then the wrapped control points and knots are included.
#pragma once

#include "zoriresult.h"
#include "zorqgeometrytypes.h"

class ZORQIdentifier;

class ZORQGeometryExporter {
 public:
  // The type constants of geometry identifiers; each is its own name as text.
  static const char* const ZORQGeometryTypeCurve;
  static const char* const ZORQGeometryTypePCurve;
  static const char* const ZORQGeometryTypeSurface;
  static const char* const ZORQGeometryTypePoint;

  virtual ~ZORQGeometryExporter() = default;

  // Curves. The parameterisation maps the source's parameter s to the importer's scale·s + shift (a NURBS
  // curve's knots k become scale·k + shift); forward false means that the curve runs against the parameter.
  virtual ZORIResult GetCurveType(const ZORQIdentifier& curve, ZORQ3DCurveType& type);
  virtual ZORIResult GetCurveParameterization(const ZORQIdentifier& curve, double& scale, double& shift, bool& forward);
  virtual ZORIResult GetCurveDomain(const ZORQIdentifier& curve, double& low, double& high);
  virtual ZORIResult GetLinearCurveData(const ZORQIdentifier& curve, double point[3], double direction[3]);
  virtual ZORIResult GetCircularCurveData(const ZORQIdentifier& curve, double& radius, double centre[3],
                                          double xDirection[3], double normal[3]);
  virtual ZORIResult GetEllipticalCurveData(const ZORQIdentifier& curve, double& majorRadius, double& minorRadius,
                                            double centre[3], double xDirection[3], double normal[3]);
  virtual ZORIResult GetNurbsCurveData(const ZORQIdentifier& curve, int& degree, int& pointCount, double*& points,
                                       int& knotCount, double*& knots, int*& multiplicities, double*& weights,
                                       ZORQParamClosureType& closure);
  virtual ZORIResult DeleteNurbsCurveData(double* points, double* knots, int* multiplicities, double* weights);

  // Parameter curves, in the parameter space that the surface's parameterisation leads to.
  virtual ZORIResult GetPCurveType(const ZORQIdentifier& pcurve, ZORQ2DCurveType& type);
  virtual ZORIResult GetPCurveParameterization(const ZORQIdentifier& pcurve, double& scale, double& shift,
                                               bool& forward);
  virtual ZORIResult GetNurbsPCurveData(const ZORQIdentifier& pcurve, int& degree, int& pointCount, double*& points,
                                        int& knotCount, double*& knots, int*& multiplicities, double*& weights,
                                        ZORQParamClosureType& closure);
  virtual ZORIResult DeleteNurbsPCurveData(double* points, double* knots, int* multiplicities, double* weights);

  // Surfaces. The parameterisation takes kernel parameters to parameter-curve space: u' = a1·u + a2·v + a3,
  // v' = b1·u + b2·v + b3; forward false means that the surface's natural normal is reversed.
  virtual ZORIResult GetSurfaceType(const ZORQIdentifier& surface, ZORQSurfaceType& type);
  virtual ZORIResult GetSurfaceParameterization(const ZORQIdentifier& surface, double& a1, double& a2, double& a3,
                                                double& b1, double& b2, double& b3, bool& forward);
  virtual ZORIResult GetSurfaceSpan(const ZORQIdentifier& surface, double uRange[2], double vRange[2]);
  virtual ZORIResult GetPlanarSurfaceData(const ZORQIdentifier& surface, double location[3], double xDirection[3],
                                          double normal[3]);
  // Cylinders and cones: the axis points where a cone's radius shrinks; the radius is the one at the location.
  virtual ZORIResult GetCylindricalSurfaceData(const ZORQIdentifier& surface, double& radius, double location[3],
                                               double xDirection[3], double axis[3]);
  virtual ZORIResult GetConicalSurfaceData(const ZORQIdentifier& surface, double& radius, double& semiAngle,
                                           double& height, double location[3], double xDirection[3], double axis[3]);
  virtual ZORIResult GetSphericalSurfaceData(const ZORQIdentifier& surface, double& radius, double centre[3],
                                             double xDirection[3], double axis[3]);
  virtual ZORIResult GetToroidalSurfaceData(const ZORQIdentifier& surface, double& majorRadius, double& minorRadius,
                                            ZORQToroidalSurfaceType& kind, double centre[3], double xDirection[3],
                                            double axis[3]);
  virtual ZORIResult GetNurbsSurfaceData(const ZORQIdentifier& surface, int& uDegree, int& vDegree, int& uCount,
                                         int& vCount, double*& points, double*& weights, int& uKnotCount,
                                         double*& uKnots, int*& uMultiplicities, int& vKnotCount, double*& vKnots,
                                         int*& vMultiplicities, ZORQParamClosureType& uClosure,
                                         ZORQParamClosureType& vClosure);
  virtual ZORIResult DeleteNurbsSurfaceData(double* points, double* weights, double* uKnots, int* uMultiplicities,
                                            double* vKnots, int* vMultiplicities);
  virtual ZORIResult GetExtrudedSurfaceData(const ZORQIdentifier& surface, double sweep[3], ZORQIdentifier& profile);
  virtual ZORIResult GetRevolvedSurfaceData(const ZORQIdentifier& surface, double axisPoint[3], double axisDirection[3],
                                            double reference[3], ZORQIdentifier& profile);
  virtual ZORIResult GetOffsetSurfaceData(const ZORQIdentifier& surface, double& distance, ZORQIdentifier& base);

  // Points.
  virtual ZORIResult GetCartesianPointData(const ZORQIdentifier& point, double coordinates[3]);
};
