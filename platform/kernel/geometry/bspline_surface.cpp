/*
 * Builds B-spline surfaces from records and evaluates, cuts, transforms and intersects them
 * through Open CASCADE. BSplineSurface::make fills one Data in a fixed order: the record is
 * validated and converted, the domain read from the result, closure measured over that domain, and
 * the range with its poles derived last. The methods then read that shared Data; transformed and
 * toBSpline edit a copy of the net and pass it through make again, so closure and poles are found
 * afresh. The record holds the kernel's lengths and the Open CASCADE surface its own, so points
 * and derivatives cross between them through fromOcc and toOcc.
 */
#include "geometry/bspline_surface.h"

#include <GeomAPI_IntSS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/bspline_curve.h"
#include "geometry/occ_records.h"
#include "geometry/transform.h"
#include "geometry/units.h"

namespace kernel {

using occ_units::fromOcc;
using occ_units::toOcc;

struct BSplineSurface::Data {
  BSplineSurfaceRecord record;
  Handle(Geom_BSplineSurface) occ;
  // Evaluates through a polynomial form of the patch last met, built again only when a point
  // falls in another: integrals and searches ask for many points in one patch, each of which
  // otherwise rebuilds the basis from the poles.
  mutable GeomAdaptor_Surface patches;
  Span domain;
  SurfaceRange range;  // found once: every search of the surface asks for it
};

namespace {

constexpr double kG1Angle = 1e-6;
constexpr int kG1Samples = 16;

// Derivatives scale like points: they are lengths per unit of parameter, and the parameters are
// the same on both sides.
Vec3 fromOccPoint(const gp_Pnt& p) { return {fromOcc(p.X()), fromOcc(p.Y()), fromOcc(p.Z())}; }
Vec3 fromOccVector(const gp_Vec& v) { return {fromOcc(v.X()), fromOcc(v.Y()), fromOcc(v.Z())}; }

// Vertices are stored with v running fastest and, when rational, with the coordinates already
// multiplied by the weight, so dividing gives the point in space. With vCount 4 and dimension 4,
// vertex (2, 1) starts at (2 * 4 + 1) * 4 = 36.
Vec3 vertex(const BSplineSurfaceRecord& r, int i, int j, double* weight) {
  const int d = r.vertexDimension();
  const double* v = &r.vertices[(size_t(i) * r.vCount + j) * d];
  *weight = r.rational ? v[3] : 1.0;
  return Vec3{v[0], v[1], v[2]} / *weight;
}

// The largest gap between the two opposite boundaries of one direction.
double closureGap(const Handle(Geom_BSplineSurface) & s, const Span& d, bool inU) {
  double gap = 0;
  for (int k = 0; k <= kG1Samples; ++k) {
    const double t = (inU ? d.v : d.u).at(double(k) / kG1Samples);
    const gp_Pnt a = inU ? s->Value(d.u.low, t) : s->Value(t, d.v.low);
    const gp_Pnt b = inU ? s->Value(d.u.high, t) : s->Value(t, d.v.high);
    gap = std::max(gap, fromOcc(a.Distance(b)));
  }
  return gap;
}

// The length of the cross product over both norms is the sine of the angle between the vectors. It
// vanishes for opposite vectors too, so the dot product must be positive as well.
bool sameDirection(const Vec3& a, const Vec3& b) {
  const double na = norm(a), nb = norm(b);
  if (na == 0 || nb == 0) return true;  // a collapsed side: no normal to compare
  return norm(cross(a, b)) / (na * nb) <= std::sin(kG1Angle) && dot(a, b) > 0;
}

// The index of the knot that starts the span holding t.
int spanIndex(const Handle(Geom_BSplineSurface) & s, bool inU, double t) {
  const int first = inU ? s->FirstUKnotIndex() : s->FirstVKnotIndex();
  const int last = inU ? s->LastUKnotIndex() : s->LastVKnotIndex();
  // Stopping one short of the last knot gives the end of the domain to the last span. With knots
  // 0, 1, 2 at indices 1 to 3, t = 1 gives 2, and t = 2 also gives 2.
  int k = first;
  while (k + 1 < last && (inU ? s->UKnot(k + 1) : s->VKnot(k + 1)) <= t) ++k;
  return k;
}

// A stretch of a wanted interval that lies within one stored period, and the shift that took it
// there.
struct Piece {
  Interval stored;
  double shift;
};

// Walks from want.low to want.high, ending a piece where the stored period ends. For a period [0,
// 1] and a wanted [0.75, 1.5] the pieces are [0.75, 1] with shift 0 and [0, 0.5] with shift -1.
// The walk advances only if wrap takes the end of a period to its start. Stopping within the
// tolerance of the end avoids a last sliver.
std::vector<Piece> seamPieces(const ParamRange& p, const Interval& want, double tolerance) {
  std::vector<Piece> out;
  double a = want.low;
  while (a < want.high - tolerance) {
    const double shift = p.periodic ? p.wrap(a) - a : 0.0;
    // A start that toBSpline accepted up to the tolerance outside a range that is not periodic is
    // pulled back onto it here.
    const double lo = p.interval.clamp(a + shift), hi = std::min(p.interval.high, want.high + shift);
    out.push_back({{lo, hi}, shift});
    a = hi - shift;
  }
  return out;
}

// Exchanges the roles of u and v, so that code written for one direction serves both; applying it
// twice restores the net. In a net of 2 by 3, vertex (0, 1) moves from place 1 to place 1 * 2 + 0
// = 2.
BSplineSurfaceRecord transposed(const BSplineSurfaceRecord& r) {
  BSplineSurfaceRecord t = r;
  std::swap(t.uDegree, t.vDegree);
  std::swap(t.uCount, t.vCount);
  std::swap(t.uKnots, t.vKnots);
  std::swap(t.uMultiplicities, t.vMultiplicities);
  std::swap(t.uPeriodic, t.vPeriodic);
  std::swap(t.uClosed, t.vClosed);
  const int d = r.vertexDimension();
  t.vertices.clear();
  for (int j = 0; j < r.vCount; ++j)
    for (int i = 0; i < r.uCount; ++i)
      t.vertices.insert(t.vertices.end(), &r.vertices[(size_t(i) * r.vCount + j) * d],
                        &r.vertices[(size_t(i) * r.vCount + j) * d] + d);
  return t;
}

// Clamped patches of one surface meeting along a line of constant u, joined into one net. The
// weights of the second are scaled to meet the first's, which keeps its shape.
std::optional<BSplineSurfaceRecord> joinAlongU(const BSplineSurfaceRecord& a, const BSplineSurfaceRecord& b) {
  // The patches must be given in order and share their v knots and the points of the common row:
  // only the counts, the degree in u, the rationality and the common weights are compared here.
  if (a.vCount != b.vCount || a.uDegree != b.uDegree || a.rational != b.rational) return std::nullopt;
  const int d = a.vertexDimension();
  double scale = 1;
  if (a.rational) {
    // One factor has to match the whole common row, because scaling all of b's weights alike is
    // the only change that leaves its shape alone. If a ends with weights 2, 4 and b starts with
    // 1, 2, the factor is 2; if b starts with 1, 3, the join is refused.
    scale = a.vertices[(size_t(a.uCount - 1) * a.vCount) * d + 3] / b.vertices[3];
    for (int j = 0; j < a.vCount; ++j) {
      const double wa = a.vertices[(size_t(a.uCount - 1) * a.vCount + j) * d + 3], wb = b.vertices[size_t(j) * d + 3];
      if (std::abs(wa - scale * wb) > 1e-12 * wa) return std::nullopt;
    }
  }
  BSplineSurfaceRecord out = a;
  // The first row of b repeats the last row of a and is skipped. Coordinates are stored multiplied
  // by their weight, so the factor applies to them as well as to the weight; without weights it is
  // 1.
  for (size_t k = size_t(b.vCount) * d; k < b.vertices.size(); ++k) out.vertices.push_back(b.vertices[k] * scale);
  out.uCount = a.uCount + b.uCount - 1;
  // The shared knot drops from full multiplicity to the degree, which matches the one row dropped.
  // Two cubic patches of 4 rows give 7 rows and multiplicities 4, 3, 4, whose sum 11 is 7 + 3 + 1.
  out.uMultiplicities.back() = a.uDegree;
  out.uKnots.insert(out.uKnots.end(), b.uKnots.begin() + 1, b.uKnots.end());
  out.uMultiplicities.insert(out.uMultiplicities.end(), b.uMultiplicities.begin() + 1, b.uMultiplicities.end());
  return out;
}

std::optional<BSplineSurfaceRecord> joinAlongV(const BSplineSurfaceRecord& a, const BSplineSurfaceRecord& b) {
  const auto joined = joinAlongU(transposed(a), transposed(b));
  if (!joined) return std::nullopt;
  return transposed(*joined);
}

// Reads the domain, the Open CASCADE surface and the periodic flags, so make calls it after these
// are set.
SurfaceRange rangeOf(const BSplineSurface::Data& data) {
  const BSplineSurfaceRecord& r = data.record;
  auto kind = [&data](bool atV, bool high) {
    // A side collapsed to one point is a pole.
    const Span& d = data.domain;
    const double fixed = atV ? (high ? d.v.high : d.v.low) : (high ? d.u.high : d.u.low);
    double extent = 0;
    const gp_Pnt first = atV ? data.occ->Value(d.u.low, fixed) : data.occ->Value(fixed, d.v.low);
    for (int k = 1; k <= kG1Samples; ++k) {
      const double t = (atV ? d.u : d.v).at(double(k) / kG1Samples);
      const gp_Pnt p = atV ? data.occ->Value(t, fixed) : data.occ->Value(fixed, t);
      // The extent is measured from the side's first point, so a closed side, whose two ends
      // coincide, still counts as long.
      extent = std::max(extent, fromOcc(first.Distance(p)));
    }
    return extent <= kLinearPrecision ? ZORQMIL_LIMIT_POLE : ZORQMIL_LIMIT_BOUNDED;
  };
  return {{data.domain.u, kind(false, false), kind(false, true), r.uPeriodic},
          {data.domain.v, kind(true, false), kind(true, true), r.vPeriodic}};
}

}  // namespace

BSplineSurfaceMade BSplineSurface::make(const BSplineSurfaceRecord& record) {
  // Validation comes before the conversion. Whatever Open CASCADE still refuses by throwing is
  // reported as an error in the knots.
  if (auto e = validate(record); e != BSplineRecordError::None) return {nullptr, e};
  auto data = std::make_shared<Data>();
  data->record = record;
  try {
    data->occ = occOfRecord(record);
  } catch (const Standard_Failure&) {
    return {nullptr, BSplineRecordError::Knots};
  }
  double u1, u2, v1, v2;
  data->occ->Bounds(u1, u2, v1, v2);
  data->domain = {{u1, u2}, {v1, v2}};
  data->patches.Load(data->occ);
  // The closed flags are measured from the geometry and replace those of the record passed in.
  data->record.uClosed = closureGap(data->occ, data->domain, true) <= kLinearPrecision;
  data->record.vClosed = closureGap(data->occ, data->domain, false) <= kLinearPrecision;
  if ((record.uPeriodic && !data->record.uClosed) || (record.vPeriodic && !data->record.vClosed))
    return {nullptr, BSplineRecordError::Counts};
  // Needs everything set above; Data is const once handed to the surface.
  data->range = rangeOf(*data);
  return {std::make_shared<const BSplineSurface>(std::move(data)), BSplineRecordError::None};
}

BSplineSurfaceRecord BSplineSurface::record() const { return data_->record; }

SurfaceRange BSplineSurface::range() const { return data_->range; }

std::vector<double> BSplineSurface::knots(int direction) const {
  const Interval& domain = direction == 0 ? data_->domain.u : data_->domain.v;
  std::vector<double> out;
  // A record's knots can reach beyond the domain when its ends are not clamped, so those outside
  // are dropped.
  for (double t : direction == 0 ? data_->record.uKnots : data_->record.vKnots)
    if (domain.contains(t)) out.push_back(t);
  return out;
}

// (u, v) moved by whole periods into the domain along the periodic directions.
static UV wrapped(const BSplineSurface::Data& d, double u, double v) {
  const SurfaceRange r{{d.domain.u, ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, d.record.uPeriodic},
                       {d.domain.v, ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, d.record.vPeriodic}};
  return {r.u.wrap(u), r.v.wrap(v)};
}

// Writes (nu + 1) * (nv + 1) vectors, which out must have room for, with the order in u running
// fastest. For nu = nv = 1 they are the point, the u derivative, the v derivative and the mixed
// one.
void BSplineSurface::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  const auto [uu, vv] = wrapped(*data_, u, v);
  // One pass finds every derivative up to the third order; each DN alone would locate the span
  // and build the basis again, which made integrals over B-spline faces several times slower.
  gp_Pnt p;
  gp_Vec d[3][3];  // d[i][j]: i times along u, j times along v
  gp_Vec d30, d03;
  // The highest entry wanted has nu derivatives in u and nv in v, so their sum decides which
  // single call covers the table up to third order.
  const int order = nu + nv;
  const GeomAdaptor_Surface& s = data_->patches;
  if (order == 0)
    s.D0(uu, vv, p);
  else if (order == 1)
    s.D1(uu, vv, p, d[1][0], d[0][1]);
  else if (order == 2)
    s.D2(uu, vv, p, d[1][0], d[0][1], d[2][0], d[0][2], d[1][1]);
  else
    s.D3(uu, vv, p, d[1][0], d[0][1], d[2][0], d[0][2], d[1][1], d30, d03, d[2][1], d[1][2]);
  for (int j = 0; j <= nv; ++j) {
    for (int i = 0; i <= nu; ++i) {
      // Entries whose total order exceeds 3 are not covered by D3 and are asked for one at a time.
      // The pure third derivatives have their own variables, since d holds orders 0 to 2 in each
      // direction.
      Vec3& o = out[i + j * (nu + 1)];
      if (i + j == 0)
        o = fromOccPoint(p);
      else if (i + j > 3)
        o = fromOccVector(data_->occ->DN(uu, vv, i, j));
      else if (i == 3 || j == 3)
        o = fromOccVector(i == 3 ? d30 : d03);
      else
        o = fromOccVector(d[i][j]);
    }
  }
}

Surface::SecondOrder BSplineSurface::secondOrder(double u, double v) const {
  gp_Pnt p;
  gp_Vec du, dv, duu, dvv, duv;
  const auto [uu, vv] = wrapped(*data_, u, v);
  data_->patches.D2(uu, vv, p, du, dv, duu, dvv, duv);
  // D2 delivers the mixed derivative last, while SecondOrder takes it between the two pure ones.
  return {fromOccPoint(p),    fromOccVector(du),  fromOccVector(dv),
          fromOccVector(duu), fromOccVector(duv), fromOccVector(dvv)};
}

int BSplineSurface::sampleCount() const {
  const int spans = int(std::max(data_->record.uKnots.size(), data_->record.vKnots.size()));
  // The busier direction sets the count. Five distinct knots and degree 3 give 4 * 5 * 3 = 60; two
  // knots and degree 1 give 8, raised to 24.
  return std::clamp(4 * spans * std::max(data_->record.uDegree, data_->record.vDegree), 24, 200);
}

// Moves the control points and keeps knots and weights. Each point is divided by its weight before
// the transform and multiplied by it afterwards, because a translation applied to weighted
// coordinates would shift points by different amounts. The result is null if make refuses the new
// record.
SurfaceRef BSplineSurface::transformed(const Transform& t) const {
  BSplineSurfaceRecord r = data_->record;
  std::vector<double> vertices;
  for (int i = 0; i < r.uCount; ++i) {
    for (int j = 0; j < r.vCount; ++j) {
      double w;
      const Vec3 p = t.point(vertex(r, i, j, &w));
      for (double c : {p.x, p.y, p.z}) vertices.push_back(c * w);
      if (r.rational) vertices.push_back(w);
    }
  }
  r.vertices = vertices;
  return make(r).surface;
}

BSplineSurfaceFit BSplineSurface::toBSpline(const Span& span, double) const {
  // Written as negations so that a span with a NaN bound is refused along with empty and reversed
  // ones.
  if (!(span.u.high > span.u.low) || !(span.v.high > span.v.low)) return {};
  const SurfaceRange r = range();
  const double tu = 1e-12 * std::max(1.0, r.u.period()), tv = 1e-12 * std::max(1.0, r.v.period());
  // Only a periodic direction may reach beyond its range; elsewhere the span has to lie within it,
  // up to rounding.
  if (!r.u.periodic && !(r.u.interval.contains(span.u.low, tu) && r.u.interval.contains(span.u.high, tu))) return {};
  if (!r.v.periodic && !(r.v.interval.contains(span.v.low, tv) && r.v.interval.contains(span.v.high, tv))) return {};
  // Cut each direction at the seams into pieces within one period, cut the net into patches, and
  // join them again with their knots moved back by the periods they were shifted.
  const auto up = seamPieces(r.u, span.u, tu), vp = seamPieces(r.v, span.v, tv);
  std::optional<BSplineSurfaceRecord> whole;
  for (const Piece& v : vp) {
    std::optional<BSplineSurfaceRecord> row;
    for (const Piece& u : up) {
      // Segment cuts the surface in place, so it works on a copy and leaves the shared one whole.
      Handle(Geom_BSplineSurface) patch = Handle(Geom_BSplineSurface)::DownCast(data_->occ->Copy());
      try {
        patch->Segment(u.stored.low, u.stored.high, v.stored.low, v.stored.high);
      } catch (const Standard_Failure&) {
        return {};
      }
      BSplineSurfaceRecord piece = recordOfOcc(patch);
      // Undoes the shift of seamPieces: a piece stored over [0, 0.5] with shift -1 gets knots over
      // [1, 1.5] and so follows on from its neighbour.
      for (double& t : piece.uKnots) t -= u.shift;
      for (double& t : piece.vKnots) t -= v.shift;
      row = row ? joinAlongU(*row, piece) : std::optional(piece);
      if (!row) return {};
    }
    // Pieces are joined along u into a row first, then rows along v, so two neighbouring rows have
    // the same knots in u.
    whole = whole ? joinAlongV(*whole, *row) : row;
    if (!whole) return {};
  }
  // Cutting and shifting can leave the end knots off by rounding; the ends asked for are put back
  // exactly.
  whole->uKnots.front() = span.u.low;
  whole->uKnots.back() = span.u.high;
  whole->vKnots.front() = span.v.low;
  whole->vKnots.back() = span.v.high;
  return {make(*whole).surface, true};
}

CurveRef BSplineSurface::isoU(double u) const {
  const SurfaceRange r = range();
  // Wrapping comes first so that a parameter periods away is compared with the ends of the range.
  // At a pole the curve would shrink to a point, and null is returned instead.
  const double uu = r.u.wrap(u);
  if ((uu == r.u.interval.low && r.u.lowKind == ZORQMIL_LIMIT_POLE) ||
      (uu == r.u.interval.high && r.u.highKind == ZORQMIL_LIMIT_POLE))
    return nullptr;
  BSplineCurveRecord c = recordOfOcc(Handle(Geom_BSplineCurve)::DownCast(data_->occ->UIso(uu)));
  // A curve of constant u runs along v, so it takes the surface's periodicity in v.
  c.periodic = data_->record.vPeriodic;
  return BSplineCurve::make(c).curve;
}

CurveRef BSplineSurface::isoV(double v) const {
  const SurfaceRange r = range();
  const double vv = r.v.wrap(v);
  if ((vv == r.v.interval.low && r.v.lowKind == ZORQMIL_LIMIT_POLE) ||
      (vv == r.v.interval.high && r.v.highKind == ZORQMIL_LIMIT_POLE))
    return nullptr;
  BSplineCurveRecord c = recordOfOcc(Handle(Geom_BSplineCurve)::DownCast(data_->occ->VIso(vv)));
  c.periodic = data_->record.uPeriodic;
  return BSplineCurve::make(c).curve;
}

SurfaceG1Breaks BSplineSurface::g1Breaks() const {
  SurfaceG1Breaks out;
  const Handle(Geom_BSplineSurface)& s = data_->occ;
  // Tells whether the normal turns across knot k at one of 17 places along it. Normals are
  // compared, not derivatives, since a jump in the speed of the parameters alone leaves the
  // tangent plane unbroken.
  auto breaksAt = [&](bool inU, int k) {
    for (int m = 0; m <= kG1Samples; ++m) {
      const double t = (inU ? data_->domain.v : data_->domain.u).at(double(m) / kG1Samples);
      gp_Pnt p;
      gp_Vec lu, lv, ru, rv;
      if (inU) {
        const int j = spanIndex(s, false, t);
        // LocalD1 evaluates with the polynomial of the span named by its knot indices, so the same
        // point gives first the derivatives from below knot k, then those from above.
        s->LocalD1(s->UKnot(k), t, k - 1, k, j, j + 1, p, lu, lv);
        s->LocalD1(s->UKnot(k), t, k, k + 1, j, j + 1, p, ru, rv);
      } else {
        const int i = spanIndex(s, true, t);
        s->LocalD1(t, s->VKnot(k), i, i + 1, k - 1, k, p, lu, lv);
        s->LocalD1(t, s->VKnot(k), i, i + 1, k, k + 1, p, ru, rv);
      }
      if (!sameDirection(fromOccVector(lu.Crossed(lv)), fromOccVector(ru.Crossed(rv)))) return true;
    }
    return false;
  };
  // A kinked periodic seam is reported at the start of the range.
  auto seamBreaks = [&](bool inU) {
    const Span& d = data_->domain;
    for (int m = 0; m <= kG1Samples; ++m) {
      const double t = (inU ? d.v : d.u).at(double(m) / kG1Samples);
      gp_Pnt p;
      gp_Vec au, av, bu, bv;
      if (inU) {
        s->D1(d.u.low, t, p, au, av);
        s->D1(d.u.high, t, p, bu, bv);
      } else {
        s->D1(t, d.v.low, p, au, av);
        s->D1(t, d.v.high, p, bu, bv);
      }
      if (!sameDirection(fromOccVector(au.Crossed(av)), fromOccVector(bu.Crossed(bv)))) return true;
    }
    return false;
  };
  // The loops below pass over the end knots, so the seam needs its own test. It goes in first,
  // which keeps the list ascending.
  if (data_->record.uPeriodic && seamBreaks(true)) out.u.push_back(data_->domain.u.low);
  if (data_->record.vPeriodic && seamBreaks(false)) out.v.push_back(data_->domain.v.low);
  // Below this multiplicity the first derivatives are continuous: a cubic's double knot is still
  // C1, a triple one only C0. Only the latter kind is worth sampling.
  for (int k = s->FirstUKnotIndex() + 1; k < s->LastUKnotIndex(); ++k)
    if (s->UMultiplicity(k) >= s->UDegree() && breaksAt(true, k)) out.u.push_back(s->UKnot(k));
  for (int k = s->FirstVKnotIndex() + 1; k < s->LastVKnotIndex(); ++k)
    if (s->VMultiplicity(k) >= s->VDegree() && breaksAt(false, k)) out.v.push_back(s->VKnot(k));
  return out;
}

std::vector<std::shared_ptr<const BSplineCurve>> intersectBSplineSurfaces(const BSplineSurface& a,
                                                                          const BSplineSurface& b, double tolerance) {
  std::vector<std::shared_ptr<const BSplineCurve>> out;
  try {
    GeomAPI_IntSS meet(occOfRecord(a.record()), occOfRecord(b.record()), toOcc(tolerance));
    if (!meet.IsDone()) return out;
    // Lines are numbered from 1. Those with an infinite end are passed over, as are those whose
    // record BSplineCurve::make refuses.
    for (int i = 1; i <= meet.NbLines(); ++i) {
      const Handle(Geom_Curve) line = meet.Line(i);
      if (Precision::IsInfinite(line->FirstParameter()) || Precision::IsInfinite(line->LastParameter())) continue;
      BSplineCurveRecord r = recordOfOcc(GeomConvert::CurveToBSplineCurve(line));
      if (auto curve = BSplineCurve::make(r).curve) out.push_back(curve);
    }
  } catch (const Standard_Failure&) {
    // A failure midway discards the curves already found, so the caller gets the complete list or
    // an empty one, never a part cut short by an exception.
    out.clear();
  }
  return out;
}

}  // namespace kernel
