/*
 * Reads edges, loops, surfaces and curves off kernel entities, and builds a wire body and a
 * deliberately degenerate cube for the fixer tests. The cube is made in two passes: its topology
 * is first described as relations between integer handles, and once the kernel has made a body of
 * them, points, curves and surfaces are attached to the resulting tags. The handles index the
 * built tags, so the lists kept in the first pass steer the second.
 */
#include "fixer_access.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/session.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"

namespace oldfixers_testing {

std::vector<ZORQMILTag> edgesOf(ZORQMILTag entity) {
  ZORQMILClassEnm cls = ZORQMIL_CLASS_NONE;
  // Starts as the none class, so whatever is not reported as a face is listed through the body
  // getter.
  int asked = cls;
  ZORQMILEntityGetClass(entity, &asked);
  return jgeneric::testing::listOf(asked == ZORQMIL_CLASS_FACE ? ZORQMILFaceGetEdges : ZORQMILBodyGetEdges, entity);
}

std::vector<ZORQMILTag> loopsOf(ZORQMILTag face) { return jgeneric::testing::listOf(ZORQMILFaceGetLoops, face); }

ZORQMILTag surfaceOf(ZORQMILTag face) {
  ZORQMILTag surface = 0;
  ZORQMILFaceGetSurface(face, &surface);
  return surface;
}

ZORQMILTag curveOf(ZORQMILTag edge) {
  ZORQMILTag curve = 0;
  ZORQMILEdgeGetCurve(edge, &curve);
  return curve;
}

ZORQMILTag wireBetween(const Point& from, const Point& to) {
  const ZORQMILTag curve = makeLine(from, to);
  const double length = std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
  // The interval takes the line's parameter as distance from the first point: (0, 0, 0) to (3, 4,
  // 0) gives 0 to 5.
  const ZORQMILDomain interval(0.0, length);
  ZORQMILTag wire = 0;
  EXPECT_EQ(ZORQMILCreateWireBodyFromCurve(curve, &interval, &wire), ZORQMIL_OK);
  return wire;
}

ZORQMILTag cubeWithSliverFace(ZORQMILTag& sliver) {
  const std::vector<Point> corners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  // Each face anticlockwise about its outward normal; the bottom and the front share the doubled edge.
  const std::vector<std::vector<int>> loops = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                               {2, 3, 7, 6}, {0, 4, 7, 3}, {1, 2, 6, 5}};
  const std::vector<ZORQMILVector> normals = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
  kernel::testing::Relations r;
  const int shell = r.shell();
  std::vector<int> v;
  for (int i = 0; i < 8; ++i) v.push_back(r.vertex());
  std::map<std::pair<int, int>, int> edges;
  std::vector<std::pair<int, int>> ends;
  // Sorting the corners lets both faces at an edge find the same one: 0 to 3 on the bottom and 3
  // to 0 on the left both look up (0, 3). The first use creates the edge from its lower to its
  // higher corner and records it in ends, which finishes with 11 entries.
  auto edgeFor = [&](int from, int to, bool bottom) {
    const std::pair<int, int> key = std::minmax(from, to);
    if (key == std::pair{0, 1}) return bottom ? 1000 : 1001;  // the two copies of the doubled edge
    auto it = edges.find(key);
    if (it == edges.end()) {
      it = edges.emplace(key, r.edge(v[key.first], v[key.second])).first;
      ends.push_back(key);
    }
    return it->second;
  };
  const int copyOnBottom = r.edge(v[0], v[1]), copyOnFront = r.edge(v[0], v[1]);
  std::vector<int> faces;
  for (std::size_t k = 0; k < loops.size(); ++k) {
    faces.push_back(r.face(shell));
    const int loop = r.loop(faces.back());
    for (std::size_t i = 0; i < 4; ++i) {
      const int from = loops[k][i], to = loops[k][(i + 1) % 4];
      int edge = edgeFor(from, to, k == 0);
      if (edge == 1000) edge = copyOnBottom;
      if (edge == 1001) edge = copyOnFront;
      // Edges run from lower to higher corner, so the sense is true when the loop goes that way.
      // The two fins of an edge must be opposed, as 0 to 3 and 3 to 0 are.
      r.fin(loop, edge, from < to);
    }
  }
  const int sliverFace = r.face(shell);
  const int sliverLoop = r.loop(sliverFace);
  // The bottom runs its copy from 1 to 0 and the front runs its own from 0 to 1, so the sliver
  // takes each the other way. That gives all 13 edges two opposed fins.
  r.fin(sliverLoop, copyOnBottom, true);
  r.fin(sliverLoop, copyOnFront, false);
  const kernel::testing::Relations::Built built = r.solid();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  // The sliver argument is left unset here, so callers must test for 0 first.
  if (built.result != ZORQMIL_OK) return 0;

  std::vector<ZORQMILTag> vertexTags, points, edgeTags, curves;
  for (int i = 0; i < 8; ++i) {
    vertexTags.push_back(built.tags[v[i]]);
    points.push_back(makePoint(corners[i]));
  }
  EXPECT_EQ(ZORQMILVertexAttachPoint(8, vertexTags.data(), points.data()), ZORQMIL_OK);
  for (std::size_t i = 0; i < ends.size(); ++i) {
    edgeTags.push_back(built.tags[edges[ends[i]]]);
    // Drawn from the lower to the higher corner, as the edge was created, so line and edge run the
    // same way.
    curves.push_back(makeLine(corners[ends[i].first], corners[ends[i].second]));
  }
  for (int copy : {copyOnBottom, copyOnFront}) {
    edgeTags.push_back(built.tags[copy]);
    curves.push_back(makeLine(corners[0], corners[1]));
  }
  EXPECT_EQ(ZORQMILEdgeAttachCurves(static_cast<int>(edgeTags.size()), edgeTags.data(), curves.data()), ZORQMIL_OK);
  std::vector<ZORQMILTag> faceTags, surfaces;
  for (std::size_t k = 0; k < loops.size(); ++k) {
    const Point& o = corners[loops[k][0]];
    const Point& next = corners[loops[k][1]];
    faceTags.push_back(built.tags[faces[k]]);
    // The loop's first side serves as the reference direction; it lies in the face and is
    // therefore perpendicular to the normal.
    surfaces.push_back(makePlane({o[0], o[1], o[2]}, normals[k], {next[0] - o[0], next[1] - o[1], next[2] - o[2]}));
  }
  faceTags.push_back(built.tags[sliverFace]);
  // Both copies lie on the x axis, which this plane through the origin contains.
  surfaces.push_back(makePlane({0, 0, 0}, {0, 0, -1}, {1, 0, 0}));
  bool flags[7] = {true, true, true, true, true, true, true};
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(7, faceTags.data(), surfaces.data(), flags), ZORQMIL_OK);
  sliver = built.tags[sliverFace];
  return built.body;
}

}  // namespace oldfixers_testing
