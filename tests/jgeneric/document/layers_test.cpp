// The process-wide layer lists and the layer passes that need no entity.
#include <memory>
#include <vector>

#include "document_fixture.h"
#include "layer/zorqgenericlayer.h"

namespace document_test {
namespace {

class Layers : public DocumentTest {
 protected:
  // The static lists only borrow the layers, which belong to owned, so they are cleared without
  // deleting. This happens before the fixture destroys owned, and no list is left with dangling
  // pointers.
  void TearDown() override {
    Ps_DocumentTag::_layerVec.clear();
    Ps_DocumentTag::_layerFilterVec.clear();
    holder.reset();
    DocumentTest::TearDown();
  }

  // Layers with the given ids (-1: none set), listed in that order, with one null entry in the middle.
  ZORQGenericLayer* listLayers(std::initializer_list<int> ids) {
    for (int id : ids) {
      owned.push_back(std::make_unique<ZORQGenericLayer>());
      if (id >= 0) owned.back()->SetLayerId(id);
      document().AddLayer(owned.back().get());
      // The null goes in right after the first layer, so each later layer sits one place further
      // on in the document's list than in owned.
      if (owned.size() == 1) document().AddLayer(nullptr);
    }
    return owned.front().get();
  }

  std::vector<std::unique_ptr<ZORQGenericLayer>> owned;
  void SetUp() override {
    DocumentTest::SetUp();
    holder = makeDocument(false);
  }
  ZORQDocumentHandle holder;
  Ps_DocumentTag& document() { return tagOf(holder); }
};

TEST_F(Layers, FindsTheFirstLayerOfAnId) {
  // Id 3 occurs twice, and the first layer must win. The search for 5 has to pass both the null
  // entry and the layer without an id.
  listLayers({3, -1, 5, 3});
  ZORQGenericLayer* found = nullptr;
  EXPECT_EQ(document().GetLayerById(3, found), ZORIResult::Success);
  EXPECT_EQ(found, owned[0].get());
  EXPECT_EQ(document().GetLayerById(5, found), ZORIResult::Success);
  EXPECT_EQ(found, owned[2].get());
  EXPECT_EQ(document().GetLayerById(4, found), ZORIResult::Failure);
  // A failed search sets the pointer to null and does not leave the layer of the previous search
  // in it.
  EXPECT_EQ(found, nullptr);
}

TEST_F(Layers, IndexesOutsideTheListsGiveNull) {
  listLayers({1, 2});
  auto* filter = reinterpret_cast<ZORQGenericLayerFilter*>(&owned);  // only stored, never used
  EXPECT_TRUE(document().AddLayerFilter(filter));
  // Two layers and the null entry make three, so index 2 is the second layer and 3 is the first
  // index past the end.
  EXPECT_EQ(Ps_DocumentTag::GetNumberOfLayers(), 3);
  EXPECT_EQ(Ps_DocumentTag::GetLayerAt(2), owned[1].get());
  EXPECT_EQ(document().GetLayerFilterAt(0), filter);
  for (int index : {-1, 3}) {
    EXPECT_EQ(Ps_DocumentTag::GetLayerAt(index), nullptr) << index;
    EXPECT_EQ(document().GetLayerFilterAt(index), nullptr) << index;
  }
}

TEST_F(Layers, MakingLayersNeedsEntities) {
  EXPECT_EQ(document().CreateLayersForBodies(0), ZORIResult::Failure);
  EXPECT_EQ(document().CreateLayersForAssemblies(0), ZORIResult::Failure);
  bool keep = true;
  // Without any entity the overall pass has nothing to do and succeeds, while the two calls above
  // report failure.
  EXPECT_EQ(document().CreateLayers(&keep), ZORIResult::Success);
  EXPECT_EQ(Ps_DocumentTag::GetNumberOfLayers(), 0);
}

TEST_F(Layers, RectifyingWithoutTheLayerOptionChangesNothing) {
  ZORQGenericLayer* layer = listLayers({2});
  layer->AddEntity(77);
  // A solid is listed so that the pass would have something to walk. Tag 11 is made up, so with
  // the layer option off it must not be looked at.
  document().appendSolid(Ps_AsTag<Ps_BodyTag>(11));
  EXPECT_EQ(document().RectifyLayers(), ZORIResult::Success);
  int count = 0, tag = 0;
  ASSERT_EQ(layer->GetNumberOfEntities(count), ZORIResult::Success);
  ASSERT_EQ(count, 1);
  layer->GetEntityAt(0, tag);
  EXPECT_EQ(tag, 77);
}

TEST(GenericLayer, ReplacesItsEntitiesOnlyByAtLeastOne) {
  ZORQGenericLayer layer;
  int id = 0;
  layer.GetLayerId(id);
  EXPECT_EQ(id, -1);
  layer.AddEntity(4);
  const int tags[] = {7, 8};
  // A count of zero and a null array are both refused, and the entity added before stays, as the
  // count of 1 below shows.
  EXPECT_EQ(layer.SetEntities(0, tags), ZORIResult::Failure);
  EXPECT_EQ(layer.SetEntities(2, nullptr), ZORIResult::Failure);
  int count = 0, tag = 0;
  layer.GetNumberOfEntities(count);
  EXPECT_EQ(count, 1);
  // The new tags replace the old one: the count goes from 1 to 2, where appending would give 3.
  EXPECT_EQ(layer.SetEntities(2, tags), ZORIResult::Success);
  layer.GetNumberOfEntities(count);
  EXPECT_EQ(count, 2);
  layer.GetEntityAt(1, tag);
  EXPECT_EQ(tag, 8);
}

}  // namespace
}  // namespace document_test
