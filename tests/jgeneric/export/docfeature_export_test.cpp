// The document-feature exporter: layer filters of the process-wide list, and the features it does not keep.
#include "docfeature/zorqgenericdocfeatureexporter.h"
#include "export_fixture.h"
#include "layer/zorqgenericlayer.h"
#include "layer/zorqgenericlayerfilter.h"
#include "zorqmorph.h"

namespace export_test {
namespace {

TEST_F(ExportTest, DocumentFeaturesAnswerOnlyLayerFilters) {
  // The this-> is needed: inside its own initialiser the local name exporter already hides the
  // fixture's member template.
  auto& exporter = this->exporter<ZORQDocumentFeatureExporter>(ZORQRepType::DocumentFeature);
  // There is nothing to prepare for document features, and the exporter says so with a result
  // other than Success.
  EXPECT_EQ(exporter.DoPreProcess(), ZORIResult::NothingDone);

  int count = -1;
  EXPECT_EQ(exporter.GetNumberLayerFilters(count), ZORIResult::Success);
  EXPECT_EQ(count, 0);
  // The address of a local is just a recognisable value that is not null; it shows below that the
  // failed calls left the pointer alone.
  void* filter = &count;
  for (int index : {-1, 0}) EXPECT_EQ(exporter.GetIthLayerFilter(index, filter), ZORIResult::Failure);
  EXPECT_EQ(filter, &count);

  // This pointer is both the output preset and the feature argument of the refused questions.
  // Afterwards count still has the 0 from the filter question, layer its 6 and the pointer its
  // address, so the refusals wrote nothing to them.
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

// Each filter of the list answers its layers' numbers, type, name and current flag; what a filter cannot
// answer keeps the caller's value, and still succeeds.
TEST_F(ExportTest, LayerFiltersAnswerTheirLayersTypeNameAndState) {
  // The ids 4 and 9 differ from the indexes 0 and 1, so an exporter that gave back the position
  // instead of the layer's number would be noticed.
  ZORQGenericLayer doors, walls;
  doors.SetLayerId(4);
  walls.SetLayerId(9);
  ZORQGenericLayer* layers[] = {&doors, &walls};
  ZORQGenericLayerFilter building("building", true, ZORQLayerFilterAllLayers, 2, layers);
  ZORQGenericLayerFilter unnamed(nullptr, false, ZORQLayerFilterDefault, 0, nullptr);  // nor any layer list
  // The list belongs to the class, not to one document, and is given the addresses of local
  // filters. The exporter created afterwards finds them in the order they were added.
  Ps_DocumentTag::_layerFilterVec.add(&building);
  Ps_DocumentTag::_layerFilterVec.add(&unnamed);
  auto& exporter = this->exporter<ZORQDocumentFeatureExporter>(ZORQRepType::DocumentFeature);

  int count = 0;
  ASSERT_EQ(exporter.GetNumberLayerFilters(count), ZORIResult::Success);
  ASSERT_EQ(count, 2);
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(exporter.GetIthLayerFilter(0, first), ZORIResult::Success);
  ASSERT_EQ(exporter.GetIthLayerFilter(1, second), ZORIResult::Success);
  // Index 2 is one past the end. The call must fail and leave second untouched, since the
  // questions further down still use it.
  EXPECT_EQ(exporter.GetIthLayerFilter(2, second), ZORIResult::Failure);

  EXPECT_EQ(exporter.GetNumberOfLayersInLayerFilter(first, count), ZORIResult::Success);
  EXPECT_EQ(count, 2);
  std::vector<int> numbers;
  // Runs one step past the last layer on purpose. At i = 2 the call still succeeds but writes
  // nothing, so the marker -7 is what gets recorded; callers must stop at the count, not at the
  // first failure.
  for (int i = 0; i <= count; ++i) {
    int number = -7;
    EXPECT_EQ(exporter.GetIthLayerInLayerFilter(first, i, number), ZORIResult::Success);
    numbers.push_back(number);
  }
  EXPECT_EQ(numbers, (std::vector<int>{4, 9, -7}));
  // The type and the current flag start as the opposite of what the first filter holds, so answers
  // that were not written would show.
  ZORQLayerFilterType type = ZORQLayerFilterDefault;
  ZORQString name;
  bool current = false;
  EXPECT_EQ(exporter.GetLayerFilterType(first, type), ZORIResult::Success);
  EXPECT_EQ(exporter.GetLayerFilterName(first, name), ZORIResult::Success);
  EXPECT_EQ(exporter.GetIsLayerFilterCurrent(first, current), ZORIResult::Success);
  EXPECT_EQ(type, ZORQLayerFilterAllLayers);
  EXPECT_TRUE(name == "building");
  EXPECT_TRUE(current);

  // The second filter has no layer list: the question succeeds and the caller's 5 stays.
  count = 5;
  EXPECT_EQ(exporter.GetNumberOfLayersInLayerFilter(second, count), ZORIResult::Success);
  EXPECT_EQ(count, 5);
  // The string still holds "building" from the first filter. A filter with a null name must
  // therefore empty it, not leave it as it was.
  EXPECT_EQ(exporter.GetLayerFilterName(second, name), ZORIResult::Success);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(exporter.GetLayerFilterType(second, type), ZORIResult::Success);
  EXPECT_EQ(type, ZORQLayerFilterDefault);
  // The list outlives this test while the filters in it are locals, so it is emptied before they
  // go out of scope.
  Ps_DocumentTag::_layerFilterVec.clear();
}

// The missing document is a failure that keeps the caller's 3. That is different from a document
// with an empty filter list, which succeeds and gives 0.
TEST_F(ExportTest, WithoutADocumentThereAreNoFilters) {
  ZORQReferenceHandleOf<ZORQGenericDocFeatureExporter> exporter(new ZORQGenericDocFeatureExporter(nullptr));
  int count = 3;
  EXPECT_EQ(exporter->GetNumberLayerFilters(count), ZORIResult::Failure);
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace export_test
