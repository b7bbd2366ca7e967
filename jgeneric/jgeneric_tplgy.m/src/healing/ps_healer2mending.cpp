// Tolerant modelling and mending of the default healer: the fault codes of the body check choose the edge,
// vertex and face repairs that make a body the check rejects for tolerance reasons acceptable again, and
// decide whether the pipeline later deletes redundant topology.
#include "healing/ps_healer2.h"
#include "healing/ps_healercheck.h"
#include "jmil/jmil.h"
#include "jmil/memory.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "zorqhashlist.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"

namespace {

constexpr int DeepHealingFull = 1;

ZORQMILBodyCheckOpt tolerantCheckOptions() {
  return Ps_HealerCheckOptions({&ZORQMILBodyCheckOpt::topologyGeometry, &ZORQMILBodyCheckOpt::localStructure,
                                &ZORQMILBodyCheckOpt::loops, &ZORQMILBodyCheckOpt::faceSelfIntersection,
                                &ZORQMILBodyCheckOpt::shellsAndRegions, &ZORQMILBodyCheckOpt::wireEdges,
                                &ZORQMILBodyCheckOpt::faceClash});
}

// Faults after which redundant topology is worth deleting.
bool asksForCleaning(int code) { return code == ZORQMIL_FAULT_LOOP_ORDER || code == ZORQMIL_FAULT_EDGE_VERTICES_CLOSE; }

bool vertexOff(int code) { return code == ZORQMIL_FAULT_VERTEX_OFF_EDGE || code == ZORQMIL_FAULT_VERTEX_OFF_FACE; }

// The edges handed to the kernel's mending, in a kernel array, as the kernel takes them.
class KernelEdgeList {
 public:
  explicit KernelEdgeList(const ZORQHashList<int>& edges) {
    if (edges.count() == 0) return;
    ZORQMILMemoryAllocate(sizeof(int) * edges.count(), &items_);
    if (!items_) return;
    for (int edge : edges) items_[count_++] = edge;
  }
  KernelEdgeList(const KernelEdgeList&) = delete;
  KernelEdgeList& operator=(const KernelEdgeList&) = delete;
  ~KernelEdgeList() {
    if (items_) ZORQMILMemoryRelease(items_);
  }
  int count() const { return count_; }
  const int* data() const { return items_; }

 private:
  int* items_ = nullptr;
  int count_ = 0;
};

void addEdgesAt(int vertex, ZORQHashList<int>& edges) {
  Ps_KernelArray<int> atVertex;
  ZORQMILVertexGetOrientedEdges(vertex, atVertex.count(), atVertex.data(), nullptr);
  for (int edge : atVertex) edges.add(edge);
}

// The vertices of the edges and the vertices that the kernel's mending left unmended.
ZORQHashList<int> verticesLeftUnmended(const Ps_KernelArray<int>& edges, const Ps_KernelArray<int>& vertices) {
  ZORQHashList<int> left;
  for (int edge : edges) {
    ZORQMILTag ends[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
    ZORQMILEdgeGetVertices(edge, ends);
    left.add(ends[0]);
    left.add(ends[1]);
  }
  for (int vertex : vertices) left.add(vertex);
  return left;
}

bool cleanModelRefused() {
  const ZORQOption* option =
      ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_Import_Postprocess_CleanModel);
  return option && !ZORQOptionUtils::GetBoolValue(option);
}

bool any(const Ps_HealerCheck& check, int code) {
  for (const ZORQMILCheckError& fault : check)
    if (fault.code == code) return true;
  return false;
}

}  // namespace

ZORQMILResult Ps_Healer2::DoTolerantModelling() {
  const ZORQMILResult basic = DoBasicTolerantModelling();
  if (bodyType == ZORQMIL_BODY_SHEET) return DoAdvTolerantModelling();
  MendBody2();
  return basic;
}

ZORQMILResult Ps_Healer2::DoBasicTolerantModelling() {
  ZORQMILResult listed = ZORQMIL_OK;
  {
    // The edges' own results are not looked at: an edge left as it was is no failure of the body.
    Ps_KernelArray<int> edges;
    listed = ZORQMILBodyGetEdges(body, edges.count(), edges.data());
    for (int edge : edges) EdgeRepair(edge);
  }
  if (ZORQOptionUtils::GetIntValue(Ps_OptionDoc::_deepHealing) != DeepHealingFull) return listed;
  Ps_KernelArray<int> faces;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  if (faces.empty()) return Ps_HealerFailed;
  for (int face : faces) {
    int repaired = face;
    FaceRepair(repaired);
  }
  return ZORQMIL_OK;
}

ZORQMILResult Ps_Healer2::DoAdvTolerantModelling() {
  const Ps_HealerCheck check(body, tolerantCheckOptions());
  if (check.clean()) {
    cleanModel = false;
    return check.result();
  }
  ZORQMILResult result = check.result();
  for (const ZORQMILCheckError& fault : check) {
    if (asksForCleaning(fault.code)) cleanModel = true;
    if (vertexOff(fault.code)) result = TolerizeVertex(fault.secondEntity);
    if (fault.code == ZORQMIL_FAULT_EDGE_VERTICES_CLOSE) result = FixEdgeVerticesTouch(fault.entity);
  }
  return result;
}

bool Ps_Healer2::MendBody2() {
  const ContinuityCheckGuard continuityOn(true);
  ZORQHashList<int> edges;
  {
    const Ps_HealerCheck check(body, tolerantCheckOptions());
    if (check.clean()) {
      cleanModel = false;
      return true;
    }
    for (const ZORQMILCheckError& fault : check) {
      if (asksForCleaning(fault.code)) cleanModel = true;
      if (vertexOff(fault.code)) addEdgesAt(fault.secondEntity, edges);
      if (fault.code == ZORQMIL_FAULT_EDGE_VERTICES_CLOSE) FixEdgeVerticesTouch(fault.entity);
    }
  }
  const KernelEdgeList toMend(edges);
  Ps_KernelArray<int> unmendedEdges, unmendedVertices;
  int edgeCount = 0, vertexCount = 0;
  const bool mended = Ps_Rollback::protect([&] {
    ZORQMILTag* badEdges = nullptr;
    ZORQMILTag* badVertices = nullptr;
    const ZORQMILResult result =
        ZORQMILMenden(toMend.count(), toMend.data(), &edgeCount, &vertexCount, &badEdges, &badVertices);
    // The kernel's lists are taken over by their owners, whatever the outcome.
    *unmendedEdges.data() = badEdges;
    *unmendedEdges.count() = edgeCount;
    *unmendedVertices.data() = badVertices;
    *unmendedVertices.count() = vertexCount;
    if (result != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  if (!mended || (edgeCount < 1 && vertexCount < 1)) return true;
  for (int vertex : verticesLeftUnmended(unmendedEdges, unmendedVertices)) TolerizeVertex(vertex);
  return true;
}

bool Ps_Healer2::mendBody() {
  const bool doMenden = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::DoMenden, true);
  const ContinuityCheckGuard continuityOn(true);
  ZORQMILBodyCheckOpt options;
  options.maxFaults = 1000;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.shellsAndRegions = 1;

  int oldCount = 0;
  bool hadVertexOffEdge = false;
  {
    const Ps_HealerCheck first(body, options);
    if (first.clean() && cleanModelRefused() && first.result() == ZORQMIL_OK) return true;
    oldCount = first.count();
    hadVertexOffEdge = any(first, ZORQMIL_FAULT_VERTEX_OFF_EDGE);
  }

  ZORQMILResult repaired = Ps_HealerFailed;
  ZORQMILResult lastCheck = ZORQMIL_OK;
  // The step's error flag undoes a repair that made the body worse; the answer says only whether the repair
  // and the checks ran, so that an undone repair still answers true.
  const auto repairUnlessWorse = [&] {
    bool& worse = Ps_Rollback::getSeriousErrorStatus();
    repaired = PS_CALL(ZORQMILRepairBody, &body);
    const Ps_HealerCheck again(body, options);
    lastCheck = again.result();
    const int newCount = again.count();
    bool moreCountsWorse = true;
    bool vertexOffEdgeFirst = false;
    if (oldCount == 0) {
      moreCountsWorse = !doMenden;
      for (const ZORQMILCheckError& fault : again)
        if (fault.code != ZORQMIL_FAULT_BOUNDARY_SELF_X) moreCountsWorse = true;
    } else {
      for (const ZORQMILCheckError& fault : again) {
        if (fault.code == ZORQMIL_FAULT_GEOMETRY_MISSING || fault.code == ZORQMIL_FAULT_EDGE_SENSE_STALE) {
          worse = true;
          break;
        }
        if (fault.code == ZORQMIL_FAULT_VERTEX_OFF_EDGE) vertexOffEdgeFirst = true;
      }
    }
    if (repaired != ZORQMIL_OK || lastCheck != ZORQMIL_OK || (newCount > oldCount && moreCountsWorse)) {
      worse = true;
      return;
    }
    if (worse || newCount > oldCount || !vertexOffEdgeFirst || hadVertexOffEdge) return;
    // Faces checked one by one may show faults that the body check hid; more of them than before, of
    // any code but a vertex off its edge, make the repair worse.
    Ps_KernelArray<int> faces;
    lastCheck = ZORQMILBodyGetFaces(body, faces.count(), faces.data());
    int total = 0;
    bool allVertexOffEdge = true;
    for (int face : faces) {
      Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faceFaults;
      const ZORQMILFaceCheckOpt faceOptions;
      // A face check that refuses only answers so; one that throws leaves the flag set and undoes the repair.
      const bool ran = Ps_Rollback::protect(
          [&] { lastCheck = ZORQMILFaceCheck(face, &faceOptions, faceFaults.count(), faceFaults.data()); });
      if (!ran) lastCheck = Ps_HealerFailed;
      if (lastCheck == ZORQMIL_OK) total += faceFaults.empty() ? 0 : faceFaults.size();
      for (const ZORQMILCheckError& fault : faceFaults) {
        if (!allVertexOffEdge) break;
        if (fault.code != ZORQMIL_FAULT_VERTEX_OFF_EDGE) allVertexOffEdge = false;
      }
      if (total > oldCount && !allVertexOffEdge) {
        worse = true;
        break;
      }
    }
  };
  bool finished = false;
  Ps_Rollback::protect([&] {
    repairUnlessWorse();
    finished = true;
  });
  return finished && lastCheck == ZORQMIL_OK && repaired == ZORQMIL_OK;
}
