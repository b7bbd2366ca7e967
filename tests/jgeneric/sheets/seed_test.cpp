// Sheets of imported faces: faces with loops made from their edges' curves, faces with holes, a face without
// loops made over its surface's span, and the faces of a box sewn back into the box.
#include <string>

#include "jmil/jmil.h"
#include "session/ps_guardedcall.h"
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

// The memory source with faces that may report no loops.
class LoopFreeSource : public MemorySource {
 public:
  using MemorySource::MemorySource;
  bool withoutLoops = false;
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

TEST_F(Seeding, NothingIsMadeWithoutAnExporter) {
  Ps_SheetBody sheet(nullptr);
  EXPECT_FALSE(sheet.seed(ZORQIdentifier(), nullptr));
  EXPECT_FALSE(sheet.CreateFaceFromFreeSurface(ZORQIdentifier(), nullptr));
  EXPECT_TRUE(sheet.getBodyVect().isEmpty());
}

// Each coedge contributes its edge's line projected onto the surface, in loop order, also where the coedge
// runs against its edge; against the surface each runs the other way.
TEST_F(Seeding, ALoopCollectsOneCurveOnTheSurfacePerCoedge) {
  const MemoryModel box = jgeneric::testing::boxModel(1.0, 2.0, 3.0);
  for (int face : {0, 5}) {
    for (bool sense : {true, false}) {
      MemoryDocument document("MEMORY", ZORQUnitMetre);
      LoopFreeSource source(box, &document);
      ZORQIdentifier loop, surfaceId;
      source.GetLoopFromFaceAt(source.face(face), 0, loop);
      ZORQGeometryExporter* geometry = &source;
      source.GetFaceSurface(source.face(face), surfaceId);
      double location[3], x[3], normal[3];
      geometry->GetPlanarSurfaceData(surfaceId, location, x, normal);
      Ps_SheetBody sheet(nullptr);
      Ps_SheetBodyProbe probe(sheet);
      probe.setSurface(
          plane({location[0], location[1], location[2]}, {normal[0], normal[1], normal[2]}, {x[0], x[1], x[2]}), sense);
      probe.setGeometryPreference(ZORQBRepExporter::Prefer3DCurves);
      probe.setLoopCount(1);
      ASSERT_TRUE(probe.seedWithLoop(loop, &source));
      const std::vector<int>& corners = box.faces[face][0];
      ASSERT_EQ(probe.pcurves().count(), static_cast<int>(corners.size()));
      EXPECT_EQ(probe.edgesRecorded(), static_cast<int>(corners.size()));
      for (int i = 0; i < probe.pcurves().count(); ++i) {
        const ZORQMILDomain d = probe.domains()[i];
        const auto& p = box.points[corners[i]];
        EXPECT_EQ(at(probe.pcurves()[i], sense ? d.low : d.high), ZORQMILVector(p[0], p[1], p[2]))
            << "face " << face << " sense " << sense << " curve " << i;
        EXPECT_EQ(probe.loopIds()[i], 1);
      }
    }
  }
}

// A source whose coedges carry no geometry of either kind; it notes which kind was asked for, in order.
class GeometryFreeSource : public LoopFreeSource {
 public:
  using LoopFreeSource::LoopFreeSource;
  std::string asked;
  ZORIResult GetEdgeCurve(const ZORQIdentifier&, ZORQIdentifier& curve) override {
    asked += '3';
    curve = ZORQIdentifier();
    return ZORIResult::Success;
  }
  ZORIResult GetCoedgePCurve(const ZORQIdentifier&, ZORQIdentifier& pcurve) override {
    asked += 'p';
    pcurve = ZORQIdentifier();
    return ZORIResult::Success;
  }
};

// Without a preference from the source the edges' 3D curves come first; with no sheet from them the sheet is
// made once more from the coedges' parameter curves, and without one from those either the face is lost.
TEST_F(Seeding, AFaceWithoutSheetIsRebuiltFromTheOtherGeometryOnce) {
  MemoryDocument document("MEMORY", ZORQUnitMetre);
  GeometryFreeSource source(jgeneric::testing::squareModel(2.0), &document);
  jgeneric::testing::SinkCapture sink;
  Ps_SheetBody sheet(nullptr);
  EXPECT_FALSE(sheet.seed(source.face(0), &source));
  EXPECT_TRUE(sheet.getBodyVect().isEmpty());
  EXPECT_EQ(sheet.getBody(), nullptr);
  EXPECT_EQ(source.asked, "3333pppp");
  const std::string text = sink.text();
  const std::size_t rebuilt = text.find("Attempting to reconstruct sheet\n");
  ASSERT_NE(rebuilt, std::string::npos);
  EXPECT_NE(text.find("Sheet create failed.\n", rebuilt), std::string::npos);
}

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
