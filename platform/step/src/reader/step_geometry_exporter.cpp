/*
 * Answers geometry queries by turning an identifier back into a curve, surface, pcurve or point of
 * the model and copying its data out. Each data query first resolves the identifier, then checks
 * the kind, and writes its arguments only after both succeed. Profiles of swept and spun surfaces
 * and bases of offsets have no number in the model, so they get one when their owner is queried,
 * and only then can they be queried themselves. Spline queries hand out newly allocated arrays,
 * which the caller gives back through the matching Delete method.
 */
#include "reader/step_geometry_exporter.h"

#include <cmath>

#include "plugin/identifiers.h"
#include "reader/face_span.h"
#include "zorqexportedarrays.h"

using namespace step;
using step::plugin::Kind;

namespace {

// The array parameter is really a pointer, which lets the spline code pass a place in the middle
// of a longer array. Three doubles must be free from there on.
void put(double out[3], const Vec3& v) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

// The caller takes over the array. An empty vector still gives a non-null pointer, so where null
// has a meaning, as for weights, the caller of this helper must test for emptiness first.
template <typename T>
T* copied(const std::vector<T>& values) {
  T* out = new T[values.size()];
  std::copy(values.begin(), values.end(), out);
  return out;
}

// The tolerances are absolute distances, with the limit itself included, and tighter in the
// parameter plane than in space. Points 5e-11 apart coincide here but would not as Vec2.
bool coincide(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= 1e-10; }
bool coincide(const Vec2& a, const Vec2& b) { return std::hypot(a.u - b.u, a.v - b.v) <= 1e-12; }

// The model's splines are clamped: a closed one is closed, never periodic.
template <typename Point>
ZORQParamClosureType closureOf(const std::vector<Point>& points) {
  // Comparing the two end points is enough because a clamped spline starts at its first point and
  // ends at its last. In the parameter plane a curve running once round a cylinder, from u = 0 to
  // 2π at the same v, is open, though its edge closes in space.
  return !points.empty() && coincide(points.front(), points.back()) ? ZORQParamClosureTypeClosed
                                                                    : ZORQParamClosureTypeOpen;
}

// Closed in one direction means that the first and last points agree in every row crossing it; a
// single row that differs makes the net open. Weights are not compared.
ZORQParamClosureType netClosure(const SplineSurface& net, bool alongU) {
  const int rows = alongU ? net.vCount : net.uCount;
  const int last = (alongU ? net.uCount : net.vCount) - 1;
  // With a single point in this direction, first and last would be the same point and the net
  // would pass as closed.
  if (last < 1) return ZORQParamClosureTypeOpen;
  for (int k = 0; k < rows; ++k) {
    // Points are stored with v running fastest, at u * vCount + v. For a net of 4 by 3, row k = 1
    // compares points 1 and 10 along u, but points 3 and 5 along v. The conversion to size_t comes
    // before the multiplication, so a large net does not overflow int.
    const std::size_t first = alongU ? std::size_t(k) : std::size_t(k) * net.vCount;
    const std::size_t end = alongU ? std::size_t(last) * net.vCount + k : std::size_t(k) * net.vCount + last;
    if (!coincide(net.points[first], net.points[end])) return ZORQParamClosureTypeOpen;
  }
  return ZORQParamClosureTypeClosed;
}

// Fills the arrays of a spline: points of Dimension coordinates, weights only for a rational one.
template <int Dimension, typename Point, typename Coordinates>
void fillSpline(const Spline<Point>& spline, Coordinates coordinates, int& degree, int& pointCount, double*& points,
                int& knotCount, double*& knots, int*& multiplicities, double*& weights) {
  degree = spline.degree;
  pointCount = static_cast<int>(spline.points.size());
  // The coordinates lie flat, point after point: with Dimension 3, point 2 starts at double 6.
  points = new double[spline.points.size() * Dimension];
  for (std::size_t i = 0; i < spline.points.size(); ++i) coordinates(spline.points[i], points + Dimension * i);
  // This counts the entries of the knot array, with repeats left to the multiplicities. A clamped
  // cubic of four points has two knots of multiplicity 4, so the count is 2, not 8. The
  // multiplicities get no count of their own, so both vectors must be equally long.
  knotCount = static_cast<int>(spline.knots.size());
  knots = copied(spline.knots);
  multiplicities = copied(spline.multiplicities);
  // Null is what marks a spline as not rational. Without the test, copied would return a non-null
  // array of no elements.
  weights = spline.weights.empty() ? nullptr : copied(spline.weights);
}

}  // namespace

// An edge's curve goes by the number of its edge, which starts at 1; a profile goes by its place
// in profiles_, which starts at 0. An identifier of another kind, a number out of range and an
// edge without a curve all give null, which the queries turn into Failure.
const Curve* ZORQStepGeometryExporter::CurveOf(const ZORQIdentifier& id) const {
  if (auto edge = plugin::numberOf(id, Kind::Curve)) {
    if (*edge < 1 || *edge > model_.edges.size()) return nullptr;
    // Taken by reference on purpose: the pointer returned below points into the model, and a local
    // copy would leave it dangling.
    const std::optional<Curve>& curve = model_.edge(Id(*edge)).curve;
    return curve ? &*curve : nullptr;
  }
  if (auto profile = plugin::numberOf(id, Kind::Profile))
    return *profile < profiles_.size() ? profiles_[*profile] : nullptr;
  return nullptr;
}

// Resolves the base of an offset as well as the surface of a face, so every surface query works on
// both. An offset whose base is a cylinder is read by GetOffsetSurfaceData, then
// GetCylindricalSurfaceData with the base's identifier.
const Surface* ZORQStepGeometryExporter::SurfaceOf(const ZORQIdentifier& id) const {
  if (auto face = plugin::numberOf(id, Kind::Surface))
    return *face >= 1 && *face <= model_.faces.size() ? &model_.face(Id(*face)).surface : nullptr;
  if (auto base = plugin::numberOf(id, Kind::Base)) return *base < bases_.size() ? bases_[*base].first : nullptr;
  return nullptr;
}

// Follows the same two routes as SurfaceOf but returns the face, which supplies the span. For a
// base it is the face noted when the base was numbered.
const Face* ZORQStepGeometryExporter::FaceOf(const ZORQIdentifier& id) const {
  if (auto face = plugin::numberOf(id, Kind::Surface))
    return *face >= 1 && *face <= model_.faces.size() ? &model_.face(Id(*face)) : nullptr;
  if (auto base = plugin::numberOf(id, Kind::Base)) return *base < bases_.size() ? bases_[*base].second : nullptr;
  return nullptr;
}

const ParameterCurve* ZORQStepGeometryExporter::PCurveOf(const ZORQIdentifier& id) const {
  auto coedge = plugin::numberOf(id, Kind::PCurve);
  if (!coedge || *coedge < 1 || *coedge > model_.coedges.size()) return nullptr;
  const std::optional<ParameterCurve>& pcurve = model_.coedge(Id(*coedge)).pcurve;
  return pcurve ? &*pcurve : nullptr;
}

// The map gives a curve the same number each time it is asked for, and the list leads from the
// number back to the curve. The first profile gets 0, the next new one 1, and asking for the first
// again gives 0 and adds nothing.
ZORQIdentifier ZORQStepGeometryExporter::ProfileIdentifier(const Curve* curve) {
  // The size is read before the push below, so it is exactly the place the curve will take. Map
  // and list must grow together, or later numbers would point to the wrong curve.
  auto [at, added] = profileNumbers_.try_emplace(curve, profiles_.size());
  if (added) profiles_.push_back(curve);
  return ZORQIdentifier(plugin::entityOf(Kind::Profile, at->second), ZORQGeometryTypeCurve, nullptr,
                        ZORQGeometryTypeCurve);
}

// Works as ProfileIdentifier does, but keeps a face beside the surface, since a base has no face
// of its own from which to take a span.
ZORQIdentifier ZORQStepGeometryExporter::BaseIdentifier(const Surface* surface, const Face* face) {
  auto [at, added] = baseNumbers_.try_emplace(surface, bases_.size());
  if (added) bases_.emplace_back(surface, face);
  return ZORQIdentifier(plugin::entityOf(Kind::Base, at->second), ZORQGeometryTypeSurface, nullptr,
                        ZORQGeometryTypeSurface);
}

ZORIResult ZORQStepGeometryExporter::GetCurveType(const ZORQIdentifier& id, ZORQ3DCurveType& type) {
  const Curve* curve = CurveOf(id);
  if (!curve) return ZORIResult::Failure;
  // There is no default case: a kind added to CurveKind needs its own line here, or the query
  // would report Success with type unwritten.
  switch (curve->kind) {
    case CurveKind::Line: type = ZORQ3DCurveTypeLine; break;
    case CurveKind::Circle: type = ZORQ3DCurveTypeCircle; break;
    case CurveKind::Ellipse: type = ZORQ3DCurveTypeEllipse; break;
    case CurveKind::Spline: type = ZORQ3DCurveTypeNurbs; break;
  }
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetCurveParameterization(const ZORQIdentifier& id, double& scale, double& shift,
                                                              bool& forward) {
  // The curve itself is not needed; the lookup only makes an unusable identifier fail before
  // anything is written.
  if (!CurveOf(id)) return ZORIResult::Failure;
  scale = 1;
  shift = 0;
  forward = true;
  return ZORIResult::Success;
}

// An edge's curve runs over the edge's range, read along the curve; a profile over its knots.
ZORIResult ZORQStepGeometryExporter::GetCurveDomain(const ZORQIdentifier& id, double& low, double& high) {
  // CurveOf is called here for its range check, which must come before the edge is fetched by
  // number.
  if (auto edge = plugin::numberOf(id, Kind::Curve); edge && CurveOf(id)) {
    const Edge& e = model_.edge(Id(*edge));
    // Against the curve's sense the range is negated and its ends swapped, which keeps low below
    // high. An edge from 2 to 5 gives 2 to 5 with curveSense set, and -5 to -2 without it.
    low = e.curveSense ? e.low : -e.high;
    high = e.curveSense ? e.high : -e.low;
    return ZORIResult::Success;
  }
  const Curve* curve = CurveOf(id);
  // An edge identifier that CurveOf rejected ends here too, as curve is null again. A profile that
  // is a line or a circle has no knots to take a range from, so the query fails.
  if (!curve || curve->kind != CurveKind::Spline || curve->spline.knots.empty()) return ZORIResult::Failure;
  low = curve->spline.knots.front();
  high = curve->spline.knots.back();
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetLinearCurveData(const ZORQIdentifier& id, double point[3],
                                                        double direction[3]) {
  const Curve* curve = CurveOf(id);
  if (!curve || curve->kind != CurveKind::Line) return ZORIResult::Failure;
  put(point, curve->origin);
  put(direction, curve->direction);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetCircularCurveData(const ZORQIdentifier& id, double& radius, double centre[3],
                                                          double xDirection[3], double normal[3]) {
  const Curve* curve = CurveOf(id);
  if (!curve || curve->kind != CurveKind::Circle) return ZORIResult::Failure;
  radius = curve->radius;
  put(centre, curve->origin);
  put(xDirection, curve->xAxis);
  // The model's direction field depends on the kind: the normal of the plane for a circle or an
  // ellipse, the running direction for a line. Hence the check of the kind before any field is
  // read.
  put(normal, curve->direction);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetEllipticalCurveData(const ZORQIdentifier& id, double& majorRadius,
                                                            double& minorRadius, double centre[3], double xDirection[3],
                                                            double normal[3]) {
  const Curve* curve = CurveOf(id);
  if (!curve || curve->kind != CurveKind::Ellipse) return ZORIResult::Failure;
  // The plain radius is the major one for an ellipse, as it is for a torus below.
  majorRadius = curve->radius;
  minorRadius = curve->minorRadius;
  put(centre, curve->origin);
  put(xDirection, curve->xAxis);
  put(normal, curve->direction);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetNurbsCurveData(const ZORQIdentifier& id, int& degree, int& pointCount,
                                                       double*& points, int& knotCount, double*& knots,
                                                       int*& multiplicities, double*& weights,
                                                       ZORQParamClosureType& closure) {
  const Curve* curve = CurveOf(id);
  if (!curve || curve->kind != CurveKind::Spline) return ZORIResult::Failure;
  fillSpline<3>(
      curve->spline, [](const Vec3& p, double* out) { put(out, p); }, degree, pointCount, points, knotCount, knots,
      multiplicities, weights);
  closure = closureOf(curve->spline.points);
  return ZORIResult::Success;
}

// Takes the four arrays of one GetNurbsCurveData call; weights is null if the spline was not
// rational.
ZORIResult ZORQStepGeometryExporter::DeleteNurbsCurveData(double* points, double* knots, int* multiplicities,
                                                          double* weights) {
  return ZORQReleaseExportedArrays(points, knots, multiplicities, weights);
}

ZORIResult ZORQStepGeometryExporter::GetPCurveType(const ZORQIdentifier& id, ZORQ2DCurveType& type) {
  if (!PCurveOf(id)) return ZORIResult::Failure;
  // No kind needs checking, since a ParameterCurve is itself a spline, passed whole to fillSpline
  // below.
  type = ZORQ2DCurveTypeNurbs;
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetPCurveParameterization(const ZORQIdentifier& id, double& scale, double& shift,
                                                               bool& forward) {
  if (!PCurveOf(id)) return ZORIResult::Failure;
  scale = 1;
  shift = 0;
  forward = true;
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetNurbsPCurveData(const ZORQIdentifier& id, int& degree, int& pointCount,
                                                        double*& points, int& knotCount, double*& knots,
                                                        int*& multiplicities, double*& weights,
                                                        ZORQParamClosureType& closure) {
  const ParameterCurve* pcurve = PCurveOf(id);
  if (!pcurve) return ZORIResult::Failure;
  fillSpline<2>(
      *pcurve,
      [](const Vec2& p, double* out) {
        out[0] = p.u;
        out[1] = p.v;
      },
      degree, pointCount, points, knotCount, knots, multiplicities, weights);
  closure = closureOf(pcurve->points);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::DeleteNurbsPCurveData(double* points, double* knots, int* multiplicities,
                                                           double* weights) {
  return DeleteNurbsCurveData(points, knots, multiplicities, weights);
}

ZORIResult ZORQStepGeometryExporter::GetSurfaceType(const ZORQIdentifier& id, ZORQSurfaceType& type) {
  // Curve kinds go through a switch, but surface kinds are cast by value, so inserting or
  // reordering a SurfaceKind would change the types reported with no error from the compiler.
  const Surface* surface = SurfaceOf(id);
  if (!surface) return ZORIResult::Failure;
  // The model numbers its kinds as the interface does.
  type = static_cast<ZORQSurfaceType>(surface->kind);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetSurfaceParameterization(const ZORQIdentifier& id, double& a1, double& a2,
                                                                double& a3, double& b1, double& b2, double& b3,
                                                                bool& forward) {
  if (!SurfaceOf(id)) return ZORIResult::Failure;
  // Read as two rows, 1 0 0 and 0 1 0, the six numbers leave u and v as they are.
  a1 = b2 = 1;
  a2 = a3 = b1 = b3 = 0;
  forward = true;
  return ZORIResult::Success;
}

// A face's surface spans the face; an offset's base spans it too, its parameters being the offset's.
ZORIResult ZORQStepGeometryExporter::GetSurfaceSpan(const ZORQIdentifier& id, double uRange[2], double vRange[2]) {
  const Face* face = FaceOf(id);
  if (!face) return ZORIResult::Failure;
  plugin::faceSpan(*face, uRange, vRange);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetPlanarSurfaceData(const ZORQIdentifier& id, double location[3],
                                                          double xDirection[3], double normal[3]) {
  const Surface* s = SurfaceOf(id);
  // Surface has one set of fields for all its kinds, so a radius or an axis can be read from any
  // of them. This check, repeated in the queries below, keeps numbers from being taken for
  // something they are not.
  if (!s || s->kind != SurfaceKind::Plane) return ZORIResult::Failure;
  put(location, s->origin);
  put(xDirection, s->xAxis);
  put(normal, s->axis);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetCylindricalSurfaceData(const ZORQIdentifier& id, double& radius,
                                                               double location[3], double xDirection[3],
                                                               double axis[3]) {
  const Surface* s = SurfaceOf(id);
  if (!s || s->kind != SurfaceKind::Cylinder) return ZORIResult::Failure;
  radius = s->radius;
  put(location, s->origin);
  put(xDirection, s->xAxis);
  put(axis, s->axis);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetConicalSurfaceData(const ZORQIdentifier& id, double& radius, double& semiAngle,
                                                           double& height, double location[3], double xDirection[3],
                                                           double axis[3]) {
  const Surface* s = SurfaceOf(id);
  if (!s || s->kind != SurfaceKind::Cone) return ZORIResult::Failure;
  radius = s->radius;
  semiAngle = s->semiAngle;
  // The height is 0 for every cone; the extent in use comes from GetSurfaceSpan.
  height = 0;
  put(location, s->origin);
  put(xDirection, s->xAxis);
  put(axis, s->axis);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetSphericalSurfaceData(const ZORQIdentifier& id, double& radius, double centre[3],
                                                             double xDirection[3], double axis[3]) {
  const Surface* s = SurfaceOf(id);
  if (!s || s->kind != SurfaceKind::Sphere) return ZORIResult::Failure;
  radius = s->radius;
  put(centre, s->origin);
  put(xDirection, s->xAxis);
  put(axis, s->axis);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetToroidalSurfaceData(const ZORQIdentifier& id, double& majorRadius,
                                                            double& minorRadius, ZORQToroidalSurfaceType& kind,
                                                            double centre[3], double xDirection[3], double axis[3]) {
  const Surface* s = SurfaceOf(id);
  if (!s || s->kind != SurfaceKind::Torus) return ZORIResult::Failure;
  majorRadius = s->radius;
  minorRadius = s->minorRadius;
  // Radii of 5 and 2 make a donut, 2 and 5 an apple. Equal radii count as an apple, because the
  // comparison is strict.
  kind = s->radius > s->minorRadius ? ZORQToroidalSurfaceTypeDonut : ZORQToroidalSurfaceTypeApple;
  put(centre, s->origin);
  put(xDirection, s->xAxis);
  put(axis, s->axis);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetNurbsSurfaceData(const ZORQIdentifier& id, int& uDegree, int& vDegree,
                                                         int& uCount, int& vCount, double*& points, double*& weights,
                                                         int& uKnotCount, double*& uKnots, int*& uMultiplicities,
                                                         int& vKnotCount, double*& vKnots, int*& vMultiplicities,
                                                         ZORQParamClosureType& uClosure,
                                                         ZORQParamClosureType& vClosure) {
  const Surface* s = SurfaceOf(id);
  if (!s || s->kind != SurfaceKind::Spline) return ZORIResult::Failure;
  const SplineSurface& net = s->spline;
  uDegree = net.uDegree;
  vDegree = net.vDegree;
  uCount = net.uCount;
  vCount = net.vCount;
  points = new double[net.points.size() * 3];
  // Points keep the model's order, v fastest, and so do the weights. In a net of 4 by 3, the point
  // at u = 2, v = 1 is number 7 and its x is at double 21.
  for (std::size_t i = 0; i < net.points.size(); ++i) put(points + 3 * i, net.points[i]);
  weights = net.weights.empty() ? nullptr : copied(net.weights);
  uKnotCount = static_cast<int>(net.uKnots.size());
  uKnots = copied(net.uKnots);
  uMultiplicities = copied(net.uMultiplicities);
  vKnotCount = static_cast<int>(net.vKnots.size());
  vKnots = copied(net.vKnots);
  vMultiplicities = copied(net.vMultiplicities);
  // The directions are tested apart, as a net may close in one and stay open in the other, like a
  // tube.
  uClosure = netClosure(net, true);
  vClosure = netClosure(net, false);
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::DeleteNurbsSurfaceData(double* points, double* weights, double* uKnots,
                                                            int* uMultiplicities, double* vKnots,
                                                            int* vMultiplicities) {
  return ZORQReleaseExportedArrays(points, weights, uKnots, uMultiplicities, vKnots, vMultiplicities);
}

ZORIResult ZORQStepGeometryExporter::GetExtrudedSurfaceData(const ZORQIdentifier& id, double sweep[3],
                                                            ZORQIdentifier& profile) {
  const Surface* s = SurfaceOf(id);
  // A missing profile fails here, before sweep is written, so the caller never gets half an
  // answer.
  if (!s || s->kind != SurfaceKind::Swept || !s->profile) return ZORIResult::Failure;
  // The vector goes out as stored, without being scaled to unit length.
  put(sweep, s->sweep);
  // This may add to profiles_, so a query that looks like plain reading can change the exporter.
  profile = ProfileIdentifier(s->profile.get());
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetRevolvedSurfaceData(const ZORQIdentifier& id, double axisPoint[3],
                                                            double axisDirection[3], double reference[3],
                                                            ZORQIdentifier& profile) {
  const Surface* s = SurfaceOf(id);
  if (!s || s->kind != SurfaceKind::Spun || !s->profile) return ZORIResult::Failure;
  put(axisPoint, s->origin);
  put(axisDirection, s->axis);
  put(reference, s->xAxis);
  profile = ProfileIdentifier(s->profile.get());
  return ZORIResult::Success;
}

ZORIResult ZORQStepGeometryExporter::GetOffsetSurfaceData(const ZORQIdentifier& id, double& distance,
                                                          ZORQIdentifier& base) {
  const Surface* s = SurfaceOf(id);
  if (!s || s->kind != SurfaceKind::Offset || !s->base) return ZORIResult::Failure;
  distance = s->distance;
  // FaceOf also accepts the identifier of a base, so where an offset lies on another offset, the
  // face is passed down the chain and the innermost base still has a span. Growing bases_ does not
  // disturb s, as the list holds pointers and not the surfaces.
  base = BaseIdentifier(s->base.get(), FaceOf(id));
  return ZORIResult::Success;
}

// A point has no number of its own: the identifier carries that of its vertex, counted from 1.
ZORIResult ZORQStepGeometryExporter::GetCartesianPointData(const ZORQIdentifier& id, double coordinates[3]) {
  auto vertex = plugin::numberOf(id, Kind::Point);
  if (!vertex || *vertex < 1 || *vertex > model_.vertices.size()) return ZORIResult::Failure;
  put(coordinates, model_.vertex(Id(*vertex)).point);
  return ZORIResult::Success;
}
