// Checking, converting, cutting, rebuilding and straightening the parameter curves of a sheet's trim data,
// and the one way curves on the surface join the per-curve arrays.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gk_def.h"
#include "gk_domain.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/pcurve.h"
#include "ps_pcurve.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sheetbody.h"
#include "sheet/ps_sheetkernel.h"
#include "sheet/ps_snapper.h"
#include "zorqbox.h"
#include "zorqcurvedef2d.h"

namespace {

using Ps_SheetKernel::report;

// A curve with a degenerate-geometry fault is still used as long as its length exceeds this.
constexpr double DegenerateLength = 1e-8;
constexpr double BSplineTolerance = 1e-6;
constexpr double ProjectionStart = 1e-6, ProjectionLimit = 1e-3, LadderFactor = 10.0;
// The surface moves by at most this much over the snapping tolerance in parameter space.
constexpr double SnapSpaceTolerance = 5e-5;
// SimplifyPCurve takes one sample per knot within these limits: 4 knots give 10 samples, 12 give
// 12 and 40 give 15.
constexpr int FewestSamples = 10, MostSamples = 15;

// A B-spline record read from the kernel, freed with it.
struct BSplineRecord {
  // The order of these two members matters: the initializer of result lets the kernel fill def, so
  // def must be constructed first.
  ZORQMILBSplCrvDef def;
  ZORQMILResult result;
  explicit BSplineRecord(int curve) : result(ZORQMILGetBSplineCurve(curve, &def)) {}
  ~BSplineRecord() {
    if (result == ZORQMIL_OK) ZORQMILBSplCrvMemoryFree(def);
  }
  // A copy would free the same kernel memory a second time.
  BSplineRecord(const BSplineRecord&) = delete;
  BSplineRecord& operator=(const BSplineRecord&) = delete;
  // Three numbers per pole are still planar when the last is a weight: (x, y, w) passes, (x, y, z)
  // does not.
  bool is2D() const { return def.dimension == 2 || (def.dimension == 3 && def.rational); }
};

// Gives a new B-spline of the part of the curve inside interval, which the caller has to delete,
// or 0 when the kernel fails.
int bsplineOver(int curve, const ZORQMILDomain& interval, double tolerance) {
  int bspline = 0;
  bool exact = false;
  if (ZORQMILGetBSplineOfCurve(curve, &interval, true, false, tolerance, &bspline, &exact) != ZORQMIL_OK) return 0;
  return bspline;
}

void deleteAll(const std::vector<int>& curves) {
  for (int curve : curves)
    if (Ps_SheetKernel::exists(curve)) Ps_SheetKernel::deleteEntity(curve);
}

// The curve's B-spline pieces between its tangent breaks; false when it has none or a piece cannot be
// approximated.
bool piecesAtG1Breaks(int curve, std::vector<int>& pieces) {
  Ps_KernelArray<double> breaks;
  if (ZORQMILFindG1DiscontinuityOnBSplineCurve(curve, breaks.count(), breaks.data()) != ZORQMIL_OK || breaks.empty())
    return false;
  const ZORQMILDomain own = Ps_SheetKernel::curveDomain(curve);
  std::vector<double> cuts{own.low};
  // A break at an end, or within FuzzKnot of it, would give a piece of almost no length. On the
  // domain 0 to 1 the breaks 0, 0.4 and 1 leave the cuts 0, 0.4, 1, hence two pieces.
  for (double t : breaks)
    if (t > own.low + Gk_Def::FuzzKnot && t < own.high - Gk_Def::FuzzKnot) cuts.push_back(t);
  cuts.push_back(own.high);
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    int piece = 0;
    // The tightest tolerance that yields a curve wins.
    for (double tolerance : {1e-6, 1e-5, 1e-4})
      if ((piece = bsplineOver(curve, {cuts[i], cuts[i + 1]}, tolerance))) break;
    if (!piece) {
      // Earlier pieces go as well, so a caller that gets false has nothing to delete.
      deleteAll(pieces);
      pieces.clear();
      return false;
    }
    pieces.push_back(piece);
  }
  return true;
}

bool keptOutOfTrimData(int firstFault) {
  return firstFault == ZORQMIL_FAULT_INVALID_GEOMETRY || firstFault == ZORQMIL_FAULT_DEGENERATE_GEOMETRY;
}

}  // namespace

// Replaces curve by a planar B-spline over domain and hands it on in pieces.
// ZORQMIL_ERR_NOTHING_DONE for a degenerate curve leaves pieces as it was and curve alive, for the
// caller to delete. Otherwise the caller goes on with the tags in pieces, because curve itself may
// have been deleted.
ZORQMILResult Ps_SheetBody::preProcess2DCurves(int& curve, ZORQMILDomain& domain, ZORQDynamicArray<int>& pieces) {
  const Ps_SheetKernel::Faults faults = Ps_SheetKernel::checkGeometry(curve);
  for (const ZORQMILCheckError& fault : faults.list) {
    if (fault.code != ZORQMIL_FAULT_DEGENERATE_GEOMETRY) continue;
    if (Ps_SheetKernel::curveLength(curve) <= DegenerateLength) {
      report("Skipping degen 2d curves");
      return ZORQMIL_ERR_NOTHING_DONE;
    }
    break;
  }
  // The B-spline brings its own parameter range, so domain is read again once it has taken the
  // place of curve.
  if (const int bspline = bsplineOver(curve, domain, BSplineTolerance)) {
    make2Dbcurve(bspline, curve);
    domain = Ps_SheetKernel::curveDomain(curve);
  }
  const BSplineRecord record(curve);
  const int spans = record.def.nKnots - 1;
  // A polyline is cut at its knots: knots 0, 1, 2 make two spans and two pieces, while knots 0, 1
  // make a single span and the curve is passed on whole.
  if (record.result == ZORQMIL_OK && record.def.degree == 1 && spans != 1) {
    for (int i = 0; i < spans; ++i) {
      const int piece = bsplineOver(curve, {record.def.knots[i], record.def.knots[i + 1]}, BSplineTolerance);
      if (piece)
        pieces.add(piece);
      else
        Gk_ErrMgr::doAssert(__FILE__, __LINE__);  // a span without a piece leaves no tag 0 among the pieces
    }
    // The spans are cut out of this curve, so it can go only after the last one.
    Ps_SheetKernel::deleteEntity(curve);
  } else {
    pieces.add(curve);
  }
  // Tells whether the B-spline could be read, not whether pieces was filled, which is why
  // SimplifyPCurve tests for ZORQMIL_ERR_NOTHING_DONE alone.
  return record.result;
}

// On success curve holds the planar B-spline and the curves it replaces are deleted; on failure
// both inputs stay alive and curve keeps its tag.
ZORQMILResult Ps_SheetBody::make2Dbcurve(const int& bcurve, int& curve) {
  const BSplineRecord record(bcurve);
  if (record.result != ZORQMIL_OK) return record.result;
  if (record.is2D()) {
    // With the same tag on both sides, this would delete the very curve that is handed back.
    if (curve != bcurve) Ps_SheetKernel::deleteEntity(curve);
    curve = bcurve;
    return ZORQMIL_OK;
  }
  // Poles with a z: keep (x, y), and the weight of a rational curve.
  const bool rational = record.def.rational;
  const int from = record.def.dimension, to = rational ? 3 : 2;
  std::vector<double> poles;
  // For a rational curve with from = 4, pole 2 is read at indexes 8, 9 and 11, which skips the z
  // at 10.
  for (int i = 0; i < record.def.nVertices; ++i) {
    poles.push_back(record.def.vertices[i * from]);
    poles.push_back(record.def.vertices[i * from + 1]);
    if (rational) poles.push_back(record.def.vertices[i * from + from - 1]);
  }
  // Dimension and poles are changed on a copy, because the destructor of record frees what
  // record.def points to. The poles vector has to live until the kernel has made the curve.
  ZORQMILBSplCrvDef def = record.def;
  def.dimension = to;
  def.vertices = poles.data();
  int made = 0;
  const ZORQMILResult result = ZORQMILCreateBSplineCurve(&def, &made);
  if (!made) {
    Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    return result;
  }
  Ps_SheetKernel::deleteEntity(bcurve);
  Ps_SheetKernel::deleteEntity(curve);
  curve = made;
  return result;
}

// Appends the curves to the trim arrays, last one first when the surface runs against the face.
// Faults are reported, but only a first fault of invalid or degenerate geometry keeps a curve out.
void Ps_SheetBody::fillTrimData(int n, int* curves) {
  std::vector<int> order(curves, curves + n);
  if (!surfaceSense) std::reverse(order.begin(), order.end());
  for (int curve : order) {
    const ZORQMILDomain domain = Ps_SheetKernel::curveDomain(curve);
    const Ps_SheetKernel::Faults faults = Ps_SheetKernel::checkGeometry(curve);
    if (!faults.list.empty()) report("Invalid Spcurve - fault ", faults.first());
    if (!keptOutOfTrimData(faults.first())) appendCurve(curve, domain);
  }
}

// Cuts a space curve at its tangent breaks and projects each piece onto the surface. After true
// the given curve is deleted; after false it is untouched and all that was made here is gone.
bool Ps_SheetBody::regenerateSPCurvesfrom3d(const int& curve, const int& onSurface) {
  std::vector<int> pieces, made;
  if (!piecesAtG1Breaks(curve, pieces)) return false;
  const auto fail = [&] {
    deleteAll(pieces);
    deleteAll(made);
    return false;
  };
  for (int& piece : pieces) {
    const ZORQMILDomain interval = Ps_SheetKernel::curveDomain(piece);
    if (std::fabs(interval.high - interval.low) <= Gk_Def::FuzzReal) continue;
    // Tolerances grow tenfold from 1e-6 up to 1e-3, and only ZORQMIL_ERR_NO_FIT leads to the next
    // one. Another error ends the whole attempt.
    for (double tolerance = ProjectionStart; tolerance <= ProjectionLimit; tolerance *= LadderFactor) {
      Ps_KernelArray<int> projected;
      // If the guarded step is undone before the assignment, this value remains and counts as a
      // failure.
      ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
      Ps_Rollback::protect([&] {
        result = ZORQMILCreatePCurveFromCurveAndSurface(piece, &interval, onSurface, false, true, tolerance,
                                                        projected.count(), projected.data());
      });
      if (result == ZORQMIL_ERR_NO_FIT) continue;
      if (result != ZORQMIL_OK) return fail();
      made.insert(made.end(), projected.begin(), projected.end());
      Ps_SheetKernel::deleteEntity(piece);
      // Marks the piece as used up for the deletion after the loop, which takes the pieces that
      // were skipped or found no fit.
      piece = 0;
      break;
    }
  }
  deleteAll(pieces);
  // The pieces of the whole edge turn round together when the surface runs against the face.
  if (!surfaceSense) std::reverse(made.begin(), made.end());
  for (int pcurve : made) {
    const ZORQMILDomain domain = Ps_SheetKernel::curveDomain(pcurve);
    const Ps_SheetKernel::Faults faults = Ps_SheetKernel::checkGeometry(pcurve);
    if (!faults.list.empty()) report("Invalid Spcurve - fault ", faults.first());
    // Less strict than fillTrimData: a curve whose first fault is invalid geometry is still
    // appended.
    if (faults.first() != ZORQMIL_FAULT_DEGENERATE_GEOMETRY) appendCurve(pcurve, domain);
  }
  Ps_SheetKernel::deleteEntity(curve);
  return true;
}

// Like regenerateSPCurvesfrom3d, but for a curve in parameter space, which is embedded without a
// ladder of tolerances. The given curve is not deleted here, even after true.
bool Ps_SheetBody::regenerateSpCurves(const int& curve, const int& onSurface) {
  std::vector<int> pieces, made;
  if (!piecesAtG1Breaks(curve, pieces)) return false;
  for (int piece : pieces) {
    Ps_KernelArray<int> embedded;
    ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
    Ps_Rollback::protect(
        [&] { result = ZORQMILCurveEmbedOnSurface(piece, onSurface, embedded.count(), embedded.data()); });
    if (result == ZORQMIL_ERR_NO_FIT) continue;
    if (result != ZORQMIL_OK) {
      deleteAll(pieces);
      deleteAll(made);
      return false;
    }
    made.insert(made.end(), embedded.begin(), embedded.end());
  }
  deleteAll(pieces);
  fillTrimData(static_cast<int>(made.size()), made.data());
  return true;
}

// Tries to replace a parameter curve by a straight line: samples it, fits a line within a
// tolerance measured on the surface, then embeds that line and appends it to the trim data. False
// means that nothing was appended.
bool Ps_SheetBody::SimplifyPCurve(Ps_PCurveTag* curve, const int& onSurface) {
  const int tag = Ps_TagOf(curve);
  int knots = 0;
  {
    const BSplineRecord record(tag);
    // A single straight span needs no work. This return comes before holder exists, so here the
    // input curve survives.
    if (record.result == ZORQMIL_OK && record.def.degree == 1 && record.def.nKnots == 2) return false;
    knots = record.result == ZORQMIL_OK ? record.def.nKnots : 0;
  }
  const Ps_BasePCurve holder(curve);  // the input curve goes whatever the outcome
  const ZORQMILDomain domain = Ps_SheetKernel::curveDomain(tag);
  const int k = std::clamp(knots, FewestSamples, MostSamples);
  ZORQDynamicArray<ZORQPoint2D> polygon;
  for (int i = 0; i < k; ++i) {
    ZORQMILVector p;
    // Dividing by k - 1 puts the first and last samples on the ends of the domain.
    ZORQMILEvaluateCurve(tag, domain.low + i * (domain.high - domain.low) / (k - 1), 0, &p);
    polygon.add(ZORQPoint2D(p.x, p.y));
  }
  if (!onSurface) return false;
  ZORQBox2D box;
  holder.GetBoundingBox(Gk_Domain(domain.low, domain.high), box);
  const ZORQPoint2D diagonal = box.diagonal();
  // Divided by 5 before each test. For a diagonal of 10 on a plane with x = u and y = v, the
  // values 0.002, 0.0004 and 0.00008 still move the point too far; 0.000016 moves it by about
  // 0.000023 and is taken.
  double tolerance = std::hypot(diagonal[0], diagonal[1]) / 1000.0;
  const ZORQMILUVPoint first{polygon[0][0], polygon[0][1]};
  for (int guard = 0; guard < 200; ++guard) {
    tolerance /= 5.0;
    const ZORQMILUVPoint moved{first.u + tolerance, first.v + tolerance};
    ZORQMILVector a, b;
    if (ZORQMILEvaluateSurface(onSurface, &first, 0, 0, false, &a) != ZORQMIL_OK ||
        ZORQMILEvaluateSurface(onSurface, &moved, 0, 0, false, &b) != ZORQMIL_OK)
      return false;
    if (std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= SnapSpaceTolerance) break;
  }
  // The snapper keeps a pointer to the controller, so the controller must outlive it.
  Ps_SnapCntl controller(tolerance);
  const Ps_Snapper snapper(&controller);
  ZORQLineDef2D line;
  if (!ZORQLineUtil2D::fitLine(polygon, snapper, line)) return false;
  ZORQMILDomain lineDomain{0.0, line.param(polygon.last())};
  const ZORQPoint2D& root = line.getRoot();
  const ZORQPoint2D& direction = line.getDirection();
  const double norm = std::hypot(direction[0], direction[1]);
  ZORQMILLineDef def;
  def.location = {root[0], root[1], 0.0};
  // Scaled to unit length, (3, 4) becomes (0.6, 0.8); the zero z keeps the line in the parameter
  // plane.
  def.direction = {direction[0] / norm, direction[1] / norm, 0.0};
  int straight = 0;
  PS_CALL(ZORQMILCreateLine, &def, &straight);
  if (!straight) {
    Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    return false;
  }
  ZORQDynamicArray<int> pieces;
  if (preProcess2DCurves(straight, lineDomain, pieces) == ZORQMIL_ERR_NOTHING_DONE) {
    Ps_SheetKernel::deleteEntity(straight);
    return false;
  }
  std::vector<int> made;
  const std::vector<int> all(pieces.begin(), pieces.end());
  for (int piece : pieces) {
    Ps_KernelArray<int> embedded;
    ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
    Ps_Rollback::protect(
        [&] { result = ZORQMILCurveEmbedOnSurface(piece, surface, embedded.count(), embedded.data()); });
    // One piece that fails drops them all, so the trim data does not receive half a line.
    if (result != ZORQMIL_OK || embedded.empty()) {
      deleteAll(all);
      deleteAll(made);
      return false;
    }
    made.insert(made.end(), embedded.begin(), embedded.end());
  }
  deleteAll(all);
  fillTrimData(static_cast<int>(made.size()), made.data());
  return true;
}
