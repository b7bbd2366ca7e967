// Cutting periodic faces at their seams and at equal fractions of the period, giving ring edges vertices,
// and cutting periodic closed B-spline edge curves down to what the edge uses.
#include <cmath>
#include <cstring>

#include "conversion/ps_box.h"
#include "conversion/ps_domain.h"
#include "geometry/ps_surfacetag.h"
#include "gk_def.h"
#include "gk_surface3.h"
#include "gk_surfacecallback3.h"
#include "jmil/curve.h"
#include "jmil/evaluate.h"
#include "jmil/jmil.h"
#include "jmil/memory.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "preprocessing/ps_trimmingutil.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "topology/ps_taglist.h"
#include "zorqbrepexporter.h"
#include "zorqentityevents.h"
#include "zorqenvironment.h"
#include "zorqoption.h"

namespace {

// A normal outcome of planPeriodicSplit rather than a failure. splitPeriodicFace hands it on with
// no pieces, and splitPeriodicFacesImpl goes on to the next face whatever comes back.
constexpr ZORQMILResult NothingDone = 157;
constexpr ZORIResult VariableMissing = static_cast<ZORIResult>(0x1000001);

// InU is true so that the bool parameters of the split methods convert directly, true meaning u.
// It also puts v at index 0 and u at index 1 of a plan's flags, while the kernel's parametrization
// array has u first.
enum Direction : bool { InV = false, InU = true };

bool on(ZORQOption* option) { return ZORQOptionUtils::GetBoolValue(option); }

// A set variable overrides the option both ways; without it the option alone decides.
bool seamSplittingDisabled() {
  const bool split = on(Ps_OptionDoc::SplitPeriodic);
  // Preset to the option's answer; the value is used after the lookup only when the result is not
  // VariableMissing.
  bool disable = !split;
  if (ZORQEnvironment::GetVariable("ZORQDisableSeamEdges", disable) == VariableMissing) return !split;
  return disable;
}

// Copies the kernel's list into an array of its own, so that callers can cut topology while they
// walk it. The query's result is not looked at: a query that delivers no tags gives an empty list.
ZORQDynamicArray<ZORQMILTag> kernelTags(ZORQMILResult (*query)(ZORQMILTag, int*, ZORQMILTag**), ZORQMILTag entity) {
  Ps_KernelArray<ZORQMILTag> tags;
  query(entity, tags.count(), tags.data());
  ZORQDynamicArray<ZORQMILTag> list;
  for (ZORQMILTag tag : tags) list.add(tag);
  return list;
}

double low(const ZORQMILSpan& span, Direction d) { return d == InU ? span.umin : span.vmin; }
double high(const ZORQMILSpan& span, Direction d) { return d == InU ? span.umax : span.vmax; }

// A value on either bound is outside, because a cut along the face's own border would part
// nothing.
bool strictlyInside(double value, const ZORQMILSpan& span, Direction d) {
  return value > low(span, d) && value < high(span, d);
}

ZORQMILTag surfaceOf(ZORQMILTag face) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  return surface;
}

// The span stays all zero when the kernel writes nothing; callers get no other sign of a failed
// query.
ZORQMILSpan surfaceSpanOf(ZORQMILTag surface) {
  ZORQMILSpan span{0.0, 0.0, 0.0, 0.0};
  ZORQMILSurfaceGetSpan(surface, &span);
  return span;
}

ZORQMILSpan faceSpanOf(ZORQMILTag face) {
  ZORQMILSpan span{0.0, 0.0, 0.0, 0.0};
  ZORQMILFaceGetSpan(face, &span);
  return span;
}

// Only faces whose loops do not make one plain outer boundary need a seam split (under the option that
// asks for this filter).
bool needsSeamSplit(Ps_FaceTag* face) {
  // Analytic surfaces are turned away before their loops are read, unless the option lets them in.
  if (!on(Ps_OptionDoc::SplitAnalytics) && face->getSurface()->isAnalytic()) return false;
  const ZORQDynamicArray<Ps_LoopTag*> loops = face->getLoops();
  // Without loops the face has no boundary, as on a whole torus, so nothing yet cuts it open.
  if (loops.isEmpty()) return true;
  int outer = 0;
  for (Ps_LoopTag* loop : loops) {
    ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_OUTER;
    PS_CALL(ZORQMILLoopGetType, Ps_TagOf(loop), &type);
    switch (type) {
      case ZORQMIL_LOOP_VERTEX:
      case ZORQMIL_LOOP_WINDING:
      case ZORQMIL_LOOP_OUTER_SINGULAR:
      case ZORQMIL_LOOP_UNDECIDED:
      case ZORQMIL_LOOP_OTHER_PERIODIC: return true;
      case ZORQMIL_LOOP_OUTER: ++outer; break;
      default: break;
    }
  }
  // Loops of the remaining types fall to the default and do not count. One outer loop with two
  // holes gives 1 and needs no split; no outer loop, or two of them, does.
  return outer != 1;
}

// Whether the face's range strictly straddles a multiple of the period.
bool isSeamCrossed(double surfaceLow, double surfaceHigh, double faceLow, double faceHigh) {
  // With the option off this test finds no crossing, which leaves force and the full-period test
  // to decide.
  if (!on(Ps_OptionDoc::ChkSeam)) return false;
  const double period = surfaceHigh - surfaceLow;
  // Picks the multiple of the period at or below the face's upper end, then measures both ends
  // from it. For a surface range 0 to 6.28 and a face from 5 to 7, k is 1, hi is 0.72 and lo is
  // -1.28, so the seam is crossed. A face from 1 to 3 gives k 0 and lo 1, so it is not.
  const int k = static_cast<int>((faceHigh - surfaceLow) / period);
  const double hi = (faceHigh - surfaceLow) - k * period;
  const double lo = (faceLow - surfaceLow) - k * period;
  // An end within its tolerance of the seam counts as lying on it, so a face that merely touches
  // the seam is not cut.
  return hi > 0 && lo < 0 && !Gk_Func::equal(std::fabs(hi), 0.0, 1.35e-7) && !Gk_Func::equal(std::fabs(lo), 0.0, 1e-10);
}

// The interval of the iso-parameter curve that crosses the face: from the face span's one end in the
// other direction to its other end, past the curve's period where it wraps.
ZORQMILDomain isoCurveDomainOnFace(ZORQMILTag face, double value, Direction d, ZORQMILTag curve) {
  const ZORQMILTag surface = surfaceOf(face);
  const ZORQMILSpan span = faceSpanOf(face);
  ZORQMILDomain domain{0.0, 0.0};
  PS_CALL(ZORQMILGetCurveDomain, curve, &domain);
  // The cutting direction's parameter is held at the value while the other runs over the face's
  // span: for a u cut these are (value, vmin) and (value, vmax).
  const ZORQMILUVPoint ends[2] = {d == InU ? ZORQMILUVPoint{value, span.vmin} : ZORQMILUVPoint{span.umin, value},
                                  d == InU ? ZORQMILUVPoint{value, span.vmax} : ZORQMILUVPoint{span.umax, value}};
  double* bounds[2] = {&domain.low, &domain.high};
  for (int i = 0; i < 2; ++i) {
    ZORQMILVector at;
    PS_CALL(ZORQMILEvaluateSurface, surface, &ends[i], 0, 0, false, &at);
    // The curve's own parameter need not equal the surface's, so each end is evaluated as a point
    // in space and that point is inverted on the curve.
    PS_CALL(ZORQMILInvertCurve, curve, &at, bounds[i]);
  }
  // On a closed curve the upper end can invert to a parameter at or below the lower one. With a
  // period of 6.28, ends at 5 and 1 become 5 to 7.28, and two ends at 0 become the full turn 0 to
  // 6.28. A curve without a period cannot wrap, hence the assertion.
  if (Gk_Func::lesseq(domain.high, domain.low, Gk_Def::FuzzKnot)) {
    ZORQMILParamDef param;
    PS_CALL(ZORQMILGetCurveParametrization, curve, &param);
    if (param.periodicity == ZORQMIL_PARAM_NOT_PERIODIC) Ps_Assert();
    domain.high += param.high - param.low;
  }
  return domain;
}

ZORQDynamicArray<int> concatenated(const ZORQDynamicArray<int>& a, const ZORQDynamicArray<int>& b) {
  ZORQDynamicArray<int> joined = a;
  for (int tag : b) joined.add(tag);
  return joined;
}

ZORQIdentifier faceIdentifier(int face) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(face), ZORQBRepExporter::ZORQBRepTypeFace, nullptr, "ps_facetag");
}

// The pieces include the face's own tag, because splitFaceAtParameter appends it to the new faces,
// so a listener finds the original among its results.
void reportSplit(int face, const ZORQDynamicArray<int>& pieces) {
  ZORQIdentifiers results;
  for (int piece : pieces) results.add(faceIdentifier(piece));
  ZORQEndProcessEntityEvent::Fire(ZORIResult::Success, faceIdentifier(face), results, true, true);
}

}  // namespace

// The disabling switch is read here and not in splitPeriodicFacesImpl, which cuts regardless when
// called directly. Trimming comes last so that it meets the faces as the cuts left them.
void Ps_BodyTag::splitPeriodics(bool force, int pieces) {
  if (seamSplittingDisabled()) return;
  splitPeriodicFacesImpl(getDef(), force, pieces);
  Ps_TrimmingUtil().trimFaces(this);
}

ZORQMILResult Ps_BodyTag::SplitRingEdges() {
  if (!on(Ps_OptionDoc::SplitRingEdge)) return ZORQMIL_OK;
  // Results are dropped edge by edge, so an edge that cannot be etched does not keep the others
  // from their vertices.
  for (ZORQMILTag edge : kernelTags(ZORQMILBodyGetEdges, getDef())) {
    bool ring = false;
    splitRingEdge(&edge, &ring);
  }
  return ZORQMIL_OK;
}

int Ps_BodyTag::splitPeriodicFacesImpl(int body, bool force, int pieces) {
  // The list is taken before the first cut. Pieces made on the way are not visited again, since
  // splitPeriodicFace has already carried them through both directions.
  const ZORQDynamicArray<ZORQMILTag> faces = kernelTags(ZORQMILBodyGetFaces, body);
  Ps_OptionDoc::SplitPeriodicPhase.setMax(faces.count());
  const bool filtered = on(Ps_OptionDoc::AddPropEdge);
  for (int i = 0; i < faces.count(); ++i) {
    Ps_OptionDoc::SplitPeriodicPhase.setDone(i + 1);
    if (filtered && !needsSeamSplit(Ps_AsTag<Ps_FaceTag>(faces[i]))) continue;
    int made = 0;
    splitPeriodicFace(faces[i], force, pieces, &made, nullptr);
  }
  // A body without faces gets its ring edges split even with the option off. The edges are asked
  // for after the face cuts, so those the imprints made are included.
  if (on(Ps_OptionDoc::SplitRingEdge) || faces.isEmpty()) {
    for (ZORQMILTag edge : kernelTags(ZORQMILBodyGetEdges, body)) {
      bool ring = false;
      splitRingEdge(&edge, &ring);
    }
  }
  if (on(Ps_OptionDoc::SubsetPeriodicCurves)) {
    // Asked for anew because etching vertices may have divided edges. The ring step must come
    // first: subsetPeriodicEdgeCurve passes over edges that are not open.
    for (ZORQMILTag edge : kernelTags(ZORQMILBodyGetEdges, body)) {
      bool subset = false;
      subsetPeriodicEdgeCurve(&edge, &subset);
    }
  }
  Ps_OptionDoc::SplitPeriodicPhase.setOver();
  return 0;
}

namespace {

// Which directions of a face on a periodic surface are to be cut, and what the cutting needs to know.
struct PeriodicSplit {
  bool split[2] = {false, false};  // indexed by Direction
  ZORQMILClassEnm surfaceClass = ZORQMIL_CLASS_NONE;
  // Measured before any cut, so the sphere test in splitPeriodicFace judges the face as it came in
  // and not its pieces.
  ZORQMILSpan faceSpan;
};

// A direction is cut where the surface is periodic (every direction of a sphere-like surface when the option asks
// for both), unless an approximated surface's span tells otherwise, and then only when forced, when the face
// crosses the seam or when it spans the whole period. ZORQMIL_OK with the plan, or why nothing is to be done.
ZORQMILResult planPeriodicSplit(int face, bool force, PeriodicSplit& plan) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  if (const ZORQMILResult result = ZORQMILFaceGetSurface(face, &surface)) return result;
  if (surface == ZORQMIL_NO_TAG) return NothingDone;
  ZORQMILParamDef params[2];
  PS_CALL(ZORQMILSurfaceGetParametrization, surface, params);
  bool* split = plan.split;
  // The indexes cross over here: params[0] is u and params[1] is v.
  split[InV] = params[1].periodicity != ZORQMIL_PARAM_NOT_PERIODIC;
  split[InU] = params[0].periodicity != ZORQMIL_PARAM_NOT_PERIODIC;
  if (on(Ps_OptionDoc::SplitinBothParams)) {
    const Gk_Surface3Handle wrapped = Ps_AsTag<Ps_FaceTag>(face)->wrappedSurface();
    if (!wrapped.IsValid()) return NothingDone;
    Gk_SurfaceTplgyClass kind;
    wrapped->traverse(&kind);
    // The comparison relies on the order of the enumeration: Spherical and whatever follows it get
    // both directions, even one the kernel calls non-periodic.
    if (kind.getClass() >= Gk_SurfaceTplgyClass::Spherical) split[InU] = split[InV] = true;
  }
  if (!split[InU] && !split[InV]) return NothingDone;

  plan.surfaceClass = Ps_ClassOf(surface);
  ZORQMILSpan surfaceSpan;
  PS_CALL(ZORQMILSurfaceGetSpan, surface, &surfaceSpan);
  ZORQMILSpan& faceSpan = plan.faceSpan;
  // Writes straight into the plan through the reference; a failed query ends the planning with the
  // kernel's own result.
  if (const ZORQMILResult result = ZORQMILFaceGetSpan(face, &faceSpan)) return result;

  if (Ps_AsTag<Ps_SurfaceTag>(surface)->isApproximated()) {
    if (Ps_Box2(surfaceSpan).isContained(Ps_Box2(faceSpan))) {
      const bool sameU = Gk_Domain(surfaceSpan.umin, surfaceSpan.umax, Gk_Def::FuzzKnot)
                             .isSame(Gk_Domain(faceSpan.umin, faceSpan.umax, Gk_Def::FuzzKnot), -1.0);
      const bool sameV = Gk_Domain(surfaceSpan.vmin, surfaceSpan.vmax, Gk_Def::FuzzKnot)
                             .isSame(Gk_Domain(faceSpan.vmin, faceSpan.vmax, Gk_Def::FuzzKnot), -1.0);
      // One matching direction is enough to go on. By this test a surface of 0 to 1 both ways with
      // a face of 0 to 1 by 0.2 to 0.5 continues, while a face of 0.1 to 0.9 by 0.2 to 0.5 is left
      // alone.
      if (!sameU && !sameV) return NothingDone;
    } else if (plan.surfaceClass == ZORQMIL_CLASS_BLEND_SURFACE) {
      for (Direction d : {InU, InV}) {
        const ZORQMILParamDef& param = params[d == InU ? 0 : 1];
        // The lengths are compared exactly, without a tolerance, and only for directions the
        // kernel reports as plainly periodic; other kinds of periodicity keep their flag.
        if (param.periodicity == ZORQMIL_PARAM_PERIODIC &&
            high(surfaceSpan, d) - low(surfaceSpan, d) != high(faceSpan, d) - low(faceSpan, d))
          split[d] = false;
      }
      if (!split[InU] && !split[InV]) return NothingDone;
    }
  }

  for (Direction d : {InU, InV}) {
    if (!split[d]) continue;
    const double surfaceLength = std::fabs(high(surfaceSpan, d) - low(surfaceSpan, d));
    const double faceLength = std::fabs(high(faceSpan, d) - low(faceSpan, d));
    // Any one reason suffices. Unforced, on a range of 0 to 6.28, a face from 1 to 3 loses its
    // flag and one from 0 to 6.28 keeps it.
    split[d] = force || isSeamCrossed(low(surfaceSpan, d), high(surfaceSpan, d), low(faceSpan, d), high(faceSpan, d)) ||
               Gk_Func::equal(faceLength, surfaceLength, Gk_Def::FuzzReal);
  }
  // The result is OK even when the loop has cleared both flags; splitPeriodicFace then carries the
  // face on as a single piece.
  return ZORQMIL_OK;
}

}  // namespace

ZORQMILResult Ps_BodyTag::splitPeriodicFace(int face, bool force, int pieces, int* count, int** faces) {
  // Cleared before planning, so an early return leaves the caller with zero pieces and no array to
  // release.
  if (count) *count = 0;
  if (faces) *faces = nullptr;
  PeriodicSplit plan;
  if (const ZORQMILResult result = planPeriodicSplit(face, force, plan)) return result;
  const bool* split = plan.split;
  const ZORQMILSpan& faceSpan = plan.faceSpan;

  // The u cuts come first and each resulting piece is then cut along v, so two u pieces that each
  // part in two make four. An uncut direction passes its list on unchanged.
  ZORQDynamicArray<int> listA;
  if (split[InU])
    listA = splitFaceAlongDirection(face, InU, pieces);
  else
    listA.add(face);
  ZORQDynamicArray<int> listB;
  if (split[InV])
    for (int piece : listA) listB = concatenated(listB, splitFaceAlongDirection(piece, InV, pieces));
  else
    listB = listA;

  // Independent of the direction flags: a sphere face spanning about half a turn or more in u is
  // also cut at a quarter and at three quarters of the turn, unless pieces is 0. Pieces are not
  // tested against the value first; one that nothing is imprinted on comes back as itself.
  if (plan.surfaceClass == ZORQMIL_CLASS_SPHERE && pieces != 0 &&
      faceSpan.umax - faceSpan.umin > Gk_Def::ZORQPI - Gk_Def::FuzzReal) {
    for (double at : {Gk_Def::ZORQPI / 2, 3 * Gk_Def::ZORQPI / 2}) {
      ZORQDynamicArray<int> cut;
      for (int piece : listB) {
        bool curveMade = true;
        cut = concatenated(cut, splitFaceAtParameter(piece, at, InU, &curveMade));
      }
      listB = cut;
    }
  }

  if (count) *count = listB.count();
  // A caller that asks for faces without count gets no array, as it could not know the length.
  if (count && faces && !listB.isEmpty()) {
    ZORQMILMemoryAllocate(sizeof(int) * listB.count(), faces);
    std::memcpy(*faces, listB.data(), sizeof(int) * listB.count());
  }
  // Fired for every face whose plan was OK, including one that stayed whole and is its own only
  // result.
  reportSplit(face, listB);
  return ZORQMIL_OK;
}

// The extra cuts lie at (low + high)·k/n: a fraction of the period for a range that starts at 0.
ZORQDynamicArray<int> Ps_BodyTag::splitFaceAlongDirection(int face, bool direction, int pieces) {
  const Direction d = direction ? InU : InV;
  // The surface's range and not the face's, so that all pieces on one surface are cut at the same
  // parameters and the first cut falls on the seam.
  const ZORQMILSpan range = surfaceSpanOf(surfaceOf(face));
  bool curveMade = true;
  ZORQDynamicArray<int> list = splitFaceAtParameter(face, low(range, d), d, &curveMade);
  // When no curve could be made at the seam, the count asked for gives way to 2, so even a request
  // for the seam alone gets one cut at the middle.
  const int parts = curveMade ? pieces : 2;
  if (parts < 2) return list;
  for (int k = 1; k < parts; ++k) {
    // A range of 0 to 6.28 in 4 parts is cut at 1.57, 3.14 and 4.71.
    const double value = (low(range, d) + high(range, d)) * k / parts;
    ZORQDynamicArray<int> next;
    for (int piece : list) {
      // Pieces that do not reach across the value are kept as they are, which keeps the list
      // complete for the next cut.
      if (!strictlyInside(value, faceSpanOf(piece), d)) {
        next.add(piece);
        continue;
      }
      bool made = true;
      next = concatenated(next, splitFaceAtParameter(piece, value, d, &made));
    }
    list = next;
  }
  return list;
}

ZORQDynamicArray<int> Ps_BodyTag::splitFaceAtParameter(int face, double value, bool direction, bool* curveMade) {
  const Direction d = direction ? InU : InV;
  const ZORQMILTag surface = surfaceOf(face);
  const ZORQMILSpan range = surfaceSpanOf(surface);
  ZORQDynamicArray<int> result;
  for (;;) {
    ZORQMILTag curve = ZORQMIL_NO_TAG;
    const ZORQMILResult made = d == InU ? ZORQMILSurfaceUIsoparamCurve(surface, value, &curve)
                                        : ZORQMILSurfaceVIsoparamCurve(surface, value, &curve);
    // The flag is only ever lowered here, so callers must preset it to true.
    if (made != ZORQMIL_OK && curve == ZORQMIL_NO_TAG) *curveMade = false;
    const ZORQMILDomain domain = isoCurveDomainOnFace(face, value, d, curve);
    bool done = true;
    result = imprintIsoCurve(face, curve, domain, &done, on(Ps_OptionDoc::ChkImprintCrvInterSection));
    if (done) break;
    const ZORQMILSpan faceSpan = faceSpanOf(face);
    if (!strictlyInside(value, faceSpan, d)) break;
    // Reached when the curve met the face at a single point. The cut moves on by a tenth of the
    // range and is tried again until it leaves the face: with range 0 to 6.28 and a face from 1 to
    // 4, a start at 3.14 is followed by 3.77, and 4.40 ends the search.
    value += 0.1 * (std::fabs(low(range, d)) + std::fabs(high(range, d)));
    if (!strictlyInside(value, faceSpan, d)) break;
  }
  // The original tag goes last, after any new faces, so the result is never empty.
  result.add(face);
  return result;
}

ZORQDynamicArray<int> Ps_BodyTag::imprintIsoCurve(int face, int curve, ZORQMILDomain domain, bool* done,
                                                  bool checkIntersections) {
  if (checkIntersections) {
    Ps_KernelArray<ZORQMILVector, Ps_KernelRelease::Records> points;
    Ps_KernelArray<double> parameters;
    Ps_KernelArray<ZORQMILUVPoint, Ps_KernelRelease::Records> uvs;
    Ps_KernelArray<ZORQMILFaceIntrsctTypeEnm> types;
    ZORQMILFaceIntersectCurve(face, curve, &domain, points.count(), points.data(), parameters.data(), uvs.data(),
                              types.data());
    *types.count() = points.size();  // one count for the query's four arrays
    const auto crosses = [](ZORQMILFaceIntrsctTypeEnm type) {
      return type == ZORQMIL_FACEHIT_ENTER || type == ZORQMIL_FACEHIT_LEAVE;
    };
    // A single hit gives no stretch to cut along; clearing done asks splitFaceAtParameter to try a
    // shifted value.
    if (points.size() == 1) {
      *done = false;
      return {};
    }
    // Only a curve that enters and leaves the face once is imprinted. Otherwise done keeps the
    // caller's preset, so nothing is made and no other value is tried.
    if (points.size() != 2 || types.empty() || !crosses(types[0]) || !crosses(types[1])) return {};
  }
  *done = true;
  Ps_KernelArray<ZORQMILTag> faces;
  ZORQMILFaceImprintCurve(face, curve, &domain, nullptr, nullptr, faces.count(), faces.data());
  ZORQDynamicArray<int> made;
  for (ZORQMILTag tag : faces) made.add(tag);
  return made;
}

// A ring edge gets a vertex at its start and one at its middle; each point stays only where the etch
// made a vertex on it.
int Ps_BodyTag::splitRingEdge(int* edge, bool* ring) {
  *ring = false;
  ZORQMILEdgeGetType type;
  // Preset to a kind that is not a ring, so an edge whose query reports nothing is left alone.
  type.vertexKind = ZORQMIL_EDGE_OPEN;
  PS_CALL(ZORQMILGetEdgeType, *edge, &type);
  if (type.vertexKind != ZORQMIL_EDGE_RING) return 0;
  *ring = true;
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILDomain interval{0.0, 0.0};
  bool sense = true;
  if (ZORQMILEdgeGetGeometry(*edge, false, &curve, &curveClass, nullptr, &interval, &sense) != ZORQMIL_OK) return 0;
  // An interval of 0 to 6.28 gives points at 0 and 3.14.
  for (double t : {interval.low, (interval.low + interval.high) / 2}) {
    ZORQMILVector at;
    ZORQMILEvaluateCurve(curve, t, 0, &at);
    const ZORQMILPointDef position{at.x, at.y, at.z};
    ZORQMILTag point = ZORQMIL_NO_TAG, vertex = ZORQMIL_NO_TAG, vertexPoint = ZORQMIL_NO_TAG;
    if (ZORQMILCreatePoint(&position, &point) != ZORQMIL_OK) continue;
    // Etching may answer with a vertex that has a point of its own. Comparing the points shows
    // whether the new one was taken up; if not, it belongs to nothing and is deleted.
    const bool etched = ZORQMILEdgeEtchPoint(*edge, point, &vertex) == ZORQMIL_OK &&
                        ZORQMILVertexGetPoint(vertex, &vertexPoint) == ZORQMIL_OK && vertexPoint == point;
    if (!etched) ZORQMILDeleteEntity(1, &point);
  }
  return 0;
}

ZORQMILResult Ps_BodyTag::subsetPeriodicEdgeCurve(int* edge, bool* subset) {
  *subset = false;
  ZORQMILEdgeGetType type;
  PS_CALL(ZORQMILGetEdgeType, *edge, &type);
  if (type.vertexKind != ZORQMIL_EDGE_OPEN) return ZORQMIL_OK;
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  if (const ZORQMILResult result = ZORQMILEdgeGetCurve(*edge, &curve)) return result;
  if (Ps_ClassOf(curve) != ZORQMIL_CLASS_BCURVE) return ZORQMIL_OK;
  ZORQMILBSplCrvDef def;
  if (const ZORQMILResult result = ZORQMILGetBSplineCurve(curve, &def)) return result;
  // Both flags are copied out before the definition's memory is freed, which happens ahead of the
  // early return.
  const bool periodicAndClosed = def.periodic && def.closed;
  ZORQMILBSplCrvMemoryFree(def);
  if (!periodicAndClosed) return ZORQMIL_OK;

  ZORQMILTag geometry = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILDomain interval{0.0, 0.0}, own{0.0, 0.0};
  bool sense = true;
  ZORQMILEdgeGetGeometry(*edge, false, &geometry, &curveClass, nullptr, &interval, &sense);
  ZORQMILGetCurveDomain(curve, &own);
  const Gk_Domain used(interval.low, interval.high, Gk_Def::FuzzReal), whole(own.low, own.high, Gk_Def::FuzzReal);
  // With a curve domain of 0 to 1, an edge using 0.2 to 0.6 has both ends inside and is cut down.
  // One using 0.8 to 1.3 has only its low end inside and is cut down because 1.3 is not the
  // curve's end. With both ends outside the curve is kept.
  const bool lowInside = whole.isInside(used.low()), highInside = whole.isInside(used.high());
  if (lowInside && !highInside)
    *subset = !Gk_Func::equal(used.high(), whole.high(), Gk_Def::FuzzPos);
  else if (highInside && !lowInside)
    *subset = !Gk_Func::equal(used.low(), whole.low(), Gk_Def::FuzzPos);
  else
    *subset = lowInside && highInside;
  if (!*subset) return ZORQMIL_OK;

  ZORQMILTag part = ZORQMIL_NO_TAG;
  bool exact = true;
  const ZORQMILResult made = ZORQMILGetBSplineOfCurve(curve, &interval, false, false, 1e-4, &part, &exact);
  if (made != ZORQMIL_OK || part == ZORQMIL_NO_TAG) return made;
  Ps_KernelArray<ZORQMILTag> users;
  // The users must be counted while this edge still holds the curve; after the exchange below it
  // would no longer be among them.
  ZORQMILGetCurveEdges(curve, users.count(), users.data());
  const bool onlyThisEdge = users.size() == 1;

  ZORQMILResult result = ZORQMIL_OK;
  Ps_Rollback::protect([&] {
    // The attach call takes no sense, so for an edge that runs against its curve the part itself
    // is reversed. The reversed curve is a new entity, hence the deletion of the first part on
    // either path.
    if (!sense) {
      ZORQMILTag reversed = ZORQMIL_NO_TAG;
      result = ZORQMILReverseCurve(part, &reversed);
      if (result != ZORQMIL_OK || reversed == ZORQMIL_NO_TAG) {
        ZORQMILDeleteEntity(1, &part);
        return;
      }
      ZORQMILDeleteEntity(1, &part);
      part = reversed;
    }
    // The old geometry must come off before the part can go on. A failure in between could leave
    // the edge without a curve, so it is flagged as serious to the enclosing rollback.
    if (ZORQMILTplgyDeleteGeom(*edge) != ZORQMIL_OK || ZORQMILEdgeAttachCurves(1, edge, &part) != ZORQMIL_OK) {
      Ps_Rollback::getSeriousErrorStatus() = true;
      return;
    }
    // Other edges may share the old curve, so it is deleted only when this edge was its sole user.
    if (onlyThisEdge) ZORQMILDeleteEntity(1, &curve);
  });
  return result;
}
