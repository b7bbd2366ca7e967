// Small bodies made through the kernel interface, topology only: enough for the tests of lists and owners.
#pragma once

#include <array>
#include <vector>

#include "jmil/types.h"
#include "support/kernel/readings.h"

namespace jgeneric::testing {

// A solid tetrahedron: one shell, four faces of three edges each, six edges, four vertices.
struct Tetrahedron {
  ZORQMILTag body = 0;
  ZORQMILTag shell = 0;
  std::vector<ZORQMILTag> faces, loops, edges, vertices;
};
Tetrahedron makeTetrahedron();

// A one-face open sheet copied from a face of a new tetrahedron (which is deleted again).
ZORQMILTag makeTriangleSheet();

// The line from one point through another, with its direction of unit length.
ZORQMILTag makeLine(const std::array<double, 3>& from, const std::array<double, 3>& to);

// A kernel list of the entity, in kernel order.
using kernel::testing::listOf;
using kernel::testing::ListQuery;

}  // namespace jgeneric::testing
