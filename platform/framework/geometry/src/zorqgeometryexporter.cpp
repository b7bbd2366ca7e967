/*
 * Supplies the type names and default answers of the exporter interface, through which geometry is
 * queried by identifier. A caller can ask for the type, then for the data of that type, and reads
 * parameterization and domain separately. An exporter overrides the queries it supports, and the
 * return value is the sign that outputs were written.
 */
#include "zorqgeometryexporter.h"

// These names go into identifiers: ZORQGkGeometryExporter attaches the curve and surface ones to
// the profiles and base surfaces it reports.
const char* const ZORQGeometryExporter::ZORQGeometryTypeCurve = "ZORQGeometryTypeCurve";
const char* const ZORQGeometryExporter::ZORQGeometryTypePCurve = "ZORQGeometryTypePCurve";
const char* const ZORQGeometryExporter::ZORQGeometryTypeSurface = "ZORQGeometryTypeSurface";
const char* const ZORQGeometryExporter::ZORQGeometryTypePoint = "ZORQGeometryTypePoint";

// An exporter answers only what it can: everything it does not override fails and leaves the outputs alone.
ZORIResult ZORQGeometryExporter::GetCurveType(const ZORQIdentifier&, ZORQ3DCurveType&) { return ZORIResult::Failure; }
// A failure is not an identity map: an exporter whose data needs no correction has to succeed with
// scale 1, shift 0 and forward true.
ZORIResult ZORQGeometryExporter::GetCurveParameterization(const ZORQIdentifier&, double&, double&, bool&) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetCurveDomain(const ZORQIdentifier&, double&, double&) { return ZORIResult::Failure; }
ZORIResult ZORQGeometryExporter::GetLinearCurveData(const ZORQIdentifier&, double[3], double[3]) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetCircularCurveData(const ZORQIdentifier&, double&, double[3], double[3], double[3]) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetEllipticalCurveData(const ZORQIdentifier&, double&, double&, double[3], double[3],
                                                        double[3]) {
  return ZORIResult::Failure;
}
// The pointers are passed by reference because the exporter allocates the arrays. After this
// failure they still hold the caller's old values and must not be read or released.
ZORIResult ZORQGeometryExporter::GetNurbsCurveData(const ZORQIdentifier&, int&, int&, double*&, int&, double*&, int*&,
                                                   double*&, ZORQParamClosureType&) {
  return ZORIResult::Failure;
}
// An exporter that overrides GetNurbsCurveData needs this override as well, since the default
// releases nothing.
ZORIResult ZORQGeometryExporter::DeleteNurbsCurveData(double*, double*, int*, double*) { return ZORIResult::Failure; }
ZORIResult ZORQGeometryExporter::GetPCurveType(const ZORQIdentifier&, ZORQ2DCurveType&) { return ZORIResult::Failure; }
ZORIResult ZORQGeometryExporter::GetPCurveParameterization(const ZORQIdentifier&, double&, double&, bool&) {
  return ZORIResult::Failure;
}
// Same shape as the 3D query, so the argument list alone does not show that a point here has two
// coordinates.
ZORIResult ZORQGeometryExporter::GetNurbsPCurveData(const ZORQIdentifier&, int&, int&, double*&, int&, double*&, int*&,
                                                    double*&, ZORQParamClosureType&) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::DeleteNurbsPCurveData(double*, double*, int*, double*) { return ZORIResult::Failure; }
ZORIResult ZORQGeometryExporter::GetSurfaceType(const ZORQIdentifier&, ZORQSurfaceType&) { return ZORIResult::Failure; }
// The six numbers are two rows of a linear map, first the row for u and then the one for v, with
// the shift last in each row.
ZORIResult ZORQGeometryExporter::GetSurfaceParameterization(const ZORQIdentifier&, double&, double&, double&, double&,
                                                            double&, double&, bool&) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetSurfaceSpan(const ZORQIdentifier&, double[2], double[2]) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetPlanarSurfaceData(const ZORQIdentifier&, double[3], double[3], double[3]) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetCylindricalSurfaceData(const ZORQIdentifier&, double&, double[3], double[3],
                                                           double[3]) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetConicalSurfaceData(const ZORQIdentifier&, double&, double&, double&, double[3],
                                                       double[3], double[3]) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetSphericalSurfaceData(const ZORQIdentifier&, double&, double[3], double[3],
                                                         double[3]) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetToroidalSurfaceData(const ZORQIdentifier&, double&, double&,
                                                        ZORQToroidalSurfaceType&, double[3], double[3], double[3]) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetNurbsSurfaceData(const ZORQIdentifier&, int&, int&, int&, int&, double*&, double*&,
                                                     int&, double*&, int*&, int&, double*&, int*&,
                                                     ZORQParamClosureType&, ZORQParamClosureType&) {
  return ZORIResult::Failure;
}
// The order differs from the curve form: weights come second here and last there, and the compiler
// cannot catch a swap of double pointers.
ZORIResult ZORQGeometryExporter::DeleteNurbsSurfaceData(double*, double*, double*, int*, double*, int*) {
  return ZORIResult::Failure;
}
// The profile comes back as an identifier, to be queried in turn through the curve calls.
ZORIResult ZORQGeometryExporter::GetExtrudedSurfaceData(const ZORQIdentifier&, double[3], ZORQIdentifier&) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetRevolvedSurfaceData(const ZORQIdentifier&, double[3], double[3], double[3],
                                                        ZORQIdentifier&) {
  return ZORIResult::Failure;
}
// The base surface is likewise an identifier, so an offset of an offset unwinds one call at a
// time.
ZORIResult ZORQGeometryExporter::GetOffsetSurfaceData(const ZORQIdentifier&, double&, ZORQIdentifier&) {
  return ZORIResult::Failure;
}
ZORIResult ZORQGeometryExporter::GetCartesianPointData(const ZORQIdentifier&, double[3]) { return ZORIResult::Failure; }
