// The kinds of the surface importer that are not analytic: B-spline surfaces with their repairs, swept and
// spun surfaces over an imported profile, offset surfaces over an imported base.
#include <cmath>
#include <vector>

#include "conversion/ps_domain.h"
#include "conversion/ps_point.h"
#include "geometry/zorqgenericcurveimporter.h"
#include "geometry/zorqgenericsurfaceimporter.h"
#include "gk_def.h"
#include "gk_partition.h"
#include "gk_surfacedefs3.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "ps_surface.h"
#include "records/ps_bsurfrecord.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"
#include "writing/ps_geometrycheck.h"
#include "writing/ps_splineutil.h"
#include "writing/ps_surfacesimplifier.h"
#include "zorqbsplinediscutil.h"
#include "zorqbsplinenetdef3d.h"
#include "zorqgeometryexporter.h"
#include "zorqidentifier.h"
#include "zorqstreamformatter.h"
#include "zorqweightpoint.h"

namespace {

// Net boundaries within this many source units collapse to a pole.
constexpr double kPoleFuzz = 0.0001;
// A check fault this near the pole, per coordinate, is the pole itself.
constexpr double kPoleFaultFuzz = 1e-5;
// Compared with the distance after scaling, so it is in the target's units.
constexpr double kZeroOffset = 1e-8;
// A split knot's new neighbour lies this fraction of the span past it.
constexpr double kKnotSpread = 1.0 / 1000000.0;

bool healingOff() { return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AbsolutelyNoHealing); }
bool option(ZORQOption* o, bool fallback) { return ZORQOptionUtils::GetBoolValue(o, fallback); }
void report(const char* message) { Ps_System::getSink() << message << ZORQStreamFormatter::endl; }
void deleteEntity(int tag) {
  if (tag) ZORQMILDeleteEntity(1, &tag);
}
bool bothPolesAre(const ZORQBSplineNetDef3D& net, int kind) { return net.uPole() == kind && net.vPole() == kind; }
bool anyPole(const ZORQBSplineNetDef3D& net) { return net.uPole() != 0 || net.vPole() != 0; }

// The poles are set on a copy, so the caller's net stays as it was until a trial is accepted.
ZORQBSplineNetDef3D withPoles(const ZORQBSplineNetDef3D& net, double tolerance) {
  ZORQBSplineNetDef3D trial = net.Copy();
  trial.setPoles(true, tolerance);
  return trial;
}

Gk_Partition partitionOf(int degree, int count, const double* knots, const int* multiplicities) {
  Gk_Partition partition(degree, Gk_Def::FuzzKnot);
  for (int i = 0; i < count; ++i) partition.insert(knots[i], multiplicities[i]);
  return partition;
}

// The framework's B-spline net of a kernel surface over the kernel's own span; the empty net (u degree 0) when
// none can be made.
ZORQBSplineNetDef3D netOverKernelSpan(int surface) {
  ZORQMILSpan kernelSpan;
  ZORQMILSurfaceGetSpan(surface, &kernelSpan);
  const Ps_Span span(kernelSpan);
  return Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(surface), span).bspline(span);
}

// Splits each interior knot of full multiplicity into degree - 1 and a new single knot just past it.
void spreadKnots(int degree, int& count, std::vector<double>& knots, std::vector<int>& multiplicities) {
  // The first and last knots are left alone. For degree 3, knots 0, 1, 2 with multiplicities 4, 3,
  // 4 become 0, 1, 1.000001, 2 with 4, 2, 1, 4. The sum stays 11, so the control points still fit
  // the knots.
  for (int i = 1; i + 1 < count; ++i) {
    if (multiplicities[i] != degree) continue;
    // Both values are copied before the insertion, which shifts the entries and may move the
    // vector's storage.
    const double k = knots[i], next = knots[i + 1];
    multiplicities[i] = degree - 1;
    knots.insert(knots.begin() + i + 1, k + (next - k) * kKnotSpread);
    multiplicities.insert(multiplicities.begin() + i + 1, 1);
    ++count;
    // Steps over the knot just inserted, so that it is not examined as one of the original knots.
    ++i;
  }
}

}  // namespace

// The kernel fills one list of break parameters for each direction, and a single entry in either
// is enough.
bool ZORQGenericSurfaceImporter::HasG1Discontinuity(int surface) {
  Ps_KernelArray<double> u, v;
  PS_CALL(ZORQMILBSurfaceFindG1Discontinuity, surface, u.count(), u.data(), v.count(), v.data());
  return u.size() != 0 || v.size() != 0;
}

// Only the knots change; the control points are taken over unread. The copy is returned only after
// it passes both a new search for breaks and a geometry check, and each failure on the way returns
// the surface given.
int ZORQGenericSurfaceImporter::SpreadFullMultiplicityKnots(int surface) {
  Ps_KernelArray<double> uBreaks, vBreaks;
  ZORQMILBSurfaceFindG1Discontinuity(surface, uBreaks.count(), uBreaks.data(), vBreaks.count(), vBreaks.data());
  Ps_KernelBSurfRecord record;
  if (ZORQMILGetBSplineSurface(surface, record.get()) != ZORQMIL_OK) return surface;
  // This copies the pointers, not the arrays behind them. The control points still belong to
  // record, which must live until the new surface is made.
  ZORQMILBSplSrfDef changed = *record.get();
  std::vector<double> uKnots(changed.uKnots, changed.uKnots + changed.nuKnots);
  std::vector<int> uMults(changed.uMultiplicities, changed.uMultiplicities + changed.nuKnots);
  std::vector<double> vKnots(changed.vKnots, changed.vKnots + changed.nvKnots);
  std::vector<int> vMults(changed.vMultiplicities, changed.vMultiplicities + changed.nvKnots);
  // The count is passed by reference, so the definition's own knot count grows together with the
  // vectors. A direction without breaks keeps its knots.
  if (uBreaks.size() != 0) spreadKnots(changed.uDegree, changed.nuKnots, uKnots, uMults);
  if (vBreaks.size() != 0) spreadKnots(changed.vDegree, changed.nvKnots, vKnots, vMults);
  // The pointers are taken only after the spreading, because insertion can move a vector's
  // storage.
  changed.uKnots = uKnots.data();
  changed.uMultiplicities = uMults.data();
  changed.vKnots = vKnots.data();
  changed.vMultiplicities = vMults.data();
  int spread = ZORQMIL_NO_TAG;
  if (ZORQMILCreateBSplSurface(&changed, &spread) != ZORQMIL_OK || !spread) return surface;
  Ps_KernelArray<double> u, v;
  ZORQMILBSurfaceFindG1Discontinuity(spread, u.count(), u.data(), v.count(), v.data());
  if (u.size() != 0 || v.size() != 0) return surface;
  const ZORQMILGeomCheckOpt defaults;
  Ps_GeometryFaults faults;
  const bool sound = ZORQMILGeometryCheck(spread, &defaults, faults.count(), faults.data()) == ZORQMIL_OK;
  return sound && faults.empty() ? spread : surface;
}

// Builds the framework net, puts it into the importer's parameters, makes the kernel surface and
// then repairs it. The repairs start from the net rather than from the kernel surface, so a repair
// that replaces surface_ from a changed net also updates net for the next step.
ZORIResult ZORQGenericSurfaceImporter::ImportBSpline(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  int uDegree = 0, vDegree = 0, uCount = 0, vCount = 0, uKnotCount = 0, vKnotCount = 0;
  double *points = nullptr, *weights = nullptr, *uKnots = nullptr, *vKnots = nullptr;
  int *uMults = nullptr, *vMults = nullptr;
  ZORQParamClosureType uClosure = ZORQParamClosureTypeUnknown, vClosure = ZORQParamClosureTypeUnknown;
  const ZORIResult read =
      geometryExporter->GetNurbsSurfaceData(id, uDegree, vDegree, uCount, vCount, points, weights, uKnotCount, uKnots,
                                            uMults, vKnotCount, vKnots, vMults, uClosure, vClosure);
  if (read != ZORIResult::Success) return read;
  ZORQPolygonNetWeight3D grid(uCount, vCount);
  for (int i = 0; i < uCount; ++i) {
    for (int j = 0; j < vCount; ++j) {
      // The v index runs fastest. With 3 points in v, point (2, 1) is number 7 and its coordinates
      // start at index 21.
      const int k = i * vCount + j;
      grid[i][j] = ZORQWeightPoint3D(ZORQPoint3D(points + 3 * k), weights ? weights[k] : 1.0, true);
    }
  }
  ZORQBSplineNetDef3D net(partitionOf(uDegree, uKnotCount, uKnots, uMults),
                          partitionOf(vDegree, vKnotCount, vKnots, vMults), grid,
                          uClosure == ZORQParamClosureTypePeriodic, vClosure == ZORQParamClosureTypePeriodic,
                          ZORQBSplineNetDef3D::PoleUnknown, ZORQBSplineNetDef3D::PoleUnknown, false);
  // The partitions and the grid hold their own values by now, so the exporter's arrays can go.
  geometryExporter->DeleteNurbsSurfaceData(points, weights, uKnots, uMults, vKnots, vMults);
  // The parameter map goes in before the surface is made, so the kernel surface carries the mapped
  // knots.
  net.apply(Gk_BiLinMap(map_));
  const Gk_BSSurface3Def def(net);
  surface_ = option(Ps_OptionDoc::FixSurfDegenracy, false) && !healingOff()
                 ? Ps_SplineUtil::fixDegenerateSurface(def, transform_)
                 : Ps_SplineUtil::createSplineSurface(net, transform_);
  if (!surface_) {
    report("surface not created");
    return ZORIResult::Failure;
  }
  // Poles come first, since the smoothing below works on the net that setPoles may have replaced.
  if (!healingOff()) setPoles(net);
  // With MakeG1 on, breaks are smoothed through the net. With it off, MkG1UsingDiffRoute allows
  // only the knot spreading, and with both off the breaks stay. Switching healing off stops every
  // route.
  if (option(Ps_OptionDoc::MakeG1, true) && !healingOff() && HasG1Discontinuity(surface_)) {
    removeTangentBreaks(net);
  } else if (!option(Ps_OptionDoc::MakeG1, true) && option(Ps_OptionDoc::MkG1UsingDiffRoute, false) && !healingOff() &&
             HasG1Discontinuity(surface_)) {
    surface_ = SpreadFullMultiplicityKnots(surface_);
    report(HasG1Discontinuity(surface_) ? "surface discontinuous" : "surface discontinuity pruned");
  }
  return surface_ ? ZORIResult::Success : ZORIResult::Failure;
}

// A pole is set only when two signs agree: a boundary of the net nearly collapses, and the kernel
// reports a self-intersection or degenerate geometry. The surface is then rebuilt from the trial
// net, and net and surface_ are exchanged together.
void ZORQGenericSurfaceImporter::setPoles(ZORQBSplineNetDef3D& net) {
  const double s = transform_.scaleFactor();
  // The net has not been transformed, so the first tolerance is divided by the scale factor. At
  // scale 0.001 it is 0.1 in the net's units, against 0.0001 for the second trial.
  const double t = kPoleFuzz / s;
  ZORQBSplineNetDef3D trial = withPoles(net, t);
  // Without a collapsing boundary there is nothing to repair, and the kernel check is spared.
  if (bothPolesAre(trial, ZORQBSplineNetDef3D::NoPole)) return;
  ZORQMILGeomCheckOpt options;
  // Only the first fault steers the repair, so the check may stop there.
  options.maxFaults = 1;
  Ps_GeometryFaults faults;
  Ps_CheckGeometry(surface_, options, faults);
  if (faults.empty()) return;
  const ZORQMILCheckError fault = faults[0];
  if (fault.code != ZORQMIL_FAULT_GEOMETRY_SELF_X && fault.code != ZORQMIL_FAULT_DEGENERATE_GEOMETRY) return;
  bool retry = true;
  if (fault.code == ZORQMIL_FAULT_GEOMETRY_SELF_X && !bothPolesAre(trial, ZORQBSplineNetDef3D::PoleUnknown)) {
    ZORQPoint3D pole;
    // Corner (0, 0) lies on the low boundary of both directions and the last corner on both high
    // ones, so it need not be known which direction holds the pole.
    if (trial.uPole() == ZORQBSplineNetDef3D::LowPole || trial.vPole() == ZORQBSplineNetDef3D::LowPole)
      pole = trial.controlPoint(0, 0).GetCoords();
    else if (trial.uPole() == ZORQBSplineNetDef3D::HighPole || trial.vPole() == ZORQBSplineNetDef3D::HighPole)
      pole = trial.controlPoint(trial.uSize() - 1, trial.vSize() - 1).GetCoords();
    pole = s * pole;
    const Ps_Pt3 at(fault.point);
    if (std::fabs(at[0] - pole[0]) < kPoleFaultFuzz && std::fabs(at[1] - pole[1]) < kPoleFaultFuzz &&
        std::fabs(at[2] - pole[2]) < kPoleFaultFuzz)
      retry = false;
  }
  // The second trial starts again from the untouched net. It is skipped when the fault lies at the
  // pole already found, or when both tolerances are equal and it would give the same answer.
  if (option(Ps_OptionDoc::DoDoublePoleSetting, true) && retry && t != kPoleFuzz) trial = withPoles(net, kPoleFuzz);
  // When the second tolerance finds no pole, only a degenerate surface goes back to the first one;
  // a self-intersecting surface is left as it is.
  if (!anyPole(trial)) {
    if (fault.code != ZORQMIL_FAULT_DEGENERATE_GEOMETRY || t == kPoleFuzz) return;
    trial = withPoles(net, t);
    if (!anyPole(trial)) return;
  }
  // The old surface stays in place until the new one has been made and checked.
  const int rebuilt = Ps_SplineUtil::createSplineSurface(trial, transform_);
  if (!rebuilt) return;
  ZORQMILGeomCheckOpt rebuiltOptions;
  rebuiltOptions.maxFaults = 1;
  Ps_GeometryFaults rebuiltFaults;
  ZORQMILGeometryCheck(rebuilt, &rebuiltOptions, rebuiltFaults.count(), rebuiltFaults.data());
  if (Ps_HasFault(rebuiltFaults, ZORQMIL_FAULT_DEGENERATE_GEOMETRY)) {
    // The first surface stays, unless it is a cylinder in disguise; neither surface is deleted here.
    deleteEntity(rebuilt);
    if (const int cylinder = Ps_SimplifySurface(surface_)) surface_ = cylinder;
    return;
  }
  // Both change together, because removeTangentBreaks builds its surface from net and would
  // otherwise lose the poles.
  deleteEntity(surface_);
  net = trial;
  surface_ = rebuilt;
}

// Smoothing the net is tried first and spreading the knots second, on whichever surface the first
// step left. The sink is told how it ended, and a break that survives both does not fail the
// import.
void ZORQGenericSurfaceImporter::removeTangentBreaks(ZORQBSplineNetDef3D& net) {
  ZORQBSplineNetDef3D smoothed = net.Copy();
  Gk_BSplNetDiscUtil(Gk_Def::FuzzPos, smoothed).makeG1();
  // The old surface goes only once the smoothed one exists.
  const int rebuilt = Ps_SplineUtil::createSplineSurface(smoothed, transform_);
  if (rebuilt) {
    deleteEntity(surface_);
    surface_ = rebuilt;
    net = smoothed;
  }
  bool broken = HasG1Discontinuity(surface_);
  if (broken) {
    // From here net may no longer match surface_; ImportBSpline does not read it again after this
    // call.
    surface_ = SpreadFullMultiplicityKnots(surface_);
    broken = HasG1Discontinuity(surface_);
  }
  report(broken ? "surface discontinuous" : "surface discontinuity pruned");
}

ZORIResult ZORQGenericSurfaceImporter::ImportSwept(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  double sweep[3] = {0, 0, 0};
  ZORQIdentifier profile;
  const ZORIResult read = geometryExporter->GetExtrudedSurfaceData(id, sweep, profile);
  if (read != ZORIResult::Success) return read;
  ZORQPoint3D direction(sweep);
  // The flag is true for directions and false for points, as with the axis and its location in
  // ImportSpun.
  direction.Transform(transform_, true);
  // Normalised after the transform, since scaling changes the length. A sweep of (0, 0, 5) gives
  // (0, 0, 1), so the sweep's length does not reach the kernel.
  direction = direction.Normalized();
  ZORQGenericCurveImporter curves;
  curves.SetTransform(transform_);
  curves.SetDomain(Gk_Domain(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot));
  bool forward = true;
  const ZORIResult imported = curves.Import(profile, exporter(), &forward);
  // The curve decides, not the result: a result other than Success still goes on if a curve was
  // made, and a Success without one is turned into Failure.
  if (!curves.GetCurve()) return imported != ZORIResult::Success ? imported : ZORIResult::Failure;
  ZORQMILSweptSurfaceDef swept;
  swept.direction = Ps_Pt3(direction);
  swept.profile = curves.GetCurve();
  surface_ = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateSweptSurface, &swept, &surface_);
  return surface_ ? ZORIResult::Success : ZORIResult::Failure;
}

// The profile is imported, trimmed to the surface's u range where there is one, and spun about the
// transformed axis. If the kernel makes no surface that way, spinAboutAxis tries the piece between
// the profile's crossings with the axis.
ZORIResult ZORQGenericSurfaceImporter::ImportSpun(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  double point[3] = {0, 0, 0}, axis[3] = {0, 0, 0}, reference[3] = {0, 0, 0};
  double uRange[2] = {0, 0}, vRange[2] = {0, 0};
  ZORQIdentifier profile;
  const ZORIResult read = geometryExporter->GetRevolvedSurfaceData(id, point, axis, reference, profile);
  if (read != ZORIResult::Success) return read;
  // The result is not looked at. If the ranges stay at zero, the profile's domain starts with no
  // length.
  geometryExporter->GetSurfaceSpan(id, uRange, vRange);
  ZORQPoint3D location(point), direction(axis);
  location.Transform(transform_, false);
  direction.Transform(transform_, true);
  direction = direction.Normalized();
  ZORQGenericCurveImporter curves;
  curves.SetTransform(transform_);
  curves.SetDomain(Gk_Domain(uRange[0], uRange[1], Gk_Def::FuzzKnot));
  bool forward = true;
  const ZORIResult imported = curves.Import(profile, exporter(), &forward);
  if (!curves.GetCurve()) return imported != ZORIResult::Success ? imported : ZORIResult::Failure;
  int inUse = curves.GetCurve();
  // Read back after the import, because the curve importer may have converted the range into the
  // kernel curve's parameters, which the trim needs.
  const Gk_Domain domain = curves.GetDomain();
  std::vector<int> discard;
  if (!Gk_Func::isZero(domain.length(), Gk_Def::FuzzReal)) {
    const ZORQMILDomain interval(domain.low(), domain.high());
    int trimmed = ZORQMIL_NO_TAG;
    // If the trim is refused, the whole curve is spun instead.
    if (ZORQMILCreateTrimCurve(inUse, &interval, &trimmed) == ZORQMIL_OK && trimmed) {
      discard.push_back(inUse);
      inUse = trimmed;
    }
  }
  // The list now holds the curve in use and, after a trim, the untrimmed one too. They are deleted
  // only at the end, since the fallback still needs the profile.
  discard.push_back(inUse);
  ZORQMILSpunSurfaceDef spun;
  spun.axisLocation = Ps_Pt3(location);
  spun.axisDirection = Ps_Pt3(direction);
  spun.profile = inUse;
  surface_ = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateSpunSurface, &spun, &surface_);
  if (!surface_) {
    const double p[3] = {location[0], location[1], location[2]}, a[3] = {direction[0], direction[1], direction[2]};
    surface_ = spinAboutAxis(inUse, p, a);
  }
  for (int curve : discard) deleteEntity(curve);
  return surface_ ? ZORIResult::Success : ZORIResult::Failure;
}

// Returns no tag when the profile meets the axis fewer than twice or the kernel refuses the spin;
// ImportSpun reports either as a failure.
int ZORQGenericSurfaceImporter::spinAboutAxis(int profile, const double point[3], const double axis[3]) {
  ZORQMILLineDef line;
  line.location = {point[0], point[1], point[2]};
  line.direction = {axis[0], axis[1], axis[2]};
  int axisLine = ZORQMIL_NO_TAG;
  ZORQMILCreateLine(&line, &axisLine);
  ZORQMILDomain lineDomain, profileDomain;
  ZORQMILGetCurveDomain(axisLine, &lineDomain);
  ZORQMILGetCurveDomain(profile, &profileDomain);
  const ZORQMILCurveIntersectCurveOpt intersectOptions;
  Ps_KernelArray<ZORQMILVector, Ps_KernelRelease::Records> points;
  Ps_KernelArray<double> onLine, onProfile;
  Ps_KernelArray<int> kinds;
  int count = 0;
  // The kernel returns a single count for all four arrays, so it is copied into each wrapper
  // before the crossings are read.
  const ZORQMILResult met =
      ZORQMILCurveIntersectCurve(axisLine, &lineDomain, profile, &profileDomain, &intersectOptions, &count,
                                 points.data(), onLine.data(), onProfile.data(), kinds.data());
  *points.count() = *onLine.count() = *onProfile.count() = *kinds.count() = count;
  // Two crossings bound the piece to spin; fewer is no answer.
  if (met != ZORQMIL_OK || count < 2) return ZORQMIL_NO_TAG;
  ZORQMILCurveSpinOpt options;
  options.simplify = false;
  options.rangeGiven = true;
  const double p0 = onProfile[0], p1 = onProfile[1];
  // Crossings can come in any order along the profile, but the range must run upwards: parameters
  // 5 and 2 give low 2 and high 5. Crossings after the second are not used.
  options.low = p0 - p1 >= Gk_Def::FuzzReal ? p1 : p0;
  options.high = p0 - p1 >= Gk_Def::FuzzReal ? p0 : p1;
  ZORQMILSingleAxisDef spinAxis;
  spinAxis.location = line.location;
  spinAxis.direction = {-axis[0], -axis[1], -axis[2]};
  int surface = ZORQMIL_NO_TAG;
  ZORQMILSpinCurveWithOptions(profile, &spinAxis, &options, &surface);
  return surface;
}

// The base is imported by an importer of its own under the same transform, so it is already in the
// target's units and only the distance needs scaling here.
ZORIResult ZORQGenericSurfaceImporter::ImportOffset(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  double distance = 0.0;
  ZORQIdentifier baseId;
  const ZORIResult read = geometryExporter->GetOffsetSurfaceData(id, distance, baseId);
  if (read != ZORIResult::Success) return read;
  double d = distance * transform_.scaleFactor();
  ZORQGenericSurfaceImporter baseImporter(geometryExporter, true, Gk_Span());
  baseImporter.SetTransform(transform_);
  // The result is not kept; a missing base shows as tag 0 below and ends in Failure.
  baseImporter.Import(baseId);
  int base = baseImporter.GetSurface();
  // A base that runs the other way has its normal reversed, so the offset lies on the other side:
  // a scaled distance of 2 becomes -2, and this face's sense turns with it.
  if (!baseImporter.GetSense()) {
    d = -d;
    resultSense_ = !resultSense_;
  }
  surface_ = ZORQMIL_NO_TAG;
  if (base) PS_CALL(ZORQMILCreateOffsetSurface, d, base, &surface_);
  // A refused offset of no length is its base.
  if (!surface_ && std::fabs(d) <= kZeroOffset) surface_ = base;
  // A tangent break in the base can be what stops the offset, so the base is smoothed and the
  // offset tried again.
  if (!surface_ && base && HasG1Discontinuity(base)) {
    ZORQBSplineNetDef3D net = netOverKernelSpan(base);
    if (net.uDegree() > 0) {
      Gk_BSplNetDiscUtil(Gk_Def::FuzzPos, net).makeG1();
      // The net was read from a kernel surface already in the target's space; passing transform_
      // here would apply it twice.
      const int smoothed = Ps_SplineUtil::createSplineSurface(net, ZORQMorph3D());
      if (smoothed) {
        deleteEntity(base);
        base = smoothed;
        PS_CALL(ZORQMILCreateOffsetSurface, d, base, &surface_);
        if (!surface_) surface_ = base;
      }
    }
  }
  return surface_ ? ZORIResult::Success : ZORIResult::Failure;
}
