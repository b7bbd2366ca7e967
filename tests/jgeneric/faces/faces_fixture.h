// What the tests of the face, loop, coedge, edge and vertex tags share: the component loaded, the test
// bodies of every surface kind as tags, and small readings of the kernel to judge the answers by.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gk_errmgr.h"
#include "jmil/jmil.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/optionon.h"
#include "support/jgeneric/tagreadings.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"
#include "zorqoption.h"
#include "zorqpoint.h"

namespace faces_testing {

class Faces : public jgeneric::testing::LoadedComponent {};

using jgeneric::testing::as;
using jgeneric::testing::listOf;
using jgeneric::testing::tagsOf;
using jgeneric::testing::takeAssertions;

using jgeneric::testing::OptionOn;

inline ZORQPoint3D pointOf(const ZORQMILVector& v) { return ZORQPoint3D(v.x, v.y, v.z); }

inline ZORQPoint3D onCurve(ZORQMILTag curve, double t) {
  ZORQMILVector at;
  EXPECT_EQ(ZORQMILEvaluateCurve(curve, t, 0, &at), ZORQMIL_OK);
  return pointOf(at);
}

inline ZORQPoint3D onSurface(ZORQMILTag surface, double u, double v) {
  const ZORQMILUVPoint uv{u, v};
  ZORQMILVector at;
  EXPECT_EQ(ZORQMILEvaluateSurface(surface, &uv, 0, 0, false, &at), ZORQMIL_OK);
  return pointOf(at);
}

// A test body of each kind, by name, for tables over shapes.
struct Shape {
  std::string name;
  std::function<ZORQMILTag()> make;
  bool solid;
};

inline std::vector<Shape> everyShape() {
  using namespace kernel::testing;
  return {
      {"box", [] { return makeCube(true).body; }, true},
      {"cylinder", [] { return makeSeamedCylinder(1.0, 2.0).body; }, true},
      {"cone", [] { return makeSolidCone(1.0, 2.0).body; }, true},
      {"sphere", [] { return makeSolidSphere(1.5).body; }, true},
      {"torus", [] { return makeSolidTorus(3.0, 1.0).body; }, true},
      {"sheet", [] { return makePlateWithHole(2.0, 0.5).body; }, false},
      {"wire", [] { return makeWire(3).body; }, false},
  };
}

}  // namespace faces_testing
