/*
 * Repairs curves around their creation in the kernel: it spreads coincident control vertices,
 * replaces a degenerate polyline by a line, turns closed curves periodic and removes tangent
 * breaks. The repairs that replace a kernel curve build the new one first and change the caller's
 * tag only when that worked. Options can switch off the vertex spreading and the periodic remake.
 */
#include "writing/ps_curverepair.h"

#include "conversion/ps_point.h"
#include "gk_def.h"
#include "gk_splineutil.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "options/ps_optiondoc.h"
#include "records/ps_bcurvedef.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"
#include "writing/ps_geometrycheck.h"
#include "zorqbsplinediscutil.h"
#include "zorqstreamformatter.h"

namespace {

// Coincident control vertices closer than this, in the source's units, are spread.
constexpr double kCoincidentVertexFuzz = 3.5e-7;
// A tangent break this close to a periodic curve's seam is the seam itself.
constexpr double kSeamFuzz = 1e-8;

bool healingOff() { return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AbsolutelyNoHealing); }

int tangentBreaks(int curve, Ps_KernelArray<double>& breaks) {
  breaks.free();
  PS_CALL(ZORQMILFindG1DiscontinuityOnBSplineCurve, curve, breaks.count(), breaks.data());
  return breaks.size();
}

}  // namespace

ZORQBSplineDef3D Ps_WithCoincidentVerticesSpread(const ZORQBSplineDef3D& def, double scaleFactor) {
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::FixCurveDegenracy) || healingOff()) return def;
  ZORQBSplineDef3D corrected = def.Copy();
  // Works on a copy, so the caller's definition keeps its vertices. The limit is in source units,
  // hence the division: a scale factor of 1000 gives 3.5e-10.
  Gk_SplineUtil::correctCrvCoincidentVertices(corrected, kCoincidentVertexFuzz / scaleFactor);
  return corrected;
}

// Returns the same tag unless the check finds degenerate or invalid geometry. The knots must be
// the full vector, with an entry at index vertexCount.
int Ps_LineForRejectedPolyline(int curve, const std::vector<double>& knots, int vertexCount) {
  ZORQMILGeomCheckOpt options;
  Ps_GeometryFaults faults;
  Ps_CheckGeometry(curve, options, faults);
  if (!Ps_HasFault(faults, ZORQMIL_FAULT_DEGENERATE_GEOMETRY) && !Ps_HasFault(faults, ZORQMIL_FAULT_INVALID_GEOMETRY))
    return curve;
  ZORQMILVector derivatives[2];
  // Evaluates at the middle of the range: knots 0, 0, 1, 2, 2 with three vertices give (0 + 2) *
  // 0.5 = 1. The point and tangent there define the line.
  ZORQMILEvaluateCurve(curve, (knots[0] + knots[vertexCount]) * 0.5, 1, derivatives);
  const Ps_Pt3 tangent(derivatives[1]);
  const double length = tangent.Length();
  ZORQMILLineDef line;
  line.location = derivatives[0];
  // The length test keeps a zero tangent from causing a division by zero.
  line.direction = length == 0.0 ? ZORQMILVector() : ZORQMILVector(Ps_Pt3(tangent * (1.0 / length)));
  ZORQMILTag replacement = ZORQMIL_NO_TAG;
  ZORQMILCreateLine(&line, &replacement);
  return replacement;
}

bool Ps_EndsMatch(int curve) {
  if (curve == ZORQMIL_NO_TAG) return false;
  ZORQMILDomain domain;
  ZORQMILGetCurveDomain(curve, &domain);
  ZORQMILVector low[2], high[2];
  ZORQMILEvaluateCurve(curve, domain.low, 1, low);
  ZORQMILEvaluateCurve(curve, domain.high, 1, high);
  // Position and first derivative must both agree; a closed curve with a corner at its seam, or a
  // different speed on either side, does not qualify.
  return low[0] == high[0] && low[1] == high[1];
}

ZORQMILResult Ps_RemakePeriodic(int& curve, bool (*passesCheck)(int curve)) {
  if (curve == ZORQMIL_NO_TAG) return ZORQMIL_ERR_NOTHING_DONE;
  if (healingOff()) return ZORQMIL_OK;
  Ps_KernelBCurveRecord record;
  ZORQMILResult result = ZORQMILGetBSplineCurve(curve, record.get());
  if (result != ZORQMIL_OK) return result;
  // An open or already periodic curve, or one whose ends do not match, is left as it is and still
  // reports success.
  if (!record->closed || record->periodic || !Ps_EndsMatch(curve)) return result;
  record->periodic = true;
  ZORQMILTag periodic = ZORQMIL_NO_TAG;
  result = ZORQMILCreateBSplineCurve(record.get(), &periodic);
  if (result != ZORQMIL_OK || !periodic) return result;
  // The periodic curve is turned down only if it fails a check that the original passes. When both
  // fail, it still takes over.
  if (passesCheck(curve) && !passesCheck(periodic)) return result;
  // The old entity is deleted while curve still holds its tag; only then is the tag overwritten.
  result = ZORQMILDeleteEntity(1, &curve);
  curve = periodic;
  return result;
}

bool Ps_TangentBreakRepair::hasBreaks(int curve) {
  Ps_KernelArray<double> breaks;
  return tangentBreaks(curve, breaks) > 0;
}

bool Ps_TangentBreakRepair::remake(const ZORQBSplineDef3D& def) {
  int replacement = make_(def);
  // Leaves curve_ untouched when no replacement was made, so the old curve is deleted only once
  // its successor exists.
  if (!replacement) return false;
  ZORQMILDeleteEntity(1, &curve_);
  curve_ = replacement;
  return true;
}

void Ps_TangentBreakRepair::byKnotRemoval(ZORQBSplineDef3D& def) {
  Ps_KernelArray<double> breaks;
  if (!def.isPeriodic()) {
    // Degree 1 is left out because its corners are the shape itself and cannot be smoothed by
    // removing knots.
    if (tangentBreaks(curve_, breaks) > 0 && def.degree() > 1) {
      ZORQBSplineDiscUtil3D(def, Gk_Def::FuzzReal).makeG1KnotRemoval();
      remake(def);
    }
    return;
  }
  const ZORQDynamicArray<double> knots = def.knots().knotList(true);
  // A break at the seam cannot be smoothed by a periodic curve: open it there.
  if (tangentBreaks(curve_, breaks) > 0 && (Gk_Func::equal(knots[0], breaks[0], kSeamFuzz) ||
                                            Gk_Func::equal(knots.last(), breaks[breaks.size() - 1], kSeamFuzz)))
    def.setPeriodicFlag(false);
  remake(def);
}

void Ps_TangentBreakRepair::byAligningLegs(ZORQBSplineDef3D& def) {
  // Changes the definition, not the kernel curve, so remake has to follow.
  if (def.degree() > 1) ZORQBSplineDiscUtil3D(def, Gk_Def::FuzzReal).makeG1();
  const bool remade = remake(def);
  // When the remake worked, curve_ is already the new curve, so the breaks are searched there. A
  // failed remake is reported as discontinuous without that search.
  Ps_System::getSink() << (!remade || hasBreaks(curve_) ? "Curve discontinuous" : "Curve discontinuity pruned")
                       << ZORQStreamFormatter::endl;
}
