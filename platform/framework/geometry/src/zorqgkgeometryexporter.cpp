/*
 * Answers geometry queries on live kernel objects. An identifier is looked up in the registry, the
 * object found is traversed with a reader that captures its definition and parameter map, and the
 * getter writes that out for an importer. Curve maps are folded into the data where possible,
 * while a surface map is reported by GetSurfaceParameterization unless a net absorbs it. Curves
 * are read afresh on each query; surfaces go through a cache that remembers the last one. Arrays
 * handed out stay with the caller until they are passed to the matching Delete call.
 */
#include "zorqgkgeometryexporter.h"

#include <cmath>

#include "geometryreaders.h"
#include "geometryregistry.h"
#include "gk_surface3.h"
#include "zorqcurve2d.h"
#include "zorqcurve3d.h"
#include "zorqexportedarrays.h"
#include "zorqidentifier.h"

using namespace zorq_geometry;

namespace {

constexpr double ApproximationTolerance = 1e-6;

unsigned identifierOf(const ZORQIdentifier& id) { return static_cast<unsigned>(id.GetEntityValue()); }

void put(double out[3], const ZORQPoint3D& p) {
  out[0] = p[0];
  out[1] = p[1];
  out[2] = p[2];
}

// Names a curve or surface that another surface depends on, so that the importer can pass it back
// and have FindCurve or FindSurface resolve it.
ZORQIdentifier geometryIdentifier(unsigned identifier, const char* type, const char* typeName) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(identifier), type, nullptr, typeName);
}

// Reads the curve behind the identifier; a curve without a definition of its own comes as its B-spline.
bool readCurve(const ZORQIdentifier& id, CurveReader& reader) {
  ZORQCurve3D* curve = ZORQGkGeometryExporter::FindCurve(id);
  if (!curve || !curve->isValid()) return false;
  curve->traverse(&reader);
  if (reader.kind == CurveReader::Nothing || reader.kind == CurveReader::Other) {
    const ZORQBaseCurve3DHandle& base = curve->getBase();
    // This spline is still in base parameters; callers bring it to outer ones with the reader's
    // map.
    reader.spline = base->bspline(base->getDomain(), ApproximationTolerance, nullptr);
    reader.kind = reader.spline.numControlPoints() > 0 ? CurveReader::BSpline : CurveReader::Nothing;
  }
  return reader.kind != CurveReader::Nothing;
}

bool isCircle(const ZORQEllipseDef3D& e) {
  double r = e.majorRadius();
  // Relative for large radii and absolute for small ones: a radius of 1000 allows about 1e-6, a
  // radius near 0 about 1e-9.
  return std::abs(r - e.minorRadius()) <= 1e-9 * (1.0 + r);
}

// An ellipse seen through a parameter map. A reversal is folded into the minor axis. A circle also takes the
// shift, as a turn of its axes; an ellipse keeps its principal axes and reports the shift, as it reports a
// factor other than ±1.
struct OuterEllipse {
  ZORQEllipseDef3D ellipse;
  // Parameter on the reported ellipse = scale * outer parameter + shift.
  double scale = 1.0;
  double shift = 0.0;
};

bool isCircle(const ZORQEllipseDef3D& e);

OuterEllipse outerEllipse(const ZORQEllipseDef3D& e, const Gk_LinMap& map) {
  Gk_LinMap inner = map.inverse();  // outer parameter to the definition's
  double a = inner.factor();
  double b = inner.offset();
  // Axes can absorb a turn or a reversal but not a change of speed, so any other factor leaves the
  // ellipse as it is and is reported with its offset.
  if (std::abs(std::abs(a) - 1.0) > 1e-12) return {e, a, b};
  double sign = a < 0.0 ? -1.0 : 1.0;
  // With a = -1, cos(b - t) = cos(t - b) and sin(b - t) = -sin(t - b), so negating the minor axis
  // leaves the parameter t - b. For b = 0.5 the shift becomes -0.5.
  if (!isCircle(e)) return {ZORQEllipseDef3D(e.getCentre(), e.getMajorAxis(), sign * e.getMinorAxis()), 1.0, sign * b};
  // The new major axis points to where the curve is at outer parameter 0. For a = 1 and b = pi/2
  // it is the old minor axis, and the new minor axis is the old major one negated.
  ZORQPoint3D major = std::cos(b) * e.getMajorAxis() + std::sin(b) * e.getMinorAxis();
  ZORQPoint3D minor = sign * (std::cos(b) * e.getMinorAxis() - std::sin(b) * e.getMajorAxis());
  return {ZORQEllipseDef3D(e.getCentre(), major, minor), 1.0, 0.0};
}

// Hands over two new arrays of equal length, where multiplicities[i] belongs to knots[i]. Repeated
// knots are stored once, so knotCount is the number of distinct values and not the length of the
// full knot vector.
void fillKnots(const Gk_Partition& partition, int& knotCount, double*& knots, int*& multiplicities) {
  ZORQDynamicArray<double> distinct;
  ZORQDynamicArray<int> mults;
  partition.breakMultList(distinct, mults, false, true);
  knotCount = distinct.count();
  knots = new double[knotCount];
  multiplicities = new int[knotCount];
  for (int i = 0; i < knotCount; ++i) {
    knots[i] = distinct[i];
    multiplicities[i] = mults[i];
  }
}

// Periodic wins over closed, so the end points are compared only for a spline that is not
// periodic.
ZORQParamClosureType closureOf(bool periodic, const ZORQPoint3D& first, const ZORQPoint3D& last) {
  if (periodic) return ZORQParamClosureTypePeriodic;
  return first.Distance(last) <= Gk_Def::FuzzPos ? ZORQParamClosureTypeClosed : ZORQParamClosureTypeOpen;
}

// The curve is returned along with the reading because outerPCurve needs its domain. It is set
// before the checks, so after a failure it may be null or invalid.
bool readPCurve(const ZORQIdentifier& id, PCurveReader& reader, ZORQCurve2D*& curve) {
  curve = ZORQGkGeometryExporter::FindPCurve(id);
  if (!curve || !curve->isValid()) return false;
  curve->traverse(&reader);
  if (reader.kind == PCurveReader::Other || reader.kind == PCurveReader::Nothing) {
    const ZORQBaseCurve2DHandle& base = curve->getBase();
    reader.spline = base->bspline(base->getDomain(), ApproximationTolerance, nullptr);
    reader.kind = reader.spline.numControlPoints() > 0 ? PCurveReader::BSpline : PCurveReader::Nothing;
  }
  return reader.kind == PCurveReader::BSpline || reader.kind == PCurveReader::Line;
}

// The parameter curve as a spline in the outer parameters: lines become degree-1 splines over the curve's domain.
ZORQBSplineDef2D outerPCurve(const PCurveReader& reader, const ZORQCurve2D& curve) {
  if (reader.kind == PCurveReader::BSpline) {
    ZORQBSplineDef2D spline = reader.spline;
    spline.apply(reader.getMap());
    return spline;
  }
  // The domain is in outer parameters and the line in its own. With a map s -> 2s + 1 and a base
  // domain of 0 to 1, the knots are 1, 1, 3, 3 and the line is evaluated at 0 and 1.
  Gk_Domain domain = curve.getDomain();
  Gk_LinMap inner = reader.getMap().inverse();
  Gk_Partition knots(1, Gk_Def::FuzzKnot);
  // Multiplicity 2 clamps a degree-1 spline, so it starts and ends on the two points.
  knots.insert(domain.low(), 2);
  knots.insert(domain.high(), 2);
  ZORQPolygonWeight2D points;
  points.add(ZORQWeightPoint2D(reader.line.eval(inner.apply(domain.low())), 1.0));
  points.add(ZORQWeightPoint2D(reader.line.eval(inner.apply(domain.high())), 1.0));
  return ZORQBSplineDef2D(knots, points, false);
}

// A surface's reading: its definition, the map and sense handed over, and its B-spline when it has no
// definition the interface knows.
struct SurfaceReading {
  Gk_Surface3* surface = nullptr;
  SurfaceReader reader;
};

void read(Gk_Surface3* surface, SurfaceReading& reading) {
  reading.surface = surface;
  surface->traverse(&reading.reader);
  SurfaceReader& r = reading.reader;
  if (r.kind == SurfaceReader::Nothing || r.kind == SurfaceReader::Other) {
    const Gk_BaseSurface3Handle& base = surface->getBase();
    r.net = base->bspline(base->GetSpan());
    r.kind = r.net.uSize() > 0 ? SurfaceReader::BSpline : SurfaceReader::Nothing;
  }
}

// Entries 0 to 2 give the new u and 3 to 5 the new v, each as u factor, v factor and shift. The
// map passes when it scales the directions separately or exchanges them; u + v in either row
// fails. ZORQBSplineNetDef3D::apply uses the same condition and ignores other maps, so the two
// must stay in step.
bool mapKeepsDirectionsApart(const Gk_BiLinMap& m) {
  return (m[1] == 0.0 && m[3] == 0.0) || (m[0] == 0.0 && m[4] == 0.0);
}

// The map from the parameters of the surface an importer builds from the reported data to the definition's.
Gk_BiLinMap kernelToDefinition(const SurfaceReader& r) {
  switch (r.kind) {
    case SurfaceReader::Plane: {
      // The importer's plane has unit, perpendicular axes x and y, while the definition's
      // directions may be long or skewed. With u direction (2,0,0), v direction (1,4,0) and normal
      // (0,0,1): l = 2, alpha = 1, beta = 4, so importer point (3,4) has v = 4 / 4 = 1 and u = 3 /
      // 2 - 4 / 8 = 1.
      ZORQPoint3D d1 = r.plane.getUDirection();
      ZORQPoint3D d2 = r.plane.getVDirection();
      ZORQPoint3D x = d1.Normalized();
      ZORQPoint3D y = r.plane.normal().Cross(x);
      double alpha = d2.Dot(x);
      double beta = d2.Dot(y);
      double l = d1.Length();
      if (l == 0.0 || beta == 0.0) return Gk_BiLinMap();
      return Gk_BiLinMap(1.0 / l, -alpha / (l * beta), 0.0, 0.0, 1.0 / beta, 0.0);
    }
    case SurfaceReader::Cone: {
      // The importer's axis is the reported one negated, its angle runs the other way round.
      double axial = r.cone.getSlantScale() * (r.cone.isCylinder() ? 1.0 : r.cone.getCos());
      if (axial == 0.0) return Gk_BiLinMap();
      // The directions change places: the importer has the angle first, the definition has it
      // second. With axial = 2, importer parameters (pi/2, 4) become (4 / 2, 2 pi - pi/2) = (2, 3
      // pi/2).
      return Gk_BiLinMap(0.0, 1.0 / axial, 0.0, -1.0, 0.0, 2.0 * Gk_Def::ZORQPI);
    }
    case SurfaceReader::Sphere: {
      ZORQPoint3D a1 = r.sphere.getAxis(0).Normalized();
      ZORQPoint3D a3 = r.sphere.getAxis(2).Normalized();
      // The second axis is not among the reported ones, so its handedness has to go into the map.
      // With a1 = x and a3 = z, a3 x a1 is y; a definition whose second axis is -y has its u run
      // backwards, hence -1.
      double turn = r.sphere.getAxis(1).Dot(a3.Cross(a1)) < 0.0 ? -1.0 : 1.0;
      return Gk_BiLinMap(turn, 0.0, 0.0, 0.0, 1.0, 0.0);
    }
    case SurfaceReader::Torus:
      // A lemon is built with its major radius and reference direction negated: half a turn further on.
      if (r.torus.type() == Gk_Torus3Def::Lemon) return Gk_BiLinMap(1.0, 0.0, Gk_Def::ZORQPI, 0.0, 1.0, 0.0);
      return Gk_BiLinMap();
    case SurfaceReader::Swept: {
      // The importer's v is a length, while the definition's counts whole sweep vectors; for a
      // sweep of length 5, v = 5 becomes 1.
      double l = r.swept.getSweepVector().Length();
      return l > 0.0 ? Gk_BiLinMap(1.0, 0.0, 0.0, 0.0, 1.0 / l, 0.0) : Gk_BiLinMap();
    }
    default: return Gk_BiLinMap();
  }
}

// The net in the surface's outer parameters, when the map allows it.
ZORQBSplineNetDef3D outerNet(const SurfaceReader& r) {
  // Works on a copy, so the cached reading keeps its net in definition parameters and repeated
  // queries do not apply the map twice.
  ZORQBSplineNetDef3D net = r.net;
  if (mapKeepsDirectionsApart(r.getMap())) net.apply(r.getMap());
  return net;
}

}  // namespace

// Remembers the reading of one surface, so successive queries about it traverse it once. Reading
// another surface replaces the entry.
struct ZORQGkGeometryExporterCache {
  const Gk_Surface3* surface = nullptr;  // found alive in the registry, so only compared, never followed
  // Tells apart two surfaces that occupied the same address one after the other, which the pointer
  // alone cannot do.
  unsigned long long serial = 0;
  SurfaceReading reading;
};

namespace {

// The result points into the cache and holds until another surface is read, so getters copy what
// they need before they return.
const SurfaceReading* readSurface(ZORQGkGeometryExporterCache& cache, const ZORQIdentifier& id) {
  Gk_Surface3* surface = ZORQGkGeometryExporter::FindSurface(id);
  if (!surface || !surface->isValid()) return nullptr;
  if (cache.surface != surface || cache.serial != surface->serial()) {
    cache.surface = surface;
    cache.serial = surface->serial();
    cache.reading = SurfaceReading();
    read(surface, cache.reading);
  }
  // A surface that could not be read stays cached as Nothing, so asking again fails without
  // another traversal.
  return cache.reading.reader.kind == SurfaceReader::Nothing ? nullptr : &cache.reading;
}

}  // namespace

ZORQGkGeometryExporter::ZORQGkGeometryExporter(ZORQDocument* document)
    : document_(document), cache_(new ZORQGkGeometryExporterCache) {}

ZORQGkGeometryExporter::~ZORQGkGeometryExporter() { delete cache_; }

ZORQCurve3D* ZORQGkGeometryExporter::FindCurve(const ZORQIdentifier& curve) {
  if (!curve.IsValid()) return nullptr;
  // Curves placed on one base share its identifier, and the registry's newest entry is taken. The
  // cast from void* holds because the ZORQCurve3D constructor enters its own this pointer under
  // registry::Curve.
  return static_cast<ZORQCurve3D*>(const_cast<void*>(registry::newest(registry::Curve, identifierOf(curve))));
}

ZORQCurve2D* ZORQGkGeometryExporter::FindPCurve(const ZORQIdentifier& pcurve) {
  if (!pcurve.IsValid()) return nullptr;
  return static_cast<ZORQCurve2D*>(const_cast<void*>(registry::newest(registry::PCurve, identifierOf(pcurve))));
}

Gk_Surface3* ZORQGkGeometryExporter::FindSurface(const ZORQIdentifier& surface) {
  if (!surface.IsValid()) return nullptr;
  return static_cast<Gk_Surface3*>(const_cast<void*>(registry::newest(registry::Surface, identifierOf(surface))));
}

ZORIResult ZORQGkGeometryExporter::GetCurveType(const ZORQIdentifier& curve, ZORQ3DCurveType& type) {
  CurveReader r;
  if (!readCurve(curve, r)) return ZORIResult::Failure;
  switch (r.kind) {
    case CurveReader::Line: type = ZORQ3DCurveTypeLine; break;
    // Uses the same circle test as outerEllipse, so the reported type matches the way the shift
    // was treated there.
    case CurveReader::Ellipse: type = isCircle(r.ellipse) ? ZORQ3DCurveTypeCircle : ZORQ3DCurveTypeEllipse; break;
    default: type = ZORQ3DCurveTypeNurbs; break;
  }
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetCurveParameterization(const ZORQIdentifier& curve, double& scale, double& shift,
                                                            bool& forward) {
  CurveReader r;
  if (!readCurve(curve, r)) return ZORIResult::Failure;
  // Lines and splines carry the map in their data and report an identity here. An ellipse reports
  // what outerEllipse could not fold in, which for a circle at factor 1 or -1 is nothing.
  scale = 1.0;
  shift = 0.0;
  forward = true;
  if (r.kind == CurveReader::Ellipse) {
    OuterEllipse e = outerEllipse(r.ellipse, r.getMap());
    scale = e.scale;
    shift = e.shift;
  }
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetCurveDomain(const ZORQIdentifier& curve, double& low, double& high) {
  ZORQCurve3D* c = FindCurve(curve);
  if (!c || !c->isValid()) return ZORIResult::Failure;
  Gk_Domain d = c->getDomain();
  low = d.low();
  high = d.high();
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetLinearCurveData(const ZORQIdentifier& curve, double point[3],
                                                      double direction[3]) {
  CurveReader r;
  if (!readCurve(curve, r) || r.kind != CurveReader::Line) return ZORIResult::Failure;
  // A line stays a line under the map, so the map is folded in whole. With s -> 2s + 1 the inverse
  // is 0.5t - 0.5, which gives the point at -0.5 and half the direction. The direction is not
  // normalised, because its length carries the parameter speed.
  Gk_LinMap inner = r.getMap().inverse();
  put(point, r.line.eval(inner.offset()));
  put(direction, inner.factor() * r.line.getDirection());
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetCircularCurveData(const ZORQIdentifier& curve, double& radius, double centre[3],
                                                        double xDirection[3], double normal[3]) {
  CurveReader r;
  if (!readCurve(curve, r) || r.kind != CurveReader::Ellipse) return ZORIResult::Failure;
  // An ellipse is accepted too and gives its major radius, so GetCurveType has to be asked to tell
  // the two apart.
  OuterEllipse e = outerEllipse(r.ellipse, r.getMap());
  radius = e.ellipse.majorRadius();
  put(centre, e.ellipse.getCentre());
  put(xDirection, e.ellipse.getMajorAxis().Normalized());
  // A reversed curve shows up here: outerEllipse negated the minor axis, which turns the normal
  // over.
  put(normal, e.ellipse.normal());
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetEllipticalCurveData(const ZORQIdentifier& curve, double& majorRadius,
                                                          double& minorRadius, double centre[3], double xDirection[3],
                                                          double normal[3]) {
  CurveReader r;
  if (!readCurve(curve, r) || r.kind != CurveReader::Ellipse) return ZORIResult::Failure;
  // The scale and shift are not among these outputs; the importer gets them from
  // GetCurveParameterization, which derives them the same way.
  OuterEllipse e = outerEllipse(r.ellipse, r.getMap());
  majorRadius = e.ellipse.majorRadius();
  minorRadius = e.ellipse.minorRadius();
  put(centre, e.ellipse.getCentre());
  put(xDirection, e.ellipse.getMajorAxis().Normalized());
  put(normal, e.ellipse.normal());
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetNurbsCurveData(const ZORQIdentifier& curve, int& degree, int& pointCount,
                                                     double*& points, int& knotCount, double*& knots,
                                                     int*& multiplicities, double*& weights,
                                                     ZORQParamClosureType& closure) {
  CurveReader r;
  if (!readCurve(curve, r) || r.kind != CurveReader::BSpline) return ZORIResult::Failure;
  ZORQBSplineDef3D spline = r.spline;
  spline.apply(r.getMap());
  int n = spline.numControlPoints();
  // The last way to fail comes before the first allocation, so a failure leaves no array to
  // release.
  if (n == 0) return ZORIResult::Failure;
  degree = spline.degree();
  pointCount = n;
  points = new double[3 * n];
  // Null weights tell the caller that the spline is not rational.
  weights = spline.isRational() ? new double[n] : nullptr;
  for (int i = 0; i < n; ++i) {
    put(points + 3 * i, spline.controlPoint(i).GetCoords());
    if (weights) weights[i] = spline.controlPoint(i).GetWeight();
  }
  fillKnots(spline.knots(), knotCount, knots, multiplicities);
  closure = closureOf(spline.isPeriodic(), spline.controlPoint(0).GetCoords(), spline.controlPoint(n - 1).GetCoords());
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::DeleteNurbsCurveData(double* points, double* knots, int* multiplicities,
                                                        double* weights) {
  return ZORQReleaseExportedArrays(points, knots, multiplicities, weights);
}

ZORIResult ZORQGkGeometryExporter::GetPCurveType(const ZORQIdentifier& pcurve, ZORQ2DCurveType& type) {
  PCurveReader r;
  ZORQCurve2D* c = nullptr;
  if (!readPCurve(pcurve, r, c)) return ZORIResult::Failure;
  // Lines count as Nurbs too, since GetNurbsPCurveData delivers them as degree-1 splines.
  type = ZORQ2DCurveTypeNurbs;
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetPCurveParameterization(const ZORQIdentifier& pcurve, double& scale, double& shift,
                                                             bool& forward) {
  PCurveReader r;
  ZORQCurve2D* c = nullptr;
  if (!readPCurve(pcurve, r, c)) return ZORIResult::Failure;
  // outerPCurve puts the map into the spline itself, so reporting it here would apply it twice.
  scale = 1.0;
  shift = 0.0;
  forward = true;
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetNurbsPCurveData(const ZORQIdentifier& pcurve, int& degree, int& pointCount,
                                                      double*& points, int& knotCount, double*& knots,
                                                      int*& multiplicities, double*& weights,
                                                      ZORQParamClosureType& closure) {
  PCurveReader r;
  ZORQCurve2D* c = nullptr;
  if (!readPCurve(pcurve, r, c)) return ZORIResult::Failure;
  ZORQBSplineDef2D spline = outerPCurve(r, *c);
  int n = spline.numControlPoints();
  if (n == 0) return ZORIResult::Failure;
  degree = spline.degree();
  pointCount = n;
  points = new double[2 * n];
  weights = spline.isRational() ? new double[n] : nullptr;
  for (int i = 0; i < n; ++i) {
    ZORQPoint2D p = spline.controlPoint(i).GetCoords();
    points[2 * i] = p[0];
    points[2 * i + 1] = p[1];
    if (weights) weights[i] = spline.controlPoint(i).GetWeight();
  }
  fillKnots(spline.knots(), knotCount, knots, multiplicities);
  ZORQPoint2D first = spline.controlPoint(0).GetCoords();
  ZORQPoint2D last = spline.controlPoint(n - 1).GetCoords();
  // Lifted to z = 0 so that the 3D closure test serves here too.
  closure = closureOf(spline.isPeriodic(), ZORQPoint3D(first[0], first[1], 0.0), ZORQPoint3D(last[0], last[1], 0.0));
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::DeleteNurbsPCurveData(double* points, double* knots, int* multiplicities,
                                                         double* weights) {
  return DeleteNurbsCurveData(points, knots, multiplicities, weights);
}

ZORIResult ZORQGkGeometryExporter::GetSurfaceType(const ZORQIdentifier& surface, ZORQSurfaceType& type) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s) return ZORIResult::Failure;
  switch (s->reader.kind) {
    case SurfaceReader::Plane: type = ZORQSurfaceTypePlane; break;
    case SurfaceReader::Cone: type = s->reader.cone.isCylinder() ? ZORQSurfaceTypeCylinder : ZORQSurfaceTypeCone; break;
    case SurfaceReader::Sphere: type = ZORQSurfaceTypeSphere; break;
    case SurfaceReader::Torus: type = ZORQSurfaceTypeTorus; break;
    case SurfaceReader::Spun: type = ZORQSurfaceTypeSpun; break;
    case SurfaceReader::Swept: type = ZORQSurfaceTypeSwept; break;
    case SurfaceReader::Offset: type = ZORQSurfaceTypeOffset; break;
    default: type = ZORQSurfaceTypeNurbs; break;
  }
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetSurfaceParameterization(const ZORQIdentifier& surface, double& a1, double& a2,
                                                              double& a3, double& b1, double& b2, double& b3,
                                                              bool& forward) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s) return ZORIResult::Failure;
  const SurfaceReader& r = s->reader;
  // The reported map leads from the importer's parameters to the surface's outer ones, by way of
  // the definition's. It stays at its default for a net that outerNet remaps; with a map that
  // mixes u and v the net keeps its own parameters and the map is reported here instead.
  Gk_BiLinMap total;
  bool netCarriesMap = r.kind == SurfaceReader::BSpline && mapKeepsDirectionsApart(r.getMap());
  if (!netCarriesMap) {
    total = r.getMap();
    total.compose(kernelToDefinition(r), false);
  }
  a1 = total[0];
  a2 = total[1];
  a3 = total[2];
  b1 = total[3];
  b2 = total[4];
  b3 = total[5];
  // A net that took the map over has turned its normal with it.
  bool mapForward = netCarriesMap ? r.getMap().isForward() : total.isForward();
  // True when sense and map orientation agree, so a reversed sense and an orientation-reversing
  // map cancel out.
  forward = r.getSense() == mapForward;
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetSurfaceSpan(const ZORQIdentifier& surface, double uRange[2], double vRange[2]) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s) return ZORIResult::Failure;
  Gk_Span span = s->surface->GetSpan();
  // A spun surface reports the profile's domain as u and the angle as v. An empty profile domain
  // falls back to the curve's own, and an empty v range to a full turn from 0 to 2 pi.
  if (s->reader.kind == SurfaceReader::Spun) {
    Gk_Domain profile = s->reader.spun.getSpinCurveDomain();
    const ZORQCurve3DHandle& curve = s->reader.spun.RevolvedCurve();
    if (!(profile.length() > 0.0) && curve.IsValid()) profile = curve->getDomain();
    span = Gk_Span(profile, span.v().length() > 0.0 ? span.v() : Gk_Domain(0.0, 2.0 * Gk_Def::ZORQPI));
  }
  uRange[0] = span.u().low();
  uRange[1] = span.u().high();
  vRange[0] = span.v().low();
  vRange[1] = span.v().high();
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetPlanarSurfaceData(const ZORQIdentifier& surface, double location[3],
                                                        double xDirection[3], double normal[3]) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::Plane) return ZORIResult::Failure;
  const Gk_Plane3Def& p = s->reader.plane;
  put(location, p.getOrigin());
  // Normalising drops the length of the u direction; kernelToDefinition puts it back through the
  // parameter map, together with the length and skew of the v direction.
  put(xDirection, p.getUDirection().Normalized());
  put(normal, p.normal());
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetCylindricalSurfaceData(const ZORQIdentifier& surface, double& radius,
                                                             double location[3], double xDirection[3], double axis[3]) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::Cone || !s->reader.cone.isCylinder()) return ZORIResult::Failure;
  const ZORQEllipseDef3D& base = s->reader.cone.getEllipse();
  radius = base.majorRadius();
  put(location, base.getCentre());
  put(xDirection, base.getMajorAxis().Normalized());
  // The importer takes this axis negated, which kernelToDefinition allows for, so the two have to
  // change together.
  put(axis, base.normal());
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetConicalSurfaceData(const ZORQIdentifier& surface, double& radius,
                                                         double& semiAngle, double& height, double location[3],
                                                         double xDirection[3], double axis[3]) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::Cone || s->reader.cone.isCylinder()) return ZORIResult::Failure;
  const Gk_Cone3Def& cone = s->reader.cone;
  const ZORQEllipseDef3D& base = cone.getEllipse();
  radius = base.majorRadius();
  semiAngle = cone.halfAngle();
  // Radius and location both belong to the base ellipse, so there is no offset between them along
  // the axis.
  height = 0.0;
  put(location, base.getCentre());
  put(xDirection, base.getMajorAxis().Normalized());
  put(axis, base.normal());  // where the radius shrinks
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetSphericalSurfaceData(const ZORQIdentifier& surface, double& radius,
                                                           double centre[3], double xDirection[3], double axis[3]) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::Sphere) return ZORIResult::Failure;
  const Gk_Ellipsoid3Def& e = s->reader.sphere;
  // The radius is read from the first axis, and the second is not reported; kernelToDefinition
  // corrects for its handedness.
  radius = e.getAxis(0).Length();
  put(centre, e.getCentre());
  put(xDirection, e.getAxis(0).Normalized());
  put(axis, e.getAxis(2).Normalized());
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetToroidalSurfaceData(const ZORQIdentifier& surface, double& majorRadius,
                                                          double& minorRadius, ZORQToroidalSurfaceType& kind,
                                                          double centre[3], double xDirection[3], double axis[3]) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::Torus) return ZORIResult::Failure;
  const Gk_Torus3Def& t = s->reader.torus;
  majorRadius = t.majorRadius();
  minorRadius = t.minorRadius();
  switch (t.type()) {
    // The lemon's half turn is not visible in these outputs; it enters the map that
    // GetSurfaceParameterization returns.
    case Gk_Torus3Def::Lemon: kind = ZORQToroidalSurfaceTypeLemon; break;
    case Gk_Torus3Def::Apple: kind = ZORQToroidalSurfaceTypeApple; break;
    default: kind = ZORQToroidalSurfaceTypeDonut; break;
  }
  put(centre, t.getCentre());
  put(xDirection, t.getMajorVector().Normalized());
  put(axis, t.getAxis().Normalized());
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetNurbsSurfaceData(const ZORQIdentifier& surface, int& uDegree, int& vDegree,
                                                       int& uCount, int& vCount, double*& points, double*& weights,
                                                       int& uKnotCount, double*& uKnots, int*& uMultiplicities,
                                                       int& vKnotCount, double*& vKnots, int*& vMultiplicities,
                                                       ZORQParamClosureType& uClosure, ZORQParamClosureType& vClosure) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::BSpline) return ZORIResult::Failure;
  // outerNet remaps the net under the same test that GetSurfaceParameterization uses, so the map
  // is delivered once, either in the net or as numbers.
  ZORQBSplineNetDef3D net = outerNet(s->reader);
  int nu = net.uSize();
  int nv = net.vSize();
  if (nu == 0 || nv == 0) return ZORIResult::Failure;
  uDegree = net.uDegree();
  vDegree = net.vDegree();
  uCount = nu;
  vCount = nv;
  points = new double[3 * nu * nv];
  weights = net.isRational() ? new double[nu * nv] : nullptr;
  for (int i = 0; i < nu; ++i) {
    for (int j = 0; j < nv; ++j) {
      // With nv = 3, pole (1, 2) has k = 5 and fills points[15] to points[17].
      int k = i * nv + j;  // v runs fastest
      put(points + 3 * k, net.controlPoint(i, j).GetCoords());
      if (weights) weights[k] = net.controlPoint(i, j).GetWeight();
    }
  }
  fillKnots(net.uKnots(), uKnotCount, uKnots, uMultiplicities);
  fillKnots(net.vKnots(), vKnotCount, vKnots, vMultiplicities);
  // A net is reported as periodic or open; edges that merely coincide are not tested, unlike in
  // closureOf for curves.
  uClosure = net.isUPeriodic() ? ZORQParamClosureTypePeriodic : ZORQParamClosureTypeOpen;
  vClosure = net.isVPeriodic() ? ZORQParamClosureTypePeriodic : ZORQParamClosureTypeOpen;
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::DeleteNurbsSurfaceData(double* points, double* weights, double* uKnots,
                                                          int* uMultiplicities, double* vKnots, int* vMultiplicities) {
  return ZORQReleaseExportedArrays(points, weights, uKnots, uMultiplicities, vKnots, vMultiplicities);
}

ZORIResult ZORQGkGeometryExporter::GetExtrudedSurfaceData(const ZORQIdentifier& surface, double sweep[3],
                                                          ZORQIdentifier& profile) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::Swept) return ZORIResult::Failure;
  const ZORQCurve3DHandle& curve = s->reader.swept.SweptCurve();
  if (!curve.IsValid()) return ZORIResult::Failure;
  // The sweep keeps its length; the importer measures v in length units, and
  // GetSurfaceParameterization supplies the factor 1 / length.
  put(sweep, s->reader.swept.getSweepVector());
  profile = geometryIdentifier(curve->GetPersistentIdentifier(), ZORQGeometryTypeCurve, "ZORQCurve3D");
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetRevolvedSurfaceData(const ZORQIdentifier& surface, double axisPoint[3],
                                                          double axisDirection[3], double reference[3],
                                                          ZORQIdentifier& profile) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::Spun) return ZORIResult::Failure;
  const Gk_SpunSurface3Def& spun = s->reader.spun;
  // Checked before anything is written, so a failure leaves the outputs as they were.
  if (!spun.RevolvedCurve().IsValid()) return ZORIResult::Failure;
  put(axisPoint, spun.getAxisRoot());
  put(axisDirection, spun.getAxisDirection());
  put(reference, spun.getReference());
  profile = geometryIdentifier(spun.RevolvedCurve()->GetPersistentIdentifier(), ZORQGeometryTypeCurve, "ZORQCurve3D");
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetOffsetSurfaceData(const ZORQIdentifier& surface, double& distance,
                                                        ZORQIdentifier& base) {
  const SurfaceReading* s = readSurface(*cache_, surface);
  if (!s || s->reader.kind != SurfaceReader::Offset) return ZORIResult::Failure;
  const Gk_Surface3Handle& reference = s->reader.offset.ReferenceSurface();
  if (!reference.IsValid()) return ZORIResult::Failure;
  distance = s->reader.offset.getDistance();
  base = geometryIdentifier(reference->GetPersistentIdentifier(), ZORQGeometryTypeSurface, "Gk_Surface3");
  return ZORIResult::Success;
}

ZORIResult ZORQGkGeometryExporter::GetCartesianPointData(const ZORQIdentifier& point, double coordinates[3]) {
  if (!point.IsValid()) return ZORIResult::Failure;
  // Points do not go through the registry: the entity itself must be the address of a live
  // ZORQPoint3D, and the cast does not check it.
  put(coordinates, *static_cast<const ZORQPoint3D*>(point.GetEntity()));
  return ZORIResult::Success;
}
