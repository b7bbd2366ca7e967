// Sheets of imported faces: faces with loops made from their edges' curves, faces with holes, a face without
// loops made over its surface's span, and the faces of a box sewn back into the box.
#include "document/ps_pendingkernel.h"
#include "sheet/ps_stitcher.h"
#include "sheets_fixture.h"
#include "support/jgeneric/memorysource.h"
#include "support/jgeneric/sinkcapture.h"
#include "topology/ps_entitytag.h"

namespace sheets_test {
namespace {

using jgeneric::testing::MemoryDocument;
using jgeneric::testing::MemoryModel;
using jgeneric::testing::MemorySource;

// The memory source with the coedge domains of its lines (each runs over [0, 1]), and faces that may report
// no loops.
class LoopFreeSource : public MemorySource {
 public:
  using MemorySource::MemorySource;
  bool withoutLoops = false;
  ZORIResult GetCoedgeDomain(const ZORQIdentifier&, double* domain) override {
    domain[0] = 0.0, domain[1] = 1.0;
    return ZORIResult::Success;
  }
  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) override {
    const ZORIResult result = MemorySource::GetNumberOfLoopsFromFace(face, count);
    if (withoutLoops) count = 0;
    return result;
  }
};

class Seeding : public SheetsTest {
 protected:
  // The sheets made of each face of the model, in face order; empty for a face that made none.
  std::vector<std::vector<ZORQMILTag>> sheetsOf(MemoryModel model, bool withoutLoops = false) {
    const int faces = static_cast<int>(model.faces.size());
    MemoryDocument document("MEMORY", ZORQUnitMetre);
    LoopFreeSource source(std::move(model), &document);
    source.withoutLoops = withoutLoops;
    std::vector<std::vector<ZORQMILTag>> made;
    for (int i = 0; i < faces; ++i) {
      Ps_SheetBody sheet(nullptr);
      int loops = 0;
      source.GetNumberOfLoopsFromFace(source.face(i), loops);
      const bool ok =
          loops > 0 ? sheet.seed(source.face(i), &source) : sheet.CreateFaceFromFreeSurface(source.face(i), &source);
      std::vector<ZORQMILTag> bodies;
      for (Ps_BodyTag* body : sheet.getBodyVect()) bodies.push_back(Ps_TagOf(body));
      EXPECT_EQ(ok, !bodies.empty());
      made.push_back(bodies);
    }
    return made;
  }
  static bool kernelTrims() { return Ps_KernelOffers(&ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves); }
};

// A square with a square hole, an outer loop anticlockwise and the hole clockwise seen from above.
MemoryModel squareWithHole(double a, double b) {
  MemoryModel model;
  const double lo = (a - b) / 2, hi = (a + b) / 2;
  model.points = {{0, 0, 0}, {a, 0, 0}, {a, a, 0}, {0, a, 0}, {lo, lo, 0}, {hi, lo, 0}, {hi, hi, 0}, {lo, hi, 0}};
  model.faces = {{{0, 1, 2, 3}, {4, 7, 6, 5}}};
  model.shells = {{0}};
  return model;
}

TEST_F(Seeding, FacesBecomeValidSheetsOfTheirArea) {
  if (!kernelTrims()) GTEST_SKIP() << "the kernel does not make trimmed sheets yet";
  const struct {
    const char* name;
    MemoryModel model;
    double area;
  } cases[] = {{"square", jgeneric::testing::squareModel(2.0), 4.0},
               {"square with a hole", squareWithHole(4.0, 2.0), 12.0}};
  for (const auto& c : cases) {
    jgeneric::testing::SinkCapture sink;
    const std::vector<std::vector<ZORQMILTag>> made = sheetsOf(c.model);
    ASSERT_EQ(made.size(), 1u) << c.name;
    ASSERT_EQ(made[0].size(), 1u) << c.name;
    EXPECT_EQ(faultsOf(made[0][0]), 0) << c.name;
    EXPECT_NEAR(amountOf(made[0][0]), c.area, 1e-9) << c.name;
    EXPECT_EQ(sink.text().find("reconstruct"), std::string::npos) << c.name;
  }
}

// Without trimmed sheets from the kernel a face makes none, and says so after trying the other geometry.
TEST_F(Seeding, AFaceThatMakesNoSheetSaysSo) {
  if (kernelTrims()) GTEST_SKIP() << "the kernel makes trimmed sheets";
  jgeneric::testing::SinkCapture sink;
  const std::vector<std::vector<ZORQMILTag>> made = sheetsOf(jgeneric::testing::squareModel(2.0));
  EXPECT_TRUE(made.at(0).empty());
  EXPECT_EQ(sink.text(), "Attempting to reconstruct sheet\nSheet create failed.\n");
}

TEST_F(Seeding, NothingIsMadeWithoutAnExporter) {
  Ps_SheetBody sheet(nullptr);
  EXPECT_FALSE(sheet.seed(ZORQIdentifier(), nullptr));
  EXPECT_FALSE(sheet.CreateFaceFromFreeSurface(ZORQIdentifier(), nullptr));
  EXPECT_TRUE(sheet.getBodyVect().isEmpty());
}

// Each coedge contributes its edge's line projected onto the surface, in loop order; against the surface each
// runs the other way.
TEST_F(Seeding, ALoopCollectsOneCurveOnTheSurfacePerCoedge) {
  for (bool sense : {true, false}) {
    MemoryDocument document("MEMORY", ZORQUnitMetre);
    LoopFreeSource source(jgeneric::testing::squareModel(2.0), &document);
    ZORQIdentifier loop;
    source.GetLoopFromFaceAt(source.face(0), 0, loop);
    Ps_SheetBody sheet(nullptr);
    Ps_SheetBodyProbe probe(sheet);
    probe.setSurface(plane(), sense);
    probe.setGeometryPreference(ZORQBRepExporter::Prefer3DCurves);
    probe.setLoopCount(1);
    ASSERT_TRUE(probe.seedWithLoop(loop, &source));
    ASSERT_EQ(probe.pcurves().count(), 4);
    EXPECT_EQ(probe.edgesRecorded(), 4);
    const std::vector<ZORQMILVector> corners{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    for (int i = 0; i < 4; ++i) {
      const ZORQMILDomain d = probe.domains()[i];
      EXPECT_EQ(at(probe.pcurves()[i], sense ? d.low : d.high), corners[i]) << "sense " << sense << " curve " << i;
      EXPECT_EQ(probe.loopIds()[i], 1);
    }
  }
}

// A plane face without loops and without a span is made over the unit square of its plane.
// The session's geometry checks are as they were afterwards.
TEST_F(Seeding, AFaceWithoutLoopsCoversItsPlanesUnitSquare) {
  ZORQMILSessionSetSelf_X_CheckFlag(true);
  ZORQMILSessionSetContinuityCheckFlag(false);
  const std::vector<std::vector<ZORQMILTag>> made = sheetsOf(jgeneric::testing::squareModel(5.0), true);
  ASSERT_EQ(made.at(0).size(), 1u);
  EXPECT_NEAR(amountOf(made[0][0]), 1.0, 1e-12);
  EXPECT_TRUE(ZORQMILSessionIsSelf_X_CheckEnabled());
  EXPECT_FALSE(ZORQMILSessionIsContinuityCheckEnabled());
}

// The trimmed-face route end to end: a box's faces, one sheet each, sewn into the box.
TEST_F(Seeding, TheSheetsOfABoxSewIntoTheBox) {
  if (!kernelTrims() || !Ps_KernelOffers(&ZORQMILStitchBodies)) GTEST_SKIP() << "the kernel cannot trim and sew yet";
  ZORQDynamicArray<Ps_BodyTag*> sheets;
  for (const std::vector<ZORQMILTag>& face : sheetsOf(jgeneric::testing::boxModel(1.0, 2.0, 3.0))) {
    ASSERT_EQ(face.size(), 1u);
    sheets.add(Ps_AsTag<Ps_BodyTag>(face[0]));
  }
  ASSERT_EQ(sheets.count(), 6);
  ASSERT_EQ(Ps_Stitcher().stitchBodies(sheets, true), ZORIResult::Success);
  ASSERT_EQ(sheets.count(), 1);
  EXPECT_EQ(faultsOf(Ps_TagOf(sheets[0])), 0);
  EXPECT_NEAR(amountOf(Ps_TagOf(sheets[0])), 6.0, 1e-9);
}

}  // namespace
}  // namespace sheets_test
