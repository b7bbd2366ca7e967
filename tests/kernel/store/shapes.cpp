/*
 * Builds the two bodies that the store tests work on, a unit cube and a square sheet, through the
 * same TopologyEditor calls the tests use. Vertices are made first, then each face with its loop,
 * and edges appear when a loop first needs them. A map shared by all loops of a body keeps
 * neighbouring faces on one edge.
 */
#include "shapes.h"

#include <map>
#include <utility>

#include "store/geometry.h"

namespace kernel::testing {

namespace {

// Corner i of the unit cube is at (i & 1, i >> 1 & 1, i >> 2 & 1).
Coords3 corner(int i) { return {double(i & 1), double(i >> 1 & 1), double(i >> 2 & 1)}; }

// Each face's corners, anticlockwise seen from outside.
constexpr int kCubeFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

int line(Store& store) { return createCurve(store, ZORQMIL_CLASS_LINE, nullptr).value; }
int plane(Store& store) { return createSurface(store, ZORQMIL_CLASS_PLANE, nullptr).value; }

// Adds the face's loop through the given corners, making edges as they are first met.
void addLoop(Store& store, TopologyEditor& edit, Body body, Face face, const int* corners, int n,
             const std::vector<Vertex>& vertices, std::map<std::pair<int, int>, Edge>& edges) {
  Loop loop = edit.addLoop(face);
  for (int k = 0; k < n; ++k) {
    int from = corners[k], to = corners[(k + 1) % n];
    // The smaller corner goes first, so both faces at an edge look it up under the same key,
    // whichever way they run along it.
    auto key = std::minmax(from, to);
    auto it = edges.find(key);
    if (it == edges.end()) {
      Edge e = edit.addEdge(body, vertices[key.first], vertices[key.second]).value;
      edit.attachCurve(e, line(store), 0, 1, true);
      it = edges.emplace(key, e).first;
    }
    // The edge runs from the lower corner to the higher. Face {0, 2, 3, 1} steps from 3 to 1 and
    // gets false, while {1, 3, 7, 5} steps from 1 to 3 and gets true.
    edit.appendCoedge(loop, it->second, from == key.first);
  }
}

// Vertex i sits at corner i, so the corner tables can index the result directly.
std::vector<Vertex> addVertices(Store& store, TopologyEditor& edit, Body body, int n) {
  std::vector<Vertex> vertices;
  for (int i = 0; i < n; ++i) {
    Vertex v = edit.addVertex(body);
    edit.attachPoint(v, createPoint(store, corner(i)));
    vertices.push_back(v);
  }
  return vertices;
}

}  // namespace

Body makeCube(Store& store) {
  TopologyEditor edit(store);
  Body body = edit.makeBody();
  Shell outer = edit.addShell(body.outside());
  // The cube has a second region with a shell of its own, and each face shows its front to one
  // shell and its back to the other.
  Shell inner = edit.addShell(edit.addRegion(body, true));
  std::vector<Vertex> vertices = addVertices(store, edit, body, 8);
  std::map<std::pair<int, int>, Edge> edges;
  for (const auto& corners : kCubeFaces) {
    Face face = edit.addFace(body);
    edit.useFace(outer, face, Side::Front);
    edit.useFace(inner, face, Side::Back);
    edit.attachSurface(face, plane(store), true);
    addLoop(store, edit, body, face, corners, 4, vertices, edges);
  }
  return body;
}

Body makeSquareSheet(Store& store) {
  TopologyEditor edit(store);
  Body body = edit.makeBody();
  Shell shell = edit.addShell(body.outside());
  std::vector<Vertex> vertices = addVertices(store, edit, body, 4);
  std::map<std::pair<int, int>, Edge> edges;
  Face face = edit.addFace(body);
  edit.useFace(shell, face, Side::Front);
  // A sheet encloses nothing, so both sides of its face belong to the one outside shell.
  edit.useFace(shell, face, Side::Back);
  edit.attachSurface(face, plane(store), true);
  // Corners 0 to 3 all have z = 0. This order walks round the square, while 0, 1, 2, 3 would cut
  // across from 1 to 2.
  const int square[] = {0, 1, 3, 2};
  addLoop(store, edit, body, face, square, 4, vertices, edges);
  return body;
}

}  // namespace kernel::testing
