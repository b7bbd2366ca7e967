// What the kernel's separate-array B-spline creation takes for one parameter direction: the full knot vector
// and the vertex count, and the vertices as x, y, z, w with Cartesian (not weighted) coordinates. Shared by
// curve and surface creation.
#pragma once

#include <algorithm>
#include <vector>

#include "gk_partition.h"
#include "zorqmorph.h"
#include "zorqweightpoint.h"

struct Ps_KernelKnots {
  std::vector<double> knots;
  int vertexCount = 0;
};

// A periodic direction of degree d loses its first d knots and its last one, and counts
// vertexCount + m - 1 - d distinct vertices, m the multiplicity of its first knot.
Ps_KernelKnots Ps_KernelKnotsOf(const Gk_Partition& knots, int vertexCount, bool periodic);

// Appends the control point moved by the morph as a position, then its weight.
void Ps_AppendKernelVertex(std::vector<double>& vertices, const ZORQWeightPoint3D& point, const ZORQMorph3D& morph);
