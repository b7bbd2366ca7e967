// Face repair of the default healer, and the repair of a face whose surface intersects itself: the surface
// is rebuilt by lofting iso-parameter curves, first through u-curves, then through v-curves. The lofted
// surface goes under the face; when the face cannot take it and the body is a sheet whose face spans the
// whole surface, a new sheet made from the lofted surface stands in for the face.
#include <cmath>

#include "attributes/ps_attribtransfer.h"
#include "healing/ps_healer2.h"
#include "healing/ps_healerrestsheet.h"
#include "healing/ps_healerstep.h"
#include "jmil/evaluate.h"
#include "jmil/jmil.h"
#include "jmil/surface.h"
#include "postprocessing/zorqsurfaceloftutil.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"

namespace {

// The denser loft is tried first. Ten curves are the second try of FixSurfaceInterXParamCurves,
// for when the face refuses the first loft or a sheet made from it intersects itself.
constexpr int LoftCurves = 20;
constexpr int FewerLoftCurves = 10;
// Passed to the loft in place of a fault position, when no position could be found on the surface
// or when lofting around it did not help.
constexpr ZORQMILUVPoint NoParameterPoint{-1000.0, -1000.0};
// Absolute limit for each of the four span bounds: umax 1.0 against 1.000001 differs by 1e-6 and
// already counts as another span.
constexpr double SpanAgreement = 1e-8;
constexpr double OffsetConversionTolerance = 1e-6;

bool sameSpan(const ZORQMILSpan& a, const ZORQMILSpan& b) {
  return std::abs(a.umin - b.umin) <= SpanAgreement && std::abs(a.vmin - b.vmin) <= SpanAgreement &&
         std::abs(a.umax - b.umax) <= SpanAgreement && std::abs(a.vmax - b.vmax) <= SpanAgreement;
}

// The face's loops, not counting those undecidable at present tolerances when there are several.
int countedLoops(int face) {
  Ps_KernelArray<int> loops;
  ZORQMILFaceGetLoops(face, loops.count(), loops.data());
  // A lone loop counts as one whatever its type, so its type is not asked. With two loops of which
  // one is undecided the count is 1; with three of which one is undecided it is 2, and
  // sheetConditionsHold then refuses the face.
  if (loops.size() <= 1) return loops.size();
  int counted = 0;
  for (int loop : loops) {
    ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_INVALID;
    ZORQMILLoopGetType(loop, &type);
    if (type != ZORQMIL_LOOP_UNDECIDED) ++counted;
  }
  return counted;
}

// The sheet covers the surface's full span and knows nothing of the face's boundary, so callers
// test sheetConditionsHold before using it in place of a face.
ZORQMILResult sheetOf(int surface, int& sheet) {
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(surface, &span);
  return ZORQMILSurfaceMakeSheetBody(surface, &span, &sheet);
}

ZORQMILResult runFaceRepair(int face, bool splitAtTangentBreaks, bool removeSelfIntersections,
                            ZORQMILTplgyTrack& track) {
  ZORQMILFaceRepairOpt options;
  options.splitAtTangentBreaks = splitAtTangentBreaks;
  options.removeSelfIntersections = removeSelfIntersections;
  return Ps_UndoneOnFailure([&] { return ZORQMILFaceRepair(face, &options, &track); });
}

// The surface as the lofting reads it: an offset surface is lofted from its B-spline form.
int loftableForm(int surface) {
  int surfaceClass = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(surface, &surfaceClass);
  // Other surface classes are lofted as they are. An offset surface that cannot be converted is
  // handed back unchanged as well, so the caller still gets a surface to try.
  if (surfaceClass != ZORQMIL_CLASS_OFFSET_SURFACE) return surface;
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(surface, &span);
  ZORQMILTag converted = ZORQMIL_NO_TAG;
  bool exact = true;
  PS_CALL(ZORQMILSurfaceConvertToBSpline, surface, &span, false, false, OffsetConversionTolerance, &converted, &exact);
  return converted != ZORQMIL_NO_TAG ? converted : surface;
}

}  // namespace

// Works in two passes over the face. The first removes self-intersections, and its one answer that
// matters is Ps_SurfaceSelfIntersects, which starts the rebuilding of the surface. The second
// splits at tangent breaks and runs whether or not the rebuilding succeeded; its result is the one
// returned.
ZORQMILResult Ps_Healer2::FaceRepair(int& face) {
  ZORQMILTplgyTrack track;
  if (runFaceRepair(face, false, true, track) == Ps_SurfaceSelfIntersects) FixSurfSelfIntersection(face);
  const ZORQMILResult result = runFaceRepair(face, true, false, track);
  if (track.count != 0) ZORQMILTrackMemoryFree(&track);
  return result;
}

ZORQMILResult Ps_Healer2::replaceFaceSurface(int face, int surface) {
  return Ps_UndoneOnFailure([&] { return ZORQSurfaceLoftutil::psFaceReplaceSurf(face, surface); });
}

// A replacement sheet is the whole untrimmed surface. It can stand for the face only if the face
// reaches the same span and has at most one counted loop, since a hole would be lost, and only if
// the body is itself a sheet.
bool Ps_Healer2::sheetConditionsHold(int surface, int face) const {
  ZORQMILSpan faceSpan, surfaceSpan;
  ZORQMILFaceGetSpan(face, &faceSpan);
  ZORQMILSurfaceGetSpan(surface, &surfaceSpan);
  return sameSpan(faceSpan, surfaceSpan) && bodyType == ZORQMIL_BODY_SHEET && countedLoops(face) < 2;
}

int Ps_Healer2::faceCount() const {
  Ps_KernelArray<int> faces;
  // The null pointer in place of a list asks for the count alone.
  ZORQMILBodyGetFaces(body, faces.count(), nullptr);
  return faces.size();
}

// Stores the sheet in replacementBody, which tolerizeOrHandOver later reads to tell a replaced
// face from one that kept its place in the body.
ZORQMILResult Ps_Healer2::makeReplacementSheet(int surface) { return sheetOf(surface, replacementBody); }

// The face leaves the body as a sheet of its own; the body's other faces, without every face split off so
// far, are one rest sheet, which replaces the rest sheet of an earlier split.
ZORQMILResult Ps_Healer2::splitOffFace(int face, int surface) {
  int sheet = ZORQMIL_NO_TAG;
  // The face's own sheet is made first, so that a failure here leaves splitOffFaces and the rest
  // sheet as they were.
  ZORQMILResult result = sheetOf(surface, sheet);
  if (result != ZORQMIL_OK || sheet == ZORQMIL_NO_TAG) return result;
  // The face is entered before the rest is gathered, because the loop below leaves out what
  // splitOffFaces holds. In a body of faces A, B and C, splitting A gives the rest B and C;
  // splitting B afterwards gives the rest C.
  splitOffFaces.add(face);
  Ps_KernelArray<int> faces;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  ZORQDynamicArray<int> rest;
  for (int other : faces)
    if (!splitOffFaces.contains(other)) rest.add(other);
  int restMade = ZORQMIL_NO_TAG;
  // Once all faces of the body are split off there is no rest to make, and restMade goes on as no
  // tag.
  if (!rest.isEmpty()) {
    result = ZORQMILFaceMakeSheetBody(rest.count(), rest.data(), &restMade);
    // Without a rest sheet the split is taken back: the face, added last, leaves the list again,
    // and its new sheet is deleted before anything refers to it.
    if (result != ZORQMIL_OK || restMade == ZORQMIL_NO_TAG) {
      splitOffFaces.removeAt(splitOffFaces.count() - 1);
      ZORQMILDeleteEntity(1, &sheet);
      return result;
    }
  }
  Ps_ReplaceRestSheet(cocoon, restSheet, sheet, restMade);
  return ZORQMIL_OK;
}

bool Ps_Healer2::FixSurfaceInterXParamCurves(int surface, int face) {
  // Starting from failure makes a loft that gave no surface fall through to the v-curves.
  ZORQMILResult result = Ps_HealerFailed;
  ZORQSurfaceLoftutil u(surface, faultUV, LoftCurves);
  const int s = u.loftUparam(LoftCurves) == ZORQMIL_OK ? u.getSurface() : ZORQMIL_NO_TAG;
  if (s != ZORQMIL_NO_TAG) result = replaceFaceSurface(face, s);
  if (result == ZORQMIL_OK) return true;
  // The loft worked but the face refused it. A face that meets the sheet conditions gets a sheet,
  // and fewer curves are tried only if that sheet intersects itself; any other face gets the
  // sparser loft put under it.
  if (s != ZORQMIL_NO_TAG) {
    auto fewerCurves = [&] { return u.loftUparam(FewerLoftCurves) == ZORQMIL_OK ? u.getSurface() : ZORQMIL_NO_TAG; };
    if (sheetConditionsHold(surface, face)) {
      // A face that is the whole body can be replaced by one sheet. With neighbours it has to be
      // split off, so that the other faces survive in the rest sheet.
      const bool alone = faceCount() == 1;
      result = alone ? makeReplacementSheet(s) : splitOffFace(face, s);
      if (result == ZORQMIL_ERR_SELF_INTERSECTING) {
        const int retry = fewerCurves();
        result = alone ? makeReplacementSheet(retry) : splitOffFace(face, retry);
      }
    } else if (const int retry = fewerCurves(); retry != ZORQMIL_NO_TAG) {
      result = replaceFaceSurface(face, retry);
    }
  }
  if (result == ZORQMIL_OK) return true;

  ZORQSurfaceLoftutil v(surface, faultUV, LoftCurves);
  const int s3 = v.loftVparam(LoftCurves) == ZORQMIL_OK ? v.getSurface() : ZORQMIL_NO_TAG;
  result = s3 != ZORQMIL_NO_TAG ? replaceFaceSurface(face, s3) : Ps_HealerFailed;
  if (result == ZORQMIL_OK) return true;
  // The v-curves do not split faces off. When the body has several faces, or the sheet conditions
  // fail, the sparser loft is tried under the face instead.
  if (sheetConditionsHold(surface, face) && faceCount() == 1) {
    result = makeReplacementSheet(s3);
    if (result == ZORQMIL_ERR_SELF_INTERSECTING)
      result = makeReplacementSheet(v.loftVparam(FewerLoftCurves) == ZORQMIL_OK ? v.getSurface() : ZORQMIL_NO_TAG);
  } else if (v.loftVparam(FewerLoftCurves) == ZORQMIL_OK && v.getSurface() != ZORQMIL_NO_TAG) {
    result = replaceFaceSurface(face, v.getSurface());
  }
  return result == ZORQMIL_OK;
}

// Lofts without a fault position and at a single density. The u-curves may replace the surface,
// make a sheet or split the face off; the v-curves follow if all that failed, and make a sheet
// only when the face is the whole body.
bool Ps_Healer2::FixSurfaceSelfInterXParamCurve(int surface, int face) {
  ZORQMILResult result = Ps_HealerFailed;
  ZORQSurfaceLoftutil u(surface, NoParameterPoint, LoftCurves);
  const int s = u.loftUparamForSelfIntxCrv() == ZORQMIL_OK ? u.getSurface() : ZORQMIL_NO_TAG;
  if (s != ZORQMIL_NO_TAG) {
    result = replaceFaceSurface(face, s);
    if (result != ZORQMIL_OK && sheetConditionsHold(surface, face))
      result = faceCount() == 1 ? makeReplacementSheet(s) : splitOffFace(face, s);
  }
  if (result == ZORQMIL_OK) return true;

  ZORQSurfaceLoftutil v(surface, NoParameterPoint, LoftCurves);
  const int s3 = v.loftVparamForSelfIntxCrv() == ZORQMIL_OK ? v.getSurface() : ZORQMIL_NO_TAG;
  if (s3 != ZORQMIL_NO_TAG) {
    result = replaceFaceSurface(face, s3);
    if (result != ZORQMIL_OK && sheetConditionsHold(surface, face) && faceCount() == 1)
      result = makeReplacementSheet(s3);
  }
  return result == ZORQMIL_OK;
}

ZORQMILResult Ps_Healer2::FixSurfSelfIntersection(int& face) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  const ZORQMILResult surfaceAsked = ZORQMILFaceGetSurface(face, &surface);
  ZORQMILGeomCheckOpt options;
  // One fault is enough, since only the position of faults[0] is used below.
  options.maxFaults = 1;
  options.geometry = ZORQMIL_GEOMCHECK_SELF_X;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults;
  PS_CALL(ZORQMILGeometryCheck, surface, &options, faults.count(), faults.data());
  // The kernel found no self-intersection to repair, so the face is left alone and the answer is
  // that of the surface query.
  if (faults.empty()) return surfaceAsked;

  const int lofted = loftableForm(surface);
  ZORQMILUVPoint at = NoParameterPoint;
  ZORQMILResult inverted = ZORQMIL_OK;
  {
    // The surface is already known to intersect itself, so the inversion runs with both checks
    // switched off. The block limits this to the inversion; the repairs below run after the guards
    // have ended.
    const SelfIntersectionCheckGuard selfIntersectionOff(false);
    const ContinuityCheckGuard continuityOff(false);
    inverted = ZORQMILInvertOnSurface(lofted, &faults[0].point, &at);
  }
  bool repaired = false;
  // Without a parameter position the loft around the fault has nothing to go by, which leaves the
  // variant that needs none.
  if (inverted != ZORQMIL_OK) {
    repaired = FixSurfaceSelfInterXParamCurve(lofted, face);
  } else {
    // Has to be set before the call below, which builds its u and v lofts from faultUV.
    faultUV = at;
    repaired = FixSurfaceInterXParamCurves(lofted, face) || FixSurfaceSelfInterXParamCurve(lofted, face);
  }
  if (!repaired) return Ps_SurfaceSelfIntersects;
  return tolerizeOrHandOver(face);
}

// After a repaired surface the face's vertices get the tolerances they now need; after a replacement
// sheet, that sheet becomes the result.
ZORQMILResult Ps_Healer2::tolerizeOrHandOver(int face) {
  Ps_KernelArray<int> vertices;
  const ZORQMILResult listed = ZORQMILFaceGetVertices(face, vertices.count(), vertices.data());
  // No replacement sheet means the face is still in use, and its vertices may now lie off the new
  // surface.
  if (replacementBody == ZORQMIL_NO_TAG) {
    for (int vertex : vertices) TolerizeVertex(vertex);
  } else if (cocoon.isEmpty()) {
    // The attributes sit on the old body and are copied before the sheet joins the results. A
    // cocoon that already holds something is left as it is.
    if (replacementBody != body) Ps_AttribTransfer::transferAttribs(body, replacementBody);
    cocoon.add(replacementBody);
  }
  return listed;
}
