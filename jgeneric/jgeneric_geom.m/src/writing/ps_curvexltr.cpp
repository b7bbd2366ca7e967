/*
 * Turns framework lines, ellipses and B-splines into kernel curves. Each callback inverts map_
 * once, folds it and morph_ into the new curve's definition, and leaves the tag in curve_. Lines
 * and ellipses also re-express domain_ in the kernel curve's parameters, while B-splines take the
 * map into their knots and leave domain_ alone. Ps_CurveCreator runs the same callbacks first and
 * then attaches whatever getCurve() gives to its edge.
 */
#include "writing/ps_curvexltr.h"

#include <cmath>
#include <vector>

#include "conversion/ps_point.h"
#include "gk_def.h"
#include "gk_errmgr.h"
#include "gk_splineutil.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/session.h"
#include "options/ps_optiondoc.h"
#include "ps_curve.h"
#include "records/ps_bcurvedef.h"
#include "records/ps_kernelknots.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"
#include "writing/ps_curverepair.h"
#include "writing/ps_geometrycheck.h"
#include "zorqbsplinediscutil.h"
#include "zorqcurvedef3d.h"
#include "zorqstreamformatter.h"

namespace {

// Kernels from this version on accept degenerate curves on edges.
constexpr int kDegenerateCurvesOnEdges = 15;

bool healingOff() { return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AbsolutelyNoHealing); }
bool makeG1() { return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::MakeG1, true); }

void report(const char* message) { Ps_System::getSink() << message << ZORQStreamFormatter::endl; }

}  // namespace

// The kernel curve of a framework B-spline moved by the morph; 0 when the kernel makes none.
int CreatePsBSplineCurve(const ZORQBSplineDef3D& def, const ZORQMorph3D& morph) {
  // For a periodic definition vertexCount can be lower than the number of control points, so the
  // loop and the create call both take their count from here and not from def.
  const Ps_KernelKnots knots = Ps_KernelKnotsOf(def.knots(), def.numControlPoints(), def.isPeriodic());
  std::vector<double> vertices;
  for (int i = 0; i < knots.vertexCount; ++i) Ps_AppendKernelVertex(vertices, def.controlPoint(i), morph);
  constexpr int kDimension = 4;
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  // The kernel is given the order, not the degree: a cubic passes 4.
  ZORQMILCreateBSplineCurve_2(kDimension, def.degree() + 1, knots.vertexCount, vertices.data(), knots.knots.data(),
                              def.isPeriodic(), &curve);
  // The tag may be exchanged for a periodic curve here, so the polyline test below must run
  // afterwards, on the curve that is really kept.
  if (curve) Ps_CurveTranslator::setPsPeriodicCurveFlag(curve);
  if (curve && def.degree() == 1 && !healingOff())
    curve = Ps_LineForRejectedPolyline(curve, knots.knots, knots.vertexCount);
  return curve;
}

Ps_CurveTranslator::Ps_CurveTranslator(const ZORQMorph3D& morph, const Gk_Domain& domain, bool knotRemoval)
    : ZORQCurveCallback3D(morph, domain, Gk_Def::FuzzPos), knotRemoval_(knotRemoval) {}

ZORQBaseCurve3DHandle Ps_CurveTranslator::getData() {
  return new Ps_BaseCurve(Ps_AsTag<Ps_CurveTag>(curve_), Gk_Domain(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot));
}

void Ps_CurveTranslator::doCallback(const ZORQLineDef3D& def) {
  preProcessMap();
  ZORQPoint3D root = def.getRoot();
  ZORQPoint3D direction = def.getDirection();
  root.Transform(morph_, false);
  // The flag true transforms a direction, false a point. The transformed direction is deliberately
  // not normalised yet, because its length carries the morph's scale into speed.
  direction.Transform(morph_, true);
  // The kernel's line runs at unit speed: its parameter is the outer one times the speed of the mapped line.
  const double speed = std::fabs(map_.factor()) * direction.Length();
  // With the inverted map, outer parameter t lies at root + (factor * t + offset) * direction.
  // Moving the root by the offset puts t = 0 at the kernel line's origin; it must happen before
  // direction is rescaled in the next step.
  root = root + map_.offset() * direction;
  direction = (map_.factor() * direction).Normalized();
  ZORQMILLineDef line;
  line.location = Ps_Pt3(root);
  line.direction = Ps_Pt3(direction);
  curve_ = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateLine, &line, &curve_);
  // With a factor of -2 and a mapped direction of length 3, speed is 6 and a domain of 0 to 1
  // becomes 0 to 6. The reversal is held by the direction alone, so the domain keeps its order.
  domain_ = domain_.apply(Gk_LinMap(speed, 0.0));
}

void Ps_CurveTranslator::doCallback(const ZORQEllipseDef3D& def) {
  // The map and its sense are copied before preProcessMap inverts map_ in place, since the domain
  // goes through the uninverted map.
  Gk_LinMap domainMap = map_;
  // Negating factor and offset negates the resulting parameter, which matches the negated minor
  // axis below: the point at angle a on the old ellipse is at -a on the new one. A factor of -1
  // with offset 2 becomes 1 with offset -2.
  if (domainMap.isReversed()) domainMap = Gk_LinMap(-domainMap.factor(), -domainMap.offset());
  const bool reversed = map_.isReversed();
  preProcessMap();
  ZORQPoint3D centre = def.getCentre(), major = def.getMajorAxis(), minor = def.getMinorAxis();
  centre.Transform(morph_, false);
  major.Transform(morph_, true);
  minor.Transform(morph_, true);
  // Running the ellipse backwards is running it forwards about the opposite axis.
  if (reversed) minor = -minor;
  const Ps_Pt3 axis(major.Cross(minor).Normalized());
  const Ps_Pt3 reference(major.Normalized());
  const double r1 = major.Length(), r2 = minor.Length();
  curve_ = ZORQMIL_NO_TAG;
  // Radii that agree within the fuzz give a true kernel circle with the major radius; only clearly
  // different ones give an ellipse.
  if (Gk_Func::equal(r1, r2, Gk_Def::FuzzReal)) {
    ZORQMILCircleDef circle;
    circle.centre = Ps_Pt3(centre);
    circle.axis = axis;
    circle.refDirection = reference;
    circle.radius = r1;
    PS_CALL(ZORQMILCreateCircle, &circle, &curve_);
  } else {
    ZORQMILEllipseDef ellipse;
    ellipse.centre = Ps_Pt3(centre);
    ellipse.axis = axis;
    ellipse.majorDirection = reference;
    ellipse.majorRadius = r1;
    ellipse.minorRadius = r2;
    PS_CALL(ZORQMILCreateEllipse, &ellipse, &curve_);
  }
  Gk_ErrMgr::checkAbort();
  if (!curve_) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
  domain_ = domain_.apply(domainMap);
}

void Ps_CurveTranslator::doCallback(const ZORQBSCurveDef3D& bs) {
  preProcessMap();
  ZORQBSplineDef3D def = bs.getData();
  curve_ = ZORQMIL_NO_TAG;
  // An empty definition leaves curve_ at 0 and reports nothing.
  if (def.degree() == 0 && def.numControlPoints() == 0) return;
  // The map goes into the definition's own parameters, which is why domain_ needs no change in
  // this callback.
  def.apply(Gk_LinMap(map_));
  curve_ = CreatePsBSplineCurve(Ps_WithCoincidentVerticesSpread(def, morph_.scaleFactor()), morph_);
  if (!curve_) return report("Curve not created");
  // The repair holds a reference to curve_ and the lambda holds this, so neither may outlive the
  // callback. The lambda applies morph_ again, so def must stay in framework coordinates.
  Ps_TangentBreakRepair repair(curve_, [this](const ZORQBSplineDef3D& d) { return CreatePsBSplineCurve(d, morph_); });
  // The two repairs test knotRemoval_ in opposite senses, so at most one of them runs.
  if (knotRemoval_ && makeG1() && !healingOff()) repair.byKnotRemoval(def);
  if (makeG1() && !knotRemoval_ && Ps_TangentBreakRepair::hasBreaks(curve_)) repair.byAligningLegs(def);
}

ZORQMILResult Ps_CurveTranslator::setPsPeriodicCurveFlag(int& curve) {
  return Ps_RemakePeriodic(curve, Ps_PassesGeometryCheck);
}

void Ps_CurveCreator::doCallback(const ZORQBSCurveDef3D& def) {
  Ps_CurveTranslator::doCallback(def);
  setPsCrv(getCurve());
}

void Ps_CurveCreator::doCallback(const ZORQEllipseDef3D& def) {
  Ps_CurveTranslator::doCallback(def);
  setPsCrv(getCurve());
}

void Ps_CurveCreator::doCallback(const ZORQLineDef3D& def) {
  Ps_CurveTranslator::doCallback(def);
  setPsCrv(getCurve());
}

void Ps_CurveCreator::setPsCrv(int curve) {
  if (curve == ZORQMIL_NO_TAG) return;
  ContinuityCheckGuard continuity(false);
  SelfIntersectionCheckGuard selfIntersection(false);
  ZORQMILGeomCheckOpt options;
  Ps_GeometryFaults faults;
  Ps_CheckGeometry(curve, options, faults);
  // Only a degenerate curve can be held back. A self-intersecting one, for example, still goes to
  // the edge.
  const bool attachable = !Ps_HasFault(faults, ZORQMIL_FAULT_DEGENERATE_GEOMETRY);
  ZORQMILNativeSystemVersion version;
  ZORQMILSessionGetNativeVersion(&version);
  // A degenerate curve is skipped on a kernel of major version 14 and attached on 15; the skip is
  // silent and the curve itself stays alive.
  if (!attachable && version.major < kDegenerateCurvesOnEdges) return;
  const ZORQMILResult attached = ZORQMILEdgeAttachCurves(1, &edge_, &curve);
  Gk_ErrMgr::checkAbort();
  if (attached != ZORQMIL_OK) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}
