/*
 * Builds small kernel bodies for tests by listing entities and the parent-child relations between
 * them, then handing both lists to the kernel in one call. Entities are known by their position in
 * the class list until the kernel fills an array of tags in the same order. The vertex tables fix
 * the shape, and the direction of each edge follows from comparing vertex numbers. The sheet is
 * cut from such a tetrahedron, while the line is made on its own from two points.
 */
#include "support/jgeneric/shapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/topology.h"

namespace jgeneric::testing {
namespace {

// Faces by their vertices, each seen from outside counter-clockwise.
constexpr int faceVertices[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
// Edges from the lower vertex to the higher.
constexpr int edgeVertices[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

// The order of a and b does not matter. The table holds all six pairs of four vertices, so -1
// comes back just for equal or out-of-range numbers.
int edgeBetween(int a, int b) {
  for (int e = 0; e < 6; ++e)
    if ((edgeVertices[e][0] == a && edgeVertices[e][1] == b) || (edgeVertices[e][0] == b && edgeVertices[e][1] == a))
      return e;
  return -1;
}

// Entry i of parents, children and senses together describes one relation, so the three grow in
// step. Parents and children are positions in classes, not tags.
struct Builder {
  std::vector<int> classes, parents, children;
  std::vector<ZORQMILTplgySenseEnm> senses;

  int add(int entityClass) {
    classes.push_back(entityClass);
    return static_cast<int>(classes.size()) - 1;
  }
  void relate(int parent, int child, ZORQMILTplgySenseEnm sense = ZORQMIL_SENSE_NONE) {
    parents.push_back(parent);
    children.push_back(child);
    senses.push_back(sense);
  }
};

}  // namespace

Tetrahedron makeTetrahedron() {
  Builder b;
  const int shell = b.add(ZORQMIL_CLASS_SHELL);
  int faces[4], loops[4], edges[6], vertices[4];
  for (int& f : faces) f = b.add(ZORQMIL_CLASS_FACE);
  for (int& l : loops) l = b.add(ZORQMIL_CLASS_LOOP);
  for (int& e : edges) e = b.add(ZORQMIL_CLASS_EDGE);
  for (int& v : vertices) v = b.add(ZORQMIL_CLASS_VERTEX);
  for (int f = 0; f < 4; ++f) {
    b.relate(shell, faces[f]);
    b.relate(faces[f], loops[f]);
    for (int i = 0; i < 3; ++i) {
      const int from = faceVertices[f][i], to = faceVertices[f][(i + 1) % 3];
      // Edges run from the lower vertex to the higher. Face 0 passes from 2 to 1, against edge 3,
      // and face 3 passes from 1 to 2, along it: a closed solid uses an edge once each way.
      b.relate(loops[f], edges[edgeBetween(from, to)], from < to ? ZORQMIL_SENSE_ALONG : ZORQMIL_SENSE_AGAINST);
    }
  }
  for (int e = 0; e < 6; ++e) {
    b.relate(edges[e], vertices[edgeVertices[e][0]]);
    b.relate(edges[e], vertices[edgeVertices[e][1]]);
  }

  // One slot per entity, so the numbers returned by add also find the tags.
  std::vector<ZORQMILTag> created(b.classes.size(), 0);
  Tetrahedron t;
  ZORQMILBodyFaultsEnm fault = ZORQMIL_BODYFAULT_GOOD;
  int faultIndex = -1;
  EXPECT_EQ(ZORQMILCreateSolidTplgy(static_cast<int>(b.classes.size()), b.classes.data(),
                                    static_cast<int>(b.parents.size()), b.parents.data(), b.children.data(),
                                    b.senses.data(), &t.body, created.data(), &fault, &faultIndex),
            ZORQMIL_OK);
  EXPECT_EQ(fault, ZORQMIL_BODYFAULT_GOOD) << "at entity " << faultIndex;
  t.shell = created[shell];
  for (int f : faces) t.faces.push_back(created[f]);
  for (int l : loops) t.loops.push_back(created[l]);
  for (int e : edges) t.edges.push_back(created[e]);
  for (int v : vertices) t.vertices.push_back(created[v]);
  return t;
}

ZORQMILTag makeTriangleSheet() {
  const Tetrahedron t = makeTetrahedron();
  ZORQMILTag sheet = 0;
  EXPECT_EQ(ZORQMILFaceMakeSheetBody(1, &t.faces[0], &sheet), ZORQMIL_OK);
  // The tetrahedron goes after its face has served as the source of the sheet.
  EXPECT_EQ(ZORQMILDeleteEntity(1, &t.body), ZORQMIL_OK);
  return sheet;
}

ZORQMILTag makeLine(const std::array<double, 3>& from, const std::array<double, 3>& to) {
  const double dx = to[0] - from[0], dy = to[1] - from[1], dz = to[2] - from[2];
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  ZORQMILLineDef def;
  def.location = {from[0], from[1], from[2]};
  // The two points must differ, as a zero length would divide zero by zero.
  def.direction = {dx / length, dy / length, dz / length};
  ZORQMILTag tag = 0;
  EXPECT_EQ(ZORQMILCreateLine(&def, &tag), ZORQMIL_OK);
  return tag;
}

}  // namespace jgeneric::testing
