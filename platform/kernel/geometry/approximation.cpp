/*
 * Fits B-splines by wrapping a kernel curve or surface in an Open CASCADE adaptor that the
 * toolkit's C2 approximation samples. Points and derivatives are converted to millimetres as they
 * pass through the adaptor, while parameters go through unscaled. An accepted fit becomes a plain
 * record, has its end knots set to the requested bounds, and goes to the spline class's make
 * function, which validates it and builds the kernel object. Bad input, a fit over tolerance and a
 * toolkit exception all give a null pointer.
 */
#include "geometry/approximation.h"

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <algorithm>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/occ_records.h"
#include "geometry/units.h"

namespace kernel {

using occ_units::fromOcc;
using occ_units::toOcc;

namespace {

// These are upper limits for the fit, not targets. A fit that reaches them with too large an error
// is turned down by the MaxError checks below.
constexpr int kMaxSegments = 1000;
constexpr int kCurveDegree = 9;
constexpr int kSurfaceDegree = 9;

gp_Pnt toOccPoint(const Vec3& p) { return {toOcc(p.x), toOcc(p.y), toOcc(p.z)}; }
// Derivatives of every order take the same factor as points, because only the length unit changes
// and the parameter does not.
gp_Vec toOccVector(const Vec3& v) { return {toOcc(v.x), toOcc(v.y), toOcc(v.z)}; }

// A kernel curve seen by Open CASCADE over one interval, in millimetres.
class CurveAdaptor final : public Adaptor3d_Curve {
 public:
  // The interval is copied but the curve is held by reference, so the curve must outlive this
  // adaptor and all adaptors trimmed from it.
  CurveAdaptor(const Curve& curve, const Interval& interval) : curve_(curve), interval_(interval) {}

  Standard_Real FirstParameter() const override { return interval_.low; }
  Standard_Real LastParameter() const override { return interval_.high; }
  // The range is presented as one smooth piece. NbIntervals is therefore 1, and Intervals writes
  // just the two ends, into an array that needs room for two values.
  GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
  Standard_Integer NbIntervals(const GeomAbs_Shape) const override { return 1; }
  void Intervals(TColStd_Array1OfReal& t, const GeomAbs_Shape) const override {
    t(t.Lower()) = interval_.low;
    t(t.Lower() + 1) = interval_.high;
  }
  Handle(Adaptor3d_Curve)
      Trim(const Standard_Real first, const Standard_Real last, const Standard_Real) const override {
    // The trimmed adaptor refers to the same kernel curve and differs only in its range. The new
    // bounds are not compared with the old ones, and the tolerance argument is ignored.
    return new CurveAdaptor(curve_, {first, last});
  }
  Standard_Boolean IsClosed() const override { return false; }
  Standard_Boolean IsPeriodic() const override { return false; }
  gp_Pnt Value(const Standard_Real u) const override { return toOccPoint(curve_.point(u)); }
  void D0(const Standard_Real u, gp_Pnt& p) const override { p = Value(u); }
  void D1(const Standard_Real u, gp_Pnt& p, gp_Vec& v) const override {
    // Slot 0 receives the point and slot k the k-th derivative, so order n needs n + 1 slots: two
    // here, three in D2 and four in D3.
    Vec3 d[2];
    curve_.evaluate(u, 1, d);
    p = toOccPoint(d[0]);
    v = toOccVector(d[1]);
  }
  void D2(const Standard_Real u, gp_Pnt& p, gp_Vec& v1, gp_Vec& v2) const override {
    Vec3 d[3];
    curve_.evaluate(u, 2, d);
    p = toOccPoint(d[0]);
    v1 = toOccVector(d[1]);
    v2 = toOccVector(d[2]);
  }
  void D3(const Standard_Real u, gp_Pnt& p, gp_Vec& v1, gp_Vec& v2, gp_Vec& v3) const override {
    Vec3 d[4];
    curve_.evaluate(u, 3, d);
    p = toOccPoint(d[0]);
    v1 = toOccVector(d[1]);
    v2 = toOccVector(d[2]);
    v3 = toOccVector(d[3]);
  }
  gp_Vec DN(const Standard_Real u, const Standard_Integer n) const override {
    return toOccVector(curve_.derivatives(u, n)[n]);
  }
  // Turns a distance in space into a parameter step using the mean speed over the interval. With a
  // parameter length of 2 and a curve length of 10 mm, a distance of 0.1 mm gives 0.1 · 2 / 10 =
  // 0.02. A curve of zero length would divide by zero, so the distance itself is returned.
  Standard_Real Resolution(const Standard_Real r3d) const override {
    const double length = toOcc(std::abs(curve_.length(interval_)));
    return length > 0 ? r3d * interval_.length() / length : r3d;
  }
  GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }

 private:
  const Curve& curve_;
  Interval interval_;
};

// The surface counterpart of CurveAdaptor, with the same unit conversion, the same single smooth
// interval in each direction and the same reference to geometry owned elsewhere.
class SurfaceAdaptor final : public Adaptor3d_Surface {
 public:
  SurfaceAdaptor(const Surface& surface, const Span& span) : surface_(surface), span_(span) {}

  Standard_Real FirstUParameter() const override { return span_.u.low; }
  Standard_Real LastUParameter() const override { return span_.u.high; }
  Standard_Real FirstVParameter() const override { return span_.v.low; }
  Standard_Real LastVParameter() const override { return span_.v.high; }
  GeomAbs_Shape UContinuity() const override { return GeomAbs_CN; }
  GeomAbs_Shape VContinuity() const override { return GeomAbs_CN; }
  Standard_Integer NbUIntervals(const GeomAbs_Shape) const override { return 1; }
  Standard_Integer NbVIntervals(const GeomAbs_Shape) const override { return 1; }
  void UIntervals(TColStd_Array1OfReal& t, const GeomAbs_Shape) const override {
    t(t.Lower()) = span_.u.low;
    t(t.Lower() + 1) = span_.u.high;
  }
  void VIntervals(TColStd_Array1OfReal& t, const GeomAbs_Shape) const override {
    t(t.Lower()) = span_.v.low;
    t(t.Lower() + 1) = span_.v.high;
  }
  Handle(Adaptor3d_Surface)
      UTrim(const Standard_Real first, const Standard_Real last, const Standard_Real) const override {
    // Only the u range is replaced; v keeps its present bounds. VTrim does the reverse.
    return new SurfaceAdaptor(surface_, {{first, last}, span_.v});
  }
  Handle(Adaptor3d_Surface)
      VTrim(const Standard_Real first, const Standard_Real last, const Standard_Real) const override {
    return new SurfaceAdaptor(surface_, {span_.u, {first, last}});
  }
  Standard_Boolean IsUClosed() const override { return false; }
  Standard_Boolean IsVClosed() const override { return false; }
  Standard_Boolean IsUPeriodic() const override { return false; }
  Standard_Boolean IsVPeriodic() const override { return false; }
  gp_Pnt Value(const Standard_Real u, const Standard_Real v) const override { return toOccPoint(surface_.point(u, v)); }
  void D0(const Standard_Real u, const Standard_Real v, gp_Pnt& p) const override { p = Value(u, v); }
  void D1(const Standard_Real u, const Standard_Real v, gp_Pnt& p, gp_Vec& du, gp_Vec& dv) const override {
    // The derivative array runs u order fastest, with nu + 1 entries per v order. For orders (1,
    // 1) the entries are point, du, dv, duv, so dv is at index 2.
    const auto d = surface_.derivatives(u, v, 1, 1);
    p = toOccPoint(d[0]);
    du = toOccVector(d[1]);
    dv = toOccVector(d[2]);
  }
  void D2(const Standard_Real u, const Standard_Real v, gp_Pnt& p, gp_Vec& du, gp_Vec& dv, gp_Vec& duu, gp_Vec& dvv,
          gp_Vec& duv) const override {
    // Each v order now takes three entries, so derivative (i, j) is at i + 3j: dv moves to 3, duv
    // is 4 and dvv is 6. Index 5 is duuv, which this call does not return.
    const auto d = surface_.derivatives(u, v, 2, 2);
    p = toOccPoint(d[0]);
    du = toOccVector(d[1]);
    duu = toOccVector(d[2]);
    dv = toOccVector(d[3]);
    duv = toOccVector(d[4]);
    dvv = toOccVector(d[6]);
  }
  void D3(const Standard_Real u, const Standard_Real v, gp_Pnt& p, gp_Vec& du, gp_Vec& dv, gp_Vec& duu, gp_Vec& dvv,
          gp_Vec& duv, gp_Vec& duuu, gp_Vec& dvvv, gp_Vec& duuv, gp_Vec& duvv) const override {
    const auto d = surface_.derivatives(u, v, 3, 3);
    // With orders up to 3 the row length is 4, so duvv, for example, is read from 1 + 4 · 2 = 9.
    auto at = [&](int i, int j) { return toOccVector(d[i + 4 * j]); };
    p = toOccPoint(d[0]);
    du = at(1, 0);
    dv = at(0, 1);
    duu = at(2, 0);
    dvv = at(0, 2);
    duv = at(1, 1);
    duuu = at(3, 0);
    dvvv = at(0, 3);
    duuv = at(2, 1);
    duvv = at(1, 2);
  }
  gp_Vec DN(const Standard_Real u, const Standard_Real v, const Standard_Integer nu,
            const Standard_Integer nv) const override {
    // The wanted derivative is the last entry of the array: for nu = 2 and nv = 1 the index is 2 +
    // 1 · 3 = 5, out of six entries.
    return toOccVector(surface_.derivatives(u, v, nu, nv)[nu + nv * (nu + 1)]);
  }
  Standard_Real UResolution(const Standard_Real r3d) const override { return resolution(r3d, true); }
  Standard_Real VResolution(const Standard_Real r3d) const override { return resolution(r3d, false); }
  GeomAbs_SurfaceType GetType() const override { return GeomAbs_OtherSurface; }

 private:
  // Divides the distance by the largest first-derivative length found on a 5 by 5 grid over the
  // span, ends included. Taking the largest speed gives the smallest step among the samples. If
  // every sampled derivative is zero, the distance is returned unchanged.
  double resolution(double r3d, bool inU) const {
    double speed = 0;
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j) {
        const auto d = surface_.derivatives(span_.u.at(i / 4.0), span_.v.at(j / 4.0), 1, 1);
        speed = std::max(speed, toOcc(norm(inU ? d[1] : d[2])));
      }
    return speed > 0 ? r3d / speed : r3d;
  }

  const Surface& surface_;
  Span span_;
};

}  // namespace

std::shared_ptr<const BSplineCurve> approximateCurve(const Curve& curve, const Interval& interval, double tolerance) {
  // The comparisons are negated so that a NaN bound or tolerance is refused too, along with empty
  // or reversed intervals.
  if (!(interval.high > interval.low) || !(tolerance > 0)) return nullptr;
  try {
    Handle(CurveAdaptor) adaptor = new CurveAdaptor(curve, interval);
    GeomConvert_ApproxCurve fit(adaptor, toOcc(tolerance), GeomAbs_C2, kMaxSegments, kCurveDegree);
    // A result can exist and still miss the tolerance, so the reported error is converted back to
    // kernel units and compared with the caller's value.
    if (!fit.HasResult() || fromOcc(fit.MaxError()) > tolerance) return nullptr;
    const Handle(Geom_BSplineCurve) c = fit.Curve();
    // A planar source gives a record with two coordinates, any other source one with three.
    BSplineCurveRecord r = recordOfOcc(c, curve.isPlanar() ? 2 : 3);
    // Sets the end knots to the caller's exact bounds, so that rounding in the fit cannot shift
    // the range. This must precede make, which builds the evaluated curve from these knots.
    r.knots.front() = interval.low;
    r.knots.back() = interval.high;
    return BSplineCurve::make(r).curve;
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

std::shared_ptr<const BSplineSurface> approximateSurface(const Surface& surface, const Span& span, double tolerance) {
  // Both directions need a positive length; a span that is degenerate in just one of them is
  // refused.
  if (!(span.u.high > span.u.low) || !(span.v.high > span.v.low) || !(tolerance > 0)) return nullptr;
  try {
    Handle(SurfaceAdaptor) adaptor = new SurfaceAdaptor(surface, span);
    // The tolerance goes in as millimetres, and the same continuity and degree limit apply in u
    // and v.
    GeomConvert_ApproxSurface fit(adaptor, toOcc(tolerance), GeomAbs_C2, GeomAbs_C2, kSurfaceDegree, kSurfaceDegree,
                                  kMaxSegments, 1);
    if (!fit.HasResult() || fromOcc(fit.MaxError()) > tolerance) return nullptr;
    const Handle(Geom_BSplineSurface) s = fit.Surface();
    BSplineSurfaceRecord r = recordOfOcc(s);
    // All four end knots are pinned, as for curves, so neighbouring fits that share a bound agree
    // on it exactly.
    r.uKnots.front() = span.u.low;
    r.uKnots.back() = span.u.high;
    r.vKnots.front() = span.v.low;
    r.vKnots.back() = span.v.high;
    return BSplineSurface::make(r).surface;
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

}  // namespace kernel
