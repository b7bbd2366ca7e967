// The document-feature exporter: layer filters of the process-wide list, and the features it does not keep.
#include "docfeature/zorqgenericdocfeatureexporter.h"
#include "export_fixture.h"
#include "zorqmorph.h"

namespace export_test {
namespace {

TEST_F(ExportTest, DocumentFeaturesAnswerOnlyLayerFilters) {
  auto& exporter = this->exporter<ZORQDocumentFeatureExporter>(ZORQRepType::DocumentFeature);
  EXPECT_EQ(exporter.DoPreProcess(), ZORIResult::NothingDone);

  int count = -1;
  EXPECT_EQ(exporter.GetNumberLayerFilters(count), ZORIResult::Success);
  EXPECT_EQ(count, 0);
  void* filter = &count;
  for (int index : {-1, 0}) EXPECT_EQ(exporter.GetIthLayerFilter(index, filter), ZORIResult::Failure);
  EXPECT_EQ(filter, &count);

  void* none = &count;
  ZORQMorph3D morph;
  bool current = false;
  int layer = 6;
  ZORQIdentifier entity;
  EXPECT_EQ(exporter.GetNumberOfWorkingCoordinateSystems(count), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetWorkingCoordinateSystemAt(0, none), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetMorphFromWorkingCoordinateSystem(none, morph), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetStateFromWorkingCoordinateSystem(none, current), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetNumberOfSelectionSets(count), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetIthSelectionSet(0, none), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetNoEntitiesForSelectionSet(none, count), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetIthEntityFromSelectionSet(none, 0, entity), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetCurrentLayer(layer), ZORIResult::Failure);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(layer, 6);
  EXPECT_EQ(none, &count);
}

TEST_F(ExportTest, WithoutADocumentThereAreNoFilters) {
  ZORQReferenceHandleOf<ZORQGenericDocFeatureExporter> exporter(new ZORQGenericDocFeatureExporter(nullptr));
  int count = 3;
  EXPECT_EQ(exporter->GetNumberLayerFilters(count), ZORIResult::Failure);
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace export_test
