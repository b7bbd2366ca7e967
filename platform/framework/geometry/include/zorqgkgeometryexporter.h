// The generic geometry exporter: answers the geometry queries for identifiers whose entity field is a 32-bit
// persistent identifier (curves, parameter curves, surfaces) or a ZORQPoint3D address (points). The framework
// curves and surfaces enter a process-wide registry when they are made and leave it when they die, so an
// identifier leads to a live object as long as somebody holds it. Several live objects may share one
// identifier (faces of one kernel surface with different spans, an analytic twin); the newest answers.
//
// Every parameterisation is answered as the identity and forward wherever the data can carry the map instead
// (lines, circles and NURBS always, ellipses when the map only reverses), so all reversal reaches the importer
// through the data and the orientation flags. Cones and cylinders report their axis where the radius shrinks, the
// direction the importer negates for its kernel; their parameterisation maps the importer's kernel parameters onto the
// surface's.
#pragma once

#include "zorqgeometryexporter.h"

class ZORQDocument;
class ZORQCurve3D;
class ZORQCurve2D;
class Gk_Surface3;
struct ZORQGkGeometryExporterCache;

class ZORQGkGeometryExporter : public ZORQGeometryExporter {
 public:
  explicit ZORQGkGeometryExporter(ZORQDocument* document = nullptr);
  ZORQGkGeometryExporter(const ZORQGkGeometryExporter&) = delete;
  ZORQGkGeometryExporter& operator=(const ZORQGkGeometryExporter&) = delete;
  ~ZORQGkGeometryExporter() override;

  ZORQDocument* GetDocument() const { return document_; }

  // The live objects behind an identifier; null when none is alive.
  static ZORQCurve3D* FindCurve(const ZORQIdentifier& curve);
  static ZORQCurve2D* FindPCurve(const ZORQIdentifier& pcurve);
  static Gk_Surface3* FindSurface(const ZORQIdentifier& surface);

  ZORIResult GetCurveType(const ZORQIdentifier& curve, ZORQ3DCurveType& type) override;
  ZORIResult GetCurveParameterization(const ZORQIdentifier& curve, double& scale, double& shift,
                                      bool& forward) override;
  ZORIResult GetCurveDomain(const ZORQIdentifier& curve, double& low, double& high) override;
  ZORIResult GetLinearCurveData(const ZORQIdentifier& curve, double point[3], double direction[3]) override;
  ZORIResult GetCircularCurveData(const ZORQIdentifier& curve, double& radius, double centre[3], double xDirection[3],
                                  double normal[3]) override;
  ZORIResult GetEllipticalCurveData(const ZORQIdentifier& curve, double& majorRadius, double& minorRadius,
                                    double centre[3], double xDirection[3], double normal[3]) override;
  ZORIResult GetNurbsCurveData(const ZORQIdentifier& curve, int& degree, int& pointCount, double*& points,
                               int& knotCount, double*& knots, int*& multiplicities, double*& weights,
                               ZORQParamClosureType& closure) override;
  ZORIResult DeleteNurbsCurveData(double* points, double* knots, int* multiplicities, double* weights) override;

  ZORIResult GetPCurveType(const ZORQIdentifier& pcurve, ZORQ2DCurveType& type) override;
  ZORIResult GetPCurveParameterization(const ZORQIdentifier& pcurve, double& scale, double& shift,
                                       bool& forward) override;
  ZORIResult GetNurbsPCurveData(const ZORQIdentifier& pcurve, int& degree, int& pointCount, double*& points,
                                int& knotCount, double*& knots, int*& multiplicities, double*& weights,
                                ZORQParamClosureType& closure) override;
  ZORIResult DeleteNurbsPCurveData(double* points, double* knots, int* multiplicities, double* weights) override;

  ZORIResult GetSurfaceType(const ZORQIdentifier& surface, ZORQSurfaceType& type) override;
  ZORIResult GetSurfaceParameterization(const ZORQIdentifier& surface, double& a1, double& a2, double& a3, double& b1,
                                        double& b2, double& b3, bool& forward) override;
  ZORIResult GetSurfaceSpan(const ZORQIdentifier& surface, double uRange[2], double vRange[2]) override;
  ZORIResult GetPlanarSurfaceData(const ZORQIdentifier& surface, double location[3], double xDirection[3],
                                  double normal[3]) override;
  ZORIResult GetCylindricalSurfaceData(const ZORQIdentifier& surface, double& radius, double location[3],
                                       double xDirection[3], double axis[3]) override;
  ZORIResult GetConicalSurfaceData(const ZORQIdentifier& surface, double& radius, double& semiAngle, double& height,
                                   double location[3], double xDirection[3], double axis[3]) override;
  ZORIResult GetSphericalSurfaceData(const ZORQIdentifier& surface, double& radius, double centre[3],
                                     double xDirection[3], double axis[3]) override;
  ZORIResult GetToroidalSurfaceData(const ZORQIdentifier& surface, double& majorRadius, double& minorRadius,
                                    ZORQToroidalSurfaceType& kind, double centre[3], double xDirection[3],
                                    double axis[3]) override;
  ZORIResult GetNurbsSurfaceData(const ZORQIdentifier& surface, int& uDegree, int& vDegree, int& uCount, int& vCount,
                                 double*& points, double*& weights, int& uKnotCount, double*& uKnots,
                                 int*& uMultiplicities, int& vKnotCount, double*& vKnots, int*& vMultiplicities,
                                 ZORQParamClosureType& uClosure, ZORQParamClosureType& vClosure) override;
  ZORIResult DeleteNurbsSurfaceData(double* points, double* weights, double* uKnots, int* uMultiplicities,
                                    double* vKnots, int* vMultiplicities) override;
  ZORIResult GetExtrudedSurfaceData(const ZORQIdentifier& surface, double sweep[3], ZORQIdentifier& profile) override;
  ZORIResult GetRevolvedSurfaceData(const ZORQIdentifier& surface, double axisPoint[3], double axisDirection[3],
                                    double reference[3], ZORQIdentifier& profile) override;
  ZORIResult GetOffsetSurfaceData(const ZORQIdentifier& surface, double& distance, ZORQIdentifier& base) override;

  ZORIResult GetCartesianPointData(const ZORQIdentifier& point, double coordinates[3]) override;

 private:
  ZORQDocument* document_;
  // The last surface read, kept with its reading: an importer asks several questions of one surface in a row,
  // and reading a surface may mean converting it to a B-spline.
  ZORQGkGeometryExporterCache* cache_;
};
