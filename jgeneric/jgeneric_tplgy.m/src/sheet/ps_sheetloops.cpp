// The parameter curves of a loop's coedges, collected on the face's surface in coedge order: from each
// coedge's own parameter curve, or from its edge's 3D curve projected onto the surface.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "geometry/zorqgenericcurveimporter.h"
#include "geometry/zorqgenericpcurveimporter.h"
#include "gk_def.h"
#include "gk_importcontext.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/pcurve.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sheetbody.h"
#include "sheet/ps_sheetkernel.h"
#include "topology/ps_entitytag.h"
#include "zorqbrepexporter.h"

namespace {

using Ps_SheetKernel::report;

constexpr double DegenerateLength = 1e-8;
// The tolerance grows tenfold per rung, from 1e-6 through 1e-5 and 1e-4 to 1e-3.
constexpr double ProjectionStart = 1e-6, ProjectionLimit = 1e-3, LadderFactor = 10.0;
// A degenerate 3D curve is retried once, with the curve importer mending degeneracy.
constexpr int DegenerateRetries = 3;
// Shared by the nested calls of createEdgeCurve and counted from 1. The first failure raises it to
// 2, which is below 3, so one retry runs; a failure inside that retry raises it to 3 and ends the
// attempts. Both ways out set it back to 1 for the next edge.
int degenerateRetry = 1;

ZORQMorph3D morphOf(const Ps_TrimImportContext& context) {
  return context.getImportContext() ? context.getImportContext()->getMorph() : ZORQMorph3D();
}

ZORQGeometryExporter* geometryOf(ZORQBRepExporter* source) {
  ZORQGeometryExporter* geometry = nullptr;
  if (!source || !source->GetGeometryExporter(geometry).isSuccess()) return nullptr;
  return geometry;
}

// Tags that no longer name a live entity are skipped, so a list may hold curves that have been
// deleted elsewhere.
void deleteAll(const std::vector<int>& curves) {
  for (int curve : curves)
    if (Ps_SheetKernel::exists(curve)) Ps_SheetKernel::deleteEntity(curve);
}

// Sets an option for one call and puts it back.
class OptionFor {
 public:
  OptionFor(ZORQOption* option, bool value) : option_(option), saved_(Ps_SheetKernel::flag(option)) {
    if (option_) option_->SetValue(value);
  }
  // Restoring in the destructor puts the old value back on every way out of the scope.
  ~OptionFor() {
    if (option_) option_->SetValue(saved_);
  }
  OptionFor(const OptionFor&) = delete;
  OptionFor& operator=(const OptionFor&) = delete;

 private:
  ZORQOption* option_;
  bool saved_;
};

}  // namespace

// Walks the coedges in order and adds parameter curves for each, from the edge's 3D curve or the
// coedge's own parameter curve as geometryPreference says. A coedge that has no such curve is
// skipped without failing the loop.
bool Ps_SheetBody::seedWithLoop(const ZORQIdentifier& loop, ZORQBRepExporter* source) {
  if (!source) return false;
  int coedges = 0;
  source->GetNumberOfCoedgesFromLoop(loop, coedges);
  for (int i = 0; i < coedges; ++i) {
    ZORQIdentifier coedge, edge;
    source->GetCoedgeFromLoopAt(loop, i, coedge);
    source->GetEdgeFromCoedge(coedge, edge);
    double ends[2] = {0.0, 0.0};
    source->GetCoedgeDomain(coedge, ends);
    Gk_Domain domain(ends[0], ends[1], Gk_Def::FuzzKnot);
    Ps_OptionDoc::ImportCurvePhase.setDone(curveCounter++);
    if (geometryPreference == ZORQBRepExporter::Prefer3DCurves) {
      ZORQIdentifier curve;
      if (!source->GetEdgeCurve(edge, curve).isSuccess() || !curve.GetEntity()) continue;
      bool curveForward = true, coedgeForward = true;
      source->GetEdgeCurveOrientation(edge, curveForward);
      source->GetCoedgeEdgeOrientation(coedge, coedgeForward);
      // A coedge whose domain has practically no length gives no curve to project, so it is left
      // out.
      if (std::fabs(domain.high() - domain.low()) <= Gk_Def::FuzzPos) continue;
      // The last argument is true when curve and coedge agree about the edge: both forward or both
      // reversed count as the same sense, since two reversals cancel out.
      if (!createEdgeCurve(edge, source, domain, curveForward == coedgeForward)) {
        // The failure is remembered even when the option lets the loop carry on with the remaining
        // coedges.
        edgeCurveFailed = true;
        if (!Ps_SheetKernel::flag(Ps_OptionDoc::ImportPCurveFailedFaces)) return false;
      }
    } else {
      ZORQIdentifier pcurve;
      if (!source->GetCoedgePCurve(coedge, pcurve).isSuccess() || !pcurve.GetEntity()) continue;
      if (!seedWithPCurve(pcurve, domain, source)) return false;
    }
  }
  return true;
}

// Imports one parameter curve, splits it by preProcess2DCurves and puts each piece on the surface.
// Three ways are tried in turn: embedding it, regenerating it, then simplifying it. The first that
// works settles the piece, and a piece that defeats all three fails the coedge.
bool Ps_SheetBody::seedWithPCurve(const ZORQIdentifier& pcurve, Gk_Domain domain, ZORQBRepExporter* source) {
  if (!surfaceSense) domain = -domain;
  ZORQGeometryExporter* geometry = geometryOf(source);
  if (!geometry) return false;
  ZORQGenericPCurveImporter importer;
  importer.SetDomain(domain);
  importer.SetTransform(morphOf(trimContext));
  importer.SetSurfaceParameterMap(trimContext.getMap());
  importer.SetExpectedForward(surfaceSense);
  importer.Import(pcurve, geometry);
  // The importer may change the domain, so the interval used for splitting is taken from it and
  // not from the caller's value.
  domain = importer.GetDomain();
  int curve = importer.GetPCurve();
  if (!curve) {
    Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    report("Failed to create 2d curve");
    return false;
  }
  ZORQMILDomain interval{domain.low(), domain.high()};
  ZORQDynamicArray<int> pieces;
  // Nothing to do counts as success: the coedge adds no curves and the loop goes on.
  if (preProcess2DCurves(curve, interval, pieces) == ZORQMIL_ERR_NOTHING_DONE) return true;
  std::vector<int> order(pieces.begin(), pieces.end());
  // On a reversed surface the domain was negated above, so the pieces are taken last to first to
  // keep the trim curves in coedge order.
  if (!surfaceSense) std::reverse(order.begin(), order.end());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int piece = order[i];
    Ps_KernelArray<int> embedded;
    ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
    Ps_Rollback::protect(
        [&] { result = ZORQMILCurveEmbedOnSurface(piece, surface, embedded.count(), embedded.data()); });
    if (result == ZORQMIL_OK && !embedded.empty()) {
      std::vector<int> made(embedded.begin(), embedded.end());
      fillTrimData(static_cast<int>(made.size()), made.data());
      // The embedded curves have taken the piece's place in the trim data, so the piece itself is
      // no longer needed.
      Ps_SheetKernel::deleteEntity(piece);
      continue;
    }
    if (regenerateSpCurves(piece, surface)) {
      Ps_SheetKernel::deleteEntity(piece);
      continue;
    }
    if (!SimplifyPCurve(Ps_AsTag<Ps_PCurveTag>(piece), surface)) {
      // The failed piece and those after it have not been placed, so they are deleted here;
      // earlier pieces were dealt with in their own turn. With four pieces and a failure at index
      // 2, pieces 2 and 3 go.
      deleteAll(std::vector<int>(order.begin() + static_cast<long>(i), order.end()));
      return false;
    }
  }
  return true;
}

namespace {

// The edge's 3D curve, imported under the context's morph with the domain mapped as the surface's sense asks; 0
// when there is none.
int importedEdgeCurve(const ZORQIdentifier& edge, ZORQBRepExporter* source, Gk_Domain& domain, bool sameSense,
                      bool surfaceSense, const Ps_TrimImportContext& context) {
  // The domain is passed by reference and comes back as the importer left it. On a reversed
  // surface it is negated and paired with a reversing parameter map; the two must change together,
  // or the curve and its range would run in opposite directions.
  ZORQIdentifier curveId;
  source->GetEdgeCurve(edge, curveId);
  Gk_LinMap map(1.0, 0.0, true, false);
  if (!surfaceSense) {
    domain = -domain;
    map = Gk_LinMap::reversal();
  }
  ZORQGeometryExporter* geometry = geometryOf(source);
  if (!geometry) return 0;
  ZORQGenericCurveImporter importer;
  importer.SetTransform(morphOf(context));
  importer.SetDomain(domain);
  importer.SetParameterMap(map);
  bool expected = sameSense;
  importer.Import(curveId, geometry, &expected);
  domain = importer.GetDomain();
  const int curve = importer.GetCurve();
  if (!curve) {
    Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    report("Failed to create 3d curve");
  }
  return curve;
}

// What the geometry check says of a 3D curve: degenerate, and skipped (deleted) when also too short to keep.
enum class Degeneracy { None, Degenerate, Skipped };

Degeneracy degeneracyOf(int curve) {
  for (const ZORQMILCheckError& fault : Ps_SheetKernel::checkGeometry(curve).list) {
    if (fault.code != ZORQMIL_FAULT_DEGENERATE_GEOMETRY) continue;
    // A curve that cannot be measured reports a huge length, so it counts as degenerate and is not
    // deleted. After Skipped the tag is dead and the caller must not use it.
    if (Ps_SheetKernel::curveLength(curve) > DegenerateLength) return Degeneracy::Degenerate;
    report("Skipping degen 3d curves");
    Ps_SheetKernel::deleteEntity(curve);
    return Degeneracy::Skipped;
  }
  return Degeneracy::None;
}

}  // namespace

// The faults of the curves checked so far, so that a kept curve is not checked twice.
struct Ps_SheetBody::CheckedCurves {
  std::map<int, Ps_SheetKernel::Faults> checked;
  Ps_SheetKernel::Faults of(int c) {
    const auto known = checked.find(c);
    return known != checked.end() ? known->second : checked[c] = Ps_SheetKernel::checkGeometry(c);
  }
};

namespace {

// The projection ladder: the first rung whose curves all pass the check (any rung's, without healing), else the
// last rung's curves. What the last successful call returned is used; curves of earlier rungs are deleted.
template <class PassesCheck>
std::vector<int> projectedByLadder(int curve, const Gk_Domain& domain, int surface, bool healing,
                                   PassesCheck passesCheck) {
  ZORQMILDomain interval{domain.low(), domain.high()};
  std::vector<int> projected, setAside;
  for (double tolerance = ProjectionStart; tolerance <= ProjectionLimit; tolerance *= LadderFactor) {
    Ps_KernelArray<int> made;
    ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
    Ps_Rollback::protect([&] {
      result = ZORQMILCreatePCurveFromCurveAndSurface(curve, &interval, surface, false, true, tolerance, made.count(),
                                                      made.data());
    });
    projected.clear();
    // The requested interval reaches beyond the curve, so the following rungs use the curve's own
    // domain. The change takes effect at the next tolerance; this one is not repeated.
    if (result == ZORQMIL_ERR_OUTSIDE_DOMAIN) {
      interval = Ps_SheetKernel::curveDomain(curve);
      continue;
    }
    if (result != ZORQMIL_OK) continue;
    // A newer successful rung replaces the one set aside, whose curves are deleted before the new
    // tags are stored.
    deleteAll(setAside);
    setAside.clear();
    projected.assign(made.begin(), made.end());
    if (projected.empty() || !healing) {
      setAside = projected;
      continue;
    }
    if (std::all_of(projected.begin(), projected.end(), passesCheck)) break;
    setAside = projected;
  }
  std::vector<int> unused;
  // When the last rung's curves were themselves set aside, both lists hold the same tags; this
  // search keeps the curves about to be returned from being deleted.
  for (int c : setAside)
    if (std::find(projected.begin(), projected.end(), c) == projected.end()) unused.push_back(c);
  deleteAll(unused);
  return projected;
}

}  // namespace

// Imports the edge's 3D curve, projects it onto the surface and appends the results. When
// projection gives nothing, a tiny curve is skipped as a success, a sound one is rebuilt by
// regenerateSPCurvesfrom3d, and a degenerate one is imported once more with mending switched on.
bool Ps_SheetBody::createEdgeCurve(const ZORQIdentifier& edge, ZORQBRepExporter* source, Gk_Domain& domain,
                                   bool sameSense) {
  // The import changes domain in place, so the retry must start from this copy; otherwise a
  // reversed surface would negate the range a second time.
  const Gk_Domain received = domain;
  const bool healing = !Ps_SheetKernel::noHealing();
  const int curve = importedEdgeCurve(edge, source, domain, sameSense, surfaceSense, trimContext);
  if (!curve) return false;
  const Degeneracy degeneracy = healing ? degeneracyOf(curve) : Degeneracy::None;
  if (degeneracy == Degeneracy::Skipped) return true;

  CheckedCurves checked;
  const std::vector<int> projected =
      projectedByLadder(curve, domain, surface, healing, [&checked](int c) { return checked.of(c).list.empty(); });
  if (projected.empty()) {
    // This test also catches tiny curves when healing is off, because degeneracyOf was not asked
    // then.
    if (Ps_SheetKernel::curveLength(curve) < DegenerateLength) {
      report("Skipping degen 3d curves");
      Ps_SheetKernel::deleteEntity(curve);
      return true;
    }
    if (degeneracy != Degeneracy::Degenerate) {
      const bool made = regenerateSPCurvesfrom3d(curve, surface);
      // The 3D curve is deleted here only if the rebuild fails; after a successful one this method
      // does not touch the tag again.
      if (!made) Ps_SheetKernel::deleteEntity(curve);
      return made;
    }
    Ps_SheetKernel::deleteEntity(curve);
    if (++degenerateRetry < DegenerateRetries) {
      // Mending is on only for the nested call, and the saved setting returns at the end of this
      // block.
      const OptionFor mend(Ps_OptionDoc::FixCurveDegenracy, true);
      Gk_Domain again = received;
      const bool made = createEdgeCurve(edge, source, again, sameSense);
      domain = again;
      degenerateRetry = 1;
      return made;
    }
    degenerateRetry = 1;
    return false;
  }

  // True means the rebuild succeeded and the 3D curve must not be deleted again below.
  const bool curveDeleted = appendProjected(curve, projected, healing, checked);
  recordEdgePCurves(edge, projected);
  if (!curveDeleted) Ps_SheetKernel::deleteEntity(curve);
  return true;
}

// Appends the projected curves in loop order and returns true only when the edge was rebuilt from
// its 3D curve instead. Degenerate pieces are left out, while other faults are reported and the
// piece is still used, except for invalid geometry, which sends the whole edge to the rebuild.
bool Ps_SheetBody::appendProjected(int curve, const std::vector<int>& projected, bool healing, CheckedCurves& checked) {
  std::vector<int> order = projected;
  if (!surfaceSense) std::reverse(order.begin(), order.end());
  // Marks where this edge's curves begin, so that a rebuild can take back those curves and leave
  // the ones of earlier edges alone.
  const int before = pcurves.count();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Ps_SheetKernel::Faults faults = checked.of(order[i]);
    if (!faults.list.empty()) report("Invalid Spcurve - fault ", faults.first());
    if (faults.first() == ZORQMIL_FAULT_DEGENERATE_GEOMETRY) continue;
    if (faults.first() != ZORQMIL_FAULT_INVALID_GEOMETRY) {
      appendCurve(order[i], Ps_SheetKernel::curveDomain(order[i]));
      continue;
    }
    // An invalid piece: the edge is rebuilt from its 3D curve's smooth pieces, or kept as projected.
    removeLastCurves(pcurves.count() - before);
    // If pieces one and two were appended and piece three is invalid, the first two have just been
    // taken out. Without a successful rebuild, the loop below appends all three again, the invalid
    // one included, and still omits degenerate ones.
    if (healing && regenerateSPCurvesfrom3d(curve, surface)) return true;
    for (int c : order) {
      const Ps_SheetKernel::Faults again = checked.of(c);
      if (!again.list.empty()) report("Invalid Spcurve - fault ", again.first());
      if (again.first() != ZORQMIL_FAULT_DEGENERATE_GEOMETRY) appendCurve(c, Ps_SheetKernel::curveDomain(c));
    }
    return false;
  }
  return false;
}

// Links the source edge to its projected curves for the later translation events, and deletes
// those that did not end up in pcurves.
void Ps_SheetBody::recordEdgePCurves(const ZORQIdentifier& edge, const std::vector<int>& projected) {
  // Returned curves that joined no array belong to no one.
  std::vector<int> strays;
  for (int c : projected)
    if (!pcurves.contains(c)) strays.push_back(c);
  ZORQDynamicArray<int> recorded;
  // An edge met before, as when two coedges of a face share it, keeps its earlier curves and the
  // new ones are added behind them.
  if (const ZORQDynamicArray<int>* earlier = edgePCurves.find(edge)) recorded = *earlier;
  for (int c : projected) recorded.add(c);
  // replace reports false for an edge not yet in the map, and add then makes its first entry.
  if (!edgePCurves.replace(edge, recorded)) edgePCurves.add(edge, recorded);
  deleteAll(strays);
}
