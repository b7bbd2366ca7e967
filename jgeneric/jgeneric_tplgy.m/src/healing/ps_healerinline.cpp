// The repairs that the older healer's fault dispatch makes itself, one per fault code (the codes whose
// repair is a member of the healer are handed straight to it).
#include <cmath>
#include <new>
#include <utility>

#include "gk_def.h"
#include "healing/ps_healer.h"
#include "healing/ps_healerentitycheck.h"
#include "healing/ps_healerlocal.h"
#include "healing/ps_healerrun.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/measure.h"
#include "jmil/repair.h"
#include "jmil/session.h"
#include "jmil/sew.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "jmil/trim.h"
#include "options/ps_optiondoc.h"
#include "postprocessing/ps_postprocessutil.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sewalone.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_createbody.h"
#include "topology/ps_entitytag.h"
#include "topology/ps_lumptag.h"
#include "topology/ps_shelltag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"

using namespace Ps_HealerLocal;

namespace {

constexpr double ShortEdge = 1e-5;
constexpr int ToleranceWalkSteps = 100;
constexpr int VertexOffFaceFaults = 10;
constexpr double PoleMergeDistance = 1e-6;
constexpr double PoleCoordinateFuzz = 1e-5;
constexpr double SmallestPeriphery = 1e-10;
constexpr double SliverRatio = 7e-5;
constexpr double DegenerateArea = 1e-8;
constexpr double DegenerateAreaFromVersion15 = 4e-8;
constexpr double AreaWhenUnknown = 1.0;
constexpr int KernelVersion15 = 15;

bool kernelFromVersion15() {
  ZORQMILNativeSystemVersion version;
  return ZORQMILSessionGetNativeVersion(&version) == ZORQMIL_OK && version.major >= KernelVersion15;
}

bool isSurface(int entity) {
  bool surface = false;
  return ZORQMILEntityIsSurface(entity, &surface) == ZORQMIL_OK && surface;
}

ZORQMILVector vertexPosition(int vertex) {
  ZORQMILTag point = ZORQMIL_NO_TAG;
  ZORQMILPointDef def;
  ZORQMILVertexGetPoint(vertex, &point);
  ZORQMILGetPoint(point, &def);
  return {def.x, def.y, def.z};
}

// The distance between the points of two vertices; false when the kernel finds none.
bool vertexDistance(int first, int second, double& distance) {
  ZORQMILTag a = ZORQMIL_NO_TAG, b = ZORQMIL_NO_TAG;
  ZORQMILVertexGetPoint(first, &a);
  ZORQMILVertexGetPoint(second, &b);
  const ZORQMILTplgyRangeOpt options;
  ZORQMIRangeResultEnm outcome = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeDualReport report;
  if (ZORQMILGeomGetMinDistance(a, b, &options, &outcome, &report) != ZORQMIL_OK || outcome != ZORQMIL_RANGE_FOUND)
    return false;
  distance = report.distance;
  return true;
}

bool cleanModel() {
  const ZORQOption* option =
      ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_Import_Postprocess_CleanModel);
  return option && ZORQOptionUtils::GetBoolValue(option);
}

// One rollback-protected step that a non-zero result of its own also undoes.
template <class Step>
void undoneOnFailure(Step&& step) {
  Ps_Rollback::protect([&] {
    if (step() != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
  });
}

}  // namespace

Ps_HealerRun::After Ps_HealerRun::reverseBody(const ZORQMILCheckError&, int) {
  ZORQMILReverseBodyOrientation(body);
  return After::Next;
}

// Every shell after the first becomes a body of its own, and the bodies are regrouped by containment; a
// lone shell whose faces do not hang together is replaced by one sheet per face, which ends the run.
Ps_HealerRun::After Ps_HealerRun::splitShells(const ZORQMILCheckError& fault, int) {
  Ps_BodyTag* whole = Ps_AsTag<Ps_BodyTag>(body);
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  bodies.add(whole);
  const int lumps = whole->getNumberOfLumps();
  bool first = true;
  for (int i = 0; i < lumps; ++i) {
    Ps_LumpTag* lump = whole->getLumpAt(i);
    if (!lump) continue;
    for (Ps_ShellTag* shell : lump->getShells()) {
      if (std::exchange(first, false)) continue;
      // A shell the kernel would not move stays where it is.
      if (Ps_BodyTag* piece = shell->unhook()) bodies.add(piece);
    }
  }
  if (lumps == 1 && bodies.count() == 1 && fault.code == ZORQMIL_FAULT_SHELL_DISCONNECTED) {
    Ps_KernelArray<int> faces;
    ZORQMILBodyGetFaces(body, faces.count(), faces.data());
    if (faces.empty() || faces.size() < 2) return After::Next;
    ZORQDynamicArray<int> sheets;
    for (int face : faces) {
      // Faces set aside leave the result here already, rather than at the end of the run.
      if (setAsideFaces.contains(face)) continue;
      ZORQMILTag sheet = ZORQMIL_NO_TAG;
      if (ZORQMILFaceMakeSheetBody(1, &face, &sheet) != ZORQMIL_OK || sheet == ZORQMIL_NO_TAG) {
        for (int made : sheets) ZORQMILDeleteEntity(1, &made);
        return After::Next;
      }
      sheets.add(sheet);
    }
    // The sheets stand for the body, which the caller deletes when it takes them.
    healer.cocoon.append(sheets);
    setAsideFaces.clear();
    finishFlag = true;
    pass = FinalPassAfterRebuild;
    return After::StopList;
  }
  ZORQDynamicArray<Ps_BodyTag*> grouped = Ps_CreateBody::resolveContainment(bodies);
  if (grouped.count() > 0) healer.finalBody = Ps_TagOf(Ps_BodyTag::mergeBodies(grouped));
  return After::Next;
}

// Raises the vertex tolerance, or walks it up in tenths while the edge still finds the vertex off its curve
// and the other vertex out of reach.
Ps_HealerRun::After Ps_HealerRun::vertexOffEdge(const ZORQMILCheckError& fault, int) {
  const int vertex = fault.secondEntity;
  const int edge = fault.entity;
  if (healer.makeVertexTolerant(vertex) == ZORQMIL_ERR_TOLERANCE_SWALLOWS) {
    healer.removeSmallEdgesFromVertex(vertex, ShortEdge);
    return After::Next;
  }
  {
    ZORQMILEdgeCheckOpt options;
    options.geometry = ZORQMIL_GEOMCHECK_BASIC;
    options.topologyGeometry = options.localStructure = 1;
    const Ps_EdgeCheck check(edge, options);
    const ZORQMILCheckError* off = nullptr;
    for (const ZORQMILCheckError& f : check)
      if (f.code == ZORQMIL_FAULT_VERTEX_OFF_EDGE) {
        off = &f;
        break;
      }
    if (!off || off->secondEntity != vertex) return After::Next;
  }
  ZORQMILTag ends[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  ZORQMILEdgeGetVertices(edge, ends);
  const int other = ends[0] == vertex ? ends[1] : ends[0];
  double own = 0.0, otherTolerance = 0.0;
  ZORQMILVertexGetTolerance(vertex, &own);
  ZORQMILVertexGetTolerance(other, &otherTolerance);
  double apart = 0.0;  // when the kernel finds no distance
  vertexDistance(vertex, other, apart);
  const double step = own / 10.0;
  double tolerance = step + own;
  Ps_Rollback::protect([&] {
    for (int i = 0; i < ToleranceWalkSteps && apart > tolerance + otherTolerance; ++i) {
      if (ZORQMILVertexSetTolerance(vertex, tolerance) != ZORQMIL_OK) {
        Ps_Rollback::getSeriousErrorStatus() = true;
        return;
      }
      int at = ZORQMIL_NO_TAG;
      if (!edgeHasFaultCode(edge, at, ZORQMIL_FAULT_VERTEX_OFF_EDGE) || at != vertex) return;
      tolerance += step;
    }
  });
  return After::Next;
}

// The edge takes a reversed copy of its curve; the old curve goes only when nothing uses it any more.
Ps_HealerRun::After Ps_HealerRun::reverseEdgeCurve(const ZORQMILCheckError& fault, int) {
  int edge = fault.entity;
  ZORQMILTag curve = ZORQMIL_NO_TAG, reversed = ZORQMIL_NO_TAG;
  ZORQMILEdgeGetCurve(edge, &curve);
  if (curve == ZORQMIL_NO_TAG || ZORQMILReverseCurve(curve, &reversed) != ZORQMIL_OK || reversed == ZORQMIL_NO_TAG)
    return After::Next;
  bool attached = false;
  undoneOnFailure([&] {
    const ZORQMILResult detached = ZORQMILTplgyDeleteGeom(edge);
    if (detached != ZORQMIL_OK) return detached;
    const ZORQMILResult result = ZORQMILEdgeAttachCurves(1, &edge, &reversed);
    attached = result == ZORQMIL_OK;
    return result;
  });
  bool alive = false;
  if (!attached) {
    if (ZORQMILIsEntity(reversed, &alive) == ZORQMIL_OK && alive) ZORQMILDeleteEntity(1, &reversed);
    return After::Next;
  }
  Ps_KernelArray<int> users;
  ZORQMILGetCurveEdges(curve, users.count(), users.data());
  if (users.empty() && ZORQMILIsEntity(curve, &alive) == ZORQMIL_OK && alive) ZORQMILDeleteEntity(1, &curve);
  return After::Next;
}

Ps_HealerRun::After Ps_HealerRun::coedgeCurvesApart(const ZORQMILCheckError& fault, int) {
  healer.fixEdgeBadSPCurves(fault.entity);
  return After::Next;
}

Ps_HealerRun::After Ps_HealerRun::edgeVerticesTouch(const ZORQMILCheckError& fault, int) {
  healer.fixEdgeVerticesTouch(fault.entity);
  return After::Next;
}

Ps_HealerRun::After Ps_HealerRun::invalidGeometry(const ZORQMILCheckError& fault, int) {
  const int entity = fault.entity;
  if (isSurface(entity)) {
    healer.fixEntityStateInvalid(entity);
    return After::Next;
  }
  const ZORQMILClassEnm kind = Ps_ClassOf(entity);
  if (kind == ZORQMIL_CLASS_TRIMMED_CURVE)
    repairTrimmedCurve(entity);
  else if (kind == ZORQMIL_CLASS_SP_CURVE && kernelFromVersion15())
    removeSliverFace(entity);
  return After::Next;
}

// A trimmed curve run backwards turns its edges round; one run forwards loses the zero-area faces on it.
void Ps_HealerRun::repairTrimmedCurve(int curve) {
  Ps_Rollback::protect([&] {
    ZORQMILTrimCurveDef def;
    ZORQMILGetTrimCurveData(curve, &def);
    ZORQDynamicArray<int> edges;
    {
      Ps_KernelArray<int> onCurve;
      ZORQMILGetCurveEdges(def.basis, onCurve.count(), onCurve.data());
      for (int edge : onCurve) edges.add(edge);
    }
    if (def.low <= def.high) {
      removeZeroAreaFaces(edges);
      return;
    }
    for (int edge : edges) {
      if (ZORQMILReverseEdge(edge) != ZORQMIL_OK) {
        Ps_Rollback::getSeriousErrorStatus() = true;
        return;
      }
      ZORQMILTag own = ZORQMIL_NO_TAG, reversed = ZORQMIL_NO_TAG;
      int kind = 0;
      ZORQMILVector ends[2];
      ZORQMILDomain interval;
      bool sense = true;
      if (ZORQMILEdgeGetGeometry(edge, true, &own, &kind, ends, &interval, &sense) != ZORQMIL_OK) continue;
      if (ZORQMILReverseCurve(own, &reversed) != ZORQMIL_OK) continue;
      ZORQMILTplgyDeleteGeom(edge);
      if (ZORQMILEdgeAttachCurves(1, &edge, &reversed) != ZORQMIL_OK) {
        Ps_Rollback::getSeriousErrorStatus() = true;
        return;
      }
    }
  });
}

void Ps_HealerRun::removeZeroAreaFaces(const ZORQDynamicArray<int>& edges) {
  bool sheetMode = healer.bodyType == ZORQMIL_BODY_SHEET;
  Ps_KernelArray<int> lumps;
  PS_CALL(ZORQMILBodyGetLumps, body, lumps.count(), lumps.data());
  for (int edge : edges) {
    Ps_KernelArray<int> faces;
    if (ZORQMILEdgeGetFaces(edge, faces.count(), faces.data()) != ZORQMIL_OK) continue;
    for (int face : faces) {
      double area = -1.0, periphery = -1.0;
      if (!Ps_PostProcessUtil::findEntityMassProp(face, area, periphery) || !Gk_Func::equal(area, 0.0, Gk_Def::FuzzPos))
        continue;
      if (!sheetMode) {
        // The solid's material goes first, so that the face can leave the body as from a sheet.
        if (lumps.holds(1)) PS_CALL(ZORQMILRegionMakeVoid, lumps[1]);
        sheetMode = true;
      }
      PS_CALL(ZORQMILFaceDeleteFromSheetBody, face);
    }
  }
  Ps_KernelArray<int> left;
  ZORQMILBodyGetFaces(body, left.count(), left.data());
  if (left.empty() && healer.bodyType != ZORQMIL_BODY_WIRE) healer.removeBody = true;
  if (sheetMode && !healer.removeBody) sewBodyAlone();
}

// One sewing of the body on its own over the ladder of sewing tolerances; what it makes is not judged.
void Ps_HealerRun::sewBodyAlone() {
  Ps_SewBodyAlone(body, Ps_OptionSewLadder(), ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::MaxSewTol));
}

// A sliver face of a sheet, found through one of its parameter curves, leaves the sheet.
void Ps_HealerRun::removeSliverFace(int curve) {
  Ps_Rollback::protect([&] {
    ZORQMILTag coedge = ZORQMIL_NO_TAG, face = ZORQMIL_NO_TAG, owner = ZORQMIL_NO_TAG;
    ZORQMILGetCurveCoedge(curve, &coedge);
    if (ZORQMILCoedgeGetFace(coedge, &face) != ZORQMIL_OK || ZORQMILFaceGetBody(face, &owner) != ZORQMIL_OK) return;
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SOLID;
    ZORQMILBodyGetType(owner, &type);
    if (type != ZORQMIL_BODY_SHEET) return;
    double area = -1.0, periphery = -1.0;
    int measured = face;
    if (Ps_PostProcessUtil::findEntityMassProp(measured, area, periphery) && periphery > SmallestPeriphery &&
        std::fabs(area / periphery) < SliverRatio)
      ZORQMILFaceDeleteFromSheetBody(face);
  });
}

// A vertex off its face is made tolerant; a face that still has one, and whose box lies around its
// surface's, is set aside and replaced by a sheet of its whole surface.
Ps_HealerRun::After Ps_HealerRun::vertexOffFace(const ZORQMILCheckError& fault, int) {
  const int face = fault.entity;
  const int vertex = fault.secondEntity;
  if (healer.makeVertexTolerant(vertex) == ZORQMIL_ERR_TOLERANCE_SWALLOWS)
    healer.removeSmallEdgesFromVertex(vertex, ShortEdge);
  {
    ZORQMILFaceCheckOpt options;
    options.maxFaults = VertexOffFaceFaults;
    options.geometry = ZORQMIL_GEOMCHECK_BASIC;
    options.topologyGeometry = options.localStructure = options.loops = options.faceSelfIntersection = 1;
    if (!Ps_FaceCheck(face, options).has(ZORQMIL_FAULT_VERTEX_OFF_FACE)) return After::Next;
  }
  bool boundsFailed = false, noSurface = false, failed = false;
  if (!faceBoxInsideSurfaceBox(face, boundsFailed, noSurface, failed)) return After::Next;
  // One sheet per face, however many of its vertices are off it.
  if (setAsideFaces.contains(face)) return After::Next;
  ZORQMILTag surface = ZORQMIL_NO_TAG, copy = ZORQMIL_NO_TAG, sheet = ZORQMIL_NO_TAG;
  ZORQMILSpan span;
  if (ZORQMILFaceGetSurface(face, &surface) != ZORQMIL_OK || ZORQMILCopyEntity(surface, &copy) != ZORQMIL_OK ||
      ZORQMILSurfaceGetSpan(copy, &span) != ZORQMIL_OK ||
      ZORQMILSurfaceMakeSheetBody(copy, &span, &sheet) != ZORQMIL_OK || sheet == ZORQMIL_NO_TAG)
    return After::Next;
  setAsideFaces.add(face);
  healer.cocoon.addUnique(sheet);
  return After::Next;
}

// An edge off its face: the faces' loops first, then the edge's tolerance; an edge that would swallow a
// short neighbour loses it, and the lone face of a sheet that touches a pole of its B-spline surface is
// rebuilt as a trimmed sheet that stands for the body.
Ps_HealerRun::After Ps_HealerRun::edgeOffFace(const ZORQMILCheckError& fault, int) {
  const int edge = fault.secondEntity;
  Ps_KernelArray<int> faces;
  ZORQMILEdgeGetFaces(edge, faces.count(), faces.data());
  for (int face : faces)
    if (faceHasCheckFaults(face)) healer.fixBadLoops(face);
  if (faces.empty()) return After::Next;
  if (healer.makeEdgeTolerant(edge, 1) != ZORQMIL_ERR_TOLERANCE_SWALLOWS) return After::Next;
  if (healer.removeSmallEdges(edge)) {
    healer.makeEdgeTolerant(edge, 1);
    return After::Next;
  }
  int bodyFaces = 0;
  ZORQMILBodyGetFaces(body, &bodyFaces, nullptr);
  if (faces.size() != 1 || bodyFaces != 1) return After::Next;
  const int face = faces[0];
  ZORQMILVector pole;
  int faceEdges = 0;
  if (!bsplineSurfaceDegeneratePole(face, pole)) return After::Next;
  ZORQMILFaceGetEdges(face, &faceEdges, nullptr);
  int sheet = ZORQMIL_NO_TAG;
  if (faceEdges != 4 || !edgeLeavesFaceSurface(face, edge, &pole) ||
      !rebuildFaceTrimmedAtTouchPoint(face, edge, sheet, pole))
    return After::Next;
  healer.finalBody = sheet;
  finishFlag = true;
  pass = FinalPassAfterRebuild;
  return After::StopList;
}

Ps_HealerRun::After Ps_HealerRun::loopOrder(const ZORQMILCheckError& fault, int) {
  if (healer.bodyType == ZORQMIL_BODY_SOLID && cleanModel()) cleanRedundantTopology();
  if (!healer.removeBadEdgeOrder(fault.entity)) return After::Next;
  pass = FinalPass;
  finishFlag = true;
  return After::StopList;
}

// An apex inside a face without a vertex: a torus of negative major radius is turned round, else the
// point is imprinted as a vertex.
Ps_HealerRun::After Ps_HealerRun::singularWithoutVertex(const ZORQMILCheckError& fault, int) {
  const int face = fault.entity;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  int kind = ZORQMIL_CLASS_NONE;
  ZORQMILTorusDef torus;
  bool reversed = false;
  if (ZORQMILFaceGetSurface(face, &surface) == ZORQMIL_OK && ZORQMILEntityGetClass(surface, &kind) == ZORQMIL_OK &&
      kind == ZORQMIL_CLASS_TORUS && ZORQMILGetTorus(surface, &torus) == ZORQMIL_OK && torus.majorRadius < 0.0) {
    reversed = Ps_Rollback::protect([&] {
      if (healer.reverseFaceSurfOrient(face) != ZORQMIL_OK) {
        Ps_Rollback::getSeriousErrorStatus() = true;
        return;
      }
      ZORQMILFaceCheckOpt options;
      options.geometry = ZORQMIL_GEOMCHECK_BASIC;
      options.topologyGeometry = options.localStructure = 1;
      const Ps_FaceCheck check(face, options, Ps_CheckStep::Plain);
      if (check.result() != ZORQMIL_OK || !check.clean()) Ps_Rollback::getSeriousErrorStatus() = true;
    });
  }
  if (reversed) return After::Next;
  ZORQMILPointDef def;
  def.x = fault.point.x;
  def.y = fault.point.y;
  def.z = fault.point.z;
  ZORQMILTag point = ZORQMIL_NO_TAG, vertex = ZORQMIL_NO_TAG;
  if (ZORQMILCreatePoint(&def, &point) == ZORQMIL_OK) ZORQMILFaceImprintPoint(face, point, &vertex);
  return After::Next;
}

Ps_HealerRun::After Ps_HealerRun::badLoops(const ZORQMILCheckError& fault, int) {
  const ZORQMILResult result = healer.fixBadLoops(fault.entity);
  if (result == Ps_FaceSetAside || result == Ps_NotRepaired) setAsideFaces.addUnique(fault.entity);
  return After::Next;
}

// The spike cure of a sheet that is no sliver and whose face has not too many loops: the pass takes the
// fault count of a fresh check, a first bad loop mends the face, and the spikes of the body go. The
// working list is dispatched on as it was.
void Ps_HealerRun::cureSpikes(int face) {
  constexpr int MostLoopsForSpikeCure = 575;
  int loops = 0;
  ZORQMILFaceGetLoops(face, &loops, nullptr);
  Ps_PostProcessUtil util(body);
  ZORQMILResult sliverResult = ZORQMIL_OK;
  if (loops >= MostLoopsForSpikeCure || util.isSliverSheet(sliverResult)) return;
  ZORQMILBodyCheckOpt options;
  options.maxFaults = 1;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.topologyGeometry = options.sizeBox = options.localStructure = options.loops = 1;
  options.shellsAndRegions = options.wireEdges = options.faceClash = 1;
  {
    const Ps_BodyCheck check(body, options, Ps_CheckStep::Protected);
    if (!check.threw()) lastFaultCount = check.count();
    if (check.count() > 0 && check[0].code == ZORQMIL_FAULT_BAD_LOOPS) healer.fixBadLoops(face);
  }
  util.fixSpikes();
}

// A face whose boundary crosses or touches itself: the special case of crossing faces first, then vertex
// merges at the point, tighter tolerances, the unslitting of a degenerate two-edge face and a split at
// overlapping vertices.
Ps_HealerRun::After Ps_HealerRun::boundarySelfIntersection(const ZORQMILCheckError& fault, int index) {
  if (index == 0 && healer.fixSpecialFaceXCase(current)) return After::StopList;
  const int face = fault.entity;
  const bool spikeCure =
      index == 0 && healer.bodyType == ZORQMIL_BODY_SHEET && ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::CureSpikes);
  if (spikeCure) cureSpikes(face);
  if (!spikeCure && mergeVerticesAtFaceSelfIntersection(face, fault.point, true)) {
    if (pass == 3) pass = 2;
    return After::Next;
  }
  ZORQMILCheckError record = fault;
  healer.reComputeVertexTolerance(record);
  tightenFaceTolerances(face);
  ZORQMILFaceCheckOpt options;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.topologyGeometry = options.sizeBox = options.localStructure = options.loops = 1;
  options.faceSelfIntersection = 0;
  if (!Ps_FaceCheck(face, options, Ps_CheckStep::Plain).has(ZORQMIL_FAULT_BAD_LOOPS)) {
    double area = AreaWhenUnknown;
    try {
      const ZORQMILTplgyMassPropsOpt massOptions;
      double measured = 0.0, mass = 0.0, centre[3] = {}, inertia[9] = {}, periphery = 0.0;
      if (ZORQMILGetMassProps(1, &face, 0.0, &massOptions, &measured, &mass, centre, inertia, &periphery, false) ==
          ZORQMIL_OK)
        area = measured;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
      area = AreaWhenUnknown;
    }
    const double threshold = kernelFromVersion15() ? DegenerateAreaFromVersion15 : DegenerateArea;
    if (area < threshold) {
      Ps_KernelArray<int> edges;
      ZORQMILFaceGetEdges(face, edges.count(), edges.data());
      ZORQMILVector at;
      if (!edges.empty() && edges.size() == 2 && Ps_Healer::hasfaceIntxnErrors(face, at))
        undoneOnFailure([&] {
          ZORQMILFaceUnslit(face, edges[0]);
          return ZORQMILDeleteRedundantTplgy(body);
        });
    }
  }
  ZORQMILVector at;
  if (Ps_Healer::hasfaceIntxnErrors(face, at)) Ps_Healer::splitFaceAtOverlappingVertices(face, at);
  return After::Next;
}

Ps_HealerRun::After Ps_HealerRun::geometrySelfIntersection(const ZORQMILCheckError& fault, int) {
  if (!isSurface(fault.entity)) {
    healer.fixCrvSelfIntersection(fault.entity, fault.point);
    return After::Next;
  }
  Ps_KernelArray<int> faces;
  ZORQMILSurfaceGetOwningFaces(fault.entity, faces.count(), faces.data());
  for (int face : faces) {
    int repaired = face;
    healer.repairFace(repaired);
  }
  return After::Next;
}

Ps_HealerRun::After Ps_HealerRun::degenerateGeometry(const ZORQMILCheckError& fault, int) {
  degeneracyDone = true;
  if (isSurface(fault.entity)) {
    healer.fixdegeneracy(fault.entity);
    return After::Next;
  }
  // A degenerate curve is dropped from its edges, which the later checks then find without geometry.
  Ps_KernelArray<int> edges;
  ZORQMILGetCurveEdges(fault.entity, edges.count(), edges.data());
  for (int edge : edges) ZORQMILTplgyDeleteGeom(edge);
  return After::Next;
}

Ps_HealerRun::After Ps_HealerRun::tangentBreak(const ZORQMILCheckError& fault, int) {
  const ZORQMILClassEnm kind = Ps_ClassOf(fault.entity);
  if (kind == ZORQMIL_CLASS_FACE) {
    int face = fault.entity;
    // A face repaired on its own does not use up a pass.
    if (healer.repairFace(face) == ZORQMIL_OK && current.count() == 1) --pass;
  } else if (kind == ZORQMIL_CLASS_EDGE && !g1Flag) {
    ZORQMILTag owner = ZORQMIL_NO_TAG;
    ZORQMILEdgeGetBody(fault.entity, &owner);
    healer.splitBodyAtG1Disc(owner);
  }
  return After::Next;
}

// An edge without geometry gets a curve; at the pole of a one-face B-spline sheet its two nearly
// coincident vertices are merged.
Ps_HealerRun::After Ps_HealerRun::missingGeometry(const ZORQMILCheckError& fault, int) {
  const int edge = fault.entity;
  if (Ps_ClassOf(edge) != ZORQMIL_CLASS_EDGE || healer.AttachMissingCurve(edge) != 0) return After::Next;
  Ps_KernelArray<int> faces;
  ZORQMILEdgeGetFaces(edge, faces.count(), faces.data());
  if (faces.empty() || faces.size() != 1) return After::Next;
  int faceEdges = 0;
  ZORQMILFaceGetEdges(faces[0], &faceEdges, nullptr);
  ZORQMILVector pole;
  if (faceEdges < 2 || !bsplineSurfaceDegeneratePole(faces[0], pole)) return After::Next;
  ZORQMILTag ends[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  ZORQMILEdgeGetVertices(edge, ends);
  double apart = 0.0;
  if (!vertexDistance(ends[0], ends[1], apart) || !(apart < PoleMergeDistance)) return After::Next;
  const ZORQMILVector p = vertexPosition(ends[0]);
  if (std::fabs(p.x - pole.x) < PoleCoordinateFuzz && std::fabs(p.y - pole.y) < PoleCoordinateFuzz &&
      std::fabs(p.z - pole.z) < PoleCoordinateFuzz && ZORQMILEdgeEulerMergeVertices(edge, ends[0]) == ZORQMIL_OK)
    healer.makeVertexTolerant(ends[1]);
  return After::Next;
}
