// Spike removal of Ps_PostProcessUtil: two consecutive edges of a face that run out and back along each
// other are collapsed onto their shared vertex.
#include <array>
#include <cmath>

#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/measure.h"
#include "jmil/memory.h"
#include "jmil/topology.h"
#include "postprocessing/ps_postprocesskernel.h"
#include "postprocessing/ps_postprocessutil.h"
#include "session/ps_rollback.h"

using namespace Ps_PostProcessKernel;

namespace {

// A face needs at least this many edges for a spike to leave a face behind.
constexpr int SpikeFaceEdges = 4;
// Edges that deviate further than this from each other are no spike.
constexpr double SpikeDeviation = 5e-7;
constexpr double SameCoordinate = 1e-7;
// Edges whose lengths differ by more than this: the longer is etched where the shorter ends.
constexpr double SameLength = 1e-6;
constexpr int DeviationMode = 2;

using VertexPair = std::array<int, 2>;  // start, end

VertexPair verticesOf(int edge) {
  VertexPair pair{0, 0};
  ZORQMILEdgeGetVertices(edge, pair.data());
  return pair;
}

// The vertex the two edges share: the first edge's start, else its end, else 0.
int commonVertex(const int pairA[2], const int pairB[2]) {
  for (int i = 0; i < 2; ++i)
    if (pairA[i] && (pairA[i] == pairB[0] || pairA[i] == pairB[1])) return pairA[i];
  return 0;
}

int otherEnd(const VertexPair& pair, int vertex) { return pair[0] == vertex ? pair[1] : pair[0]; }

// What the kernel's deviation of two edges hands out, freed as it asks.
struct Deviation {
  int count = 0;
  double* deviations = nullptr;
  ZORQMILVector* first = nullptr;
  ZORQMILVector* second = nullptr;
  ZORQMILResult result;

  Deviation(int a, int b)
      : result(ZORQMILEdgeGetDeviation(a, b, DeviationMode, &count, &deviations, &first, &second)) {}
  ~Deviation() {
    if (deviations) ZORQMILMemoryRelease(deviations);
    if (first) ZORQMILArrayDelete(first);
    if (second) ZORQMILArrayDelete(second);
  }
  Deviation(const Deviation&) = delete;
  Deviation& operator=(const Deviation&) = delete;
  // The count first: an empty answer has no first deviation to read.
  bool isSpike() const { return result == ZORQMIL_OK && count > 0 && deviations && deviations[0] <= SpikeDeviation; }
};

bool coincidentAsPoint(const ZORQMILVector& at, int vertexPoint) {
  const ZORQMILPointDef def{at.x, at.y, at.z};
  int point = 0;
  if (ZORQMILCreatePoint(&def, &point) != ZORQMIL_OK || !point) return false;
  bool coincident = false;
  ZORQMILGeometryIsCoincident(point, vertexPoint, &coincident);
  ZORQMILDeleteEntity(1, &point);
  return coincident;
}

bool nearInEveryCoordinate(const ZORQMILVector& at, int vertexPoint) {
  ZORQMILPointDef def;
  if (ZORQMILGetPoint(vertexPoint, &def) != ZORQMIL_OK) return false;
  return std::fabs(at.x - def.x) < SameCoordinate && std::fabs(at.y - def.y) < SameCoordinate &&
         std::fabs(at.z - def.z) < SameCoordinate;
}

// Within the vertex's tolerance; a vertex whose tolerance cannot be read counts as reaching the point.
bool withinVertexTolerance(const ZORQMILVector& at, int vertex, int vertexPoint) {
  const ZORQMILGeomRangeVectorOpt options;
  ZORQMIRangeResultEnm range{};
  ZORQMILRangeSingleReport report;
  if (ZORQMILGeomGetMinDistanceFromVector(vertexPoint, &at, &options, &range, &report) != ZORQMIL_OK ||
      range != ZORQMIL_RANGE_FOUND)
    return false;
  double tolerance = 0.0;
  if (ZORQMILVertexGetTolerance(vertex, &tolerance) != ZORQMIL_OK) return true;
  return tolerance > report.distance;
}

bool liesAtVertex(const ZORQMILVector& at, int vertex, int vertexPoint) {
  return coincidentAsPoint(at, vertexPoint) || nearInEveryCoordinate(at, vertexPoint) ||
         withinVertexTolerance(at, vertex, vertexPoint);
}

double vertexGap(const VertexPair& pair) {
  const ZORQMILTplgyRangeOpt options;
  ZORQMIRangeResultEnm range{};
  ZORQMILRangeDualReport report;
  ZORQMILGetMinDistance(pair[0], pair[1], &options, &range, &report);
  return report.distance;
}

// Collapses the pair onto the shared vertex; a kernel refusal (but a handled wrong end) undoes it all.
ZORQMILResult collapse(int edgeI, int edgeJ, const VertexPair& pairI, const VertexPair& pairJ, int shared) {
  const double dI = vertexGap(pairI), dJ = vertexGap(pairJ);
  if (std::fabs(dI - dJ) <= SameLength) {
    const ZORQMILResult first = ZORQMILEdgeEulerMergeVertices(edgeI, shared);
    if (first != ZORQMIL_OK) return first;
    return ZORQMILEdgeEulerMergeVertices(edgeJ, otherEnd(pairJ, shared));
  }
  const bool iLonger = dI >= dJ;
  const int longer = iLonger ? edgeI : edgeJ, other = iLonger ? edgeJ : edgeI;
  const int far = otherEnd(iLonger ? pairJ : pairI, shared);
  int farPoint = 0, newVertex = 0, newEdge = 0;
  ZORQMILVertexGetPoint(far, &farPoint);
  const ZORQMILResult etched = ZORQMILEdgeEtchPoint(longer, farPoint, &newVertex, &newEdge);
  if (etched != ZORQMIL_OK) return etched;
  ZORQMILResult merged = ZORQMILEdgeEulerMergeVertices(newEdge, shared);
  if (merged == ZORQMIL_ERR_NOT_AN_END) merged = ZORQMILEdgeEulerMergeVertices(longer, shared);
  if (merged != ZORQMIL_OK) return merged;
  return ZORQMILEdgeEulerMergeVertices(other, far);
}

void fixSpikeOfPair(int edgeI, int edgeJ) {
  const Deviation deviation(edgeI, edgeJ);
  if (!deviation.isSpike()) return;
  const VertexPair pairI = verticesOf(edgeI), pairJ = verticesOf(edgeJ);
  const int shared = commonVertex(pairI.data(), pairJ.data());
  int sharedPoint = 0;
  ZORQMILVertexGetPoint(shared, &sharedPoint);
  for (int k = 0; k < deviation.count; ++k) {
    if (liesAtVertex(deviation.first[k], shared, sharedPoint)) continue;
    if (!shared) return;  // without a shared vertex nothing is merged
    Ps_Rollback::protect([&] {
      if (collapse(edgeI, edgeJ, pairI, pairJ, shared) != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
    });
    return;
  }
}

}  // namespace

bool Ps_PostProcessUtil::fixSpikes() {
  Ps_KernelArray<ZORQMILTag> faces;
  if (ZORQMILBodyGetFaces(getBody(), faces.count(), faces.data()) != ZORQMIL_OK || faces.empty()) return false;
  for (int face : faces) {
    // The list is read once: a collapse leaves dead edges in it, whose pairs the kernel refuses.
    const std::vector<int> edges = listOf(ZORQMILFaceGetEdges, face);
    const int n = static_cast<int>(edges.size());
    if (n < SpikeFaceEdges) continue;
    for (int i = 0; i < n; ++i) fixSpikeOfPair(edges[i], edges[(i + 1) % n]);
  }
  return true;
}
