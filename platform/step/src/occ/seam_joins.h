// Closes a closed face's loops in (u, v) where they pass its seam. Sewn sheets keep one sheet's curve for each edge
// they share, so the edges that meet a seam at a tolerant vertex may come to it from the other sheet, a gap round
// the period from where this face's seam ends. A file keeps no tolerance: its readers put the ends of an edge's
// parameter curve where its 3D curve ends, and join a loop in (u, v) with little more than exactness.
#pragma once

#include <TopoDS_Face.hxx>

namespace step {

// Bends each seam of the face to end where the edge that meets it there ends on the face, no further than the
// vertex's tolerance reaches; the seam's two curves stay a period apart, and its other end stays.
void fitSeamsToTheirNeighbours(const TopoDS_Face& face);

}  // namespace step
