/*
 * Reads a kernel face's topology and geometry, and checks, repairs, converts or writes out the
 * face. Geometry has two sources: numbers recorded on the face, and the kernel itself. getSurface,
 * isForward and getSpan each look for the record first and fall back on their twins ending in 2;
 * the surface wrappers combine a surface, a span and a sense. Distance, repair and conversion go
 * by the kernel's surface and ignore the record. Once clearFaceAttribs has removed the record, the
 * same accessors answer from the kernel.
 */
#include "topology/ps_facetag.h"

#include <algorithm>

#include "attributes/ps_attent.h"
#include "conversion/ps_box.h"
#include "conversion/ps_domain.h"
#include "geometry/ps_surfacetag.h"
#include "gk_surface3.h"
#include "jmil/jmil.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "preprocessing/ps_trimmingutil.h"
#include "ps_surface.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_geomdistance.h"
#include "topology/ps_looptag.h"
#include "topology/ps_shelltag.h"
#include "topology/ps_taglist.h"
#include "topology/ps_vertextag.h"
#include "zorqoption.h"

namespace {

// The recorded geometry counts only where its array is long enough to hold it.
constexpr int SenseAndSurface = 2;
constexpr int SpanCorners = 4;
// Positions in the recorded integers: {1, 57} means a forward face on the surface with tag 57.
enum RecordedInteger { Sense = 0, Surface = 1 };

struct OrientedSurface {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  bool sense = true;
};

OrientedSurface orientedSurfaceOf(ZORQMILTag face) {
  OrientedSurface oriented;
  PS_CALL(ZORQMILFaceGetOrientedSurface, face, &oriented.surface, &oriented.sense);
  return oriented;
}

ZORQMILSpan kernelSpanOf(ZORQMILTag face) {
  ZORQMILSpan span{0.0, 0.0, 0.0, 0.0};
  PS_CALL(ZORQMILFaceGetSpan, face, &span);
  return span;
}

ZORQMILTag ownSurfaceOf(ZORQMILTag face) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILFaceGetSurface, face, &surface);
  return surface;
}

// The framework surface over the kernel surface, which it refers to without copying, read over the span.
Gk_Surface3Handle wrap(Ps_SurfaceTag* surface, const Gk_Span& span, bool sense) {
  // The kernel surface must outlive the returned handle, because the base surface only refers to
  // it.
  const Gk_BiLinMap identity{Gk_LinMapExt(true), Gk_LinMapExt(false)};
  return Gk_Surface3::Create(Gk_BaseSurface3Handle(new Ps_BaseSurface(surface, span)), sense, identity);
}

constexpr int FaceCheckFields[] = {5, 2, 0, 1, 1, 0, 1};

ZORQMILFaceCheckOpt faceCheckOptions() {
  ZORQMILFaceCheckOpt options;
  // Field i gets value i of FaceCheckFields, so the two orders must stay in step: maxFaults gets
  // 5, geometry 2, topologyGeometry 0. A field added here needs a value there and a higher loop
  // bound.
  int* fields[] = {&options.maxFaults,      &options.geometry, &options.topologyGeometry,    &options.sizeBox,
                   &options.localStructure, &options.loops,    &options.faceSelfIntersection};
  for (int i = 0; i < 7; ++i) *fields[i] = FaceCheckFields[i];
  return options;
}

// Conversion to a B-spline: the face span, clipped to the surface's where the kernel finds it outside.
constexpr ZORQMILResult SpanOutsideSurface = 14;
constexpr double FirstTolerance = 1e-6;
constexpr double LastTolerance = 0.001;

// Leaves the overlap of the two spans: a face reaching u 1.2 on a surface that ends at u 1.0 is
// cut to 1.0.
void clipTo(ZORQMILSpan& span, const ZORQMILSpan& surface) {
  span.umin = std::max(span.umin, surface.umin);
  span.vmin = std::max(span.vmin, surface.vmin);
  span.umax = std::min(span.umax, surface.umax);
  span.vmax = std::min(span.vmax, surface.vmax);
}

// Only a B-spline surface that the face uses a proper part of is worth converting to another B-spline.
bool worthConverting(ZORQMILTag surface, const ZORQMILSpan& faceSpan) {
  if (Ps_ClassOf(surface) != ZORQMIL_CLASS_BSURFACE) return true;
  // On a B-spline over 0 to 1 in u and v, a face using u 0 to 0.5 passes, and one using the whole
  // surface does not, as its conversion would cut nothing away.
  ZORQMILSpan own;
  PS_CALL(ZORQMILSurfaceGetSpan, surface, &own);
  const Ps_Box2 surfaceBox(own), faceBox(faceSpan);
  return surfaceBox.isContained(faceBox) && !surfaceBox.isEqual(faceBox);
}

// Tries up to four tolerances, 1e-6, 1e-5, 1e-4 and 1e-3, and stops at the first one the kernel
// accepts, so the tightest workable fit wins. The B-spline starts as 0, which makeBSpline takes as
// no conversion.
ZORQMILTag convertToBSpline(ZORQMILTag surface, ZORQMILSpan span, bool allowRational) {
  ZORQMILTag bspline = ZORQMIL_NO_TAG;
  for (double tolerance = FirstTolerance; tolerance <= LastTolerance; tolerance *= 10.0) {
    bool exact = true;
    const ZORQMILSpan attempt = span;
    const ZORQMILResult result =
        ZORQMILSurfaceConvertToBSpline(surface, &attempt, false, !allowRational, tolerance, &bspline, &exact);
    if (result == ZORQMIL_OK) break;
    // The clipped span is used from the next pass on, so that retry also runs at a tolerance ten
    // times looser. Other failures go on with the span unchanged.
    if (result == SpanOutsideSurface) {
      ZORQMILSpan own;
      PS_CALL(ZORQMILSurfaceGetSpan, surface, &own);
      clipTo(span, own);
    }
  }
  return bspline;
}

ZORQMILTag definitionOfNativeGeometry() {
  ZORQMILTag definition = ZORQMIL_NO_TAG;
  // Called without PS_CALL: when the lookup sets nothing, 0 is returned and clearFaceAttribs skips
  // its deletion.
  ZORQMILGetAttribDefByName(Ps_AttEnt::definition.name, &definition);
  return definition;
}

}  // namespace

Ps_ShellTag* Ps_FaceTag::getShell() const {
  ZORQMILTag shell = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILFaceGetShells, getDef(), &shell);
  return Ps_AsTag<Ps_ShellTag>(shell);
}

ZORQDynamicArray<Ps_LoopTag*> Ps_FaceTag::getLoops() const {
  return PS_LIST(Ps_LoopTag, ZORQMILFaceGetLoops, getDef());
}

// The counts and the indexed accessors fetch the whole kernel list on each call, so a loop should
// hold on to the list from getLoops, getEdges or getVertices.
int Ps_FaceTag::getNumberOfLoops() const { return getLoops().count(); }

Ps_LoopTag* Ps_FaceTag::getLoopAt(int index) const { return Ps_TagAt(getLoops(), index); }

ZORQDynamicArray<Ps_EdgeTag*> Ps_FaceTag::getEdges() const {
  return PS_LIST(Ps_EdgeTag, ZORQMILFaceGetEdges, getDef());
}

int Ps_FaceTag::getNumberOfEdges() const { return getEdges().count(); }

Ps_EdgeTag* Ps_FaceTag::getEdgeAt(int index) const { return Ps_TagAt(getEdges(), index); }

ZORQDynamicArray<Ps_VertexTag*> Ps_FaceTag::getVertices() const {
  return PS_LIST(Ps_VertexTag, ZORQMILFaceGetVertices, getDef());
}

int Ps_FaceTag::getNumberOfVertices() const { return getVertices().count(); }

Ps_VertexTag* Ps_FaceTag::getVertexAt(int index) const { return Ps_TagAt(getVertices(), index); }

// Null can mean no record or a recorded tag 0, so callers must test found and not the pointer. A
// lone integer counts as no record.
Ps_SurfaceTag* Ps_FaceTag::extractAttributeSurf(bool& found) const {
  const ZORQDynamicArray<int> recorded = Ps_RecordedIntegers(getDef());
  found = recorded.count() >= SenseAndSurface;
  return found ? Ps_AsTag<Ps_SurfaceTag>(recorded[Surface]) : nullptr;
}

bool Ps_FaceTag::extractAttributeSense(bool& found) const {
  const ZORQDynamicArray<int> recorded = Ps_RecordedIntegers(getDef());
  found = recorded.count() >= SenseAndSurface;
  return found && recorded[Sense] != 0;
}

// The span sits in the doubles and is tested apart from the integers, so a face may have a
// recorded surface and still take its span from the kernel. Recorded {0, 0, 2, 1} means u 0 to 2
// and v 0 to 1.
Gk_Span Ps_FaceTag::extractAttributeSpan(bool& found) const {
  const ZORQDynamicArray<double> recorded = Ps_RecordedDoubles(getDef());
  found = recorded.count() >= SpanCorners;
  if (!found) return Gk_Span();
  return Ps_Span(ZORQMILSpan{recorded[0], recorded[1], recorded[2], recorded[3]});
}

Ps_SurfaceTag* Ps_FaceTag::getSurface() const {
  bool found = false;
  Ps_SurfaceTag* recorded = extractAttributeSurf(found);
  // found decides, so a recorded tag 0 gives null and does not fall back on the kernel.
  return found ? recorded : getSurface2();
}

bool Ps_FaceTag::isForward() const {
  bool found = false;
  const bool recorded = extractAttributeSense(found);
  return found ? recorded : isForward2();
}

Gk_Span Ps_FaceTag::getSpan() const {
  bool found = false;
  const Gk_Span recorded = extractAttributeSpan(found);
  return found ? recorded : getSpan2();
}

Ps_SurfaceTag* Ps_FaceTag::getSurface2() const { return Ps_AsTag<Ps_SurfaceTag>(orientedSurfaceOf(getDef()).surface); }

bool Ps_FaceTag::isForward2() const { return orientedSurfaceOf(getDef()).sense; }

Gk_Span Ps_FaceTag::getSpan2() const { return Ps_Span(kernelSpanOf(getDef())); }

Gk_Surface3Handle Ps_FaceTag::wrappedSurface() const {
  const bool sense = isForward();
  const Gk_Span span = getSpan();
  if (span.isDegenerate()) return Gk_Surface3Handle();
  Ps_SurfaceTag* surface = getSurface();
  return surface ? wrap(surface, span, sense) : Gk_Surface3Handle();
}

Gk_Surface3Handle Ps_FaceTag::GetSurface() const {
  const Gk_Span span = getSpan();
  if (span.isDegenerate()) return Gk_Surface3Handle();
  Ps_SurfaceTag* surface = getSurface();
  return surface ? wrap(surface, span, true) : Gk_Surface3Handle();
}

// Unlike in wrappedSurface, a degenerate span is wrapped as well; only a missing surface gives an
// empty handle.
Gk_Surface3Handle Ps_FaceTag::wrappedSurface2() const {
  const bool sense = isForward2();
  const Gk_Span span = getSpan2();
  Ps_SurfaceTag* surface = getSurface2();
  return surface ? wrap(surface, span, sense) : Gk_Surface3Handle();
}

Gk_Surface3Handle Ps_FaceTag::GetSurfaceAnalytic() const {
  Ps_SurfaceTag* surface = Ps_AsTag<Ps_SurfaceTag>(orientedSurfaceOf(getDef()).surface);
  return surface ? wrap(surface, Gk_Span(), true) : Gk_Surface3Handle();
}

void Ps_FaceTag::clearFaceAttribs(Ps_FaceTag* face) {
  bool recorded = false;
  // Called only for its flag; the surface it returns is dropped.
  face->extractAttributeSurf(recorded);
  for (Ps_LoopTag* loop : face->getLoops()) {
    ZORQDynamicArray<ZORQMILTag> named;
    for (Ps_CoedgeTag* coedge : loop->getCoedges())
      for (int tag : Ps_CoedgeTag::clearFinAttribs(coedge)) named.add(tag);
    // The curves go after the fin records of the loop are cleared, so none of those records is
    // left naming a deleted curve.
    if (!named.isEmpty()) PS_CALL(ZORQMILDeleteEntity, named.count(), named.data());
  }
  // Fins are cleared whether or not the face has a record of its own, so this test comes after the
  // loops.
  if (!recorded) return;
  if (const ZORQMILTag definition = definitionOfNativeGeometry())
    PS_CALL(ZORQMILEntityDeleteAttribs, Ps_TagOf(face), definition);
}

double Ps_FaceTag::getDistance(const ZORQPoint3D& point) const {
  const ZORQMILTag surface = ownSurfaceOf(getDef());
  if (surface == ZORQMIL_NO_TAG) return 0.0;
  ZORQMIRangeResultEnm found = ZORQMIL_RANGE_NOT_FOUND;
  const double distance = Ps_MinDistance(surface, point, found);
  // Anything but a found nearest point raises the framework's assertion.
  if (found != ZORQMIL_RANGE_FOUND) Ps_Assert();
  return distance;
}

// Only the presence of a fault matters: the fault list is freed unread, and the same two repairs
// run whatever the check found. The face is not checked again afterwards.
bool Ps_FaceTag::repair() {
  const ZORQMILFaceCheckOpt options = faceCheckOptions();
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  PS_CALL(ZORQMILFaceCheck, getDef(), &options, &count, &faults);
  if (count == 0) return true;
  ZORQMILArrayDelete(faults);
  ZORQMILFaceRepairOpt repairs;
  repairs.splitAtTangentBreaks = true;
  repairs.removeSelfIntersections = true;
  ZORQMILTplgyTrack track;
  PS_CALL(ZORQMILFaceRepair, getDef(), &repairs, &track);
  // The kernel allocates memory for the track, which would leak if it were not freed here.
  ZORQMILTrackMemoryFree(&track);
  return true;
}

// attempted is set to true but never cleared here, so the caller must initialise it. It is true
// also when every tolerance failed and the face kept its surface.
void Ps_FaceTag::makeBSpline(Ps_FaceTag* face, bool allowRational, bool& attempted) {
  const ZORQMILTag surface = ownSurfaceOf(Ps_TagOf(face));
  const ZORQMILSpan span = kernelSpanOf(Ps_TagOf(face));
  // With the option on, a surface that is not approximated stays as it is and attempted is not
  // touched.
  if (surface != ZORQMIL_NO_TAG && ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::SplineApproximatedOnly) &&
      !Ps_AsTag<Ps_SurfaceTag>(surface)->isApproximated())
    return;
  if (!worthConverting(surface, span)) return;
  attempted = true;
  if (const ZORQMILTag bspline = convertToBSpline(surface, span, allowRational))
    Ps_TrimmingUtil::replaceSurfOrKeepFace(Ps_TagOf(face), bspline);
}

// The sheet body made from the face is deleted whether or not the writing succeeded, so no extra
// body stays in the session. False when no sheet could be made or the writing failed.
bool Ps_FaceTag::dump(const char* path) const {
  const ZORQMILTag face = getDef();
  ZORQMILTag sheet = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILFaceMakeSheetBody, 1, &face, &sheet);
  if (sheet == ZORQMIL_NO_TAG) return false;
  const bool written = Ps_AsTag<Ps_BodyTag>(sheet)->dump(path);
  PS_CALL(ZORQMILDeleteEntity, 1, &sheet);
  return written;
}
