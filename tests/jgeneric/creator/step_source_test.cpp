#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "creator/zorqgenericbrepcreator.h"
#include "gk_importcontext.h"
#include "jmil/curve.h"
#include "jmil/topology.h"
#include "reader/step_reader_document.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/memorysource.h"
#include "support/jgeneric/shapes.h"
#include "support/models/models.h"
#include "topology/ps_entitytag.h"
#include "zorqbrepexporter.h"
#include "zorqdefaultbrepimporter.h"
#include "zorqfile.h"

namespace jgeneric::testing {
namespace {

struct StepCase {
  const char* name;
  std::filesystem::path (*write)(const std::filesystem::path&);
  std::array<double, 3> size;  // in metres
};

class StepSource : public LoadedComponent, public ::testing::WithParamInterface<StepCase> {
 protected:
  void SetUp() override {
    LoadedComponent::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("creator-step-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    LoadedComponent::TearDown();
  }
  std::filesystem::path folder_;
};

// The extent of the body's vertices along each axis.
std::array<double, 3> extentOf(ZORQMILTag body, int& vertices) {
  std::array<double, 3> low{1e300, 1e300, 1e300}, high{-1e300, -1e300, -1e300};
  vertices = 0;
  for (ZORQMILTag vertex : listOf(ZORQMILBodyGetVertices, body)) {
    ZORQMILTag point = ZORQMIL_NO_TAG;
    ZORQMILPointDef def;
    if (ZORQMILVertexGetPoint(vertex, &point) != ZORQMIL_OK || ZORQMILGetPoint(point, &def) != ZORQMIL_OK) continue;
    ++vertices;
    const double xyz[3] = {def.x, def.y, def.z};
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], xyz[k]);
      high[k] = std::max(high[k], xyz[k]);
    }
  }
  return {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
}

TEST_P(StepSource, BuildsTheReadBoxAsASolidOfItsSizeInMetres) {
  ZORQReferenceHandleOf<ZORQStepReaderDocument> reader(new ZORQStepReaderDocument());
  reader->SetFileHandle(ZORQFileHandle(new ZORQFile(ZORQFilePath(ZORQString(GetParam().write(folder_).c_str())))));
  ASSERT_EQ(reader->DoLoadHeader(), ZORIResult::Success);
  ASSERT_EQ(reader->DoLoad(), ZORIResult::Success);
  ZORQExportRepresentation* made = nullptr;
  ZORQRepType type = ZORQRepType::BRep;
  reader->GetTrevaneExportRep(type, made);
  ZORQReferenceHandleOf<ZORQBRepExporter> source(dynamic_cast<ZORQBRepExporter*>(made));
  ASSERT_TRUE(source.IsValid());
  ZORQIdentifier body;
  ASSERT_EQ(source->GetBodyAt(0, body), ZORIResult::Success);

  MemoryDocument target("GENERIC", ZORQUnitMetre);
  ZORQDefaultBRepImporter importer(&target);
  Gk_ImportContext context(&target, reader.get());
  ZORQGenericBRepCreator creator(body, source.get(), &importer, &context, nullptr);
  const ZORQDynamicArray<Ps_BodyTag*> bodies = creator.CreateSolidFromBody(body)->extractSolids();
  ASSERT_EQ(bodies.count(), 1);
  const ZORQMILTag result = Ps_TagOf(bodies[0]);
  ZORQMILBodyTypeEnm kind = ZORQMIL_BODY_POINT;
  ZORQMILBodyGetType(result, &kind);
  EXPECT_EQ(kind, ZORQMIL_BODY_SOLID);
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, result).size(), 6u);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, result).size(), 12u);
  for (ZORQMILTag edge : listOf(ZORQMILBodyGetEdges, result)) {
    ZORQMILTag curve = ZORQMIL_NO_TAG;
    ZORQMILEdgeGetCurve(edge, &curve);
    EXPECT_NE(curve, ZORQMIL_NO_TAG);
  }
  int vertices = 0;
  const std::array<double, 3> extent = extentOf(result, vertices);
  EXPECT_EQ(vertices, 8);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(extent[k], GetParam().size[k], 1e-9) << k;
}

INSTANTIATE_TEST_SUITE_P(Models, StepSource,
                         ::testing::Values(StepCase{"cube", models::cube, {0.01, 0.02, 0.03}},
                                           StepCase{"inchCube", models::inchCube, {0.0254, 0.0508, 0.0762}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jgeneric::testing
