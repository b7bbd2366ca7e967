// Small readings that tests of the tag classes judge their answers by: tags of wrapper lists, the kernel's own
// lists and faults (shared with the kernel's tests), and the assertions a step raised.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "gk_errmgr.h"
#include "jmil/jmil.h"
#include "support/kernel/readings.h"
#include "topology/ps_entitytag.h"

namespace jgeneric::testing {

template <class Tag>
Tag* as(ZORQMILTag tag) {
  return Ps_AsTag<Tag>(tag);
}

template <class Tag>
std::vector<ZORQMILTag> tagsOf(const ZORQDynamicArray<Tag*>& list) {
  std::vector<ZORQMILTag> tags;
  for (Tag* tag : list) tags.push_back(Ps_TagOf(tag));
  return tags;
}

using kernel::testing::faultCodes;
using kernel::testing::listOf;

// The positions of the body's vertices.
inline std::vector<ZORQMILPointDef> vertexPoints(ZORQMILTag body) {
  std::vector<ZORQMILPointDef> points;
  for (ZORQMILTag vertex : listOf(ZORQMILBodyGetVertices, body)) {
    ZORQMILTag point = 0;
    ZORQMILPointDef at;
    EXPECT_EQ(ZORQMILVertexGetPoint(vertex, &point), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILGetPoint(point, &at), ZORQMIL_OK);
    points.push_back(at);
  }
  return points;
}

// The edges, along x, y and z, of the axis-aligned box round the body's vertices.
inline std::array<double, 3> vertexExtent(ZORQMILTag body) {
  double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
  for (const ZORQMILPointDef& p : vertexPoints(body)) {
    const double xyz[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
      low[i] = std::min(low[i], xyz[i]);
      high[i] = std::max(high[i], xyz[i]);
    }
  }
  return {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
}

// The length of every edge of the bodies, over the stretch of its curve that the edge uses.
inline double wireLength(const std::vector<ZORQMILTag>& bodies) {
  double total = 0.0;
  for (ZORQMILTag body : bodies)
    for (ZORQMILTag edge : listOf(ZORQMILBodyGetEdges, body)) {
      ZORQMILTag curve = 0;
      ZORQMILDomain interval, used;
      double length = 0.0;
      EXPECT_EQ(ZORQMILEdgeGetCurve(edge, &curve), ZORQMIL_OK);
      EXPECT_EQ(ZORQMILEdgeGetDomain(edge, &interval), ZORQMIL_OK);
      EXPECT_EQ(ZORQMILGetCurveLength(curve, &interval, &length, &used), ZORQMIL_OK);
      total += length;
    }
  return total;
}

// How many times the framework's assertion was raised since the last call, which forgets them, so that a
// test may expect an assertion without failing at its end.
inline int takeAssertions() {
  const int count = Gk_ErrMgr::assertionCount();
  Gk_ErrMgr::resetAssertions();
  return count;
}

}  // namespace jgeneric::testing
