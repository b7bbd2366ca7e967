// Points where a surface is not smooth and a face reaching them needs a vertex: a cone's apex,
// the tips of a torus whose tube reaches its axis. A sphere's poles are smooth and are not among
// them. The face check reports such a point without a vertex; sheet makers mark it with one.
#pragma once

#include <vector>

#include "geometry/surface.h"
#include "topology/editor.h"

namespace kernel {

struct FaceBoundary;

// The parameters v of the surface's singular points (each a whole line of u at that v).
std::vector<double> singularHeights(const Surface& surface);

// Gives the face an isolated vertex at each singular point that its span reaches and that no
// vertex of the face marks yet. Answers how many were added.
int markSingularPoints(Store& store, Face face, const FaceBoundary& boundary);

}  // namespace kernel
