// The static layer API over the process-wide lists, against the kernel: the layers given reach their
// entities as pointer attributes, the lists hand back the very objects given, and layers are collected from
// the layer numbers that bodies and assemblies carry.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "attributes/ps_attidentity.h"
#include "document/ps_documenttag.h"
#include "jmil/entity.h"
#include "jmil/session.h"
#include "layer/zorqgenericapi.h"
#include "layer/zorqgenericlayer.h"
#include "layer/zorqgenericlayerfilter.h"
#include "layer/zorqgenericlayerutil.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/shapes.h"

namespace {

using jgeneric::testing::makeTetrahedron;

// The layer object the entity's pointer attribute names; null without one.
void* pointerOf(int entity) {
  // Starts null because the answer of get is not looked at; an entity without the attribute then
  // yields null.
  void* layer = nullptr;
  Ps_AttPointer::Instance().get(entity, layer);
  return layer;
}

// The get call hands over an array that the caller frees with delete[]; the layers it points to
// are not freed with it. For an empty list the call gives zero and null, which makes an empty
// range and a harmless delete[].
std::vector<ZORQGenericLayer*> listedLayers() {
  int n = -1;
  ZORQGenericLayer** layers = nullptr;
  EXPECT_TRUE(ZORQGenericApi::api_get_generic_layers(&n, &layers));
  std::vector<ZORQGenericLayer*> listed(layers, layers + n);
  delete[] layers;
  return listed;
}

// Same ownership as for layers: only the array is freed here. Entries may be null, since the
// filter list keeps the null ones it was given.
std::vector<ZORQGenericLayerFilter*> listedFilters() {
  int n = -1;
  ZORQGenericLayerFilter** filters = nullptr;
  EXPECT_TRUE(ZORQGenericApi::api_get_generic_layerfilters(&n, &filters));
  std::vector<ZORQGenericLayerFilter*> listed(filters, filters + n);
  delete[] filters;
  return listed;
}

int currentPartition() {
  ZORQMILTag partition = 0;
  EXPECT_EQ(ZORQMILSessionGetCurrentPartition(&partition), ZORQMIL_OK);
  return partition;
}

// With no tags SetEntities is left out, because it refuses a count of zero; the layer then keeps
// the empty list it was born with. The vector dies on return, so the layer has to hold its own
// copy of the tags.
ZORQGenericLayer numbered(int id, std::vector<int> tags) {
  ZORQGenericLayer layer;
  layer.SetLayerId(id);
  if (!tags.empty()) layer.SetEntities(static_cast<int>(tags.size()), tags.data());
  return layer;
}

using LayerApi = jgeneric::testing::LoadedComponent;

// Four slots go in and three layers come out, in the order given. The list comparison is by
// address, so copies of the layers would fail it.
TEST_F(LayerApi, ListsTheLayersGivenWithoutTheNullOnesAndPointsTheirEntitiesAtThem) {
  const jgeneric::testing::Tetrahedron solid = makeTetrahedron();
  ZORQGenericLayer walls = numbered(3, {solid.body, solid.faces[0]});
  ZORQGenericLayer unnumbered = numbered(-1, {solid.faces[1]});
  ZORQGenericLayer empty = numbered(4, {});
  ZORQGenericLayer* given[] = {&walls, nullptr, &unnumbered, &empty};
  ZORQGenericLayer** layers = given;
  // An entry put in beforehand, so that the count of zero further down shows the set call clearing
  // the map and not merely a map that was never filled.
  Ps_DocumentTag::_layerAttMap.add(&walls, true);

  ASSERT_TRUE(ZORQGenericApi::api_set_generic_layers(4, layers));
  // Read before listedLayers, whose call could change the current partition; the comparison after
  // it would otherwise prove nothing.
  const int partition = currentPartition();
  EXPECT_EQ(listedLayers(), (std::vector<ZORQGenericLayer*>{&walls, &unnumbered, &empty}));
  EXPECT_EQ(currentPartition(), partition) << "the get's reader document gives the caller's partition back";
  EXPECT_EQ(Ps_DocumentTag::_layerAttMap.count(), 0) << "the map restarts empty";
  EXPECT_EQ(pointerOf(solid.body), &walls);
  EXPECT_EQ(pointerOf(solid.faces[0]), &walls);
  // The number decides about the attribute only: this layer has id -1 and is still listed above.
  EXPECT_EQ(pointerOf(solid.faces[1]), nullptr) << "a layer without number writes nothing";

  // Given again, an entity's pointer names the new layer, not the one it had.
  ZORQGenericLayer roof = numbered(5, {solid.faces[0]});
  ZORQGenericLayer* again[] = {&roof};
  layers = again;
  ASSERT_TRUE(ZORQGenericApi::api_set_generic_layers(1, layers));
  EXPECT_EQ(pointerOf(solid.faces[0]), &roof);
  // A set replaces the whole list instead of adding to it, so the three layers of the first call
  // are gone.
  EXPECT_EQ(listedLayers(), std::vector<ZORQGenericLayer*>{&roof});
}

// The sign of the count chooses the outcome. Zero, or a null array with a positive count, answers
// false and changes nothing; a negative count answers true and empties the list, even though a
// valid array comes with it.
TEST_F(LayerApi, KeepsTheListsForNothingGivenAndEmptiesThemForANegativeCount) {
  ZORQGenericLayer layer;
  ZORQGenericLayerFilter filter;
  ZORQGenericLayer* oneLayer[] = {&layer};
  ZORQGenericLayerFilter* oneFilter[] = {&filter};
  ZORQGenericLayer** layers = oneLayer;
  ZORQGenericLayerFilter** filters = oneFilter;
  ASSERT_TRUE(ZORQGenericApi::api_set_generic_layers(1, layers));
  ASSERT_TRUE(ZORQGenericApi::api_set_generic_layerfilters(1, filters));

  EXPECT_FALSE(ZORQGenericApi::api_set_generic_layers(0, layers));
  EXPECT_FALSE(ZORQGenericApi::api_set_generic_layerfilters(0, filters));
  ZORQGenericLayer** noLayers = nullptr;
  ZORQGenericLayerFilter** noFilters = nullptr;
  EXPECT_FALSE(ZORQGenericApi::api_set_generic_layers(1, noLayers));
  EXPECT_FALSE(ZORQGenericApi::api_set_generic_layerfilters(1, noFilters));
  // Still one entry each after two refused calls per list.
  EXPECT_EQ(listedLayers().size(), 1u);
  EXPECT_EQ(listedFilters().size(), 1u);

  EXPECT_TRUE(ZORQGenericApi::api_set_generic_layers(-1, layers));
  EXPECT_TRUE(ZORQGenericApi::api_set_generic_layerfilters(-1, filters));
  int n = -1;
  // Starts non-null so that the null expected below must have been written by the call.
  ZORQGenericLayer** out = oneLayer;
  EXPECT_TRUE(ZORQGenericApi::api_get_generic_layers(&n, &out));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(out, nullptr) << "no array for an empty list";
  EXPECT_TRUE(listedFilters().empty());
  // A null out-parameter is refused, whether it is the count, the array or both.
  EXPECT_FALSE(ZORQGenericApi::api_get_generic_layers(nullptr, &out));
  EXPECT_FALSE(ZORQGenericApi::api_get_generic_layers(&n, nullptr));
  EXPECT_FALSE(ZORQGenericApi::api_get_generic_layerfilters(nullptr, nullptr));
}

// Filters differ from layers here: the null entry keeps its place, so the count stays three and a
// reader must test each pointer.
TEST_F(LayerApi, ListsTheFiltersGivenNullOnesIncluded) {
  ZORQGenericLayerFilter first, last;
  ZORQGenericLayerFilter* given[] = {&first, nullptr, &last};
  ZORQGenericLayerFilter** filters = given;
  ASSERT_TRUE(ZORQGenericApi::api_set_generic_layerfilters(3, filters));
  EXPECT_EQ(listedFilters(), (std::vector<ZORQGenericLayerFilter*>{&first, nullptr, &last}));
}

// Layer numbers on a body and its boundary, and on a body placed in an assembly, become listed layers.
struct NumberedModel {
  jgeneric::testing::Tetrahedron solid = makeTetrahedron();
  jgeneric::testing::Tetrahedron placed = makeTetrahedron();
  int assembly = jgeneric::testing::makeAssembly();
};

// Gives the model its layer numbers before each test: 3 on the body, 5 on one face and one edge of
// it, and 8 on a second body that hangs in the assembly.
class CollectedLayers : public LayerApi {
 protected:
  void SetUp() override {
    LayerApi::SetUp();
    model_ = std::make_unique<NumberedModel>();
    for (const int entity : {model_->solid.body, model_->solid.faces[0], model_->solid.edges[0]})
      Ps_AttLayer::Instance().set(entity, entity == model_->solid.body ? 3 : 5);
    Ps_AttLayer::Instance().set(model_->placed.body, 8);
    // The second body is never passed to CreateLayers itself; layer 8 can only be found by going
    // through the assembly.
    jgeneric::testing::place(model_->assembly, model_->placed.body);
  }
  void TearDown() override {
    // The layers here are made by CreateLayers and not by locals of the test, so the fixture
    // deletes them, before the base class tears down.
    for (ZORQGenericLayer* layer : Ps_DocumentTag::_layerVec) delete layer;
    LayerApi::TearDown();
  }
  // Answers the entities of the first listed layer with this number, in the layer's own order. The
  // result {-1} means no such layer, which stays distinct from an empty vector for a layer without
  // entities.
  std::vector<int> entitiesOnLayer(int id) {
    for (ZORQGenericLayer* layer : listedLayers()) {
      int number = -1, count = 0;
      layer->GetLayerId(number);
      // A layer that has no entity list fails the count and is passed over like one with another
      // number.
      if (number != id || layer->GetNumberOfEntities(count) != ZORIResult::Success) continue;
      std::vector<int> tags(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) layer->GetEntityAt(i, tags[static_cast<std::size_t>(i)]);
      return tags;
    }
    return {-1};
  }
  // The result is -1 when the entity carries no number, which is how the tests see that a number
  // was taken off.
  int layerNumber(int entity) {
    int number = -1;
    Ps_AttLayer::Instance().get(entity, number);
    return number;
  }

  // Held by pointer because the model's initialisers already build kernel bodies. As a plain
  // member it would be built with the fixture, before SetUp has run.
  std::unique_ptr<NumberedModel> model_;
};

TEST_F(CollectedLayers, ComeFromBodiesAndAssembliesAndKeepTheNumbersWhenAsked) {
  int group = 0;
  ASSERT_EQ(ZORQMILGroupCreateFromEntities(model_->solid.body, ZORQMIL_CLASS_ANY, 0, nullptr, &group), ZORQMIL_OK);
  // The group stands between the body and the assembly to show that an entity of another kind does
  // not keep the ones around it from being collected.
  int tags[] = {model_->solid.body, group, model_->assembly};
  int* given = tags;
  bool keep = true;
  int count = 3;
  // Passes the tag array as int*; the next test passes int** and so covers the other overload.
  ZORQGenericLayerUtil::CreateLayers(&count, given, &keep);
  EXPECT_EQ(entitiesOnLayer(3), std::vector<int>{model_->solid.body});
  // The order matters in this comparison: the face comes before the edge.
  EXPECT_EQ(entitiesOnLayer(5), (std::vector<int>{model_->solid.faces[0], model_->solid.edges[0]}));
  EXPECT_EQ(entitiesOnLayer(8), std::vector<int>{model_->placed.body});
  EXPECT_EQ(layerNumber(model_->solid.faces[0]), 5);
  EXPECT_TRUE(jgeneric::testing::isEntity(model_->solid.body)) << "the caller's entities outlive the document";
}

TEST_F(CollectedLayers, TakeTheNumbersOffWhenNotKept) {
  int tags[] = {model_->solid.body};
  int* given = tags;
  bool keep = false;
  int count = 1;
  ZORQGenericLayerUtil::CreateLayers(&count, &given, &keep);
  EXPECT_EQ(entitiesOnLayer(5), (std::vector<int>{model_->solid.faces[0], model_->solid.edges[0]}));
  EXPECT_EQ(entitiesOnLayer(8), std::vector<int>{-1}) << "the assembly was not given";
  // Only the body was given, yet the numbers on its face and edge are gone as well.
  for (const int entity : {model_->solid.body, model_->solid.faces[0], model_->solid.edges[0]})
    EXPECT_EQ(layerNumber(entity), -1);
}

}  // namespace
