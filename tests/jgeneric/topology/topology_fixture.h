// What the tests of the topology tags share: the component loaded, kernel bodies as tags, and small
// readings of the kernel to judge the answers by.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gk_errmgr.h"
#include "jmil/jmil.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/plainattributes.h"
#include "support/jgeneric/tagreadings.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"

namespace topology_testing {

class Topology : public jgeneric::testing::LoadedComponent {};

using jgeneric::testing::as;
using jgeneric::testing::kernelList;
using jgeneric::testing::plainAttribute;
using jgeneric::testing::setInteger;
using jgeneric::testing::setText;
using jgeneric::testing::tagsOf;
using jgeneric::testing::takeAssertions;

// The positions of the body's vertices.
inline std::vector<ZORQMILPointDef> vertexPoints(ZORQMILTag body) {
  std::vector<ZORQMILPointDef> points;
  for (ZORQMILTag vertex : kernelList(ZORQMILBodyGetVertices, body)) {
    ZORQMILTag point = 0;
    ZORQMILPointDef at;
    EXPECT_EQ(ZORQMILVertexGetPoint(vertex, &point), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILGetPoint(point, &at), ZORQMIL_OK);
    points.push_back(at);
  }
  return points;
}

// The volume of the axis-aligned box round the body's vertices: the volume of a box-shaped body.
inline double vertexBoxVolume(ZORQMILTag body) {
  double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
  for (const ZORQMILPointDef& p : vertexPoints(body)) {
    const double xyz[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
      low[i] = std::min(low[i], xyz[i]);
      high[i] = std::max(high[i], xyz[i]);
    }
  }
  return (high[0] - low[0]) * (high[1] - low[1]) * (high[2] - low[2]);
}

inline int bodyType(ZORQMILTag body) {
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  EXPECT_EQ(ZORQMILBodyGetType(body, &type), ZORQMIL_OK);
  return type;
}

}  // namespace topology_testing
