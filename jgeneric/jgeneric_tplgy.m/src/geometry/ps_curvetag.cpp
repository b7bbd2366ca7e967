/*
 * Answers questions about one kernel curve and turns it into definition records: line, ellipse,
 * B-spline or intersection curve. typeId tells a caller which record fits, and getBSpline serves
 * the curve classes that have no record of their own. B-spline conversion goes through bcurve,
 * which creates a temporary kernel curve that bspline reads and then deletes. Intersection curves
 * are rebuilt from the kernel's list of points, with the two ends handled apart from the inner
 * points because the tangent may not exist there. Bounding boxes and dumps work through a
 * temporary wire body.
 */
#include "geometry/ps_curvetag.h"

#include <cmath>
#include <vector>

#include "conversion/ps_coordinatesys.h"
#include "conversion/ps_domain.h"
#include "conversion/ps_point.h"
#include "geometry/ps_kernelcurve.h"
#include "gk_def.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/file.h"
#include "jmil/jmil.h"
#include "jmil/measure.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "records/ps_bcurvedef.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"

namespace {

// The approximation ladder: a first tolerance, one retry at ten times it when the kernel says the
// tolerance cannot be met, then three more decades.
constexpr double kFirstTolerance = 1e-6;
constexpr double kDecade = 10.0;
constexpr int kLadderSteps = 3;
// Intersection curves whose first point lies this far out while the second does not start at a far-away
// stray point that the kernel reports for unbounded curves.
constexpr double kFarCoordinate = 500.0;
constexpr double kClosedFuzz = 5e-9;

ZORQMILDomain kernelDomain(ZORQMILTag curve) {
  ZORQMILDomain domain;
  ZORQMILGetCurveDomain(curve, &domain);
  return domain;
}

bool isBlend(ZORQMILTag face) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  return Ps_ClassOf(surface) == ZORQMIL_CLASS_BLEND_SURFACE;
}

// The tolerance of an edge that the curve shares with a blend face, or the given one.
double toleranceNextToBlend(ZORQMILTag curve, ZORQMILClassEnm cls, double tolerance) {
  // An SP curve leads to its faces through its coedge and that coedge's edge. The search stops at
  // the first blend face, since there is just one edge to ask.
  if (cls == ZORQMIL_CLASS_SP_CURVE) {
    ZORQMILTag coedge = ZORQMIL_NO_TAG, edge = ZORQMIL_NO_TAG;
    ZORQMILGetCurveCoedge(curve, &coedge);
    ZORQMILCoedgeGetEdge(coedge, &edge);
    Ps_KernelArray<ZORQMILTag> faces;
    ZORQMILEdgeGetFaces(edge, faces.count(), faces.data());
    for (ZORQMILTag face : faces)
      if (isBlend(face)) {
        ZORQMILEdgeGetTolerance(edge, &tolerance);
        break;
      }
  } else if (cls == ZORQMIL_CLASS_INTERSECTION_CURVE) {
    // An intersection curve can carry several edges, so each is checked. When more than one
    // touches a blend face, the tolerance read last is the one returned.
    Ps_KernelArray<ZORQMILTag> edges;
    ZORQMILGetCurveEdges(curve, edges.count(), edges.data());
    for (ZORQMILTag edge : edges) {
      Ps_KernelArray<ZORQMILTag> faces;
      ZORQMILEdgeGetFaces(edge, faces.count(), faces.data());
      for (ZORQMILTag face : faces)
        if (isBlend(face)) ZORQMILEdgeGetTolerance(edge, &tolerance);
    }
  }
  return tolerance;
}

// Whether a domain asks for a piece of the curve rather than the whole of it.
bool isProperPiece(const Gk_Domain& domain) {
  // An infinite domain, or one whose length is zero within the fuzz such as 0.3 to 0.3, is not a
  // piece.
  return domain.isFinite() && !Gk_Func::equal(domain.length(), 0.0, Gk_Def::FuzzReal);
}

bool isFar(const ZORQMILVector& p) {
  // One coordinate is enough: (500, 0, 0) is far, while (499, 499, 499) is not, although it lies
  // further from the origin.
  return std::fabs(p.x) >= kFarCoordinate || std::fabs(p.y) >= kFarCoordinate || std::fabs(p.z) >= kFarCoordinate;
}

bool coincide(const ZORQMILVector& a, const ZORQMILVector& b) {
  // Each coordinate is compared by itself, so two points up to about 8.7e-9 apart along a diagonal
  // still coincide.
  return std::fabs(a.x - b.x) <= kClosedFuzz && std::fabs(a.y - b.y) <= kClosedFuzz &&
         std::fabs(a.z - b.z) <= kClosedFuzz;
}

// The point and tangent of an intersection curve; ZORQMIL_ERR_SINGULAR also where its two surfaces touch.
ZORQMILResult intersectionCurveEval(ZORQMILTag curve, double t, ZORQMILVector& point, ZORQMILVector& tangent) {
  const ZORQMILResult r = ZORQMILEvaluateCurveWithTangent(curve, t, 0, &point, &tangent);
  if (r == ZORQMIL_ERR_SINGULAR || r == ZORQMIL_ERR_NO_TANGENT) return r;
  Ps_KernelArray<ZORQMILTag> surfaces;
  ZORQMILGetCurveCommonSurfs(curve, surfaces.count(), surfaces.data());
  // Without two surfaces there are no normals to compare, so the evaluated tangent is accepted as
  // it is.
  if (surfaces.empty() || surfaces.size() < 2) return ZORQMIL_OK;
  ZORQMILVector normals[2];
  for (int i = 0; i < 2; ++i) {
    ZORQMILUVPoint uv;
    ZORQMILVector position;
    // The point is taken back to the parameters of each surface to get the normal there. Where the
    // two normals are parallel the surfaces touch, and the direction of their intersection no
    // longer follows from them.
    ZORQMILInvertOnSurface(surfaces[i], &point, &uv);
    ZORQMILSurfaceEvalWithNormal(surfaces[i], &uv, 0, 0, false, &position, &normals[i]);
  }
  return ZORQMILAreVectorsParallel(&normals[0], &normals[1]) ? ZORQMIL_ERR_SINGULAR : ZORQMIL_OK;
}

// An end of an intersection curve: a singular one becomes the limit's point, any other a listed point.
ZORQIntersectionCurveLimit intersectionCurveEnd(ZORQMILTag curve, const ZORQMILVector& p, double t, bool closed,
                                                ZORQIntersectionCurveDef3D& def) {
  // Besides returning the limit, this may append a point to def, so the calls must follow the
  // order of the curve: start, inner points, end. A singular end adds nothing to the list; with
  // five kernel points and a singular start, four points are listed and the first one lives in the
  // limit.
  ZORQMILVector point, tangent;
  const ZORQMILResult r = intersectionCurveEval(curve, t, point, tangent);
  if (r == ZORQMIL_ERR_SINGULAR || r == ZORQMIL_ERR_NO_TANGENT)
    return ZORQIntersectionCurveLimit('T', ZORQIntersectionCurvePoint(Ps_Pt3(p), t));
  def.addPoint(ZORQIntersectionCurvePoint(Ps_Pt3(point), t, Ps_Pt3(tangent)));
  return ZORQIntersectionCurveLimit(closed ? 'H' : 'L');
}

ZORQEllipseDef3D ellipseOf(const ZORQMILVector& centre, const ZORQMILVector& axis, const ZORQMILVector& reference,
                           double major, double minor) {
  ZORQMILDualAxisDef placement;
  placement.location = centre;
  placement.axis = axis;
  placement.refDirection = reference;
  const Ps_Coordinate_Sys system(placement);
  // The radii are carried by the lengths of the two axis vectors. A circle passes its radius twice
  // and becomes an ellipse with equal axes.
  return ZORQEllipseDef3D(system.location(), major * system.xAxis(), minor * system.yAxis());
}

}  // namespace

ZORQCurveType Ps_CurveTag::typeId() const {
  switch (Ps_KernelCurve::classOf(getDef())) {
    case ZORQMIL_CLASS_LINE: return ZORQCurveTypeLine;
    case ZORQMIL_CLASS_CIRCLE: return ZORQCurveTypeCircle;
    case ZORQMIL_CLASS_ELLIPSE: return ZORQCurveTypeEllipse;
    case ZORQMIL_CLASS_INTERSECTION_CURVE: return ZORQCurveTypeIntersection;
    // Classes not named above, SP curves among them, are reported as B-splines, because getBSpline
    // can convert them.
    default: return ZORQCurveTypeBSpline;
  }
}

Ps_CurveTag* Ps_CurveTag::clone() const { return Ps_AsTag<Ps_CurveTag>(Ps_KernelCurve::copyOf(getDef())); }

double Ps_CurveTag::length(Gk_Domain domain) const { return Ps_KernelCurve::length(getDef(), domain); }

Gk_Domain Ps_CurveTag::principalRange() const { return Ps_KernelCurve::principalRange(getDef()); }

Gk_Domain Ps_CurveTag::getDomain() const {
  const ZORQMILDomain domain = kernelDomain(getDef());
  return Gk_Domain(domain.low, domain.high, Gk_Def::FuzzKnot);
}

ZORIResult Ps_CurveTag::GetBoundingBox(Gk_Domain domain, ZORQBox3D& box) const {
  const ZORQMILDomain interval = Ps_Domain(domain);
  ZORQMILTag wire = ZORQMIL_NO_TAG;
  ZORQMILCreateWireBodyFromCurve(getDef(), &interval, &wire);
  ZORQMILBox bounds;
  // Without a wire body the result is preset to an error, so both kinds of failure leave through
  // the same test below.
  const ZORQMILResult r = wire ? ZORQMILBounds(wire, &bounds) : ZORQMIL_ERR_NOT_AN_ENTITY;
  // The wire is deleted before the result is tested, so that the failure return does not leave it
  // behind in the kernel.
  if (wire) ZORQMILDeleteEntity(1, &wire);
  if (r != ZORQMIL_OK) return ZORIResult::Failure;
  box.setTolerance(Gk_Def::FuzzKnot);
  return box.Set(ZORQPoint3D(bounds.lowX, bounds.lowY, bounds.lowZ),
                 ZORQPoint3D(bounds.highX, bounds.highY, bounds.highZ));
}

ZORQLineDef3D Ps_CurveTag::getLine() const {
  // A curve of another class yields a default definition, and the kernel is not asked for line
  // data it does not have.
  if (Ps_KernelCurve::classOf(getDef()) != ZORQMIL_CLASS_LINE) return ZORQLineDef3D();
  ZORQMILLineDef line;
  PS_CALL(ZORQMILGetLine, getDef(), &line);
  return ZORQLineDef3D(Ps_Pt3(line.location), Ps_Pt3(line.direction));
}

ZORQEllipseDef3D Ps_CurveTag::getCircle() const {
  // The class is not tested here, so the caller must know that the curve is a circle; getEllipse
  // checks this before it delegates.
  ZORQMILCircleDef circle;
  PS_CALL(ZORQMILGetCircle, getDef(), &circle);
  return ellipseOf(circle.centre, circle.axis, circle.refDirection, circle.radius, circle.radius);
}

ZORQEllipseDef3D Ps_CurveTag::getEllipse() const {
  if (Ps_KernelCurve::classOf(getDef()) == ZORQMIL_CLASS_CIRCLE) return getCircle();
  ZORQMILEllipseDef ellipse;
  PS_CALL(ZORQMILGetEllipse, getDef(), &ellipse);
  return ellipseOf(ellipse.centre, ellipse.axis, ellipse.majorDirection, ellipse.majorRadius, ellipse.minorRadius);
}

ZORQBSplineDef3D Ps_CurveTag::getBSpline(Gk_Domain domain) const {
  // A curve that is already a B-spline is converted only when a proper piece of it is wanted.
  // Otherwise its definition is read directly, which avoids a temporary curve and an
  // approximation. A domain of zero length therefore gives the whole curve.
  if (Ps_KernelCurve::classOf(getDef()) == ZORQMIL_CLASS_BCURVE) {
    ZORQMILDomain own;
    PS_CALL(ZORQMILGetCurveDomain, getDef(), &own);
    const Gk_Domain whole(own.low, own.high, Gk_Def::FuzzReal);
    if (whole.isContained(domain) && isProperPiece(domain)) return bspline(domain);
    return bsplineCurveDefFromKernel(getDef());
  }
  // A domain that names no piece stands for the whole curve.
  return bspline(isProperPiece(domain) ? domain : getDomain(), Gk_Def::FuzzPos);
}

ZORQBSplineDef3D Ps_CurveTag::bspline(Gk_Domain domain, double, double*) const {
  bool approximated = false;
  Ps_CurveTag* curve = bcurve(domain, approximated);
  if (!curve) return ZORQBSplineDef3D();
  // The definition must be read before the delete below, because the temporary curve is gone after
  // it.
  ZORQBSplineDef3D def = bsplineCurveDefFromKernel(curve->getDef());
  const ZORQMILTag tag = curve->getDef();
  PS_CALL(ZORQMILDeleteEntity, 1, &tag);
  return def;
}

// Creates a new kernel curve that the caller has to delete, as bspline does. approximated tells
// whether the kernel had to deviate from the original curve.
Ps_CurveTag* Ps_CurveTag::bcurve(const Gk_Domain& domain, bool& approximated) const {
  double tolerance = kFirstTolerance;
  bool exact = true;
  ZORQMILTag result = ZORQMIL_NO_TAG;
  const ZORQMILClassEnm cls = Ps_ClassOf(getDef());
  // With this option set, a curve next to a blend face starts at its edge's tolerance instead of
  // 1e-6, and the later steps grow from that value.
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AppOrigToltoSpcurve))
    tolerance = toleranceNextToBlend(getDef(), cls, tolerance);
  const ZORQMILDomain interval = Ps_Domain(domain);
  auto convert = [&](double t) {
    return ZORQMILGetBSplineOfCurve(getDef(), &interval, false, false, t, &result, &exact);
  };
  ZORQMILResult r = convert(tolerance);
  // Only a tolerance failure raises the base value here. If the first attempt fails for another
  // reason, the ladder below starts from the unchanged tolerance.
  if (!result && r == ZORQMIL_ERR_TOLERANCE_NOT_MET) {
    tolerance *= kDecade;
    r = convert(tolerance);
  }
  if (!result) {
    // Starting from 1e-6 with a tolerance failure, the attempts run at 1e-6, 1e-5, 1e-4, 1e-3 and
    // 1e-2. After another kind of failure they run at 1e-6, 1e-5, 1e-4 and 1e-3.
    double t = tolerance;
    for (int step = 0; step < kLadderSteps; ++step) {
      t *= kDecade;
      r = convert(t);
      // Both conditions are needed to stop early: a success code without a curve moves on to the
      // next, coarser step.
      if (r == ZORQMIL_OK && result) break;
    }
  }
  Gk_ErrMgr::checkAbort();
  if (r != ZORQMIL_OK) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
  approximated = !exact;
  return Ps_AsTag<Ps_CurveTag>(result);
}

// Returns an empty definition when the curve is of another class, when the kernel delivers no
// points, or when the first point is a stray one. These tests come before anything is added to
// def, so a caller never gets a partly filled list from them.
ZORQIntersectionCurveDef3D Ps_CurveTag::getICurve() const {
  ZORQIntersectionCurveDef3D def;
  if (Ps_ClassOf(getDef()) != ZORQMIL_CLASS_INTERSECTION_CURVE) return def;
  const ZORQMILDomain domain = kernelDomain(getDef());
  Ps_KernelArray<ZORQMILVector, Ps_KernelRelease::Records> points;
  Ps_KernelArray<double, Ps_KernelRelease::Records> parameters;
  if (ZORQMILCurveGetPoints(getDef(), &domain, true, 0.0, 0.0, 0.0, points.count(), points.data(), parameters.data()) !=
          ZORQMIL_OK ||
      points.empty())
    return def;
  const int n = points.size();
  const ZORQMILVector& first = points[0];
  const ZORQMILVector& last = points[n - 1];
  if (n >= 2 && isFar(first) && !isFar(points[1])) return def;
  // Closure is judged by the end points alone, and it decides which kind of limit a regular end
  // gets.
  const bool closed = coincide(first, last);
  const ZORQIntersectionCurveLimit start = intersectionCurveEnd(getDef(), first, parameters[0], closed, def);
  // The ends are left out because intersectionCurveEnd handles them: with five points the loop
  // covers indices 1 to 3. The evaluation only supplies the tangent; the stored position is the
  // one the kernel listed.
  for (int i = 1; i < n - 1; ++i) {
    ZORQMILVector position, tangent;
    ZORQMILEvaluateCurveWithTangent(getDef(), parameters[i], 0, &position, &tangent);
    def.addPoint(ZORQIntersectionCurvePoint(Ps_Pt3(points[i]), parameters[i], Ps_Pt3(tangent)));
  }
  const ZORQIntersectionCurveLimit end = intersectionCurveEnd(getDef(), last, parameters[n - 1], closed, def);
  // The limits are set once the point list is complete, since working out the end limit may still
  // add the last point.
  def.SetStartLimit(start);
  def.SetEndLimit(end);
  return def;
}

ZORQPoint3D Ps_CurveTag::eval(double t, ZORQCurveDerivatives3D* derivatives) const {
  // Slot 0 of the derivatives holds the point and slot k the k-th derivative, so a single slot
  // needs no more than the position.
  if (!derivatives || derivatives->size() < 2) {
    ZORQMILVector point;
    PS_CALL(ZORQMILEvaluateCurve, getDef(), t, 0, &point);
    if (derivatives) (*derivatives)[0] = Ps_Pt3(point);
    return Ps_Pt3(point);
  }
  const int n = derivatives->size();
  // Analytic curves have no derivatives worth asking for beyond the second.
  const int asked = (n > 2 && typeId() != ZORQCurveTypeBSpline) ? 2 : n;
  // One more vector than there are slots, because a B-spline is asked for n derivatives and the
  // kernel also writes the point: three slots need room for four vectors.
  std::vector<ZORQMILVector> vectors(n + 1);
  PS_CALL(ZORQMILEvaluateCurve, getDef(), t, asked, vectors.data());
  for (int i = 0; i < n; ++i) (*derivatives)[i] = i > asked ? ZORQPoint3D() : ZORQPoint3D(Ps_Pt3(vectors[i]));
  return (*derivatives)[0];
}

double Ps_CurveTag::invert(const ZORQPoint3D& point, ZORQCurveDerivatives3D* derivatives) const {
  const ZORQMILVector target = Ps_Pt3(point);
  ZORQMILGeomRangeVectorOpt options;
  // The whole curve is searched for the nearest point, not just the neighbourhood of a starting
  // value.
  options.localOnly = false;
  options.tolerance = Gk_Def::FuzzPos;
  ZORQMIRangeResultEnm kind{};
  ZORQMILRangeSingleReport report;
  PS_CALL(ZORQMILGeomGetMinDistanceFromVector, getDef(), &target, &options, &kind, &report);
  if (derivatives) eval(report.u, derivatives);
  // This is the parameter of the nearest point. The distance is not tested, so a caller that needs
  // the point to lie on the curve must evaluate there and compare.
  return report.u;
}

bool Ps_CurveTag::dump(const Gk_String& path) const {
  // Both guards live until the function returns, so they cover the copy, the wire body and the
  // save.
  ContinuityCheckGuard continuity(false);
  SelfIntersectionCheckGuard selfIntersection(false);
  // The wire body is built from a copy, so the curve behind this tag is not the one handed to the
  // kernel.
  Ps_CurveTag* copy = clone();
  if (!copy) return false;
  const ZORQMILTag curve = copy->getDef();
  ZORQMILDomain domain;
  ZORQMILTag wire = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILGetCurveDomain, curve, &domain);
  PS_CALL(ZORQMILCreateWireBodyFromCurve, curve, &domain, &wire);
  if (!wire) {
    // No body was made, so the copy is the only thing left to delete.
    ZORQMILDeleteEntity(1, &curve);
    return false;
  }
  ZORQMILFileSaveOpt options;
  options.mode = 0;
  // The result is kept until the wire has been deleted, so a failed save is cleaned up as well
  // before it is reported.
  const ZORQMILResult saved = PS_CALL(ZORQMILSave, 1, &wire, path.GetUTF16(), &options);
  PS_CALL(ZORQMILDeleteEntity, 1, &wire);
  return saved == ZORQMIL_OK;
}
