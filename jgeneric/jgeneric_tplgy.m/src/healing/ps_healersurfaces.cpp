// Repairs of a face's surface by the older healer: a self-intersecting surface is re-lofted through its
// iso-parameter curves, a B-spline rebuilt tangent-continuous or with its collapsed sides opened, an
// unbounded or huge surface converted over the face, the face handed to the kernel's face repair, or its
// surface turned over. A face has afterwards either its new surface or its old one.
#include <algorithm>
#include <cmath>

#include "healing/ps_healer.h"
#include "healing/ps_healerlocal.h"
#include "healing/ps_healerqueries.h"
#include "healing/ps_healerrestsheet.h"
#include "healing/ps_healerstep.h"
#include "healing/ps_healersurfaceutils.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/measure.h"
#include "jmil/pcurve.h"
#include "jmil/repair.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"

using namespace Ps_HealerQueries;
using Ps_HealerSurfaceUtils::Loft;

namespace {

constexpr ZORQMILResult NothingDone = ZORQMIL_ERR_NOTHING_DONE;
constexpr int LoftSteps = 20;
constexpr int FewerLoftSteps = 10;
constexpr double SpanAgreement = 1e-8;
constexpr double DegenerateSide = 1e-4;
constexpr double HugeSide = 500.0;
constexpr double HugeParameter = 2e7;
constexpr double ConversionTolerance = 1e-4;
constexpr double CollapsedPoleRow = 1e-7;
constexpr double FirstProjectionTolerance = 1e-6;
constexpr double LastProjectionTolerance = 1e-3;
constexpr double ProjectionGrowth = 10.0;
constexpr int ProjectionTries = 4;
// Answers of the surface replacement that leave the face on the new surface.
constexpr ZORQMILResult ReplacedWithChecksOff = ZORQMIL_ERR_CHECKS_OFF_ONLY;

bool sameSpan(const ZORQMILSpan& a, const ZORQMILSpan& b) {
  return std::abs(a.umin - b.umin) <= SpanAgreement && std::abs(a.vmin - b.vmin) <= SpanAgreement &&
         std::abs(a.umax - b.umax) <= SpanAgreement && std::abs(a.vmax - b.vmax) <= SpanAgreement;
}

// The replacement of the face's surface as one step, undone unless its answer is one of those kept.
ZORQMILResult replaceStep(int face, int surface, bool tolerant, ZORQMILResult alsoKept = ZORQMIL_OK) {
  ZORQMILResult answer = NothingDone;
  // The answer is set inside the step, so an exception before the call returns leaves NothingDone.
  // An answer that is not kept raises the error flag, which rolls the replacement back, while the
  // answer itself still reaches the caller.
  Ps_Rollback::protect([&] {
    answer = Ps_HealerSurfaceUtils::replaceFaceSurface(face, surface, tolerant);
    if (answer != ZORQMIL_OK && answer != alsoKept) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  return answer;
}

// Makes a sheet body over the surface's whole parameter span. The outcome comes back in result,
// which overwrites whatever the caller held there, and the callers judge by it.
int sheetOf(int surface, ZORQMILResult& result) {
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(surface, &span);
  ZORQMILTag sheet = ZORQMIL_NO_TAG;
  result = ZORQMILSurfaceMakeSheetBody(surface, &span, &sheet);
  return sheet;
}

// A loft with the fewer steps: its surface, 0 when the loft failed; made is false only when it succeeded
// without a surface.
int fewerStepLoft(int surface, const ZORQMILVector& seed, bool skip, bool alongU, bool& made) {
  Loft loft(surface, seed, FewerLoftSteps, skip);
  const ZORQMILResult result = alongU ? loft.loftU() : loft.loftV();
  made = result != ZORQMIL_OK || loft.surface() != ZORQMIL_NO_TAG;
  return result == ZORQMIL_OK ? loft.surface() : ZORQMIL_NO_TAG;
}

// The surface's four boundary iso-curves: their lengths, and whether a side is singular (no curve).
struct Sides {
  ZORQMILResult result = ZORQMIL_OK;
  bool singular = false;
  double lengths[4] = {0.0, 0.0, 0.0, 0.0};
  double shortest() const { return *std::min_element(lengths, lengths + 4); }
  double longest() const { return *std::max_element(lengths, lengths + 4); }
};

Sides sidesOf(int surface, const ZORQMILSpan& span) {
  Sides sides;
  const double at[4] = {span.umin, span.umax, span.vmin, span.vmax};
  for (int i = 0; i < 4; ++i) {
    ZORQMILTag curve = ZORQMIL_NO_TAG;
    const ZORQMILResult r = i < 2 ? ZORQMILSurfaceUIsoparamCurve(surface, at[i], &curve)
                                  : ZORQMILSurfaceVIsoparamCurve(surface, at[i], &curve);
    if (r == ZORQMIL_ERR_SINGULAR) sides.singular = true;
    if (r != ZORQMIL_OK) sides.result = r;
    // A side without a curve keeps length 0, so shortest() reports it as collapsed: lengths 10,
    // 10, 0 and 3 give 0.
    if (curve == ZORQMIL_NO_TAG) continue;
    ZORQMILDomain domain;
    ZORQMILGetCurveDomain(curve, &domain);
    sides.lengths[i] = curveLength(curve, domain);
    ZORQMILDeleteEntity(1, &curve);
  }
  return sides;
}

// A surface without faces is deleted, with the geometry built on it when that holds it; the answer of
// the last deletion.
ZORQMILResult deleteUnused(int surface) {
  ZORQMILResult result = ZORQMILDeleteEntity(1, &surface);
  if (result != ZORQMIL_ERR_GEOMETRY_IN_USE) return result;
  Ps_KernelArray<int> owners;
  ZORQMILGetGeometryOwners(surface, owners.count(), owners.data());
  if (owners.empty()) return result;
  return ZORQMILDeleteEntity(owners.size(), owners.begin());
}

// The one face of the surface; 0 when the surface has none or several. A surface without faces is deleted.
int onlyFaceOrDelete(int surface) {
  ZORQMILResult asked = ZORQMIL_OK;
  const ZORQDynamicArray<int> faces = owningFaces(surface, asked);
  // A failed query has to leave before the empty test, because an empty list then says nothing
  // about the surface and would get it deleted.
  if (asked != ZORQMIL_OK || faces.count() > 1) return ZORQMIL_NO_TAG;
  if (faces.isEmpty()) {
    deleteUnused(surface);
    return ZORQMIL_NO_TAG;
  }
  return faces[0];
}

// The face's surface turned over, and the parameter curves of its tolerant coedges made again on it.
ZORQMILResult turnSurfaceOver(int face) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  bool sense = true;
  ZORQMILResult result = ZORQMILFaceGetOrientedSurface(face, &surface, &sense);
  if (result == ZORQMIL_OK) result = ZORQMILTplgyDeleteGeom(face);
  if (result != ZORQMIL_OK) return result;
  // The surface goes back on the face with the opposite flag. Once the face's geometry is
  // detached, an early return leaves the face half changed, so this function relies on its
  // caller's step to undo that.
  const bool flipped = !sense;
  if ((result = ZORQMILFacesAttachSurfaces(1, &face, &surface, &flipped)) != ZORQMIL_OK) return result;
  for (int loop : loopsOf(face)) {
    Ps_KernelArray<int> coedges;
    ZORQMILLoopGetCoedges(loop, coedges.count(), coedges.data());
    for (int coedge : coedges) {
      ZORQMILTag edge = ZORQMIL_NO_TAG, curve = ZORQMIL_NO_TAG;
      ZORQMILCoedgeGetEdge(coedge, &edge);
      if ((result = ZORQMILEdgeGetCurve(edge, &curve)) != ZORQMIL_OK) return result;
      if (curve != ZORQMIL_NO_TAG) continue;
      // Curve, interval and sense are read before the coedge's geometry is detached, since the
      // projection below works from them.
      const Geometry g = coedgeGeometry(coedge);
      if ((result = ZORQMILTplgyDeleteGeom(coedge)) != ZORQMIL_OK) return result;
      Ps_KernelArray<int> made;
      // Tries 1e-6, 1e-5, 1e-4 and 1e-3 until exactly one curve comes back. The small factor on
      // the limit keeps the last rung, as repeated multiplication by 10 may land a hair above
      // 1e-3.
      for (double tolerance = FirstProjectionTolerance; tolerance <= LastProjectionTolerance * 1.0000001;
           tolerance *= ProjectionGrowth) {
        made.free();
        result = ZORQMILCreatePCurveFromCurveAndSurface(g.curve, &g.interval, surface, false, g.sense, tolerance,
                                                        made.count(), made.data());
        if (result == ZORQMIL_OK && made.size() == 1) break;
      }
      if (result != ZORQMIL_OK || made.size() != 1) return result != ZORQMIL_OK ? result : NothingDone;
      const int pcurve = made[0];
      ZORQMILDomain domain;
      ZORQMILGetCurveDomain(pcurve, &domain);
      if ((result = ZORQMILCoedgesAttachCurves(1, &coedge, &pcurve, &domain)) != ZORQMIL_OK) return result;
    }
  }
  return result;
}

}  // namespace

// A split-off face leaves the body as a sheet of its own. The body's other faces, without every face split
// off so far, are one rest sheet, which replaces the rest sheet of an earlier split in the result list.
ZORQMILResult Ps_Healer::splitOffFace(int face, int surface) {
  ZORQMILResult result = NothingDone;
  int sheet = surface != ZORQMIL_NO_TAG ? sheetOf(surface, result) : ZORQMIL_NO_TAG;
  if (result != ZORQMIL_OK || sheet == ZORQMIL_NO_TAG) return result;
  ZORQDynamicArray<int> rest;
  // With faces A, B and C, splitting A leaves the rest B and C, and splitting B afterwards leaves
  // only C. When no face is left over, no rest sheet is made and restMade stays 0.
  for (int other : facesOf(body))
    if (other != face && !splitOffFaces.contains(other)) rest.add(other);
  int restMade = ZORQMIL_NO_TAG;
  if (!rest.isEmpty() && (result = ZORQMILFaceMakeSheetBody(rest.count(), rest.data(), &restMade)) != ZORQMIL_OK) {
    // The new sheet is of no use without the rest, so it goes too, and the face is not recorded as
    // split off.
    ZORQMILDeleteEntity(1, &sheet);
    return result;
  }
  splitOffFaces.add(face);
  Ps_ReplaceRestSheet(cocoon, restSheet, sheet, restMade);
  return ZORQMIL_OK;
}

// Tries a u-loft first and goes on to a v-loft when no attempt with the first was accepted. Each
// loft of 20 steps is put on the face; when that is refused, a face that fills its surface in a
// sheet body may be made into a new sheet instead, and other faces get a second loft of 10 steps.
// The first success ends the search, with the result on the face, in finalBody or, for a sheet of
// several faces, in a split-off sheet.
bool Ps_Healer::fixSurface(int surface, ZORQMILVector point, bool tolerant, bool skipFailingCurves) {
  ZORQMILResult asked = ZORQMIL_OK;
  const ZORQDynamicArray<int> faces = owningFaces(surface, asked);
  if (asked != ZORQMIL_OK || faces.count() != 1) return false;
  const int face = faces[0];

  Loft u(surface, point, LoftSteps, skipFailingCurves);
  // A u-loft that makes no surface ends the fix; the v direction is only for faces whose u-loft
  // was made but could not be used.
  if (u.loftU() != ZORQMIL_OK || u.surface() == ZORQMIL_NO_TAG) return false;
  ZORQMILSpan faceSpan, surfaceSpan;
  ZORQMILFaceGetSpan(face, &faceSpan);
  ZORQMILSurfaceGetSpan(surface, &surfaceSpan);
  // Taken from the old surface: sheetOf covers a surface's whole span, so its sheet can take the
  // place of the face only if the face covered its whole surface as well.
  const bool fullSpan = sameSpan(faceSpan, surfaceSpan);
  if (replaceStep(face, u.surface(), tolerant) == ZORQMIL_OK) return true;

  const int faceCount = facesOf(body).count();
  const bool sheetCase = fullSpan && bodyType == ZORQMIL_BODY_SHEET && Ps_HealerLocal::countRelevantFaceLoops(face) < 2;
  bool made = true;
  ZORQMILResult result = NothingDone;
  auto retryLoft = [&](bool alongU) { return fewerStepLoft(surface, point, skipFailingCurves, alongU, made); };
  if (sheetCase && faceCount == 1) {
    finalBody = sheetOf(u.surface(), result);
    if (result == ZORQMIL_ERR_SELF_INTERSECTING)
      if (const int retry = retryLoft(true); retry != ZORQMIL_NO_TAG) finalBody = sheetOf(retry, result);
  } else if (sheetCase) {
    result = splitOffFace(face, u.surface());
    // When the coarser loft made nothing, splitOffFace gets no surface and answers NothingDone,
    // which leads on to the v-loft.
    if (result == ZORQMIL_ERR_SELF_INTERSECTING) result = splitOffFace(face, retryLoft(true));
  } else {
    const int retry = retryLoft(true);
    if (!made) return false;
    if (retry != ZORQMIL_NO_TAG) result = replaceStep(face, retry, tolerant);
  }
  if (result == ZORQMIL_OK) return true;

  Loft v(surface, point, LoftSteps, skipFailingCurves);
  if (v.loftV() != ZORQMIL_OK || v.surface() == ZORQMIL_NO_TAG) return false;
  if (replaceStep(face, v.surface(), tolerant) == ZORQMIL_OK) return true;
  result = NothingDone;
  if (sheetCase && faceCount == 1) {
    finalBody = sheetOf(v.surface(), result);
    if (result == ZORQMIL_ERR_SELF_INTERSECTING)
      if (const int retry = retryLoft(false); retry != ZORQMIL_NO_TAG) finalBody = sheetOf(retry, result);
  } else {
    // Splitting off is tried with u-lofts only, so a sheet of several faces comes here too and
    // gets a plain replacement.
    const int retry = retryLoft(false);
    if (!made) return false;
    if (retry != ZORQMIL_NO_TAG) result = replaceStep(face, retry, tolerant);
  }
  return result == ZORQMIL_OK;
}

bool Ps_Healer::fixSurfaceDiscontinuity(int face, bool lenient) {
  int cls = ZORQMIL_CLASS_NONE;
  PS_CALL(ZORQMILEntityGetClass, face, &cls);
  if (cls != ZORQMIL_CLASS_FACE) return false;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  if (entityClass(surface) != ZORQMIL_CLASS_BSURFACE) return false;
  const int rebuilt = Ps_HealerSurfaceUtils::rebuiltSurface(surface, false, true);
  if (rebuilt == ZORQMIL_NO_TAG) return false;
  // Lenient, a surface that could go on only with the session's checks off stays too; every other answer
  // is undone, so true means the face now lies on the rebuilt surface.
  const ZORQMILResult answer = replaceStep(face, rebuilt, false, lenient ? ReplacedWithChecksOff : ZORQMIL_OK);
  return answer == ZORQMIL_OK || (lenient && answer == ReplacedWithChecksOff);
}

void Ps_Healer::fixdegeneracy(int entity) {
  bool isSurface = false;
  if (ZORQMILEntityIsSurface(entity, &isSurface) != ZORQMIL_OK || !isSurface) return;
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(entity, &span);
  // Sides of 0.5, 2, 2 and 0.00005 go on because the shortest is below 1e-4; a singular side
  // counts as 0 and goes on too.
  if (sidesOf(entity, span).shortest() >= DegenerateSide) return;
  const int face = onlyFaceOrDelete(entity);
  if (face == ZORQMIL_NO_TAG) return;
  if (const int rebuilt = Ps_HealerSurfaceUtils::rebuiltSurface(entity, true, false); rebuilt != ZORQMIL_NO_TAG)
    replaceStep(face, rebuilt, false);
}

void Ps_Healer::fixEntityStateInvalid(int surface) {
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(surface, &span);
  const Sides sides = sidesOf(surface, span);
  // Conversion is not tried with a singular side. A spun surface is handed on to be rebuilt or
  // deleted; any other kind stays as it is.
  if (sides.singular) {
    if (entityClass(surface) == ZORQMIL_CLASS_SPUN_SURFACE) Ps_HealerLocal::recreateOrDeleteSurface(surface);
    return;
  }
  // Either limit is enough to go on: a side of 620 is over 500, and a u range up to 3e7 is over
  // 2e7 even when all sides are short.
  const bool bounded =
      std::max({std::abs(span.umin), std::abs(span.umax), std::abs(span.vmin), std::abs(span.vmax)}) <= HugeParameter;
  if (sides.longest() <= HugeSide && bounded) return;
  const int face = onlyFaceOrDelete(surface);
  if (face == ZORQMIL_NO_TAG) return;
  ZORQMILSpan faceSpan;
  ZORQMILFaceGetSpan(face, &faceSpan);
  ZORQMILTag converted = ZORQMIL_NO_TAG;
  bool exact = false;
  // Converting over the face's span rather than the surface's keeps the unused, possibly huge,
  // remainder out of the B-spline.
  if (ZORQMILSurfaceConvertToBSpline(surface, &faceSpan, false, false, ConversionTolerance, &converted, &exact) !=
          ZORQMIL_OK ||
      converted == ZORQMIL_NO_TAG)
    return;
  replaceStep(face, converted, false);
}

ZORQMILResult Ps_Healer::repairFace(int& face) {
  // The edges are made tolerant before the protected repair begins, so a rollback of that step
  // does not take this back.
  for (int edge : edgesOf(face)) makeEdgeTolerant(edge, 0);
  ZORQMILFaceRepairOpt options;
  ZORQMILTplgyTrack track;
  ZORQMILResult result = NothingDone;
  Ps_Rollback::protect([&] { result = ZORQMILFaceRepair(face, &options, &track); });
  if (track.count != 0) ZORQMILTrackMemoryFree(&track);
  if (result != ZORQMIL_ERR_SURFACE_SELF_X) return result;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  const int rebuilt = Ps_HealerSurfaceUtils::rebuiltSurface(surface, true, false);
  if (rebuilt == ZORQMIL_NO_TAG) return NothingDone;
  return replaceStep(face, rebuilt, false);
}

ZORQMILResult Ps_Healer::reverseFaceSurfOrient(int face) {
  // One step: a refused attachment or projection must not leave the face without its surface or a coedge
  // without its curve.
  const SelfIntersectionCheckGuard selfIntersectionOff(false);
  const ContinuityCheckGuard continuityOff(false);
  return Ps_UndoneOnFailure([&] { return turnSurfaceOver(face); });
}

// Every edge on the trimmed curve gets its own B-spline of the basis curve, cut to the trim's low
// and high. Each edge is a step of its own, so a failure undoes that edge alone, and the answer is
// the last edge's, or OK when the curve has no edges.
ZORQMILResult Ps_Healer::fixTrCurve(int curve) {
  if (entityClass(curve) != ZORQMIL_CLASS_TRIMMED_CURVE) return NothingDone;
  ZORQMILTrimCurveDef trim;
  ZORQMILResult result = ZORQMILGetTrimCurveData(curve, &trim);
  if (result != ZORQMIL_OK) return result;
  Ps_KernelArray<int> edges;
  ZORQMILGetCurveEdges(curve, edges.count(), edges.data());
  for (int edge : edges) {
    const ZORQMILDomain kept(trim.low, trim.high);
    result = Ps_UndoneOnFailure([&] {
      ZORQMILTag bspline = ZORQMIL_NO_TAG;
      bool exact = false;
      ZORQMILResult r =
          ZORQMILGetBSplineOfCurve(trim.basis, &kept, false, false, FirstProjectionTolerance, &bspline, &exact);
      if (r == ZORQMIL_OK) r = ZORQMILEdgeAttachCurves(1, &edge, &bspline);
      return r;
    });
  }
  return result;
}

ZORQMILResult Ps_Healer::correctReverseFaces() {
  ZORQMILResult result = ZORQMIL_OK;
  for (int face : facesOf(body))
    if (reversedFaces.contains(face) && Ps_HealerLocal::faceHasCheckFaults(face)) result = reverseFaceSurfOrient(face);
  return result;
}

namespace Ps_HealerLocal {

ZORQMILResult recreateOrDeleteSurface(int surface) {
  ZORQMILResult asked = ZORQMIL_OK;
  const ZORQDynamicArray<int> faces = owningFaces(surface, asked);
  if (asked == ZORQMIL_OK && faces.isEmpty()) return deleteUnused(surface);
  // Several faces leave the surface as it is, with the query's own answer. Past the next test
  // there is exactly one face, which makes faces[0] valid.
  if (faces.count() > 1) return asked;
  const int rebuilt = Ps_HealerSurfaceUtils::rebuiltSurface(surface, true, false);
  if (asked != ZORQMIL_OK || rebuilt == ZORQMIL_NO_TAG) return asked;
  // The replacement deletes the old surface itself once nothing uses it.
  return replaceStep(faces[0], rebuilt, false, ZORQMIL_ERR_CHECKS_OFF_ONLY);
}

// Finds a point in the middle of the one collapsed side of a B-spline's pole net. The first and
// last rows are looked at before the first and last columns, and columns count only when neither
// row is collapsed. Two collapsed sides facing each other give no point, since neither stands out.
// The point is written only when the answer is true.
bool bsplineSurfaceDegeneratePole(int face, ZORQMILVector& point) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  if (entityClass(surface) != ZORQMIL_CLASS_BSURFACE) return false;
  ZORQMILBSplSrfDef def;
  if (ZORQMILGetBSplineSurface(surface, &def) != ZORQMIL_OK) return false;
  const int rows = def.nuVertices, perRow = def.nvVertices;
  // Poles lie row by row: with 5 per row and dimension 4, row 2, column 3 starts at (2 * 5 + 3) *
  // 4 = 52.
  auto pole = [&](int row, int column) { return def.vertices + (row * perRow + column) * def.dimension; };
  auto gap = [](const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); };
  auto rowLength = [&](int row) {
    double length = 0.0;
    for (int j = 1; j < perRow; ++j) length += gap(pole(row, j - 1), pole(row, j));
    return length;
  };
  auto columnLength = [&](int column) {
    double length = 0.0;
    for (int i = 1; i < rows; ++i) length += gap(pole(i - 1, column), pole(i, column));
    return length;
  };
  const double* chosen = nullptr;
  const bool firstRow = rowLength(0) < CollapsedPoleRow, lastRow = rowLength(rows - 1) < CollapsedPoleRow;
  if (firstRow != lastRow) {
    chosen = pole(firstRow ? 0 : rows - 1, perRow / 2);
  } else if (!firstRow) {
    const bool firstColumn = columnLength(0) < CollapsedPoleRow,
               lastColumn = columnLength(perRow - 1) < CollapsedPoleRow;
    if (firstColumn != lastColumn) chosen = pole(rows / 2, firstColumn ? 0 : perRow - 1);
  }
  if (chosen) {
    // Rational poles are divided by their weight here: (6, 2, 4, 2) becomes the point (3, 1, 2). A
    // zero weight is taken as 1 to avoid dividing by it.
    const double weight = def.rational && chosen[3] != 0.0 ? chosen[3] : 1.0;
    point = {chosen[0] / weight, chosen[1] / weight, chosen[2] / weight};
  }
  // The chosen pole points into the definition's memory, so its coordinates had to be copied
  // before this; afterwards the pointer is only compared with null.
  ZORQMILBSplSrfMemoryFree(def);
  return chosen != nullptr;
}

int countRelevantFaceLoops(const int& face) {
  const ZORQDynamicArray<int> loops = loopsOf(face);
  // A single loop counts whatever its type. From two on, undecided loops are left out: three loops
  // with one undecided give 2.
  if (loops.count() < 2) return loops.count();
  int counted = 0;
  for (int loop : loops) {
    ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_OUTER;
    ZORQMILLoopGetType(loop, &type);
    if (type != ZORQMIL_LOOP_UNDECIDED) ++counted;
  }
  return counted;
}

bool faceEdgesBoundingBox(int face, double box[6]) {
  bool any = false;
  std::fill(box, box + 6, 0.0);
  for (int edge : edgesOf(face)) {
    ZORQMILBox b;
    if (ZORQMILBounds(edge, &b) != ZORQMIL_OK) continue;
    const double low[3] = {b.lowX, b.lowY, b.lowZ}, high[3] = {b.highX, b.highY, b.highZ};
    for (int i = 0; i < 3; ++i) {
      // The first box found is taken as it is, because merging it with the initial zeros would
      // stretch the result to the origin: edges at x 5..8 and 6..9 give 5..9, not 0..9.
      box[i] = any ? std::min(box[i], low[i]) : low[i];
      box[i + 3] = any ? std::max(box[i + 3], high[i]) : high[i];
    }
    any = true;
  }
  // The answer does not depend on the edges: without a single usable box, the array holds six
  // zeros.
  return true;
}

}  // namespace Ps_HealerLocal
