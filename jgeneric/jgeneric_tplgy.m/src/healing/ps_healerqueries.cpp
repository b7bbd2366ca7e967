/*
 * Reads distances, lengths, edge geometry and topology lists from the kernel and returns them as
 * plain values, keeping no state between calls. A distance or length that cannot be had comes back
 * as FarAway or 0.0, so most callers need no error handling. The kernel's own result reaches a
 * caller only through measureFrom, owningFaces and the result field of Geometry.
 */
#include "healing/ps_healerqueries.h"

#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/measure.h"
#include "jmil/topology.h"
#include "session/ps_kernelarray.h"

namespace Ps_HealerQueries {

namespace {

using ListQuery = ZORQMILResult (*)(ZORQMILTag, int*, ZORQMILTag**);

// Serves the kernel queries that take one entity and give a count and an array. edgesAt cannot use
// it, because the vertex query has a fourth argument.
ZORQDynamicArray<int> listed(ListQuery query, int entity, ZORQMILResult* result = nullptr) {
  Ps_KernelArray<int> items;
  const ZORQMILResult asked = query(entity, items.count(), items.data());
  if (result) *result = asked;
  ZORQDynamicArray<int> copy;
  for (int item : items) copy.add(item);
  return copy;
}

}  // namespace

double distanceBetween(int first, int second) {
  const ZORQMILTplgyRangeOpt options;
  ZORQMIRangeResultEnm found = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeDualReport report;
  // The call can succeed without finding a nearest pair, so both answers are tested before the
  // report is read.
  if (ZORQMILGeomGetMinDistance(first, second, &options, &found, &report) != ZORQMIL_OK || found != ZORQMIL_RANGE_FOUND)
    return FarAway;
  return report.distance;
}

// Drops the search's outcome, so a true distance of 1000 looks the same as a failed search;
// measureFrom tells the two apart.
double distanceFrom(int geometry, const ZORQMILVector& position) {
  double distance = FarAway;
  bool found = false;
  measureFrom(geometry, position, distance, found);
  return distance;
}

// Writes distance and found on every path, so the values the caller put in them do not survive.
ZORQMILResult measureFrom(int geometry, const ZORQMILVector& position, double& distance, bool& found) {
  const ZORQMILGeomRangeVectorOpt options;
  ZORQMIRangeResultEnm range = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeSingleReport report;
  const ZORQMILResult result = ZORQMILGeomGetMinDistanceFromVector(geometry, &position, &options, &range, &report);
  found = result == ZORQMIL_OK && range == ZORQMIL_RANGE_FOUND;
  distance = found ? report.distance : FarAway;
  return result;
}

double curveLength(int curve, const ZORQMILDomain& interval) {
  double length = 0.0;
  ZORQMILDomain used;
  if (curve == ZORQMIL_NO_TAG || ZORQMILGetCurveLength(curve, &interval, &length, &used) != ZORQMIL_OK) return 0.0;
  return length;
}

// The kernel's result travels with the geometry; test it before using the other fields, as
// edgeLength does.
Geometry edgeGeometry(int edge) {
  Geometry g;
  g.result = ZORQMILEdgeGetGeometry(edge, true, &g.curve, &g.curveClass, g.ends, &g.interval, &g.sense);
  return g;
}

Geometry coedgeGeometry(int coedge) {
  Geometry g;
  g.result = ZORQMILCoedgeGetGeom(coedge, true, &g.curve, &g.curveClass, g.ends, &g.interval, &g.sense);
  return g;
}

double edgeLength(int edge) {
  const Geometry g = edgeGeometry(edge);
  return g.result == ZORQMIL_OK ? curveLength(g.curve, g.interval) : 0.0;
}

EdgeEnds edgeVertices(int edge) {
  ZORQMILTag vertices[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  ZORQMILEdgeGetVertices(edge, vertices);
  return {vertices[0], vertices[1]};
}

ZORQMILVector vertexPosition(int vertex) {
  ZORQMILTag point = ZORQMIL_NO_TAG;
  ZORQMILPointDef def;
  if (ZORQMILVertexGetPoint(vertex, &point) == ZORQMIL_OK) ZORQMILGetPoint(point, &def);
  return {def.x, def.y, def.z};
}

// A vertex that is not on the edge gets the first end: with ends 7 and 9, vertex 7 gives 9, but
// both 9 and 12 give 7.
int otherVertex(int edge, int vertex) {
  const EdgeEnds ends = edgeVertices(edge);
  return ends.first == vertex ? ends.second : ends.first;
}

int sharedVertex(int first, int second) {
  const EdgeEnds a = edgeVertices(first), b = edgeVertices(second);
  // Without the test for no tag, two ring edges, whose ends are both 0, would seem to share a
  // vertex.
  auto ofSecond = [&](int v) { return v != ZORQMIL_NO_TAG && (v == b.first || v == b.second); };
  if (ofSecond(a.first)) return a.first;
  if (ofSecond(a.second)) return a.second;
  return ZORQMIL_NO_TAG;
}

ZORQDynamicArray<int> edgesAt(int vertex) {
  Ps_KernelArray<int> edges;
  ZORQMILVertexGetOrientedEdges(vertex, edges.count(), edges.data(), nullptr);
  ZORQDynamicArray<int> copy;
  for (int edge : edges) copy.add(edge);
  return copy;
}

ZORQDynamicArray<int> edgesOf(int entity) {
  // Whatever is not a face is asked as a body.
  return listed(entityClass(entity) == ZORQMIL_CLASS_FACE ? ZORQMILFaceGetEdges : ZORQMILBodyGetEdges, entity);
}

ZORQDynamicArray<int> facesOf(int entity) {
  // Whatever is not an edge is asked as a body.
  return listed(entityClass(entity) == ZORQMIL_CLASS_EDGE ? ZORQMILEdgeGetFaces : ZORQMILBodyGetFaces, entity);
}

ZORQDynamicArray<int> coedgesOf(int edge) { return listed(ZORQMILEdgeGetCoedges, edge); }
ZORQDynamicArray<int> loopsOf(int face) { return listed(ZORQMILFaceGetLoops, face); }
ZORQDynamicArray<int> owningFaces(int surface, ZORQMILResult& result) {
  return listed(ZORQMILSurfaceGetOwningFaces, surface, &result);
}

int entityClass(int entity) {
  int cls = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(entity, &cls);
  return cls;
}

}  // namespace Ps_HealerQueries
