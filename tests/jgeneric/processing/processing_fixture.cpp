/*
 * Builds the bodies that the processing tests feed to the recipes and healers, and reads back what
 * is left of them. Each test gets a new document from SetUp, fills it through setSolids and reads
 * the surviving tags, in list order, through solids. The broken bodies start from sound cubes or
 * curves and get one known defect, so a test can tell which repair acted. Kernel calls are mostly
 * checked with EXPECT, which records a failure but lets the builder go on.
 */
#include "processing_fixture.h"

#include <cmath>

#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/measure.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqtranslationevents.h"

namespace processing_testing {

void ProcessingTest::SetUp() {
  LoadedComponent::SetUp();
  holder_ = ZORQDocumentHandle(new Ps_DocumentTag(false, true));
}

// The document goes before the component is torn down, the reverse of SetUp.
void ProcessingTest::TearDown() {
  holder_.reset();
  LoadedComponent::TearDown();
}

void ProcessingTest::setSolids(const std::vector<ZORQMILTag>& bodies) {
  document().EmptyBodyVector();
  for (ZORQMILTag body : bodies) document().appendSolid(Ps_AsTag<Ps_BodyTag>(body));
}

std::vector<ZORQMILTag> ProcessingTest::solids() {
  std::vector<ZORQMILTag> tags;
  for (Ps_BodyTag* body : document().GetSolids()) tags.push_back(Ps_TagOf(body));
  return tags;
}

void setBool(const char* name, bool value) { ZORQInternalOptionManager::GetOption(name)->SetValue(value); }
void setInt(const char* name, int value) { ZORQInternalOptionManager::GetOption(name)->SetValue(value); }

ZORQMILTag makeCube(double side) { return kernel::testing::makeCube(true, side).body; }

// Entries 3, 7 and 11 hold the translation, so corner {5, 0, 0} with side 2 gives a cube from x =
// 5 to 7.
ZORQMILTag makeCubeAt(double side, const ZORQMILVector& corner) {
  const ZORQMILTag body = makeCube(side);
  ZORQMILMorphDef shift;
  shift.m[3] = corner.x;
  shift.m[7] = corner.y;
  shift.m[11] = corner.z;
  ZORQMILTag transform = 0;
  EXPECT_EQ(ZORQMILCreateTransform(&shift, &transform), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILBodyTransform(body, transform, 1e-8), ZORQMIL_OK);
  return body;
}

namespace {

// The face of the body that lies in the plane where the axis coordinate has the value.
ZORQMILTag faceAt(ZORQMILTag body, double ZORQMILBox::*low, double ZORQMILBox::*high, double value) {
  for (ZORQMILTag face : jgeneric::testing::listOf(ZORQMILBodyGetFaces, body)) {
    ZORQMILBox box;
    ZORQMILBounds(face, &box);
    // Both bounds must match: a side face of the unit cube also has lowZ = 0, but its highZ is 1.
    if (std::abs(box.*low - value) < 1e-9 && std::abs(box.*high - value) < 1e-9) return face;
  }
  return 0;
}

}  // namespace

ZORQMILTag crossingFacesSheet() {
  const ZORQMILTag flat = makeCube(), upright = makeCubeAt(0.5, {0.5, 0.25, -0.25});
  const ZORQMILTag faces[2] = {faceAt(flat, &ZORQMILBox::lowZ, &ZORQMILBox::highZ, 0.0),
                               faceAt(upright, &ZORQMILBox::lowX, &ZORQMILBox::highX, 0.5)};
  ZORQMILTag sheet = 0;
  EXPECT_EQ(ZORQMILFaceMakeSheetBody(2, faces, &sheet), ZORQMIL_OK);
  const ZORQMILTag sources[2] = {flat, upright};
  ZORQMILDeleteEntity(2, sources);
  return sheet;
}

ZORQMILTag cubeWithLiftedVertex() {
  const ZORQMILTag body = makeCube();
  const ZORQMILTag vertex = jgeneric::testing::listOf(ZORQMILBodyGetVertices, body).front();
  ZORQMILTag point = 0;
  ZORQMILPointDef at;
  EXPECT_EQ(ZORQMILVertexGetPoint(vertex, &point), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILGetPoint(point, &at), ZORQMIL_OK);
  at.z += 1e-4;
  ZORQMILTag lifted = 0;
  EXPECT_EQ(ZORQMILCreatePoint(&at, &lifted), ZORQMIL_OK);
  // The old point has to come off before the lifted one is attached; edges and faces keep their
  // geometry, which leaves the vertex 1e-4 away from them.
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(vertex), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILVertexAttachPoint(1, &vertex, &lifted), ZORQMIL_OK);
  return body;
}

ZORQMILTag kinkedWire() {
  const std::vector<double> vertices{0, 0, 0, 1, 0, 0, 1, 1, 0};
  // Three vertices and five knots make a curve of straight legs that reaches (1, 0, 0) at
  // parameter 1, so the interval 0 to 2 covers a length of 2.
  const std::vector<double> knots{0, 0, 1, 2, 2};
  ZORQMILTag curve = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 2, 3, vertices.data(), knots.data(), false, &curve), ZORQMIL_OK);
  ZORQMILTag body = 0;
  const ZORQMILDomain interval(0, 2);
  EXPECT_EQ(ZORQMILCreateWireBodyFromCurve_2(1, &curve, &interval, nullptr, &body, nullptr, nullptr, nullptr),
            ZORQMIL_OK);
  return body;
}

ZORQMILTag insideOutCube() {
  const ZORQMILTag body = makeCube();
  EXPECT_EQ(ZORQMILReverseBodyOrientation(body), ZORQMIL_OK);
  return body;
}

double amountOf(ZORQMILTag body) {
  double amount = 0.0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.0, nullptr, &amount, nullptr, nullptr, nullptr, nullptr, false),
            ZORQMIL_OK);
  return amount;
}

RepairEvents::RepairEvents() { ZORCEventBus::Subscribe(this); }
// The bus is given a bare pointer to this listener, so it must be withdrawn before the object
// dies.
RepairEvents::~RepairEvents() { ZORCEventBus::Unsubscribe(this); }
void RepairEvents::OnEvent(ZORCEvent& event) {
  // Other kinds of event fail the cast and are ignored.
  if (auto* repair = dynamic_cast<ZORQStartTranslateRepairEvent*>(&event)) indexes.push_back(repair->GetIndex());
}

}  // namespace processing_testing
