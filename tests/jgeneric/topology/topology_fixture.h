// What the tests of the topology tags share: the component loaded, kernel bodies as tags, and small
// readings of the kernel to judge the answers by.
#pragma once

#include <gtest/gtest.h>

#include <array>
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
using jgeneric::testing::listOf;
using jgeneric::testing::plainAttribute;
using jgeneric::testing::setInteger;
using jgeneric::testing::setText;
using jgeneric::testing::tagsOf;
using jgeneric::testing::takeAssertions;
using jgeneric::testing::vertexPoints;

// The volume of the axis-aligned box round the body's vertices: the volume of a box-shaped body.
inline double vertexBoxVolume(ZORQMILTag body) {
  const std::array<double, 3> e = jgeneric::testing::vertexExtent(body);
  return e[0] * e[1] * e[2];
}

inline int bodyType(ZORQMILTag body) {
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  EXPECT_EQ(ZORQMILBodyGetType(body, &type), ZORQMIL_OK);
  return type;
}

// The body's volume, or a sheet's area, as the kernel measures it.
inline double amountOf(ZORQMILTag body) {
  double amount = 0.0, mass = 0.0, centre[3], inertia[9], periphery = 0.0;
  ZORQMILTplgyMassPropsOpt options;
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.99, &options, &amount, &mass, centre, inertia, &periphery, false),
            ZORQMIL_OK);
  return amount;
}

// How many faults the kernel's check of the body finds.
inline int faultsOf(ZORQMILTag body) {
  const ZORQMILBodyCheckOpt options;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  EXPECT_EQ(ZORQMILCheckBody(body, &options, &count, &faults), ZORQMIL_OK);
  ZORQMILArrayDelete(faults);
  return count;
}

}  // namespace topology_testing
