// Small kernel readings that the older healer's repairs share: distances that count a failed search as far
// away, lengths of curves over intervals, the geometry of edges and coedges, and the lists of topology.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

namespace Ps_HealerQueries {

// What a distance is taken to be when the kernel's search found nothing.
inline constexpr double FarAway = 1000.0;

// The minimum distance between two entities (points, vertices, curves); FarAway when the search found none.
double distanceBetween(int first, int second);
// The minimum distance of a position from a curve or surface; FarAway when the search found none.
double distanceFrom(int geometry, const ZORQMILVector& position);
// The same with the kernel's result and whether the search found a nearest point; distance is FarAway
// when it did not.
ZORQMILResult measureFrom(int geometry, const ZORQMILVector& position, double& distance, bool& found);

// The length of the curve over the interval; 0 when it cannot be measured.
double curveLength(int curve, const ZORQMILDomain& interval);

// An edge's or coedge's geometry as the kernel reports it with its ends: the curve, its class, its
// interval in the curve's own parameters (low below high) and whether the topology runs with the curve.
struct Geometry {
  ZORQMILResult result = ZORQMIL_OK;
  int curve = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILVector ends[2];
  ZORQMILDomain interval;
  bool sense = true;
};
Geometry edgeGeometry(int edge);
Geometry coedgeGeometry(int coedge);
// The length of the edge's curve over the edge's interval; 0 without a curve.
double edgeLength(int edge);

// The two vertices of the edge (0, 0 for a ring) and the position of a vertex.
struct EdgeEnds {
  int first = ZORQMIL_NO_TAG;
  int second = ZORQMIL_NO_TAG;
};
EdgeEnds edgeVertices(int edge);
ZORQMILVector vertexPosition(int vertex);
// The vertex of the edge that is not this one.
int otherVertex(int edge, int vertex);
// The vertex two edges share: the first edge's first vertex when the second has it, else its second; 0.
int sharedVertex(int first, int second);

// Lists of the kernel, copied so that the kernel's arrays are released at once.
ZORQDynamicArray<int> edgesAt(int vertex);
ZORQDynamicArray<int> edgesOf(int entity);  // a face's or a body's edges
ZORQDynamicArray<int> facesOf(int entity);  // a body's or an edge's faces
ZORQDynamicArray<int> coedgesOf(int edge);
ZORQDynamicArray<int> loopsOf(int face);
ZORQDynamicArray<int> owningFaces(int surface, ZORQMILResult& result);

int entityClass(int entity);

}  // namespace Ps_HealerQueries
