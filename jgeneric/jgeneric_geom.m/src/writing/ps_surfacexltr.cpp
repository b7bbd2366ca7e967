/*
 * Turns framework surface definitions into kernel surfaces and attaches them to faces. Each
 * translator callback moves its definition by morph_, leaves the tag in surface_ and settles
 * sense_; planes and swept surfaces also compose their change of parameter speed into map_.
 * Profiles go through a Ps_CurveTranslator and an offset's base through a nested
 * Ps_SurfaceTranslator. B-spline surfaces are mended after creation, poles before tangent breaks,
 * because the pole repair may exchange the net that the second repair starts from.
 */
#include "writing/ps_surfacexltr.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "conversion/ps_coordinatesys.h"
#include "conversion/ps_domain.h"
#include "gk_def.h"
#include "gk_errmgr.h"
#include "gk_surfacedefs3.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "ps_surface.h"
#include "records/ps_bsurfrecord.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"
#include "writing/ps_curvexltr.h"
#include "writing/ps_geometrycheck.h"
#include "writing/ps_splineutil.h"
#include "writing/ps_surfacechecks.h"
#include "writing/ps_surfacesimplifier.h"
#include "zorqbsplinediscutil.h"
#include "zorqcurve3d.h"

namespace {

// Below this an offset distance counts as none, and a torus' major radius as a sphere's.
constexpr double kZeroLength = 1e-8;
// Poles are looked for at this tolerance in model units, divided by the morph's scale.
constexpr double kPoleTolerance = 0.0001;
// A fault point this close to the net's corner lies at the pole that the first setting found.
constexpr double kCornerFuzz = 1e-5;
// A knot of full multiplicity is split by a new knot this fraction of the way to the next.
constexpr double kSplitFraction = 1e-6;
constexpr double kCoincidentVertexFuzz = 1.3e-8;

bool option(ZORQOption* which, bool fallback = false) { return ZORQOptionUtils::GetBoolValue(which, fallback); }
bool noHealing() { return option(Ps_OptionDoc::AbsolutelyNoHealing); }

void report(const char* message) { Ps_System::getSink() << message << ZORQStreamFormatter::endl; }

// Tag 0 is ignored, so callers may pass a curve or surface that was never made. The tag comes by
// value, so the caller's variable still names the deleted entity until it is overwritten.
void deleteEntity(int tag) {
  if (tag) ZORQMILDeleteEntity(1, &tag);
}

// Kernel entities that one callback made for its own use, deleted however the callback is left.
class Ps_KernelOwned {
 public:
  explicit Ps_KernelOwned(std::initializer_list<int> tags) : tags_(tags) {}
  // Copying is barred because two owners would delete the same tags twice.
  Ps_KernelOwned(const Ps_KernelOwned&) = delete;
  Ps_KernelOwned& operator=(const Ps_KernelOwned&) = delete;
  ~Ps_KernelOwned() {
    for (int tag : tags_) deleteEntity(tag);
  }

 private:
  std::vector<int> tags_;
};

// The placement record of a location, z and x moved by the morph.
ZORQMILDualAxisDef placement(const ZORQPoint3D& location, const ZORQPoint3D& z, const ZORQPoint3D& x,
                             const ZORQMorph3D& morph) {
  // The record holds a location and directions only. Radii and distances are not part of it, so
  // each callback multiplies them by the morph's scale factor itself.
  Ps_Coordinate_Sys axes(location, z, x);
  axes.morph(morph);
  return axes;
}

// The faults of the kernel's check, guarded or direct as the caller needs.
void checkFaults(int surface, int maxFaults, bool guarded, Ps_GeometryFaults& faults) {
  ZORQMILGeomCheckOpt options;
  // A maxFaults of 0 keeps the limit that the options start with.
  if (maxFaults) options.maxFaults = maxFaults;
  if (guarded)
    Ps_CheckGeometry(surface, options, faults);
  else
    ZORQMILGeometryCheck(surface, &options, faults.count(), faults.data());
}

bool hasPole(const ZORQBSplineNetDef3D& net) {
  return net.uPole() != ZORQBSplineNetDef3D::NoPole || net.vPole() != ZORQBSplineNetDef3D::NoPole;
}

// The poles are set on a copy, so that repairPoles can try two tolerances on the same untouched
// net.
ZORQBSplineNetDef3D withPoles(const ZORQBSplineNetDef3D& net, double tolerance) {
  ZORQBSplineNetDef3D copy = net.Copy();
  copy.setPoles(true, tolerance);
  return copy;
}

int createFrom(const ZORQBSplineNetDef3D& net, const ZORQMorph3D& morph) {
  // Spreading coincident control points needs both the option and healing; otherwise the net goes
  // to the kernel as it stands.
  if (option(Ps_OptionDoc::FixSurfDegenracy) && !noHealing())
    return Ps_SplineUtil::fixDegenerateSurface(Gk_BSSurface3Def(net), morph);
  return Ps_SplineUtil::createSplineSurface(net, morph);
}

// The distinct knots of one direction with every interior knot of full multiplicity split in two.
struct SplitKnots {
  std::vector<double> knots;
  std::vector<int> multiplicities;
};

// A full knot keeps multiplicity degree - 1 and passes 1 to a new knot just after it. For degree
// 3, knots 0, 1, 2 with multiplicities 4, 3, 4 become 0, 1, 1.000001, 2 with 4, 2, 1, 4. The sum
// stays 11, so the surface's existing control points still fit in number.
SplitKnots splitFullKnots(int degree, int count, const double* knots, const int* multiplicities) {
  SplitKnots split;
  for (int k = 0; k < count; ++k) {
    // End knots are left alone, which also guarantees that the next knot read below exists.
    const bool interior = k > 0 && k + 1 < count;
    if (interior && multiplicities[k] == degree) {
      split.knots.insert(split.knots.end(), {knots[k], knots[k] + (knots[k + 1] - knots[k]) * kSplitFraction});
      split.multiplicities.insert(split.multiplicities.end(), {degree - 1, 1});
    } else {
      split.knots.push_back(knots[k]);
      split.multiplicities.push_back(multiplicities[k]);
    }
  }
  return split;
}

struct Discontinuities {
  int u = 0;
  int v = 0;
};

Discontinuities discontinuitiesOf(int surface) {
  Ps_KernelArray<double> uKnots, vKnots;
  ZORQMILBSurfaceFindG1Discontinuity(surface, uKnots.count(), uKnots.data(), vKnots.count(), vKnots.data());
  return {uKnots.size(), vKnots.size()};
}

}  // namespace

Ps_SurfaceTranslator::Ps_SurfaceTranslator(const ZORQMorph3D& morph)
    : Gk_SurfaceCallback3(Gk_Span(), Gk_Def::FuzzPos, morph) {}

Gk_BaseSurface3Handle Ps_SurfaceTranslator::getData() const {
  return new Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(surface_), Gk_Span());
}

void Ps_SurfaceTranslator::takeSense(bool sense) {
  // The sense flips only when exactly one of the two is reversed: a reversed map with a false
  // sense cancels out. Callbacks that compose into map_ call this first, so that it judges the map
  // as it was handed in.
  if (map_.isForward() != sense) sense_ = !sense_;
}

void Ps_SurfaceTranslator::keepSideUnderMirror() {
  // A mirror turns the normal that the parameters give (u derivative across v derivative) to the other side;
  // analytic and spun surfaces take their side from their axes, which the mirror moves along.
  if (morph_.IsMirror()) sense_ = !sense_;
}

void Ps_SurfaceTranslator::doCallback(const Gk_Plane3Def& def, bool sense) {
  takeSense(sense);
  // With a u direction of length 2 and a scale of 1000, a kernel length of 4000 stands for the
  // framework parameter 2, hence the factor 1 / (2 * 1000).
  const double k = morph_.scaleFactor();
  // The kernel's parameters are lengths along the placement's unit axes.
  map_.compose(Gk_BiLinMap(Gk_LinMapExt(Gk_LinMap(1.0 / (def.getUDirection().Length() * k), 0.0), true),
                           Gk_LinMapExt(Gk_LinMap(1.0 / (def.getVDirection().Length() * k), 0.0), false)),
               false);
  ZORQMILPlaneDef plane;
  plane.basis = placement(def.getOrigin(), def.normal(), def.getUDirection(), morph_);
  PS_CALL(ZORQMILCreatePlane, &plane, &surface_);
}

void Ps_SurfaceTranslator::doCallback(const Gk_Ellipsoid3Def& def, bool sense) {
  takeSense(sense);
  // The kernel has spheres only: the first axis gives the radius.
  ZORQMILSphereDef sphere;
  sphere.basis = placement(def.getCentre(), def.getAxis(2), def.getAxis(0), morph_);
  sphere.radius = def.getAxis(0).Length() * morph_.scaleFactor();
  PS_CALL(ZORQMILCreateSphere, &sphere, &surface_);
}

void Ps_SurfaceTranslator::doCallback(const Gk_Cone3Def& def, bool sense) {
  takeSense(sense);
  const ZORQEllipseDef3D& base = def.getEllipse();
  const double c = def.getCos(), s = def.getSin();
  // Three conditions must hold for the kernel's cone: a circular base, a half angle clear of a
  // right angle, and a sine and cosine that are not negative.
  auto require = [](bool holds) {
    Gk_ErrMgr::checkAbort();
    if (!holds) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
  };
  require(Gk_Func::equal(base.majorRadius(), base.minorRadius(), Gk_Def::FuzzPos));
  require(!Gk_Func::equal(std::fabs(s), 1.0, Gk_Def::FuzzReal));
  require(!(s < 0.0) && !(c < 0.0));
  // The framework's cone widens against its base normal, the kernel's along its axis.
  const ZORQMILDualAxisDef basis = placement(base.getCentre(), -base.normal(), base.getMajorAxis(), morph_);
  const double radius = base.majorRadius() * morph_.scaleFactor();
  // A cylinder is made as its own kernel type and returns here, so the cone record below is only
  // filled for a real taper.
  if (def.isCylinder()) {
    ZORQMILCylinderDef cylinder;
    cylinder.basis = basis;
    cylinder.radius = radius;
    PS_CALL(ZORQMILCreateCylinder, &cylinder, &surface_);
    return;
  }
  ZORQMILConeDef cone;
  cone.basis = basis;
  cone.radius = radius;
  // Since neither argument is negative, the angle lies between 0 and a right angle: a sine of 0.5
  // with a cosine of 0.866 gives about 0.524 radians.
  cone.halfAngle = std::atan2(s, c);
  PS_CALL(ZORQMILCreateCone, &cone, &surface_);
}

void Ps_SurfaceTranslator::doCallback(const Gk_Torus3Def& def, bool sense) {
  takeSense(sense);
  const ZORQEllipseDef3D base = def.getBaseEllipse();
  const double k = morph_.scaleFactor();
  const double minor = def.minorRadius() * k;
  double major = base.majorRadius() * k;
  ZORQPoint3D x = base.getMajorAxis();
  // A lemon is passed with a negative major radius, and its reference direction is turned to the
  // opposite side to go with that sign.
  if (def.type() == Gk_Torus3Def::Lemon) {
    major = -major;
    x = -1.0 * x;
  }
  const ZORQMILDualAxisDef basis = placement(base.getCentre(), base.normal(), x, morph_);
  // The size of major is tested without its sign because a lemon's is negative. Below the limit
  // the tube's centre circle has shrunk to a point, which leaves a sphere of the minor radius.
  if (std::fabs(major) >= kZeroLength) {
    ZORQMILTorusDef torus;
    torus.basis = basis;
    torus.majorRadius = major;
    torus.minorRadius = minor;
    PS_CALL(ZORQMILCreateTorus, &torus, &surface_);
    return;
  }
  ZORQMILSphereDef sphere;
  sphere.basis = basis;
  sphere.radius = minor;
  PS_CALL(ZORQMILCreateSphere, &sphere, &surface_);
}

void Ps_SurfaceTranslator::doCallback(const Gk_SweptSurface3Def& def, bool sense) {
  takeSense(sense);
  keepSideUnderMirror();
  // The length of the sweep vector is read before the morph is applied, which is why the scale
  // appears beside it: a vector of length 5 under a scale of 2 gives 1 / 10, so kernel length 10
  // is framework parameter 1.
  const double k = morph_.scaleFactor();
  ZORQPoint3D direction = def.getSweepVector();
  // The kernel sweeps by unit lengths.
  map_.compose(Gk_BiLinMap(Gk_LinMapExt(Gk_LinMap(1.0, 0.0), true),
                           Gk_LinMapExt(Gk_LinMap(1.0 / (k * direction.Length()), 0.0), false)),
               false);
  direction.Transform(morph_, true);
  // The profile is translated over an unbounded domain, since the sweep takes the whole curve.
  Ps_CurveTranslator profile(morph_, Gk_Domain(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot), false);
  if (def.SweptCurve().IsValid() && def.SweptCurve()->getBase().IsValid())
    def.SweptCurve()->getBase()->traverse(&profile);
  ZORQMILSweptSurfaceDef swept;
  swept.direction = Ps_Pt3(direction.Normalized());
  swept.profile = profile.getCurve();
  PS_CALL(ZORQMILCreateSweptSurface, &swept, &surface_);
}

void Ps_SurfaceTranslator::doCallback(const Gk_SpunSurface3Def& def, bool sense) {
  takeSense(sense);
  ZORQPoint3D root = def.getAxisRoot(), direction = def.getAxisDirection();
  root.Transform(morph_, false);
  direction = direction.Transform(morph_, true).Normalized();
  Ps_CurveTranslator translator(morph_, def.getSpinCurveDomain(), false);
  if (def.spinCurve().IsValid()) def.spinCurve()->traverse(&translator);
  const int whole = translator.getCurve();
  // Without a profile curve surface_ is left as it was and nothing is spun.
  if (!whole) return;
  int profile = whole;
  const Gk_Domain domain = translator.getDomain();
  // A domain of no length means that there is no piece to cut, and the whole curve is spun. The
  // whole curve is also used when trimming fails.
  if (!Gk_Func::isZero(domain.length(), Gk_Def::FuzzReal)) {
    const ZORQMILDomain piece = Ps_Domain(domain.apply(translator.getMap()));
    int trimmed = ZORQMIL_NO_TAG;
    if (ZORQMILCreateTrimCurve(whole, &piece, &trimmed) == ZORQMIL_OK && trimmed) profile = trimmed;
  }
  // The profiles are the kernel's copies of this callback alone; they go however it ends.
  Ps_KernelOwned curves({profile, whole == profile ? ZORQMIL_NO_TAG : whole});
  ZORQMILSpunSurfaceDef spun;
  spun.axisLocation = Ps_Pt3(root);
  spun.axisDirection = Ps_Pt3(direction);
  spun.profile = profile;
  PS_CALL(ZORQMILCreateSpunSurface, &spun, &surface_);
  // The intersection below is only a fallback for a profile that the plain call could not spin.
  if (surface_) return;
  // Spin only the profile's piece between where it meets the axis.
  ZORQMILLineDef line;
  line.location = Ps_Pt3(root);
  line.direction = Ps_Pt3(direction);
  int axis = ZORQMIL_NO_TAG;
  ZORQMILCreateLine(&line, &axis);
  Ps_KernelOwned axisLine({axis});
  ZORQMILDomain lineDomain, profileDomain;
  ZORQMILGetCurveDomain(axis, &lineDomain);
  ZORQMILGetCurveDomain(profile, &profileDomain);
  const ZORQMILCurveIntersectCurveOpt options;
  // One count for the four arrays; each is released as the kernel asks.
  Ps_KernelArray<ZORQMILVector, Ps_KernelRelease::Records> points;
  Ps_KernelArray<double> onLine, onProfile;
  Ps_KernelArray<int> kinds;
  const ZORQMILResult met =
      ZORQMILCurveIntersectCurve(axis, &lineDomain, profile, &profileDomain, &options, points.count(), points.data(),
                                 onLine.data(), onProfile.data(), kinds.data());
  // Fewer than two meetings leave no piece to spin.
  if (met != ZORQMIL_OK || points.size() < 2 || onProfile.begin() == nullptr) return;
  // Only the first two meetings are used, whatever their number. They may come in either order, so
  // the smaller parameter becomes the low end: 5 and 2 give a range of 2 to 5.
  const double t0 = onProfile[0], t1 = onProfile[1];
  ZORQMILCurveSpinOpt spin;
  spin.simplify = false;
  spin.rangeGiven = true;
  spin.low = t0 - t1 < Gk_Def::FuzzReal ? t0 : t1;
  spin.high = t0 - t1 < Gk_Def::FuzzReal ? t1 : t0;
  ZORQMILSingleAxisDef about;
  about.location = Ps_Pt3(root);
  about.direction = Ps_Pt3(-1.0 * direction);
  ZORQMILSpinCurveWithOptions(profile, &about, &spin, &surface_);
}

void Ps_SurfaceTranslator::doCallback(const Gk_OffsetSurface3Def& def, bool sense) {
  takeSense(sense);
  double distance = def.getDistance() * morph_.scaleFactor();
  // The base is translated with the same morph, so it is already in kernel units, and the distance
  // has to be scaled to match.
  Ps_SurfaceTranslator nested(morph_);
  if (def.ReferenceSurface().IsValid()) def.ReferenceSurface()->traverse(&nested);
  int base = nested.getSurface();
  if (!base) return;
  // A base whose sense is false has its normal on the other side. The distance changes sign to
  // reach the same place in space, and this surface's sense flips with it.
  if (!nested.getSense()) {
    distance = -distance;
    sense_ = !sense_;
  }
  PS_CALL(ZORQMILCreateOffsetSurface, distance, base, &surface_);
  // An offset of no distance is its base.
  if (!surface_ && std::fabs(distance) <= kZeroLength) surface_ = base;
  // Smoothing is tried only when the offset failed and the base really has breaks; a failure on a
  // smooth base leaves surface_ at 0.
  if (surface_ || !HasSurfaceG1Discontinuity(base)) return;
  // A base with tangent-plane breaks is smoothed and made again, then offset.
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(base, &span);
  ZORQBSplineNetDef3D net = Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(base), Ps_Span(span)).bspline(Ps_Span(span));
  Gk_BSplNetDiscUtil(Gk_Def::FuzzPos, net).makeG1();
  deleteEntity(base);
  // The net was read back from the kernel surface, so the morph is already in it. Applying morph_
  // again would move it twice, hence the identity.
  base = Ps_SplineUtil::createSplineSurface(net, ZORQMorph3D());
  PS_CALL(ZORQMILCreateOffsetSurface, distance, base, &surface_);
  if (!surface_) surface_ = base;
}

void Ps_SurfaceTranslator::doCallback(const Gk_BSSurface3Def& def, bool sense) {
  // A true sense keeps sense_ and a false one flips it. Unlike takeSense, this does not look at
  // map_.
  sense_ = sense == sense_;
  keepSideUnderMirror();
  // The repairs change the net, so they work on a copy and the caller's definition stays as it is.
  ZORQBSplineNetDef3D net = def.getData().Copy();
  surface_ = createFrom(net, morph_);
  if (!surface_) return report("surface not created");
  if (!noHealing()) repairPoles(net);
  repairTangentBreaks(net);
}

// Replaces a surface that the check faults at a pole by one made from a net with the pole set. A
// net without poles, a surface that passes, or a first fault of another kind ends it with nothing
// changed. When a replacement is taken, net is updated with it, so that the tangent repair
// continues from the shape that the kernel holds.
void Ps_SurfaceTranslator::repairPoles(ZORQBSplineNetDef3D& net) {
  const double k = morph_.scaleFactor();
  // The tolerance is divided by the scale because the net is still in framework units: a scale of
  // 1000 gives 1e-7.
  const double t = kPoleTolerance / k;
  const ZORQBSplineNetDef3D first = withPoles(net, t);
  if (!hasPole(first)) return;
  ZORQMILCheckError fault;
  {
    Ps_GeometryFaults faults;
    checkFaults(surface_, 1, true, faults);
    if (faults.empty()) return;
    // The fault is copied out, as the list that holds it ends with this block.
    fault = *faults.begin();
  }
  const int code = fault.code;
  if (code != ZORQMIL_FAULT_GEOMETRY_SELF_X && code != ZORQMIL_FAULT_DEGENERATE_GEOMETRY) return;
  bool retry = true;
  const int uPole = first.uPole(), vPole = first.vPole();
  if (code == ZORQMIL_FAULT_GEOMETRY_SELF_X &&
      !(uPole == ZORQBSplineNetDef3D::PoleUnknown && vPole == ZORQBSplineNetDef3D::PoleUnknown)) {
    // A crossing at the corner where the pole was found: another setting would find the same pole.
    ZORQPoint3D corner(0.0, 0.0, 0.0);
    if (uPole == ZORQBSplineNetDef3D::LowPole || vPole == ZORQBSplineNetDef3D::LowPole)
      corner = net.controlPoint(0, 0).GetCoords();
    else if (uPole == ZORQBSplineNetDef3D::HighPole || vPole == ZORQBSplineNetDef3D::HighPole)
      corner = net.controlPoint(net.uSize() - 1, net.vSize() - 1).GetCoords();
    corner = k * corner;
    const Ps_Pt3 at(fault.point);
    bool near = true;
    for (int i = 0; i < 3; ++i) near = near && std::fabs(corner[i] - at[i]) < kCornerFuzz;
    if (near) retry = false;
  }
  ZORQBSplineNetDef3D poled = first;
  // The second setting uses the tolerance without the scale. At a scale of 1 the two are equal and
  // it would only repeat the first.
  if (option(Ps_OptionDoc::DoDoublePoleSetting, true) && retry && t != kPoleTolerance)
    poled = withPoles(net, kPoleTolerance);
  int candidate = ZORQMIL_NO_TAG;
  if (hasPole(poled)) {
    candidate = Ps_SplineUtil::createSplineSurface(poled, morph_);
  } else if (code == ZORQMIL_FAULT_DEGENERATE_GEOMETRY) {
    poled = first;
    if (!hasPole(poled)) return;
    candidate = Ps_SplineUtil::createSplineSurface(poled, morph_);
  } else {
    return;
  }
  if (!candidate) return;
  Ps_GeometryFaults faults;
  // The check stops at one fault, so the candidate is turned down only when the fault reported is
  // degeneracy. Any other fault lets it through.
  checkFaults(candidate, 1, false, faults);
  if (Ps_HasFault(faults, ZORQMIL_FAULT_DEGENERATE_GEOMETRY)) {
    deleteEntity(candidate);
    if (!noHealing())
      if (const int simpler = Ps_SimplifySurface(surface_)) surface_ = simpler;
    return;
  }
  deleteEntity(surface_);
  // The old surface is deleted only at this point, when the candidate has been accepted.
  net = poled;
  surface_ = candidate;
}

void Ps_SurfaceTranslator::repairTangentBreaks(ZORQBSplineNetDef3D& net) {
  if (noHealing()) return;
  const bool mainRoute = option(Ps_OptionDoc::MakeG1, true);
  // The MakeG1 route has precedence; the other option counts only when MakeG1 is off.
  if (!mainRoute && !option(Ps_OptionDoc::MkG1UsingDiffRoute)) return;
  if (!HasSurfaceG1Discontinuity(surface_)) return;
  int mended = ZORQMIL_NO_TAG;
  if (mainRoute) {
    // This route smooths the net in framework units and builds again under the morph, so it needs
    // net to match the surface now in surface_.
    Gk_BSplNetDiscUtil(Gk_Def::FuzzPos, net).makeG1();
    mended = createFrom(net, morph_);
    // The old surface goes only once its replacement exists.
    if (mended) deleteEntity(surface_);
  } else {
    mended = makeG1Continuous(surface_);
  }
  if (mended) surface_ = mended;
  // The surface is examined again, since a replacement may still have breaks; the message gives
  // the outcome and not merely that a repair was tried.
  report(!mended || HasSurfaceG1Discontinuity(surface_) ? "surface discontinuous" : "surface discontinuity pruned");
}

// Tries to remove breaks by splitting knots in the kernel's own record, with no use of the
// framework net. Only a direction with a break is touched, but there every interior knot of full
// multiplicity is split. If no surface is made, or the new one still has breaks or faults, the
// surface passed in is returned.
int Ps_SurfaceTranslator::makeG1Continuous(int surface) {
  const Discontinuities found = discontinuitiesOf(surface);
  Ps_KernelBSurfRecord record;
  ZORQMILGetBSplineSurface(surface, record.get());
  // The kernel's arrays stay with the record it filled; the split knots go through a copy.
  ZORQMILBSplSrfDef split = *record.get();
  // These stand outside the branches because the record points into their vectors until the create
  // call has run.
  SplitKnots u, v;
  if (found.u) {
    u = splitFullKnots(split.uDegree, split.nuKnots, split.uKnots, split.uMultiplicities);
    split.nuKnots = static_cast<int>(u.knots.size());
    split.uKnots = u.knots.data();
    split.uMultiplicities = u.multiplicities.data();
  }
  if (found.v) {
    v = splitFullKnots(split.vDegree, split.nvKnots, split.vKnots, split.vMultiplicities);
    split.nvKnots = static_cast<int>(v.knots.size());
    split.vKnots = v.knots.data();
    split.vMultiplicities = v.multiplicities.data();
  }
  int mended = ZORQMIL_NO_TAG;
  const ZORQMILResult made = ZORQMILCreateBSplSurface(&split, &mended);
  if (made != ZORQMIL_OK || !mended) return surface;
  const Discontinuities left = discontinuitiesOf(mended);
  Ps_GeometryFaults faults;
  checkFaults(mended, 0, false, faults);
  // With maxFaults passed as 0 the check keeps its default limit, and a single fault of any kind
  // is enough to refuse the new surface.
  if (left.u || left.v || !faults.empty()) return surface;
  return mended;
}

void Ps_SurfaceCreator::setPsSurface(int surface) {
  // Both guards are set before the attach call and last until the function returns.
  ContinuityCheckGuard continuity(false);
  SelfIntersectionCheckGuard selfIntersection(false);
  // The kernel reads the sense through a pointer, so it is given a local bool that lives through
  // the call.
  const bool sense = sense_;
  // A refusal by the kernel raises nothing here; it is only recorded in attached_.
  attached_ = ZORQMILFacesAttachSurfaces(1, &face_, &surface, &sense) == ZORQMIL_OK;
}

void Ps_SurfaceCreator::doCallback(const Gk_OffsetSurface3Def& def, bool sense) { createAndAttach(def, sense); }
void Ps_SurfaceCreator::doCallback(const Gk_SweptSurface3Def& def, bool sense) { createAndAttach(def, sense); }
void Ps_SurfaceCreator::doCallback(const Gk_SpunSurface3Def& def, bool sense) { createAndAttach(def, sense); }
void Ps_SurfaceCreator::doCallback(const Gk_Torus3Def& def, bool sense) { createAndAttach(def, sense); }
void Ps_SurfaceCreator::doCallback(const Gk_Cone3Def& def, bool sense) { createAndAttach(def, sense); }
void Ps_SurfaceCreator::doCallback(const Gk_Ellipsoid3Def& def, bool sense) { createAndAttach(def, sense); }
void Ps_SurfaceCreator::doCallback(const Gk_BSSurface3Def& def, bool sense) { createAndAttach(def, sense); }
void Ps_SurfaceCreator::doCallback(const Gk_Plane3Def& def, bool sense) { createAndAttach(def, sense); }
