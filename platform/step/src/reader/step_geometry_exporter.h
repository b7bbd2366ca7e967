// The reader's geometry: curves, parameter curves, surfaces and points of the model, in the terms the model already
// holds them in. Every parameterisation is the identity and forward. Curves and surfaces reached through another
// surface (a profile, an offset's base) are numbered here as they are first handed out.
#pragma once

#include <map>
#include <vector>

#include "occ/model.h"
#include "zorqgeometryexporter.h"

// Answers the framework's geometry questions from a loaded model. A caller asks for the type
// behind an identifier, then for the data that fits this type, and the private lookups turn the
// identifier into the model's object. Extruded, revolved and offset surfaces give back a further
// identifier, for their profile or base, which goes in again through the curve and surface
// queries. Those extra identifiers rest on tables that grow during the export, so a profile or
// base identifier has a meaning only with the exporter that issued it.
class ZORQStepGeometryExporter : public ZORQGeometryExporter {
 public:
  // Keeps a reference and takes no share in the model's ownership, so whoever creates the exporter
  // must keep the model alive for as long as the exporter is used.
  explicit ZORQStepGeometryExporter(const step::Model& model) : model_(model) {}

  ZORIResult GetCurveType(const ZORQIdentifier& curve, ZORQ3DCurveType& type) override;
  ZORIResult GetCurveParameterization(const ZORQIdentifier& curve, double& scale, double& shift,
                                      bool& forward) override;
  ZORIResult GetCurveDomain(const ZORQIdentifier& curve, double& low, double& high) override;
  ZORIResult GetLinearCurveData(const ZORQIdentifier& curve, double point[3], double direction[3]) override;
  ZORIResult GetCircularCurveData(const ZORQIdentifier& curve, double& radius, double centre[3], double xDirection[3],
                                  double normal[3]) override;
  ZORIResult GetEllipticalCurveData(const ZORQIdentifier& curve, double& majorRadius, double& minorRadius,
                                    double centre[3], double xDirection[3], double normal[3]) override;
  // The arrays come back through pointer references, and the caller hands the same four pointers
  // to DeleteNurbsCurveData when it has finished with them.
  ZORIResult GetNurbsCurveData(const ZORQIdentifier& curve, int& degree, int& pointCount, double*& points,
                               int& knotCount, double*& knots, int*& multiplicities, double*& weights,
                               ZORQParamClosureType& closure) override;
  // Neither the curve nor the array lengths are passed here, so the release has to work from the
  // pointers alone.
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
  // Takes back the six arrays of GetNurbsSurfaceData, but in its own order: points and weights
  // first, then knots and multiplicities for u and for v.
  ZORIResult DeleteNurbsSurfaceData(double* points, double* weights, double* uKnots, int* uMultiplicities,
                                    double* vKnots, int* vMultiplicities) override;
  ZORIResult GetExtrudedSurfaceData(const ZORQIdentifier& surface, double sweep[3], ZORQIdentifier& profile) override;
  ZORIResult GetRevolvedSurfaceData(const ZORQIdentifier& surface, double axisPoint[3], double axisDirection[3],
                                    double reference[3], ZORQIdentifier& profile) override;
  ZORIResult GetOffsetSurfaceData(const ZORQIdentifier& surface, double& distance, ZORQIdentifier& base) override;

  ZORIResult GetCartesianPointData(const ZORQIdentifier& point, double coordinates[3]) override;

 private:
  // The lookups are const and hand out pointers into the model, or into what it refers to: they
  // never issue a number, and the caller must not free the result.
  const step::Curve* CurveOf(const ZORQIdentifier& id) const;
  const step::Surface* SurfaceOf(const ZORQIdentifier& id) const;
  const step::Face* FaceOf(const ZORQIdentifier& surface) const;
  const step::ParameterCurve* PCurveOf(const ZORQIdentifier& id) const;
  // Not const, unlike the lookups above, because handing out a profile for the first time adds it
  // to the tables below.
  ZORQIdentifier ProfileIdentifier(const step::Curve* curve);
  // A base spans the face of the surface it was reached through.
  ZORQIdentifier BaseIdentifier(const step::Surface* surface, const step::Face* face);

  // The tables below hold plain pointers to curves, surfaces and faces, so the model must not move
  // or drop these objects while the exporter is in use.
  const step::Model& model_;
  // Leads from a profile's number to its curve. Entries must keep their positions once issued,
  // since identifiers already handed out depend on them.
  std::vector<const step::Curve*> profiles_;
  // The way back, from curve to number, so that a curve reached again can keep its first number.
  // The key is the address: two equal curves stored apart count as two profiles.
  std::map<const step::Curve*, std::size_t> profileNumbers_;
  // The face is kept beside the surface because a base has no face of its own from which a span
  // could be taken.
  std::vector<std::pair<const step::Surface*, const step::Face*>> bases_;
  std::map<const step::Surface*, std::size_t> baseNumbers_;
};
