/*
 * Turns the faces of a body into trimmed regions. getRegions walks the faces, and
 * buildRegionsForFace asks the kernel for each face's subset surface, loosening the tolerance when
 * an attempt fails. If trimming curves come with the surface, regionsFromTrimData groups them into
 * loops and regions; if none do, regionFromTopology makes one region from the face's own loops and
 * edges. Either way a loop is a list of jordons, each with its coedge's tag as payload.
 * Ps_SubsetOutputs holds the kernel's arrays until the face is done.
 */
#include "ps_natvregion.h"

#include <cstdint>

#include "geometry/ps_curvetag.h"
#include "geometry/ps_pcurvetag.h"
#include "geometry/ps_surfacetag.h"
#include "gk_def.h"
#include "gk_linmap.h"
#include "gk_surface3.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/pcurve.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "jmil/trim.h"
#include "ps_curve.h"
#include "ps_pcurve.h"
#include "ps_surface.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "topology/ps_vertextag.h"
#include "zorqcurve2d.h"
#include "zorqcurve3d.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"

Gk_EnvelopeHandle Ps_BodyTag::getEnvelope() const {
  return Gk_EnvelopeHandle(new Ps_NativeEnvelope(const_cast<Ps_BodyTag*>(this)));
}

ZORQDynamicArray<Gk_RegionHandle> Ps_NativeEnvelope::getRegions() const {
  ZORQDynamicArray<Gk_RegionHandle> regions;
  // A face may add several regions or none, so a region's index says nothing about the index of
  // its face.
  for (Ps_FaceTag* face : body_->getFaces()) regions.append(buildRegionsForFace(face));
  return regions;
}

ZORQDynamicArray<Gk_ContourHandle> Ps_NativeRegion::getContours() const {
  ZORQDynamicArray<Gk_ContourHandle> contours;
  // The first loop is the one flagged, so the order in which the loops were collected matters.
  for (int i = 0; i < loops_.count(); ++i) contours.add(Gk_ContourHandle(new Ps_NativeContour(loops_[i], i == 0)));
  return contours;
}

Gk_Surface3Handle Ps_NativeRegion::getSurface() const { return surface_.IsValid() ? surface_ : Gk_Surface3Handle(); }

namespace {

constexpr double FirstTolerance = 1e-6;
constexpr double LastTolerance = 1e-3;

const Gk_LinMap Identity;
const Gk_LinMap Reversal = Gk_LinMap::reversal();

// What the kernel hands out for one face's subset surface, released however the scope is left. The trim
// data's own arrays are the caller's too, and are released with the others.
struct Ps_SubsetOutputs {
  // The destructor leaves this entity alone, because the regions built on the surface go on using
  // it.
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  bool sense = false;
  ZORQMILSurfaceTrimDataDef trim;
  ZORQMILTag* curves = nullptr;
  ZORQMILDomain* domains = nullptr;
  ZORQMILTag* coedges = nullptr;

  Ps_SubsetOutputs() = default;
  // Two copies would release the same arrays twice.
  Ps_SubsetOutputs(const Ps_SubsetOutputs&) = delete;
  Ps_SubsetOutputs& operator=(const Ps_SubsetOutputs&) = delete;
  ~Ps_SubsetOutputs() {
    if (curves) PS_CALL(ZORQMILMemoryRelease, curves);
    if (domains) ZORQMILArrayDelete(domains);
    if (coedges) PS_CALL(ZORQMILMemoryRelease, coedges);
    for (const void* items : {static_cast<const void*>(trim.pcurves), static_cast<const void*>(trim.intervals),
                              static_cast<const void*>(trim.loops), static_cast<const void*>(trim.regions)})
      if (items) ZORQMILMemoryRelease(items);
  }
};

bool trimSurfBsurf() {
  const ZORQOption* option = ZORQInternalOptionManager::GetOption(ZORQString(ZORQOptionName::JGeneric_TrimSurf_Bsurf));
  bool value = false;
  // A missing or unreadable option counts as false.
  return option && option->GetValue(value) == ZORIResult::Success && value;
}

// The options of the first attempt. Blend surfaces are asked for the lowest continuity.
ZORQMILOutputTrimmedSurfaceOpt subsetOptions(Ps_FaceTag* face, bool bsurf) {
  ZORQMILOutputTrimmedSurfaceOpt options;
  const bool approximated = face->getSurface()->isApproximated();
  ZORQMILTag oriented = ZORQMIL_NO_TAG;
  bool orientedSense = true;
  ZORQMILFaceGetOrientedSurface(Ps_TagOf(face), &oriented, &orientedSense);
  if (oriented != ZORQMIL_NO_TAG) {
    int cls = 300;
    ZORQMILEntityGetClass(oriented, &cls);
    // Without an oriented surface this is skipped and the options keep their default continuity.
    options.continuity = cls == ZORQMIL_CLASS_BLEND_SURFACE ? 0 : 3;
  }
  // The surface keeps its own kind only when the option does not ask for B-surfaces and the
  // surface does not count as approximated. An approximated surface with the option off therefore
  // gets a surface tolerance, but nonRational stays false.
  options.keepSurfaceKind = !bsurf && !approximated ? 1 : 0;
  if (options.keepSurfaceKind == 0) {
    options.nonRational = bsurf;
    options.surfaceTolerance = FirstTolerance;
  }
  options.closeAtSeams = true;
  options.curveTolerance = FirstTolerance;
  options.maxRegions = 0;
  // These two ask for the curve and coedge arrays, which trimJordon reads by the same index as the
  // trimming curves.
  options.fillCurves = true;
  options.fillCoedges = true;
  return options;
}

// Asks for the subset surface at 1e-6, then at ten times the tolerance up to 1e-3; the last attempt's
// result decides.
ZORQMILResult askSubset(Ps_FaceTag* face, ZORQMILOutputTrimmedSurfaceOpt& options, Ps_SubsetOutputs& out) {
  auto ask = [&] {
    return ZORQMILFaceSubsetSurface(Ps_TagOf(face), &options, &out.surface, &out.sense, &out.trim, &out.curves,
                                    &out.domains, &out.coedges);
  };
  ZORQMILResult result = ask();
  // After the first 1e-6 this tries 1e-5, 1e-4 and 1e-3. The factor 1 + 1e-9 keeps rounding in the
  // repeated multiplication from dropping the last step.
  for (double t = FirstTolerance * 10; result != ZORQMIL_OK && t <= LastTolerance * (1 + 1e-9); t *= 10) {
    options.curveTolerance = t;
    // A surface that keeps its kind has no surface tolerance to loosen; only the curve tolerance
    // grows then.
    if (options.keepSurfaceKind == 0) options.surfaceTolerance = t;
    result = ask();
  }
  return result;
}

Gk_Domain parameterDomain(const ZORQMILParamDef& p) {
  Gk_Domain domain(0, p.low, p.high, Gk_Def::FuzzReal);
  // The low end adds 1 and the high end 2, so the sum tells the four cases apart: 3 means that
  // both ends have a non-zero kind.
  domain.setEndCondition((p.lowKind != 0 ? 1 : 0) + (p.highKind != 0 ? 2 : 0));
  return domain;
}

// The span of every region of the face: the subset surface's parametrisation.
Gk_Span subsetSpan(ZORQMILTag surface) {
  ZORQMILParamDef params[2];
  PS_CALL(ZORQMILSurfaceGetParametrization, surface, params);
  return Gk_Span(parameterDomain(params[0]), parameterDomain(params[1]));
}

void* payloadOf(const Ps_CoedgeTag* coedge) {
  // The integer tag itself is stored in the pointer. It must be cast back the same way and never
  // dereferenced.
  return reinterpret_cast<void*>(static_cast<std::intptr_t>(Ps_TagOf(coedge)));
}

struct Ps_Ends {
  ZORQPoint3D start, end;
};

// A coedge's vertices; a ring edge has none, and then the curve gives its ends.
template <class Eval>
Ps_Ends endsOf(const Ps_CoedgeTag* coedge, const Gk_Domain& domain, Eval eval) {
  Ps_VertexTag* start = coedge ? coedge->startVertex() : nullptr;
  Ps_VertexTag* end = coedge ? coedge->endVertex() : nullptr;
  // Both vertices are needed; if one is missing, both ends come from the curve at the low and high
  // of the domain.
  if (start && end) return {start->getPoint(), end->getPoint()};
  return {eval(domain.low()), eval(domain.high())};
}

Ps_JordonLoop closedLoop(const Ps_JordonLoop& loop, bool sameSense) {
  // With the opposite sense the jordons 1, 2, 3 become 3, 2, 1. Only their order changes here; the
  // direction of each jordon is settled where it is made.
  if (sameSense) return loop;
  Ps_JordonLoop reversed;
  for (int i = loop.count() - 1; i >= 0; --i) reversed.add(loop[i]);
  return reversed;
}

// One region from the face's own loops, the edges running their own way; no 2D curves.
Gk_RegionHandle regionFromTopology(Ps_FaceTag* face, const Gk_Surface3Handle& surface, const Gk_Span& span,
                                   bool sameSense) {
  ZORQDynamicArray<Ps_JordonLoop> loops;
  // The loops keep the order of getLoops, so the face's first loop becomes the flagged contour of
  // the region.
  for (Ps_LoopTag* loop : face->getLoops()) {
    Ps_JordonLoop jordons;
    for (Ps_CoedgeTag* coedge : loop->getCoedges()) {
      Ps_EdgeTag* edge = coedge->getEdge();
      const ZORQCurve3DHandle curve = edge->wrappedCurve();
      const Gk_Domain domain = edge->getDomain();
      const Ps_Ends ends =
          endsOf(coedge, domain, [&](double t) { return curve.IsValid() ? curve->eval(t) : ZORQPoint3D(); });
      jordons.add(Gk_JordonHandle(
          new Gk_Jordon(curve, domain, ends.start, ends.end, surface, ZORQCurve2DHandle(), payloadOf(coedge))));
    }
    loops.add(closedLoop(jordons, sameSense));
  }
  return Gk_RegionHandle(new Ps_NativeRegion(face, surface, loops, span));
}

// The jordon of trimming curve i of the kernel's trim data.
Gk_JordonHandle trimJordon(const Ps_SubsetOutputs& out, int i, const Gk_Surface3Handle& surface, bool sameSense,
                           bool bsurf) {
  ZORQMILPCurveDef pcurve;
  ZORQMILPCurveGetData(out.trim.pcurves[i], &pcurve);
  Ps_CoedgeTag* coedge = Ps_AsTag<Ps_CoedgeTag>(out.coedges ? out.coedges[i] : ZORQMIL_NO_TAG);
  const ZORQMILTag curveTag = out.curves ? out.curves[i] : ZORQMIL_NO_TAG;
  Ps_CurveTag* curve = Ps_AsTag<Ps_CurveTag>(curveTag);
  Gk_Domain domain = out.domains ? Gk_Domain(out.domains[i].low, out.domains[i].high, Gk_Def::FuzzKnot) : Gk_Domain();

  // True when coedge and edge run in opposite directions; without a coedge it is false, which also
  // guards the vertex calls two lines below.
  const bool reversed = coedge && coedge->isForward() != coedge->getEdge()->isForward();
  Ps_Ends ends = endsOf(coedge, domain, [&](double t) { return curve->eval(t); });
  // Only ends computed from the curve are swapped; a coedge's own vertices are taken as they
  // stand. For a reversed ring edge over 0 to 2, the start is the curve's point at 2 and the end
  // its point at 0.
  if (reversed && !(coedge->startVertex() && coedge->endVertex())) std::swap(ends.start, ends.end);

  bool isCurve = false;
  PS_CALL(ZORQMILEntityIsCurve, curveTag, &isCurve);
  // The 2D curve turns with the surface's sense, whereas the 3D curve below turns with the coedge
  // against its edge; the two are independent.
  const ZORQCurve2DHandle curve2D =
      ZORQCurve2D::Create(ZORQBaseCurve2DHandle(new Ps_BasePCurve(Ps_AsTag<Ps_PCurveTag>(pcurve.curve2D))),
                          sameSense ? Identity : Reversal);
  ZORQCurve3DHandle curve3D;
  // Otherwise the jordon gets an empty 3D curve and keeps its domain unmapped.
  if (isCurve) {
    const Gk_LinMap& map = reversed ? Reversal : Identity;
    curve3D = ZORQCurve3D::Create(ZORQBaseCurve3DHandle(new Ps_BaseCurve(curve, domain)), map);
    // The domain must go through the same map as the curve, and only after Ps_BaseCurve has been
    // given the unmapped one.
    domain = domain.apply(map);
  }
  return Gk_JordonHandle(new Gk_Jordon(curve3D, domain, ends.start, ends.end, surface,
                                       bsurf ? curve2D : ZORQCurve2DHandle(), payloadOf(coedge)));
}

// Regions from the trim data: a new loop where the loop number changes, a new region where the region
// number does. A loop that runs on over a change of region carries into the next region.
void regionsFromTrimData(Ps_FaceTag* face, const Ps_SubsetOutputs& out, const Gk_Surface3Handle& surface,
                         const Gk_Span& span, bool sameSense, bool bsurf, ZORQDynamicArray<Gk_RegionHandle>& result) {
  const ZORQMILSurfaceTrimDataDef& trim = out.trim;
  Ps_JordonLoop loop;
  ZORQDynamicArray<Ps_JordonLoop> loops;
  // Reads element 0 at once, so there must be at least one trimming curve; buildRegionsForFace
  // sends a count of 0 elsewhere.
  int loopNumber = trim.loops[0];
  int regionNumber = trim.regions[0];
  auto closeLoop = [&] {
    loops.add(closedLoop(loop, sameSense));
    loop.clear();
  };
  auto emitRegion = [&] {
    result.add(Gk_RegionHandle(new Ps_NativeRegion(face, surface, loops, span)));
    loops.clear();
  };
  for (int i = 0; i < trim.count; ++i) {
    // The loop test comes before the region test, so that a finished loop is in the list when its
    // region is emitted. With loop numbers 1, 1, 2, 3 and region numbers 1, 1, 1, 2, the third
    // curve closes loop 1; the fourth closes loop 2, emits a region of loops 1 and 2, and starts
    // loop 3.
    if (trim.loops[i] != loopNumber) {
      closeLoop();
      loopNumber = trim.loops[i];
    }
    if (trim.regions[i] != regionNumber) {
      emitRegion();
      regionNumber = trim.regions[i];
    }
    loop.add(trimJordon(out, i, surface, sameSense, bsurf));
  }
  // No change of number follows the last curve, so its loop and region are finished here, in the
  // same order.
  closeLoop();
  emitRegion();
}

}  // namespace

ZORQDynamicArray<Gk_RegionHandle> buildRegionsForFace(Ps_FaceTag* face) {
  ZORQDynamicArray<Gk_RegionHandle> result;
  const bool bsurf = trimSurfBsurf();
  ZORQMILOutputTrimmedSurfaceOpt options = subsetOptions(face, bsurf);
  Ps_SubsetOutputs out;
  // Without a subset surface there is nothing to parametrise: only this face yields no region.
  if (askSubset(face, options, out) != ZORQMIL_OK) return result;

  // One sense steers the surface, the order of the jordons and the 2D curves; changing it for one
  // of them alone would set them against each other.
  const bool sameSense = out.sense;
  const Gk_BaseSurface3Handle base(new Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(out.surface), Gk_Span()));
  const Gk_Surface3Handle surface =
      Gk_Surface3::Create(base, sameSense, Gk_BiLinMap(Gk_LinMapExt(true), Gk_LinMapExt(false)));
  const Gk_Span span = subsetSpan(out.surface);

  if (out.trim.count == 0) {
    result.add(regionFromTopology(face, surface, span, sameSense));
  } else {
    regionsFromTrimData(face, out, surface, span, sameSense, bsurf, result);
  }
  return result;
}
