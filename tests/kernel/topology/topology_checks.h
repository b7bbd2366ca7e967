// Reading bodies back through the interface, and the invariants every valid body keeps.
#pragma once

#include <jmil/jmil.h>

#include <vector>

#include "support/kernel/readings.h"

namespace kernel::testing {

// List queries with the shape of ListQuery: a shell's face entries, a vertex's edges.
ZORQMILResult shellFaces(ZORQMILTag shell, int* count, ZORQMILTag** faces);
ZORQMILResult vertexEdges(ZORQMILTag vertex, int* count, ZORQMILTag** edges);

struct Census {
  int regions = 0, shells = 0, faces = 0, loops = 0, edges = 0, rings = 0, vertices = 0;
  // V + R − E + 2F − L: with ring edges counted as one vertex each, twice the number of closed
  // surfaces for a solid's shells, one for a disc or a tree.
  int euler() const { return vertices + rings - edges + 2 * faces - loops; }
};
Census censusOf(ZORQMILTag body);

// Loops head to tail, partners on the same edge running the other way (or the coedge itself),
// each coedge's edge and face answering back, each face in the shell it names.
void expectValid(ZORQMILTag body);

}  // namespace kernel::testing
