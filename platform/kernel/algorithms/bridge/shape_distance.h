// Nearest points of topology through the shape bridge: faces and bodies, against each other or
// against vertices, edges and points.
#pragma once

#include "topology/handles.h"

#include "geometry/vector.h"

namespace kernel::bridge {

struct NearestPoints {
  double distance = 0;
  Vec3 first, second;
  UV firstParameters, secondParameters;  // on a face's surface, or t in u on an edge's curve
};

// Fails with NotSupported for entities other than bodies, faces, edges, vertices and points,
// and when Open CASCADE finds no answer.
Result<NearestPoints> nearestPoints(const Store& store, int first, int second);

}  // namespace kernel::bridge
