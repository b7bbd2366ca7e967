// What the processing tests share: a loaded component, a writer document held as the framework holds it,
// small sound and broken bodies, and the readings that tell whether processing kept a model whole.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "document/ps_documenttag.h"
#include "jmil/types.h"
#include "jmil/values.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/tagreadings.h"
#include "support/kernel/test_bodies.h"
#include "zorcevent.h"
#include "zorqdocument.h"

namespace processing_testing {

class ProcessingTest : public jgeneric::testing::LoadedComponent {
 protected:
  void SetUp() override;
  void TearDown() override;

  Ps_DocumentTag& document() { return *static_cast<Ps_DocumentTag*>(holder_.get()); }
  // The document's solids list becomes the bodies.
  void setSolids(const std::vector<ZORQMILTag>& bodies);
  std::vector<ZORQMILTag> solids();

 private:
  ZORQDocumentHandle holder_;
};

void setBool(const char* name, bool value);
void setInt(const char* name, int value);

// A solid cube [0, side]³ with planes, lines and points.
ZORQMILTag makeCube(double side = 1.0);
// The cube [0, side]³ moved to the corner.
ZORQMILTag makeCubeAt(double side, const ZORQMILVector& corner);
// One sheet body of two square faces that cross each other at right angles.
ZORQMILTag crossingFacesSheet();
// The unit cube with one face put on its plane the wrong way round: its loop bounds nothing.
inline ZORQMILTag cubeWithReversedFace() { return kernel::testing::makeCubeWithReversedFace(); }
// The unit cube with one corner lifted 1e-4 off its edges and faces.
ZORQMILTag cubeWithLiftedVertex();
// The unit cube turned inside out.
ZORQMILTag insideOutCube();

// A wire of one B-spline edge from the origin to (1, 0, 0) and on to (1, 1, 0), kinked at its middle parameter 1.
ZORQMILTag kinkedWire();
// The summed lengths of the bodies' edges.
using jgeneric::testing::wireLength;

// The solid's volume, or the sheet's area.
double amountOf(ZORQMILTag body);
using jgeneric::testing::faultCodes;

// The indexes of the repair events fired while it lives.
class RepairEvents : public ZORCEventListener {
 public:
  RepairEvents();
  ~RepairEvents() override;
  void OnEvent(ZORCEvent& event) override;
  std::vector<int> indexes;
};

}  // namespace processing_testing
