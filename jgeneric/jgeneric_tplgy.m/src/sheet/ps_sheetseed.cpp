// The sheet or sheets of one imported face with loops: the surface, the loops' parameter curves, the
// trimmed sheet, the subtraction route, one rebuild with the other coedge geometry, the split of exclusive
// loops and the sliver repair.
#include <vector>

#include "geometry/zorqgenericsurfaceimporter.h"
#include "gk_importcontext.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "sheet/ps_sheetbody.h"
#include "sheet/ps_sheetkernel.h"
#include "sheet/ps_sheetrepairs.h"
#include "topology/ps_bodytag.h"
#include "zorqbrepexporter.h"

namespace {

using Ps_SheetKernel::flag;
using Ps_SheetKernel::report;

constexpr int SeedCheckFaults = 100;

bool curveFailsCheck(int curve) {
  ZORQMILGeomCheckOpt options;
  options.maxFaults = 1;
  return curve && !Ps_SheetKernel::checkGeometry(curve, options).list.empty();
}

// Whether some coedge's or edge's curve of the sheet fails the kernel's geometry check.
bool someCurveFails(int sheet) {
  Ps_KernelArray<int> loops, edges;
  PS_CALL(ZORQMILBodyGetLoops, sheet, loops.count(), loops.data());
  for (int loop : loops) {
    Ps_KernelArray<int> coedges;
    ZORQMILLoopGetCoedges(loop, coedges.count(), coedges.data());
    for (int coedge : coedges) {
      int curve = 0;
      ZORQMILCoedgeGetCurve(coedge, &curve);
      if (curveFailsCheck(curve)) return true;
    }
  }
  PS_CALL(ZORQMILBodyGetEdges, sheet, edges.count(), edges.data());
  for (int edge : edges) {
    int curve = 0;
    ZORQMILEdgeGetCurve(edge, &curve);
    if (curveFailsCheck(curve)) return true;
  }
  return false;
}

// Whether the sheet's loops are all of one of the kinds that exclusive loops show: all outer, all holes or
// all round a pole, at least two of them.
bool loopsOfOneKind(int sheet) {
  Ps_KernelArray<int> loops;
  PS_CALL(ZORQMILBodyGetLoops, sheet, loops.count(), loops.data());
  if (loops.size() < 2) return false;
  for (ZORQMILLoopTypeEnm kind : {ZORQMIL_LOOP_OUTER, ZORQMIL_LOOP_HOLE, ZORQMIL_LOOP_OUTER_SINGULAR}) {
    bool all = true;
    for (int loop : loops) {
      ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_OUTER;
      ZORQMILLoopGetType(loop, &type);
      all = all && type == kind;
    }
    if (all) return true;
  }
  return false;
}

}  // namespace

bool Ps_SheetBody::loopHasPreferredGeometry(const ZORQIdentifier& loop, ZORQBRepExporter* source) const {
  int coedges = 0;
  source->GetNumberOfCoedgesFromLoop(loop, coedges);
  for (int i = 0; i < coedges; ++i) {
    ZORQIdentifier coedge, edge, geometry;
    source->GetCoedgeFromLoopAt(loop, i, coedge);
    if (geometryPreference == ZORQBRepExporter::PreferPCurves) {
      source->GetCoedgePCurve(coedge, geometry);
    } else {
      source->GetEdgeFromCoedge(coedge, edge);
      source->GetEdgeCurve(edge, geometry);
    }
    if (geometry.GetEntity()) return true;
  }
  return false;
}

bool Ps_SheetBody::seedLoops(const ZORQIdentifier& face, ZORQBRepExporter* source, bool testContours,
                             ZORQDynamicArray<int>& loopEnds) {
  loopCount = 0;
  int loops = 0;
  source->GetNumberOfLoopsFromFace(face, loops);
  for (int i = 0; i < loops; ++i) {
    ++loopCount;
    ZORQIdentifier loop;
    source->GetLoopFromFaceAt(face, i, loop);
    if (testContours && !loopHasPreferredGeometry(loop, source)) return false;
    if (!seedWithLoop(loop, source)) return false;
    loopEnds.add(pcurves.count());
  }
  return true;
}

// One sheet per loop, each from copies of that loop's curves in the order they were seeded; false when
// none was made.
bool Ps_SheetBody::splitExclusiveLoops(const ZORQDynamicArray<int>& seeded) {
  bool made = false;
  for (int loop = 1; loop <= loopCount; ++loop) {
    ZORQDynamicArray<int> curves, loops, flags;
    ZORQDynamicArray<ZORQMILDomain> intervals;
    for (int curve : seeded) {
      const int at = pcurves.find(curve);
      if (at < 0 || loopIds[at] != loop) continue;
      int copy = 0;
      PS_CALL(ZORQMILCopyEntity, curve, &copy);
      curves.add(copy);
      intervals.add(domains[at]);
      loops.add(1);
      flags.add(1);
    }
    if (curves.isEmpty()) continue;
    Ps_SheetBody part(surface, surfaceSense, curves, intervals, loops, flags, trimContext);
    if (part.createSheetBody() && part.body) {
      bodies.add(part.body);
      made = true;
    }
  }
  return made;
}

// What the check found in the sheet of the first pass, and whether it asks for the sheet to be made again.
struct Ps_SheetBody::FirstSheet {
  bool noHealing;
  bool rebuild;
  bool hadFaults = false;
  bool hadMissingGeometry = false;
  bool hadVertexOffEdge = false;

  FirstSheet(Ps_BodyTag* body, bool noHealing) : noHealing(noHealing), rebuild(!body) {
    if (!body) return;
    const Ps_SheetKernel::Faults faults =
        Ps_SheetKernel::checkBody(Ps_TagOf(body), Ps_SheetKernel::seedCheckOptions(SeedCheckFaults));
    if (faults.clean()) {
      rebuild = !noHealing && someCurveFails(Ps_TagOf(body));
    } else {
      rebuild = hadFaults = true;
      hadMissingGeometry = faults.has(ZORQMIL_FAULT_GEOMETRY_MISSING);
      hadVertexOffEdge = faults.has(ZORQMIL_FAULT_VERTEX_OFF_EDGE);
    }
  }
};

bool Ps_SheetBody::seed(const ZORQIdentifier& face, ZORQBRepExporter* source) {
  if (!source) return false;
  exporter = source;
  ZORQGeometryExporter* geometry = nullptr;
  if (!source->GetGeometryExporter(geometry).isSuccess() || !geometry) return false;
  const SelfIntersectionCheckGuard selfIntersection(false);
  const ContinuityCheckGuard continuity(true);
  const bool noHealing = Ps_SheetKernel::noHealing();
  if (!importFaceSurface(face, source, geometry)) return false;

  ZORQDynamicArray<int> loopEnds;
  Ps_OptionDoc::ImportCurvePhase.setMax(-1);
  const bool firstPassComplete = seedLoops(face, source, false, loopEnds);
  Ps_OptionDoc::ImportCurvePhase.setOver();
  ZORQDynamicArray<int> seeded = pcurves;
  if (firstPassComplete) createSheetBody();
  if (loopCount > 1 && seedBySubtraction(face, source) && !bodies.isEmpty()) return true;

  // A missing or faulty first sheet is made once more from the other coedge geometry.
  const FirstSheet first(body, noHealing);
  bool firstSurvived = body != nullptr, rebuildComplete = true;
  if (first.rebuild) rebuildComplete = rebuildFromOtherGeometry(face, source, first, loopEnds, seeded, firstSurvived);

  if (flag(Ps_OptionDoc::SplitSheetForExclusiveLoops) && !noHealing && rebuildComplete && body &&
      loopEnds.count() > 1 && firstSurvived && first.hadFaults &&
      (loopsOfOneKind(Ps_TagOf(body)) || first.hadVertexOffEdge)) {
    // The face's sheet gives way to the sheets of its loops when any could be made.
    if (splitExclusiveLoops(seeded)) {
      Ps_SheetKernel::deleteEntity(Ps_TagOf(body));
      body = nullptr;
    } else {
      bodies.add(body);
    }
    return true;
  }
  return handOutSheet(noHealing);
}

bool Ps_SheetBody::importFaceSurface(const ZORQIdentifier& face, ZORQBRepExporter* source,
                                     ZORQGeometryExporter* geometry) {
  ZORQIdentifier surfaceId;
  source->GetFaceSurface(face, surfaceId);
  double u[2] = {0.0, 0.0}, v[2] = {0.0, 0.0};
  source->GetFaceSpan(face, u, v);
  source->GetFaceSurfaceOrientation(face, surfaceSense);
  {
    ZORQGenericSurfaceImporter importer(geometry, surfaceSense, Gk_Span(Gk_Domain(u[0], u[1]), Gk_Domain(v[0], v[1])));
    Gk_ImportContext* context = trimContext.getImportContext();
    importer.SetTransform(context ? context->getMorph() : ZORQMorph3D());
    importer.Import(surfaceId);
    surface = importer.GetSurface();
    surfaceSense = importer.GetSense();
    trimContext = Ps_TrimImportContext(Ps_AsTag<Ps_SurfaceTag>(surface), importer.GetParameterMap(),
                                       importer.GetApproxInfo(), context);
  }
  if (!surface) {
    report("Sheet create failed.");
    return false;
  }
  ZORQBRepExporter::ZORQEdgeGeometryPreference preference = ZORQBRepExporter::PreferNone;
  source->GetEdgeGeometryPreferenceFromFace(face, preference);
  geometryPreference = preference == ZORQBRepExporter::PreferNone ? ZORQBRepExporter::Prefer3DCurves : preference;
  return true;
}

bool Ps_SheetBody::rebuildFromOtherGeometry(const ZORQIdentifier& face, ZORQBRepExporter* source,
                                            const FirstSheet& first, ZORQDynamicArray<int>& loopEnds,
                                            ZORQDynamicArray<int>& seeded, bool& firstSurvived) {
  report("Attempting to reconstruct sheet");
  const bool hadPCurves =
      geometryPreference == ZORQBRepExporter::PreferPCurves || geometryPreference == ZORQBRepExporter::PreferNone;
  geometryPreference = hadPCurves ? ZORQBRepExporter::Prefer3DCurves : ZORQBRepExporter::PreferPCurves;
  Ps_BodyTag* const old = body;
  body = nullptr;
  cleanPCurs();
  loopEnds.clear();
  const bool testContours = flag(Ps_OptionDoc::CheckContourGeom) && !first.noHealing;
  const bool complete = seedLoops(face, source, testContours, loopEnds);
  seeded = pcurves;
  if (complete) createSheetBody();
  if (!complete && !body) {
    // Nothing will be made on the surface again: it goes with the curves collected on it.
    if (!pcurves.isEmpty()) PS_CALL(ZORQMILDeleteEntity, pcurves.count(), pcurves.data());
    pcurves.clear(), domains.clear(), loopIds.clear(), trimFlags.clear();
    Ps_SheetKernel::deleteEntity(surface);
    surface = 0;
  }
  if (!body) {
    body = old;
  } else if (old) {
    // The second sheet is kept when it checks clean, or when the first lacked geometry; else the first.
    const Ps_SheetKernel::Faults again =
        Ps_SheetKernel::checkBody(Ps_TagOf(body), Ps_SheetKernel::seedCheckOptions(SeedCheckFaults));
    if (again.clean() || first.hadMissingGeometry) {
      Ps_SheetKernel::deleteEntity(Ps_TagOf(old));
      firstSurvived = false;
    } else {
      Ps_SheetKernel::deleteEntity(Ps_TagOf(body->getBody()));
      body = old;
    }
  } else {
    firstSurvived = false;
  }
  return complete;
}

bool Ps_SheetBody::handOutSheet(bool noHealing) {
  if (!body) {
    report("Sheet create failed.");
    return false;
  }
  ZORQDynamicArray<Ps_BodyTag*> pieces;
  if (!noHealing && Ps_SheetRepairs::fixSliverFacesFromBody(body, pieces) && !pieces.isEmpty()) {
    body = nullptr;
    bodies.append(pieces);
  } else {
    bodies.add(body);
  }
  return true;
}
