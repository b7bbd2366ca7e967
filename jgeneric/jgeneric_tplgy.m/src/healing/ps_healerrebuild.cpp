// Faces of the older healer rebuilt as trimmed sheets, each healed by a healer of its own: the repair of a
// sheet whose edges are wrongly ordered round a vertex met twice, and the split of a face at an edge.
#include "attributes/ps_attribtransfer.h"
#include "healing/ps_healer.h"
#include "healing/ps_healerlocal.h"
#include "jmil/boolean.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "jmil/trim.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"

using namespace Ps_HealerLocal;

namespace {

constexpr int JunctionEdges = 4;
constexpr int FewestVerticesOfBadOrder = 5;

// The four parallel arrays of a sheet's trimming curves, as collectEdgePCurves fills them.
struct TrimArrays {
  ZORQDynamicArray<int> pcurves;
  ZORQDynamicArray<ZORQMILDomain> intervals;
  ZORQDynamicArray<int> loops;
  ZORQDynamicArray<int> flags;

  ZORQMILSurfaceTrimDataDef data() {
    ZORQMILSurfaceTrimDataDef def;
    def.count = pcurves.count();
    def.pcurves = pcurves.begin();
    def.intervals = intervals.begin();
    def.loops = loops.begin();
    def.regions = flags.begin();
    return def;
  }
};

// A trimmed sheet of the surface bounded by the chain's edges; 0 when none could be made.
int sheetFromChain(const ZORQDynamicArray<int>& chain, int surface) {
  TrimArrays trim;
  collectEdgePCurves(chain, surface, trim.pcurves, trim.intervals, trim.loops, trim.flags);
  int sheet = ZORQMIL_NO_TAG;
  return makeTrimmedSheetFromPCurves(trim.data(), surface, sheet) ? sheet : ZORQMIL_NO_TAG;
}

int copyOf(int entity, ZORQMILResult* result = nullptr) {
  ZORQMILTag copy = ZORQMIL_NO_TAG;
  const ZORQMILResult copied = ZORQMILCopyEntity(entity, &copy);
  if (result) *result = copied;
  return copy;
}

bool alive(int entity) {
  bool exists = false;
  return entity != ZORQMIL_NO_TAG && ZORQMILIsEntity(entity, &exists) == ZORQMIL_OK && exists;
}

ZORQMILResult deleteIfAlive(int& entity) {
  ZORQMILResult result = ZORQMIL_OK;
  if (alive(entity)) result = ZORQMILDeleteEntity(1, &entity);
  entity = ZORQMIL_NO_TAG;
  return result;
}

// The sheet healed by a healer of its own: what it made in its place, or the sheet itself. A replaced sheet
// is deleted, and the result of that deletion becomes the last kernel result.
void healSheet(int sheet, ZORQDynamicArray<int>& products, ZORQMILResult& last) {
  Ps_Healer healer(sheet);
  healer.healBody();
  const ZORQDynamicArray<int> made = healer.getCocoon();
  if (made.count() == 0) {
    products.add(sheet);
    return;
  }
  products.append(made);
  last = ZORQMILDeleteEntity(1, &sheet);
}

int firstFace(int body) {
  Ps_KernelArray<int> faces;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  return faces.empty() ? ZORQMIL_NO_TAG : faces[0];
}

// The edges met walking from the vertex along two-valent vertices, starting with its edge other than the
// given one, until the walk reaches the stop vertex or a vertex of another valence. Empty when the vertex is
// not two-valent.
ZORQDynamicArray<int> chainAround(int start, int edge, int stop) {
  ZORQDynamicArray<int> chain;
  auto otherEdge = [](int vertex, int from, int& next) {
    Ps_KernelArray<int> edges;
    ZORQMILVertexGetOrientedEdges(vertex, edges.count(), edges.data(), nullptr);
    if (edges.empty() || edges.size() != 2) return false;
    next = edges[0] == from ? edges[1] : edges[0];
    return true;
  };
  int current = ZORQMIL_NO_TAG;
  if (!otherEdge(start, edge, current)) return chain;
  int at = start;
  while (!chain.contains(current)) {
    chain.add(current);
    ZORQMILTag ends[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
    ZORQMILEdgeGetVertices(current, ends);
    if (ends[0] == stop || ends[1] == stop) break;
    at = ends[0] == at ? ends[1] : ends[0];
    int next = ZORQMIL_NO_TAG;
    if (!otherEdge(at, current, next)) break;
    current = next;
  }
  return chain;
}

}  // namespace

bool Ps_Healer::removeBadEdgeOrder(int face) {
  if (bodyType != ZORQMIL_BODY_SHEET) return false;
  int count = 0;
  ZORQMILBodyGetFaces(body, &count, nullptr);
  if (count > 1) return false;
  ZORQMILFaceGetLoops(face, &count, nullptr);
  if (count > 1) return false;
  Ps_KernelArray<int> vertices;
  ZORQMILFaceGetVertices(face, vertices.count(), vertices.data());
  if (vertices.empty() || vertices.size() < FewestVerticesOfBadOrder) return false;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  bool sense = true;
  ZORQMILFaceGetOrientedSurface(face, &surface, &sense);

  ZORQDynamicArray<int> junction;
  for (int vertex : vertices) {
    Ps_KernelArray<int> edges;
    Ps_KernelArray<bool, Ps_KernelRelease::Records> starts;
    ZORQMILVertexGetOrientedEdges(vertex, edges.count(), edges.data(), starts.data());
    if (edges.empty() || edges.size() != JunctionEdges) continue;
    // The flags tell the edges that leave the vertex.
    const bool* leaves = *starts.data();
    for (int i = 0; i < edges.size(); ++i)
      if (leaves && leaves[i]) junction.add(edges[i]);
    break;
  }
  // A vertex met twice with no edge leaving it gives nothing to split at.
  if (junction.count() == 0) return false;
  ZORQDynamicArray<int> chain1, chain2;
  if (!edgeChainBetweenJunctions(junction[0], junction, chain1, chain2)) return false;

  int sheet1 = sheetFromChain(chain1, copyOf(surface));
  int sheet2 = sheetFromChain(chain2, copyOf(surface));
  if (sheet1 == ZORQMIL_NO_TAG || sheet2 == ZORQMIL_NO_TAG) {
    deleteIfAlive(sheet1);
    deleteIfAlive(sheet2);
    return false;
  }
  ZORQDynamicArray<int> products;
  ZORQMILResult unused = ZORQMIL_OK;
  healSheet(sheet1, products, unused);
  healSheet(sheet2, products, unused);
  for (int product : products) {
    Ps_AttribTransfer::transferAttribs(body, product);
    cocoon.add(product);
  }
  return true;
}

bool Ps_Healer::makeTwoSheets(int edge) {
  ZORQMILTag ends[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  ZORQMILEdgeGetVertices(edge, ends);
  Ps_KernelArray<int> faces;
  ZORQMILEdgeGetFaces(edge, faces.count(), faces.data());
  if (faces.empty()) return false;
  ZORQDynamicArray<int> chainA;
  chainA.add(edge);
  const ZORQDynamicArray<int> chainB = chainAround(ends[0], edge, ends[1]);
  if (chainB.count() == 0) return false;

  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(faces[0], &surface);
  int sheet1 = sheetFromChain(chainA, copyOf(surface));
  int sheet2 = sheetFromChain(chainB, copyOf(surface));
  if (sheet1 == ZORQMIL_NO_TAG || sheet2 == ZORQMIL_NO_TAG) {
    deleteIfAlive(sheet1);
    deleteIfAlive(sheet2);
    return false;
  }

  // Each boolean works on copies of its own, since a boolean consumes its tools.
  int copy1 = copyOf(sheet1);
  const int face1 = firstFace(copy1);
  const int face2 = firstFace(sheet2);
  ZORQMILResult last = ZORQMIL_OK;
  int tool = copyOf(sheet2, &last);
  {
    Ps_KernelArray<int> common;
    PS_CALL(ZORQMILBodyIntersectBodies, sheet1, 1, &tool, common.count(), common.data());
    if (common.empty()) {
      deleteIfAlive(sheet1);
      sheet1 = copyOf(copy1);
    } else {
      double box1[6] = {}, box2[6] = {};
      faceEdgesBoundingBox(face1, box1);
      faceEdgesBoundingBox(face2, box2);
      const auto within = [&](int axis) {
        return box2[axis] >= box1[axis] && box2[axis] <= box1[axis + 3] && box2[axis + 3] >= box1[axis] &&
               box2[axis + 3] <= box1[axis + 3];
      };
      if (within(0) && within(1)) {
        int tool2 = copyOf(sheet2);
        Ps_KernelArray<int> rest;
        ZORQMILBodySubtractBodies(copy1, 1, &tool2, rest.count(), rest.data());
        deleteIfAlive(sheet1);
        sheet1 = copyOf(copy1);
        last = deleteIfAlive(sheet2);
      } else {
        deleteIfAlive(sheet1);
        last = deleteIfAlive(copy1);
      }
    }
  }
  deleteIfAlive(copy1);

  ZORQDynamicArray<int> products;
  if (sheet1 != ZORQMIL_NO_TAG) healSheet(sheet1, products, last);
  if (sheet2 != ZORQMIL_NO_TAG) healSheet(sheet2, products, last);
  if (cocoon.count() == 0 && last == ZORQMIL_OK)
    for (int product : products) {
      Ps_AttribTransfer::transferAttribs(body, product);
      cocoon.add(product);
    }
  return true;
}
