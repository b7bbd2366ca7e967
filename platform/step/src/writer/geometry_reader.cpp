/*
 * Asks a geometry exporter for one curve, parameter curve, surface or point at a time and builds
 * the model's own value from the answer, or nothing when the answer fails or cannot be used.
 * Curves and surfaces take two steps: a private data method picks the query by type and checks the
 * shape, then the source's parameterization becomes a parameter map for a curve or a normal flag
 * for a surface. Swept and spun surfaces go back through curve for their profile, offset ones
 * through surface for their base. The reader keeps nothing but the reference to the exporter, so
 * its methods need no order of calls.
 */
#include "writer/geometry_reader.h"

#include <cmath>
#include <numeric>

namespace step::plugin {
namespace {

Vec3 vec(const double v[3]) { return {v[0], v[1], v[2]}; }
double length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 scaled(const Vec3& v, double s) { return {v.x * s, v.y * s, v.z * s}; }
Vec3 minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

std::optional<Vec3> unit(const Vec3& v) {
  const double l = length(v);
  // Written as a negated test so that a NaN length is refused along with a zero one.
  if (!(l > 0)) return std::nullopt;
  return scaled(v, 1 / l);
}

// x made square to the normal, as the model's frames need.
std::optional<Vec3> squared(const Vec3& x, const Vec3& normal) {
  // The normal must already have length one. With x (1, 0, 1) and normal (0, 0, 1) the dot product
  // is 1, which leaves (1, 0, 0); an x parallel to the normal leaves a zero vector and so gives
  // nothing.
  return unit(minus(x, scaled(normal, dot(x, normal))));
}

// Knots and multiplicities as the model keeps them: distinct, increasing, summing to points + degree + 1.
bool validKnots(int degree, std::size_t points, const std::vector<double>& knots,
                const std::vector<int>& multiplicities) {
  // An array that came back null reaches this line as an empty vector and is refused here too.
  if (degree < 1 || knots.size() < 2 || knots.size() != multiplicities.size()) return false;
  for (std::size_t i = 1; i < knots.size(); ++i)
    if (!(knots[i] > knots[i - 1])) return false;
  const int sum = std::accumulate(multiplicities.begin(), multiplicities.end(), 0);
  // A cubic with 4 points and the knots 0 and 1, each of multiplicity 4, passes because 4 + 4 = 4
  // + 3 + 1; multiplicities 4 and 3 sum to 7 and are refused.
  return sum == static_cast<int>(points) + degree + 1;
}

// Copies an exporter's array so that the values outlive its release. A null pointer or a count
// below one becomes an empty vector, which for weights means the spline carries none.
template <typename T>
std::vector<T> taken(const T* values, int count) {
  return values && count > 0 ? std::vector<T>(values, values + count) : std::vector<T>();
}

// Frees the arrays of a NURBS answer however the reading ends.
struct CurveArrays {
  ZORQGeometryExporter& source;
  // Picks the delete call in the destructor, so it must match the query that fills the arrays:
  // false for a space curve, true for a parameter curve.
  bool planar;
  double *points = nullptr, *knots = nullptr, *weights = nullptr;
  int* multiplicities = nullptr;
  // Runs on every return path, after the values have been copied out. When the query filled no
  // pointer there is nothing to give back. The struct must not be copied, or both copies would
  // release the same arrays.
  ~CurveArrays() {
    if (!points && !knots && !weights && !multiplicities) return;
    if (planar) {
      source.DeleteNurbsPCurveData(points, knots, multiplicities, weights);
    } else {
      source.DeleteNurbsCurveData(points, knots, multiplicities, weights);
    }
  }
};

// Does for a surface's control net what CurveArrays does for a curve, with the same rule against
// copying; one filled pointer is enough to hand the whole set back.
struct NetArrays {
  ZORQGeometryExporter& source;
  double *points = nullptr, *weights = nullptr, *uKnots = nullptr, *vKnots = nullptr;
  int *uMultiplicities = nullptr, *vMultiplicities = nullptr;
  ~NetArrays() {
    if (points || weights || uKnots || vKnots || uMultiplicities || vMultiplicities)
      source.DeleteNurbsSurfaceData(points, weights, uKnots, uMultiplicities, vKnots, vMultiplicities);
  }
};

}  // namespace

// Gives the shape alone; the source's own parameterization is added by curve, which multiplies it
// by parameterFactor for lines and conics.
std::optional<Curve> GeometryReader::curveData(const ZORQIdentifier& id, double& parameterFactor) {
  // Set first because only the line case changes it.
  parameterFactor = 1;
  ZORQ3DCurveType type = ZORQ3DCurveTypeUnknown;
  if (source_.GetCurveType(id, type) != ZORIResult::Success) return std::nullopt;
  double p[3] = {}, x[3] = {}, n[3] = {};
  switch (type) {
    case ZORQ3DCurveTypeLine: {
      if (source_.GetLinearCurveData(id, p, x) != ZORIResult::Success) return std::nullopt;
      const auto direction = unit(vec(x));
      if (!direction) return std::nullopt;
      // The model's line runs at unit speed: its parameter is the source's times the direction's length.
      parameterFactor = length(vec(x));
      return Curve{.kind = CurveKind::Line, .origin = vec(p), .direction = *direction};
    }
    case ZORQ3DCurveTypeCircle:
    case ZORQ3DCurveTypeEllipse: {
      double major = 0, minor = 0;
      const ZORIResult read = type == ZORQ3DCurveTypeCircle ? source_.GetCircularCurveData(id, major, p, x, n)
                                                            : source_.GetEllipticalCurveData(id, major, minor, p, x, n);
      if (read != ZORIResult::Success) return std::nullopt;
      // The circle query gives a single radius; copying it lets the check below and the model's
      // minorRadius serve both kinds.
      if (type == ZORQ3DCurveTypeCircle) minor = major;
      const auto normal = unit(vec(n));
      const auto xAxis = normal ? squared(vec(x), *normal) : std::nullopt;
      if (!xAxis || !(major > 0) || !(minor > 0)) return std::nullopt;
      return Curve{.kind = type == ZORQ3DCurveTypeCircle ? CurveKind::Circle : CurveKind::Ellipse,
                   .origin = vec(p),
                   .direction = *normal,
                   .xAxis = *xAxis,
                   .radius = major,
                   .minorRadius = minor};
    }
    // Every type without a case above, an unknown one included, is asked for as a NURBS curve, and
    // the exporter's answer decides whether it can be read.
    default: {
      CurveArrays arrays{source_, false};
      int degree = 0, count = 0, knotCount = 0;
      ZORQParamClosureType closure = ZORQParamClosureTypeUnknown;
      if (source_.GetNurbsCurveData(id, degree, count, arrays.points, knotCount, arrays.knots, arrays.multiplicities,
                                    arrays.weights, closure) != ZORIResult::Success)
        return std::nullopt;
      Curve curve{.kind = CurveKind::Spline};
      curve.spline.degree = degree;
      // Points lie flat, three doubles each, so point 2 starts at index 6.
      for (int i = 0; i < count; ++i) curve.spline.points.push_back(vec(arrays.points + 3 * i));
      curve.spline.weights = taken(arrays.weights, count);
      curve.spline.knots = taken(arrays.knots, knotCount);
      curve.spline.multiplicities = taken(arrays.multiplicities, knotCount);
      if (!validKnots(degree, curve.spline.points.size(), curve.spline.knots, curve.spline.multiplicities))
        return std::nullopt;
      return curve;
    }
  }
}

// For the source's parameter s, a line or a conic is evaluated at scale·s + shift of the parameter its data gives,
// while a spline's knots are moved to scale·knot + shift; forward false runs the curve backwards.
std::optional<ReadCurve> GeometryReader::curve(const ZORQIdentifier& id) {
  double lineFactor = 1;
  std::optional<Curve> data = curveData(id, lineFactor);
  if (!data) return std::nullopt;
  double scale = 1, shift = 0;
  bool forward = true;
  source_.GetCurveParameterization(id, scale, shift, forward);
  // The spline map below divides by scale, and for the other kinds a zero scale would send every
  // parameter to one point.
  if (scale == 0) return std::nullopt;
  const double sign = forward ? 1 : -1;
  // This inverts the move of the knots. With scale 2, shift 1 and forward true the factor is 0.5
  // and the offset -0.5, so s = 5 gives t = 2, and knot 2 does lie at 2·2 + 1 = 5.
  if (data->kind == CurveKind::Spline) return ReadCurve{*data, sign / scale, -sign * shift / scale};
  // For a line whose source direction is (0, 0, 2), lineFactor is 2; with scale 1 and shift 3, s =
  // 1 gives t = 2 + 6 = 8, the same distance as four steps of length 2.
  return ReadCurve{*data, sign * lineFactor * scale, sign * lineFactor * shift};
}

std::optional<Surface> GeometryReader::surfaceData(const ZORQIdentifier& id) {
  ZORQSurfaceType type = ZORQSurfaceTypeUnknown;
  if (source_.GetSurfaceType(id, type) != ZORIResult::Success) return std::nullopt;
  double p[3] = {}, x[3] = {}, a[3] = {};
  double radius = 0, minor = 0, angle = 0, height = 0;
  // Reads the frame and the numbers by reference, so it must be called after the source's query
  // has filled them. Values a kind does not have stay 0. An axis without length, or an x direction
  // parallel to it, gives nothing.
  auto framed = [&](SurfaceKind kind) -> std::optional<Surface> {
    const auto axis = unit(vec(a));
    const auto xAxis = axis ? squared(vec(x), *axis) : std::nullopt;
    if (!xAxis) return std::nullopt;
    return Surface{.kind = kind,
                   .origin = vec(p),
                   .axis = *axis,
                   .xAxis = *xAxis,
                   .radius = radius,
                   .minorRadius = minor,
                   .semiAngle = angle};
  };
  switch (type) {
    case ZORQSurfaceTypePlane:
      if (source_.GetPlanarSurfaceData(id, p, x, a) != ZORIResult::Success) return std::nullopt;
      return framed(SurfaceKind::Plane);
    case ZORQSurfaceTypeCylinder:
      if (source_.GetCylindricalSurfaceData(id, radius, p, x, a) != ZORIResult::Success) return std::nullopt;
      return framed(SurfaceKind::Cylinder);
    case ZORQSurfaceTypeCone:
      // The height only receives the query's answer; the model's cone is described by its frame,
      // radius and half angle.
      if (source_.GetConicalSurfaceData(id, radius, angle, height, p, x, a) != ZORIResult::Success) return std::nullopt;
      return framed(SurfaceKind::Cone);
    case ZORQSurfaceTypeSphere:
      if (source_.GetSphericalSurfaceData(id, radius, p, x, a) != ZORIResult::Success) return std::nullopt;
      return framed(SurfaceKind::Sphere);
    case ZORQSurfaceTypeTorus: {
      ZORQToroidalSurfaceType kind = ZORQToroidalSurfaceTypeUnknown;
      if (source_.GetToroidalSurfaceData(id, radius, minor, kind, p, x, a) != ZORIResult::Success) return std::nullopt;
      return framed(SurfaceKind::Torus);
    }
    case ZORQSurfaceTypeSwept: {
      ZORQIdentifier profile;
      // Here a receives the sweep vector, which is stored with its length and not reduced to a
      // unit vector as an axis is.
      if (source_.GetExtrudedSurfaceData(id, a, profile) != ZORIResult::Success) return std::nullopt;
      std::optional<ReadCurve> read = curve(profile);
      if (!read) return std::nullopt;
      return Surface{
          .kind = SurfaceKind::Swept, .profile = std::make_shared<const Curve>(read->curve), .sweep = vec(a)};
    }
    case ZORQSurfaceTypeSpun: {
      ZORQIdentifier profile;
      // This query answers with the axis before the x direction, the reverse of the elementary
      // surfaces above.
      if (source_.GetRevolvedSurfaceData(id, p, a, x, profile) != ZORIResult::Success) return std::nullopt;
      std::optional<ReadCurve> read = curve(profile);
      const auto axis = unit(vec(a));
      if (!read || !axis) return std::nullopt;
      return Surface{.kind = SurfaceKind::Spun,
                     .origin = vec(p),
                     .axis = *axis,
                     .xAxis = vec(x),
                     .profile = std::make_shared<const Curve>(read->curve)};
    }
    case ZORQSurfaceTypeOffset: {
      ZORQIdentifier baseId;
      double distance = 0;
      if (source_.GetOffsetSurfaceData(id, distance, baseId) != ZORIResult::Success) return std::nullopt;
      // The base may itself be swept, spun or offset, so this recurses until it meets a surface
      // without a base. A distance of 3 over a flipped base is stored as -3.
      std::optional<ReadSurface> base = surface(baseId);
      if (!base) return std::nullopt;
      // The distance runs along the base's normal as the source sees it.
      return Surface{.kind = SurfaceKind::Offset,
                     .base = std::make_shared<const Surface>(base->surface),
                     .distance = base->flipped ? -distance : distance};
    }
    // As with curves, whatever has no case of its own is asked for as a NURBS surface.
    default: {
      NetArrays arrays{source_};
      int uDegree = 0, vDegree = 0, uCount = 0, vCount = 0, uKnotCount = 0, vKnotCount = 0;
      ZORQParamClosureType uClosure = ZORQParamClosureTypeUnknown, vClosure = ZORQParamClosureTypeUnknown;
      if (source_.GetNurbsSurfaceData(id, uDegree, vDegree, uCount, vCount, arrays.points, arrays.weights, uKnotCount,
                                      arrays.uKnots, arrays.uMultiplicities, vKnotCount, arrays.vKnots,
                                      arrays.vMultiplicities, uClosure, vClosure) != ZORIResult::Success)
        return std::nullopt;
      Surface surface{.kind = SurfaceKind::Spline};
      SplineSurface& net = surface.spline;
      net.uDegree = uDegree;
      net.vDegree = vDegree;
      net.uCount = uCount;
      net.vCount = vCount;
      // The net is taken over in the order the source lists it, uCount · vCount points of three
      // doubles each.
      for (int i = 0; i < uCount * vCount; ++i) net.points.push_back(vec(arrays.points + 3 * i));
      net.weights = taken(arrays.weights, uCount * vCount);
      net.uKnots = taken(arrays.uKnots, uKnotCount);
      net.uMultiplicities = taken(arrays.uMultiplicities, uKnotCount);
      net.vKnots = taken(arrays.vKnots, vKnotCount);
      net.vMultiplicities = taken(arrays.vMultiplicities, vKnotCount);
      // Each direction is checked against its own number of points, since one may be sound while
      // the other is not.
      if (!validKnots(uDegree, std::size_t(uCount), net.uKnots, net.uMultiplicities) ||
          !validKnots(vDegree, std::size_t(vCount), net.vKnots, net.vMultiplicities))
        return std::nullopt;
      return surface;
    }
  }
}

std::optional<ReadSurface> GeometryReader::surface(const ZORQIdentifier& id) {
  std::optional<Surface> data = surfaceData(id);
  if (!data) return std::nullopt;
  double a1 = 1, a2 = 0, a3 = 0, b1 = 0, b2 = 1, b3 = 0;
  bool forward = true;
  source_.GetSurfaceParameterization(id, a1, a2, a3, b1, b2, b3, forward);
  // The normal of the surface built from the data turns over when the map's orientation and the flag disagree.
  const bool mapForward = a1 * b2 - a2 * b1 > 0;
  // Compared exactly, so the slightest scaling or shift makes the map count as different from the
  // surface's own parameters.
  const bool identity = a1 == 1 && a2 == 0 && a3 == 0 && b1 == 0 && b2 == 1 && b3 == 0 && forward;
  // With u and v swapped (a1 = 0, a2 = 1, b1 = 1, b2 = 0) the determinant is -1: the surface is
  // flipped if forward is true and not flipped if it is false. The shifts a3 and b3 do not affect
  // the normal, only identity.
  return ReadSurface{*data, mapForward != forward, identity};
}

std::optional<ParameterCurve> GeometryReader::pcurve(const ZORQIdentifier& id) {
  ZORQ2DCurveType type = ZORQ2DCurveTypeUnknown;
  if (source_.GetPCurveType(id, type) != ZORIResult::Success || type != ZORQ2DCurveTypeNurbs) return std::nullopt;
  double scale = 1, shift = 0;
  bool forward = false;
  // The points are stored as they come, so a scaled, shifted or reversed curve would no longer
  // keep step with its coedge; such a curve is left out instead.
  if (source_.GetPCurveParameterization(id, scale, shift, forward) != ZORIResult::Success || scale != 1 || shift != 0 ||
      !forward)
    return std::nullopt;
  CurveArrays arrays{source_, true};
  int degree = 0, count = 0, knotCount = 0;
  ZORQParamClosureType closure = ZORQParamClosureTypeUnknown;
  if (source_.GetNurbsPCurveData(id, degree, count, arrays.points, knotCount, arrays.knots, arrays.multiplicities,
                                 arrays.weights, closure) != ZORIResult::Success ||
      closure == ZORQParamClosureTypePeriodic)
    return std::nullopt;
  ParameterCurve pcurve;
  pcurve.degree = degree;
  // Parameter curve points are pairs, so point 2 starts at index 4.
  for (int i = 0; i < count; ++i) pcurve.points.push_back({arrays.points[2 * i], arrays.points[2 * i + 1]});
  pcurve.weights = taken(arrays.weights, count);
  pcurve.knots = taken(arrays.knots, knotCount);
  pcurve.multiplicities = taken(arrays.multiplicities, knotCount);
  if (!validKnots(degree, pcurve.points.size(), pcurve.knots, pcurve.multiplicities)) return std::nullopt;
  return pcurve;
}

std::optional<Vec3> GeometryReader::point(const ZORQIdentifier& id) {
  double p[3] = {};
  if (source_.GetCartesianPointData(id, p) != ZORIResult::Success) return std::nullopt;
  return vec(p);
}

}  // namespace step::plugin
