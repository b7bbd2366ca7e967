/*
 * Implements B-spline curves as a validated record paired with the Open CASCADE curve built from
 * it. The make function is the gate: it validates, builds and measures closure, and the operations
 * that yield a new curve edit a copy of the record and pass through it again. Evaluation,
 * projection and tangent breaks use the toolkit curve, while structural queries read the record.
 * Lengths are converted at that boundary and parameters are not. The shared data is constant once
 * made, so a change always means a new curve.
 */
#include "geometry/bspline_curve.h"

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_Failure.hxx>
#include <algorithm>
#include <cmath>

#include "geometry/occ_records.h"
#include "geometry/transform.h"
#include "geometry/units.h"

namespace kernel {

using occ_units::fromOcc;
using occ_units::toOcc;

// The record and the toolkit curve describe the same shape and must stay in step. The domain is
// the toolkit curve's parameter range, which can be narrower than the span of the record's knots.
struct BSplineCurve::Data {
  BSplineCurveRecord record;
  Handle(Geom_BSplineCurve) occ;
  Interval domain;
};

namespace {

// Angle above which two one-sided tangents make a break.
constexpr double kG1Angle = 1e-6;

// Returns the true position by dividing out the weight, which is handed back separately. A
// rational 2D vertex stored as 6, 4, 2 gives the point (3, 2, 0) and weight 2.
Vec3 vertex(const BSplineCurveRecord& r, int i, double* weight) {
  const int d = r.vertexDimension();
  const double* v = &r.vertices[size_t(i) * d];
  const double w = r.rational ? v[d - 1] : 1.0;
  *weight = w;
  return Vec3{v[0], v[1], r.coordinates == 3 ? v[2] : 0.0} / w;
}

Vec3 fromOccPoint(const gp_Pnt& p) { return {fromOcc(p.X()), fromOcc(p.Y()), fromOcc(p.Z())}; }
Vec3 fromOccVector(const gp_Vec& v) { return {fromOcc(v.X()), fromOcc(v.Y()), fromOcc(v.Z())}; }

// Joins clamped pieces of one curve that meet end to start, keeping their parameters.
BSplineCurveRecord join(const std::vector<BSplineCurveRecord>& pieces) {
  BSplineCurveRecord out = pieces.front();
  const int d = out.vertexDimension();
  for (size_t k = 1; k < pieces.size(); ++k) {
    const BSplineCurveRecord& next = pieces[k];
    // Scaling all weights of a piece leaves it unchanged; make its first weight the last one here.
    const double scale = out.rational ? out.vertices.back() / next.vertices[d - 1] : 1.0;
    // Starts at the second vertex because the first repeats the last one already in the output.
    // Weights are scaled together with the weighted coordinates.
    for (size_t i = d; i < next.vertices.size(); ++i) out.vertices.push_back(next.vertices[i] * scale);
    // The shared knot drops from degree + 1 to degree to match the vertex just skipped. Two cubic
    // pieces of 4 vertices give 7 vertices and multiplicities 4, 3, 4, and 11 = 7 + 3 + 1.
    out.multiplicities.back() = out.degree;
    out.knots.insert(out.knots.end(), next.knots.begin() + 1, next.knots.end());
    out.multiplicities.insert(out.multiplicities.end(), next.multiplicities.begin() + 1, next.multiplicities.end());
  }
  return out;
}

bool sameDirection(const Vec3& a, const Vec3& b) {
  const double na = norm(a), nb = norm(b);
  // A zero tangent has no direction: two zero tangents count as equal, and one zero against a
  // nonzero one counts as a break.
  if (na == 0 || nb == 0) return na == nb;
  // The cross product over the lengths is the sine of the angle, which is also small for opposite
  // vectors; the dot product rules those out.
  return norm(cross(a, b)) / (na * nb) <= std::sin(kG1Angle) && dot(a, b) > 0;
}

}  // namespace

BSplineCurveMade BSplineCurve::make(const BSplineCurveRecord& record) {
  // Validation comes first so that the toolkit is given only records with consistent counts and
  // knots.
  if (auto e = validate(record); e != BSplineRecordError::None) return {nullptr, e};
  auto data = std::make_shared<Data>();
  data->record = record;
  try {
    data->occ = occOfRecord(record);
  } catch (const Standard_Failure&) {
    return {nullptr, BSplineRecordError::Knots};
  }
  data->domain = {data->occ->FirstParameter(), data->occ->LastParameter()};
  const double gap =
      distance(fromOccPoint(data->occ->Value(data->domain.low)), fromOccPoint(data->occ->Value(data->domain.high)));
  // Replaces whatever closed flag the caller supplied with one measured from the distance between
  // the two ends.
  data->record.closed = gap <= kLinearPrecision;
  if (record.periodic && !data->record.closed) return {nullptr, BSplineRecordError::Counts};
  return {std::make_shared<const BSplineCurve>(std::move(data)), BSplineRecordError::None};
}

BSplineCurveRecord BSplineCurve::record() const { return data_->record; }
int BSplineCurve::degree() const { return data_->record.degree; }
bool BSplineCurve::rational() const { return data_->record.rational; }
bool BSplineCurve::periodic() const { return data_->record.periodic; }
bool BSplineCurve::closed() const { return data_->record.closed; }
bool BSplineCurve::isPlanar() const { return data_->record.coordinates == 2; }

std::vector<double> BSplineCurve::knots() const {
  // The full knot vector of a wrapped periodic record extends beyond one period, so those outer
  // knots are filtered out. With degree 2 and period 0 to 3 in unit steps, knots -2 to 5 reduce to
  // 0, 1, 2, 3.
  std::vector<double> out;
  for (double t : data_->record.knots)
    if (data_->domain.contains(t)) out.push_back(t);
  return out;
}

ParamRange BSplineCurve::range() const {
  // Periodicity is tested before closure, so a periodic curve gets the bounded code and the
  // periodic flag even though its ends meet.
  const auto end = periodic() ? ZORQMIL_LIMIT_BOUNDED : closed() ? ZORQMIL_LIMIT_CLOSED_END : ZORQMIL_LIMIT_BOUNDED;
  return {data_->domain, end, end, periodic()};
}

// The caller provides order + 1 slots: the point first, then the derivatives by rising order.
void BSplineCurve::evaluate(double t, int order, Vec3* out) const {
  const double u = range().wrap(t);
  out[0] = fromOccPoint(data_->occ->Value(u));
  for (int k = 1; k <= order; ++k) out[k] = fromOccVector(data_->occ->DN(u, k));
}

int BSplineCurve::sampleCount() const {
  const int spans = std::max(1, int(data_->record.knots.size()) - 1);
  // The count grows with spans and degree inside fixed limits: four cubic spans give 8 · 4 · 3 =
  // 96, while a single cubic span gives 24 and is raised to 64.
  return std::clamp(8 * spans * std::max(1, degree()), 64, 4000);
}

CurvePoint BSplineCurve::nearest(const Vec3& p) const {
  // The base class result is the fallback. Projection looks for perpendicular feet and may find
  // none, for instance when an end is nearest, so it replaces the fallback only when strictly
  // closer. A toolkit failure also leaves the fallback in place.
  CurvePoint best = Curve::nearest(p);
  try {
    GeomAPI_ProjectPointOnCurve projection(gp_Pnt(toOcc(p.x), toOcc(p.y), toOcc(p.z)), data_->occ, data_->domain.low,
                                           data_->domain.high);
    if (projection.NbPoints() > 0) {
      const double t = projection.LowerDistanceParameter();
      const Vec3 q = point(t);
      if (distance(q, p) < best.distance) best = {t, q, distance(q, p)};
    }
  } catch (const Standard_Failure&) {
  }
  return best;
}

CurveRef BSplineCurve::reversed() const {
  BSplineCurveRecord r = data_->record;
  const int d = r.vertexDimension(), n = r.vertexCount();
  std::vector<double> vertices;
  for (int i = n - 1; i >= 0; --i) vertices.insert(vertices.end(), &r.vertices[i * d], &r.vertices[i * d] + d);
  r.vertices = vertices;
  // Reversing and then negating keeps the knots increasing: 0, 1, 3 becomes -3, -1, 0. The point
  // at t on this curve is at -t on the result.
  std::reverse(r.knots.begin(), r.knots.end());
  for (double& t : r.knots) t = -t;
  std::reverse(r.multiplicities.begin(), r.multiplicities.end());
  return make(r).curve;
}

CurveRef BSplineCurve::transformed(const Transform& t) const {
  BSplineCurveRecord r = data_->record;
  const int n = r.vertexCount();
  std::vector<double> vertices;
  bool planar = r.coordinates == 2;
  std::vector<Vec3> images;
  // Positions are transformed without their weights, which are multiplied back in afterwards. This
  // takes two passes because the number of coordinates to write is known only once every image has
  // been checked. A 2D curve stays 2D only if every image has z exactly 0, and a 3D curve stays
  // 3D.
  for (int i = 0; i < n; ++i) {
    double w;
    images.push_back(t.point(vertex(r, i, &w)));
    planar = planar && images.back().z == 0;
  }
  const int coordinates = planar ? 2 : 3;
  for (int i = 0; i < n; ++i) {
    double w;
    vertex(r, i, &w);
    for (int j = 0; j < coordinates; ++j) vertices.push_back(images[i][j] * w);
    if (r.rational) vertices.push_back(w);
  }
  r.coordinates = coordinates;
  r.vertices = vertices;
  return make(r).curve;
}

// The curve is already a B-spline, so the piece is cut out of it and the tolerance has no use
// here.
BSplineCurveFit BSplineCurve::toBSpline(const Interval& interval, double) const {
  return {bsplineSegment(*this, interval), true};
}

std::shared_ptr<const BSplineCurve> bsplineSegment(const BSplineCurve& curve, const Interval& interval) {
  if (!(interval.high > interval.low)) return nullptr;
  const ParamRange range = curve.range();
  const Interval d = range.interval;
  const double tolerance = 1e-12 * std::max(1.0, d.length());
  if (!range.periodic && !(d.contains(interval.low, tolerance) && d.contains(interval.high, tolerance))) return nullptr;
  // Cut the interval at the seams: every piece lies within one period.
  std::vector<BSplineCurveRecord> pieces;
  const BSplineCurveRecord whole = curve.record();
  Handle(Geom_BSplineCurve) source = occOfRecord(whole);
  double a = interval.low;
  // Takes a period 0 to 4 and an interval 3 to 9 as pieces 3–4, 4–8 and 8–9, with shifts 0, -4 and
  // -8. To advance past a seam, the loop relies on wrap sending the period's upper end to its
  // lower end. Stopping within the tolerance avoids a sliver piece from rounding.
  while (a < interval.high - tolerance) {
    const double shift = range.periodic ? range.wrap(a) - a : 0.0;
    const double lo = d.clamp(a + shift), hi = std::min(d.high, interval.high + shift);
    // Segment edits the curve in place, so each pass cuts a fresh copy and leaves the source
    // whole.
    Handle(Geom_BSplineCurve) piece = Handle(Geom_BSplineCurve)::DownCast(source->Copy());
    try {
      // A piece covering the whole domain must still be cut if an end knot has multiplicity of
      // degree or less, because join needs clamped ends.
      if (lo > d.low || hi < d.high || piece->Multiplicity(1) <= piece->Degree() ||
          piece->Multiplicity(piece->NbKnots()) <= piece->Degree())
        piece->Segment(lo, hi);
    } catch (const Standard_Failure&) {
      return nullptr;
    }
    BSplineCurveRecord r = recordOfOcc(piece, whole.coordinates);
    // Moves the knots back from the base period to the caller's parameters. Pinning the first knot
    // to a, where the previous piece stopped, keeps the joined knots free of rounding gaps.
    for (double& t : r.knots) t -= shift;
    r.knots.front() = a;
    pieces.push_back(r);
    a = hi - shift;
  }
  if (pieces.empty()) return nullptr;
  pieces.back().knots.back() = interval.high;
  return BSplineCurve::make(join(pieces)).curve;
}

std::vector<double> BSplineCurve::g1Breaks() const {
  std::vector<double> breaks;
  const Handle(Geom_BSplineCurve)& c = data_->occ;
  const int p = c->Degree();
  const int first = c->FirstUKnotIndex(), last = c->LastUKnotIndex();
  for (int k = first + 1; k < last; ++k) {
    // A knot of multiplicity m leaves p - m continuous derivatives, so the tangent can jump only
    // when m reaches the degree. A double knot in a cubic is skipped.
    if (c->Multiplicity(k) < p) continue;
    gp_Pnt point;
    gp_Vec left, right;
    // The same knot is evaluated on the span before it and then on the span after it, giving the
    // two one-sided tangents. Only direction is compared, so a mere change of speed is not a
    // break.
    c->LocalD1(c->Knot(k), k - 1, k, point, left);
    c->LocalD1(c->Knot(k), k, k + 1, point, right);
    if (!sameDirection(fromOccVector(left), fromOccVector(right))) breaks.push_back(c->Knot(k));
  }
  if (periodic()) {
    Vec3 start[2], end[2];
    evaluate(data_->domain.low, 1, start);
    // The upper end is read straight from the toolkit curve because evaluate passes its parameter
    // through wrap. A break at the seam is reported once, at the low end, and goes first to keep
    // the list ascending.
    end[0] = fromOccPoint(c->Value(data_->domain.high));
    end[1] = fromOccVector(c->DN(data_->domain.high, 1));
    if (!sameDirection(start[1], end[1])) breaks.insert(breaks.begin(), data_->domain.low);
  }
  return breaks;
}

}  // namespace kernel
