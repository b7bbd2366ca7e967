/*
 * Works out whether a placement mirrors, and which vertex a coedge leaves or reaches under its
 * sense.
 */
#include "occ/model.h"

namespace step {

bool Placement::mirrored() const {
  // Expanded along the first row: x = (-1, 0, 0) with y and z unchanged gives -1.
  const double determinant =
      x.x * (y.y * z.z - y.z * z.y) - y.x * (x.y * z.z - x.z * z.y) + z.x * (x.y * y.z - x.z * y.y);
  return determinant < 0;
}

Id Model::coedgeStart(Id id) const {
  const Coedge& c = coedge(id);
  return c.sense ? edge(c.edge).start : edge(c.edge).end;
}

Id Model::coedgeEnd(Id id) const {
  const Coedge& c = coedge(id);
  return c.sense ? edge(c.edge).end : edge(c.edge).start;
}

}  // namespace step
