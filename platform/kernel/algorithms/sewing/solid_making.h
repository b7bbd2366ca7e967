// Closed shells of sewn sheets become solids with their faces pointing out: the void region
// inside a closed piece is filled, after turning the piece over when the volume its faces
// enclose comes out negative. A closed piece inside another's material is its cavity instead,
// pointing into itself; one inside a cavity is a solid of its own again.
#pragma once

#include <vector>

#include "algorithms/face_boundary.h"

namespace kernel {

// Makes each closed piece of the sheet body solid, or a cavity; answers the faces of pieces whose
// volume could not be found, which stay sheets.
std::vector<int> makeClosedPiecesSolid(Store& store, BoundaryCache& boundaries, const Body& body);

}  // namespace kernel
