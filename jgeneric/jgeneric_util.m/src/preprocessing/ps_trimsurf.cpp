/*
 * Obtains a trimmed surface for a face from the kernel, then hands its parameter curves to the
 * face's coedges as attributes. prepareTrimSurf comes first: it fills curves_, fins_ and domains_,
 * three parallel lists of groups that processLoop and its helpers read by the same group and entry
 * index. A loop's group is guessed from the loop's type and then checked against its first coedge.
 * The kernel's arrays live only inside prepareTrimSurf, while the curve entities named in them
 * outlive it.
 */
#include "preprocessing/ps_trimsurf.h"

#include "attributes/ps_attent.h"
#include "geometry/ps_surfacetag.h"
#include "gk_errmgr.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/trim.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"

namespace {

constexpr double MinToleranceFallback = 1e-6;
constexpr double MaxToleranceFallback = 0.0001;
constexpr double CurveToleranceFallback = 1e-6;
constexpr double ToleranceStep = 10.0;
// Asked of blend surfaces: the lowest continuity; of every other surface: the highest.
constexpr int BlendContinuity = 0;
constexpr int FullContinuity = 3;

template <class T>
T optionValue(const char* name, T fallback) {
  const ZORQOption* option = ZORQInternalOptionManager::GetOption(ZORQString(name));
  T value = fallback;
  if (!option || option->GetValue(value) != ZORIResult::Success) return fallback;
  return value;
}

struct Ladder {
  double minimum, maximum, curveMinimum;
};

// A minimum that is not positive would never grow past the maximum.
Ladder ladderFromOptions() {
  Ladder ladder{optionValue(ZORQOptionName::JGeneric_TrimSurf_Bsurf_MinTol, MinToleranceFallback),
                optionValue(ZORQOptionName::JGeneric_TrimSurf_Bsurf_MaxTol, MaxToleranceFallback),
                optionValue(ZORQOptionName::JGeneric_TrimSurf_Bsurf_SpCurveMinTol, CurveToleranceFallback)};
  // Written as a negated comparison so that NaN is caught too; with a NaN minimum the loop in
  // prepareTrimSurf would not run even once.
  if (!(ladder.minimum > 0.0)) ladder.minimum = MinToleranceFallback;
  return ladder;
}

ZORQMILOutputTrimmedSurfaceOpt subsetOptions(Ps_FaceTag* face) {
  Ps_SurfaceTag* surface = face->getSurface();
  const bool bsurf = optionValue(ZORQOptionName::JGeneric_TrimSurf_Bsurf, false);
  ZORQMILOutputTrimmedSurfaceOpt options;
  // The conditional takes the whole conjunction: 1 only if B-splines are not asked for and the
  // surface is not an approximated one. A face without a surface counts as not approximated.
  options.keepSurfaceKind = !bsurf && !(surface && surface->isApproximated()) ? 1 : 0;
  options.nonRational = optionValue(ZORQOptionName::JGeneric_TrimSurf_Bsurf_NonRational, false);
  options.closeAtSeams = true;
  if (surface)
    options.continuity =
        Ps_ClassOf(Ps_TagOf(surface)) == ZORQMIL_CLASS_BLEND_SURFACE ? BlendContinuity : FullContinuity;
  options.maxRegions = 0;
  options.fillCoedges = true;
  return options;
}

// The kernel's outputs of one face, released as it asks however the preparation ends.
struct SubsetOutputs {
  ZORQMILSurfaceTrimDataDef trim;
  ZORQMILTag* curves = nullptr;
  ZORQMILDomain* intervals = nullptr;
  ZORQMILTag* fins = nullptr;

  SubsetOutputs() = default;
  SubsetOutputs(const SubsetOutputs&) = delete;
  SubsetOutputs& operator=(const SubsetOutputs&) = delete;
  ~SubsetOutputs() { release(); }

  // Frees the arrays, not the entities whose tags they hold. Interval arrays go back through
  // ZORQMILArrayDelete, the others through ZORQMILMemoryRelease; the reset at the end leaves a
  // second call, such as the destructor's, nothing to free.
  void release() {
    if (curves) PS_CALL(ZORQMILMemoryRelease, curves);
    if (intervals) PS_CALL(ZORQMILArrayDelete, intervals);
    if (fins) PS_CALL(ZORQMILMemoryRelease, fins);
    if (trim.count > 0) {
      if (trim.pcurves) PS_CALL(ZORQMILMemoryRelease, trim.pcurves);
      if (trim.intervals) PS_CALL(ZORQMILArrayDelete, trim.intervals);
      if (trim.loops) PS_CALL(ZORQMILMemoryRelease, trim.loops);
      if (trim.regions) PS_CALL(ZORQMILMemoryRelease, trim.regions);
    }
    curves = nullptr;
    intervals = nullptr;
    fins = nullptr;
    trim = ZORQMILSurfaceTrimDataDef();
  }
};

bool isAlive(int tag) {
  bool exists = false;
  return ZORQMILIsEntity(tag, &exists) == ZORQMIL_OK && exists;
}

ZORQDynamicArray<int> coedgesOfFace(Ps_FaceTag* face) {
  ZORQDynamicArray<int> coedges;
  for (Ps_LoopTag* loop : face->getLoops())
    for (Ps_CoedgeTag* coedge : loop->getCoedges()) coedges.add(Ps_TagOf(coedge));
  return coedges;
}

}  // namespace

bool Ps_TrimSurf::prepareTrimSurf(Ps_FaceTag* face) {
  ZORQMILOutputTrimmedSurfaceOpt options = subsetOptions(face);
  const Ladder ladder = ladderFromOptions();
  SubsetOutputs out;
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  double tolerance = ladder.minimum, curveTolerance = ladder.curveMinimum;
  // With the fallback values the tries run at 1e-6, about 1e-5 and about 1e-4, and the next step,
  // about 1e-3, ends the loop. A maximum below the minimum means no try at all, and result keeps
  // ZORQMIL_ERR_NOTHING_DONE.
  while (ladder.maximum >= tolerance && result != ZORQMIL_OK) {
    options.surfaceTolerance = tolerance;
    options.curveTolerance = curveTolerance;
    // The next call overwrites the pointers in out, so whatever the previous try left there has to
    // go first.
    out.release();
    Ps_Rollback::protect([&] {
      result = ZORQMILFaceSubsetSurface(Ps_TagOf(face), &options, &surface_, &sense_, &out.trim, &out.curves,
                                        &out.intervals, &out.fins);
    });
    tolerance *= ToleranceStep;
    if (ladder.maximum > curveTolerance) curveTolerance *= ToleranceStep;
  }
  if (result != ZORQMIL_OK || out.trim.count <= 0 || !out.fins) return false;

  const ZORQMILSurfaceTrimDataDef& trim = out.trim;
  ZORQDynamicArray<int> curves, fins;
  ZORQDynamicArray<Gk_Domain> domains;
  // Closes the three lists together, so that one index means the same loop in curves_, fins_ and
  // domains_.
  auto closeGroup = [&] {
    curves_.add(curves);
    fins_.add(fins);
    domains_.add(domains);
    curves = ZORQDynamicArray<int>();
    fins = ZORQDynamicArray<int>();
    domains = ZORQDynamicArray<Gk_Domain>();
  };
  bool trimsAlike = true;
  for (int i = 0; i < trim.count; ++i) {
    // Entries of one loop are expected side by side: loops 4, 4, 9 give a group of two and a group
    // of one.
    if (i > 0 && trim.loops[i] != trim.loops[i - 1]) closeGroup();
    curves.add(trim.pcurves[i]);
    fins.add(out.fins[i]);
    domains.add(Gk_Domain(trim.intervals[i].low, trim.intervals[i].high, Gk_Def::FuzzKnot));
    trimsAlike = trimsAlike && trim.regions[i] == trim.regions[0];
  }
  // No change of loop follows the last entry, so its group is still open here.
  closeGroup();
  return trimsAlike;
}

int Ps_TrimSurf::groupHolding(int coedge) const {
  for (int g = 0; g < fins_.count(); ++g)
    if (fins_[g].contains(coedge)) return g;
  return -1;
}

// The kernel gives the outer loop's group first; a group that turns out not to hold the loop's first
// coedge (a face with several outer-typed loops) gives way to the one that does.
int Ps_TrimSurf::groupOf(Ps_LoopTag* loop, int firstCoedge) const {
  if (fins_.isEmpty()) return -1;
  int group = -1;
  if (fins_.count() == 1) {
    group = 0;
  } else if (fins_.count() == 2) {
    // Of two groups the second must be the inner loop's. With three or more, an inner loop gets no
    // guess and is looked up by its first coedge below.
    group = loop->isOuterLoop() ? 0 : 1;
  } else if (loop->isOuterLoop()) {
    group = 0;
  }
  if (group < 0 || !fins_[group].contains(firstCoedge)) {
    const int holding = groupHolding(firstCoedge);
    if (holding >= 0) group = holding;
  }
  return group;
}

bool Ps_TrimSurf::processLoop(Ps_LoopTag* loop) {
  const ZORQDynamicArray<Ps_CoedgeTag*> coedges = loop->getCoedges();
  if (coedges.isEmpty()) {
    Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    return false;
  }
  const int group = groupOf(loop, Ps_TagOf(coedges[0]));
  if (group < 0 || group >= fins_.count()) {
    Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    return false;
  }
  return attacheAttribsToLoop(loop, group);
}

// A coedge with curves gets the sense followed by its curve tags as integers, and a low and high
// pair per curve as doubles in the same order: two curves c and d with intervals [0, 1] and [1, 3]
// give {1, c, d} and {0, 1, 1, 3} when the sense is true.
bool Ps_TrimSurf::attacheAttribsToLoop(Ps_LoopTag* loop, int group) {
  const ZORQDynamicArray<int> fins = fins_[group];
  const ZORQDynamicArray<int> curves = curves_[group];
  const ZORQDynamicArray<Gk_Domain> domains = domains_[group];
  const ZORQDynamicArray<Ps_CoedgeTag*> coedges = loop->getCoedges();
  ZORQDynamicArray<int> used;
  for (Ps_CoedgeTag* coedge : coedges) {
    ZORQDynamicArray<int> integers;
    ZORQDynamicArray<double> doubles;
    integers.add(sense_ ? 1 : 0);
    for (int i = 0; i < fins.count(); ++i) {
      if (fins[i] != Ps_TagOf(coedge)) continue;
      integers.add(curves[i]);
      doubles.add(domains[i].low());
      doubles.add(domains[i].high());
      used.add(curves[i]);
    }
    // Only the sense was added, so no fin of the group is this coedge; it gets no attributes, and
    // the loop goes on with the other coedges.
    if (integers.count() == 1) {
      Gk_ErrMgr::doAssert(__FILE__, __LINE__);
      continue;
    }
    Ps_AttEnt::Instance().setIntegerAttribs(Ps_TagOf(coedge), integers);
    Ps_AttEnt::Instance().setDoubleAttribs(Ps_TagOf(coedge), doubles);
  }
  if (curves.count() <= coedges.count()) return true;
  // Curves of fins that belong to no coedge of the face (seams, poles) are nobody's; those of the face's
  // other loops sharing this group are theirs. The first of those loops deleted the nobody's curves already.
  const ZORQDynamicArray<int> faceCoedges = coedgesOfFace(loop->getFace());
  ZORQDynamicArray<int> unused;
  for (int i = 0; i < curves.count(); ++i)
    if (!used.contains(curves[i]) && !faceCoedges.contains(fins[i]) && isAlive(curves[i])) unused.add(curves[i]);
  // A group whose curves all count as unused is left alone. Tags deleted here stay in curves_,
  // hence the isAlive test when another loop of the group comes by.
  if (!unused.isEmpty() && unused.count() < curves.count()) PS_CALL(ZORQMILDeleteEntity, unused.count(), unused.data());
  return true;
}
