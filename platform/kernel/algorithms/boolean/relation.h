// How two bodies lie to each other: apart, one inside a region of the other with the boundaries
// apart, or with boundaries that touch or cross. Booleans that need only region edits and the
// clash query both start here.
#pragma once

#include "algorithms/face_boundary.h"
#include "geometry/vector.h"
#include "topology/handles.h"

namespace kernel {

enum class Relation {
  Apart,         // boundaries apart, neither in the other's material (perhaps in a cavity of it)
  SecondInside,  // the second lies in the first's material
  FirstInside,   // the first lies in the second's material
  Touch,         // boundaries meet, volumes stay apart
  Interfere,     // boundaries cross: the volumes overlap
};

struct BodyRelation {
  Relation kind = Relation::Apart;
  // With boundaries apart: the first body's region that holds the second (its outside, a solid
  // region or a cavity); 0 when the first is inside the second.
  int holdingRegion = 0;
  Vec3 point;  // a point where the boundaries meet or come nearest
  double distance = 0;
  // The face, edge or vertex of each body at that point, when the boundaries meet; 0 if unknown.
  int firstEntity = 0, secondEntity = 0;
};

// Each body placed by its transform matrix (null: where it is). Bodies whose boxes lie apart are
// apart without Open CASCADE (the distance is then the gap between the boxes). Fails with
// NotSupported for bodies the shape bridge cannot take, and when Open CASCADE cannot answer.
Result<BodyRelation> relate(const Store& store, BoundaryCache& boundaries, const Body& first,
                            const Matrix4* firstPlacement, const Body& second, const Matrix4* secondPlacement,
                            double tolerance);

}  // namespace kernel
