// Layers and layer filters as value objects: what a new one holds, how lists and names are replaced, copied
// and assigned, and how names cross between wide and multibyte text.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "layer/zorqgenericlayer.h"
#include "layer/zorqgenericlayerfilter.h"

namespace {

constexpr ZORIResult ok = ZORIResult::Success, failed = ZORIResult::Failure;

// The entity list, or {-1} without one.
std::vector<int> entitiesOf(const ZORQGenericLayer& layer) {
  int count = -1;
  if (layer.GetNumberOfEntities(count) != ok) return {-1};
  std::vector<int> tags;
  for (int i = 0; i < count; ++i) {
    int tag = -1;
    EXPECT_EQ(layer.GetEntityAt(i, tag), ok);
    tags.push_back(tag);
  }
  // An empty result means a list with no entries. The tests rely on the difference from {-1},
  // since a layer can also have no list at all.
  return tags;
}

// Here a filter without a list and one with an empty list both give an empty vector; a test that
// needs the difference asks GetNumLayers itself.
std::vector<ZORQGenericLayer*> layersOf(const ZORQGenericLayerFilter& filter) {
  int count = -1;
  if (filter.GetNumLayers(count) != ok) return {};
  std::vector<ZORQGenericLayer*> layers(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) filter.GetLayerAt(i, layers[static_cast<std::size_t>(i)]);
  return layers;
}

// The layer hands out a new array on each call and the caller owns it, hence the copy and the
// delete[] before returning.
std::wstring nameOf(const ZORQGenericLayer& layer) {
  wchar_t* name = nullptr;
  if (layer.GetLayerName(name) != ok) return L"<none>";
  std::wstring copy(name);
  delete[] name;
  return copy;
}

// Multibyte names in UTF-8, for the length of a test.
class InUtf8 : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a null locale setlocale only reports the current one. The text is copied into a string
    // because a later setlocale call may overwrite the buffer it points to.
    previous_ = std::setlocale(LC_ALL, nullptr);
    // If the locale is not installed, the fatal failure in SetUp skips the test body; TearDown
    // still runs and restores the old locale.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  }
  void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  std::string previous_;
};

TEST(Layer, StartsUnsetWithAnEmptyList) {
  ZORQGenericLayer layer;
  // The variables start with values other than the expected ones, so a getter that writes nothing
  // is noticed.
  int id = 0;
  bool current = true;
  float rgba[] = {7, 7, 7, 7};
  layer.GetLayerId(id);
  layer.IsCurrent(current);
  EXPECT_EQ(id, -1);
  EXPECT_FALSE(current);
  EXPECT_EQ(entitiesOf(layer), std::vector<int>{});
  EXPECT_EQ(layer.GetLayerColorRGBA(rgba), failed);
  // A failed colour read leaves the caller's array as it was.
  EXPECT_EQ(rgba[0], 7.0f);
  EXPECT_EQ(nameOf(layer), L"<none>");
  // The list exists with a count of zero, yet asking for its data fails, so callers cannot take a
  // failure here to mean that there is no list.
  int* tags = nullptr;
  EXPECT_EQ(layer.GetEntities(tags), failed) << "no data";
}

// Red, green and blue decide whether a colour is set; alpha passes as it is.
TEST(Layer, HasAColourWhileRedGreenAndBlueAreNotNegative) {
  ZORQGenericLayer layer;
  const struct {
    float rgba[4];
    bool set;
  } cases[] = {{{0.1f, 0.2f, 0.3f, -1.0f}, true},
               {{0.0f, 0.0f, 0.0f, 0.5f}, true},
               {{-1.0f, 0.2f, 0.3f, 1.0f}, false},
               {{0.1f, -0.5f, 0.3f, 1.0f}, false},
               {{0.1f, 0.2f, -1.0f, 1.0f}, false}};
  for (const auto& c : cases) {
    float given[4] = {c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]};
    // Setting succeeds for every case, negative ones too; only the read afterwards tells whether
    // the layer counts as coloured.
    EXPECT_EQ(layer.SetLayerColorRGBA(given), ok);
    float read[] = {9, 9, 9, 9};
    EXPECT_EQ(layer.GetLayerColorRGBA(read) == ok, c.set) << c.rgba[0] << " " << c.rgba[1] << " " << c.rgba[2];
    // In the first case the alpha of -1 comes back unchanged, while in the last three the 9 put in
    // beforehand stays.
    EXPECT_EQ(read[3], c.set ? c.rgba[3] : 9.0f);
  }
}

// A count of zero with null tags builds a layer with no list, unlike the default constructor,
// which gives an empty one. The first AddEntity creates the list.
TEST(Layer, BuiltWithoutTagsHasNoListUntilAnEntityIsAdded) {
  float rgba[] = {1, 0, 0, 1};
  char name[] = "Walls";
  ZORQGenericLayer layer(4, name, rgba, true, 0, nullptr);
  int count = -5, tag = -5;
  int* tags = nullptr;
  EXPECT_EQ(layer.GetNumberOfEntities(count), failed);
  // The failing getters differ: the count is left at -5, while GetEntityAt below sets its tag to
  // 0.
  EXPECT_EQ(count, -5);
  EXPECT_EQ(layer.GetEntities(tags), failed);
  EXPECT_EQ(layer.GetEntityAt(0, tag), failed);
  EXPECT_EQ(tag, 0);
  EXPECT_EQ(nameOf(layer), L"Walls");
  EXPECT_EQ(layer.AddEntity(31), ok);
  EXPECT_EQ(entitiesOf(layer), std::vector<int>{31});

  // The repeated 5 checks that duplicates and order are kept; a layer's list is not a set.
  int given[] = {5, 6, 5};
  ZORQGenericLayer listed(4, nullptr, rgba, false, 3, given);
  EXPECT_EQ(entitiesOf(listed), (std::vector<int>{5, 6, 5}));
  EXPECT_EQ(nameOf(listed), L"<none>");
}

TEST(Layer, ReplacesItsListByAnyGivenArrayOfNonZeroLength) {
  ZORQGenericLayer layer;
  layer.AddEntity(1);
  layer.AddEntity(2);
  int tags[] = {7, 8, 9};
  // Zero is refused even with a valid array, so it cannot be used to clear the list; a negative
  // count does that.
  EXPECT_EQ(layer.SetEntities(0, tags), failed);
  EXPECT_EQ(layer.SetEntities(2, nullptr), failed);
  EXPECT_EQ(entitiesOf(layer), (std::vector<int>{1, 2})) << "kept";
  EXPECT_EQ(layer.SetEntities(-3, tags), ok);
  EXPECT_EQ(entitiesOf(layer), std::vector<int>{}) << "a negative count empties";
  EXPECT_EQ(layer.SetEntities(3, tags), ok);
  int tag = -1;
  // With three entries the valid indexes are 0 to 2, so these are the nearest ones outside on
  // either side.
  for (const int outside : {-1, 3}) {
    EXPECT_EQ(layer.GetEntityAt(outside, tag), failed);
    EXPECT_EQ(tag, 0);
  }
  // The layer's own data, handed out and given back, is copied before the old list goes.
  int* own = nullptr;
  // Unlike a name, this is the layer's own storage: the caller must not delete it, and it cannot
  // be relied on after the list is replaced.
  ASSERT_EQ(layer.GetEntities(own), ok);
  EXPECT_EQ(layer.SetEntities(3, own), ok);
  EXPECT_EQ(entitiesOf(layer), (std::vector<int>{7, 8, 9}));
}

TEST(Layer, CopiesAndAssignmentsFollowTheSource) {
  float rgba[] = {0.5f, 0.5f, 0.5f, 1.0f};
  char name[] = "Doors";
  int tags[] = {3, 4};
  ZORQGenericLayer source(9, name, rgba, true, 2, tags);
  ZORQGenericLayer copy(source);
  EXPECT_EQ(nameOf(copy), L"Doors");
  EXPECT_EQ(entitiesOf(copy), (std::vector<int>{3, 4}));
  // Changes the source after the copy was made; sharing the list would show the 5 in both.
  source.AddEntity(5);
  EXPECT_EQ(entitiesOf(copy), (std::vector<int>{3, 4})) << "a copy, not a share";

  // Without a name and without a list in the source: the target keeps its name and loses its list.
  ZORQGenericLayer bare(2, nullptr, rgba, false, 0, nullptr);
  // Assignment treats the members differently: the number is taken over, a missing name leaves the
  // old one, and a missing list removes the old one.
  copy = bare;
  int id = 0;
  copy.GetLayerId(id);
  EXPECT_EQ(id, 2);
  EXPECT_EQ(nameOf(copy), L"Doors");
  // The value {-1} stands for no list at all, not for an empty one.
  EXPECT_EQ(entitiesOf(copy), std::vector<int>{-1});
  copy = source;
  EXPECT_EQ(entitiesOf(copy), (std::vector<int>{3, 4, 5}));
  // Self-assignment: the list would be lost if the old one were released before the source is
  // read.
  copy = *&copy;
  EXPECT_EQ(entitiesOf(copy), (std::vector<int>{3, 4, 5}));

  wchar_t* first = nullptr;
  wchar_t* second = nullptr;
  copy.GetLayerName(first);
  copy.GetLayerName(second);
  EXPECT_NE(first, second) << "each a new copy";
  delete[] first;
  delete[] second;
}

TEST_F(InUtf8, NamesCrossBetweenMultibyteAndWideWhole) {
  ZORQGenericLayer layer;
  ZORQGenericLayerFilter filter;
  // In UTF-8 these 9 characters take 15 bytes: the umlaut 2, the arrow 3, the last sign 4 and the
  // other six 1 each. A buffer sized by characters would cut the text short.
  EXPECT_EQ(layer.SetLayerName("W\u00e4nde \u2192 \U0001D11E"), ok);
  EXPECT_EQ(filter.SetName("W\u00e4nde \u2192 \U0001D11E"), ok);
  EXPECT_EQ(nameOf(layer), L"W\u00e4nde \u2192 \U0001D11E");
  char* narrow = nullptr;
  ASSERT_EQ(layer.GetLayerName(narrow), ok);
  EXPECT_EQ(std::string(narrow), "W\u00e4nde \u2192 \U0001D11E") << "more bytes than characters";
  delete[] narrow;
  // The multibyte form of the filter's name is a new array for the caller to delete, whereas the
  // wide form hands out the filter's own buffer.
  ASSERT_EQ(filter.GetName(narrow), ok);
  EXPECT_EQ(std::string(narrow), "W\u00e4nde \u2192 \U0001D11E");
  delete[] narrow;

  // Text with no form in the other encoding is refused; the old name stays.
  EXPECT_EQ(layer.SetLayerName("bad \xff byte"), failed);
  EXPECT_EQ(filter.SetName("bad \xff byte"), failed);
  // The cast picks the multibyte overload, as a bare nullptr would fit the wide one too.
  EXPECT_EQ(layer.SetLayerName(static_cast<const char*>(nullptr)), failed);
  EXPECT_EQ(nameOf(layer), L"W\u00e4nde \u2192 \U0001D11E");
  // Half of a surrogate pair, which has no UTF-8 form. The wide setter stores it without
  // converting, so the failure only appears when the name is read as multibyte text.
  const wchar_t lone[] = {L'a', static_cast<wchar_t>(0xD800), L'\0'};
  EXPECT_EQ(layer.SetLayerName(lone), ok);
  // A non-null marker that is never dereferenced; the null afterwards shows that the failing
  // getter resets the pointer.
  narrow = reinterpret_cast<char*>(1);
  EXPECT_EQ(layer.GetLayerName(narrow), failed);
  EXPECT_EQ(narrow, nullptr);
}

TEST(Filter, StartsAsADefaultFilterWithAnEmptyList) {
  ZORQGenericLayerFilter filter;
  // Starts as the other type, so the default read below must have come from the filter.
  ZORQGenericLayerFilter::ZORQGenericLayerFilterType type = ZORQLayerFilterAllLayers;
  bool all = true, current = true;
  filter.GetLayerFilterType(type);
  filter.IsALLLayerFilter(all);
  filter.IsCurrent(current);
  EXPECT_EQ(type, 2);
  EXPECT_FALSE(all);
  EXPECT_FALSE(current);
  EXPECT_EQ(layersOf(filter).size(), 0u);
  wchar_t* name = reinterpret_cast<wchar_t*>(1);
  EXPECT_EQ(filter.GetName(name), failed);
  EXPECT_EQ(name, nullptr);
  filter.SetLayerFilterType(ZORQLayerFilterAllLayers);
  filter.IsALLLayerFilter(all);
  EXPECT_TRUE(all);
}

TEST(Filter, HandsOutItsOwnNameBufferAndTakesItBack) {
  ZORQGenericLayerFilter filter;
  filter.SetName(L"Structure");
  wchar_t* own = nullptr;
  ASSERT_EQ(filter.GetName(own), ok);
  // The new text lies in the buffer about to be replaced, so SetName has to copy it before letting
  // the old one go.
  EXPECT_EQ(filter.SetName(own), ok) << "the filter's own buffer as the new name";
  wchar_t* again = nullptr;
  filter.GetName(again);
  EXPECT_EQ(std::wstring(again), L"Structure");
  filter.SetName(L"Roof");
  // Fetched again because setting a name may replace the buffer, which would leave the earlier
  // pointer stale.
  filter.GetName(again);
  EXPECT_EQ(std::wstring(again), L"Roof");
}

TEST(Filter, ReferencesItsLayersWhichOutliveItsCopies) {
  auto a = std::make_unique<ZORQGenericLayer>(), b = std::make_unique<ZORQGenericLayer>(),
       c = std::make_unique<ZORQGenericLayer>();
  ZORQGenericLayer* three[] = {a.get(), b.get(), c.get()};
  // The filter only borrows the three layers; the unique_ptrs above own them, so neither the
  // filter nor its copy may delete them.
  auto filter = std::make_unique<ZORQGenericLayerFilter>("Walls", true, ZORQLayerFilterDefault, 3, three);
  ZORQGenericLayerFilter copy(*filter);
  EXPECT_EQ(layersOf(copy), (std::vector<ZORQGenericLayer*>{a.get(), b.get(), c.get()}));
  filter.reset();
  EXPECT_EQ(entitiesOf(*a), std::vector<int>{}) << "alive";
  ZORQGenericLayer* layer = a.get();
  // For three layers index 3 is just past the end. The pointer is left alone on failure, whereas a
  // layer's GetEntityAt zeroes its tag.
  EXPECT_EQ(copy.GetLayerAt(3, layer), failed);
  EXPECT_EQ(copy.GetLayerAt(-1, layer), failed);
  EXPECT_EQ(layer, a.get()) << "untouched";

  // A filter without a list: assigning it keeps the target's list and name.
  ZORQGenericLayerFilter bare(nullptr, false, ZORQLayerFilterAllLayers, 0, nullptr);
  int count = -5;
  EXPECT_EQ(bare.GetNumLayers(count), failed);
  EXPECT_EQ(count, -5);
  ZORQGenericLayer* two[] = {a.get(), b.get()};
  copy.SetLayers(2, two);
  // Assignment from a source without a list keeps the two layers here, where a layer assigned in
  // the same way loses its list. Code handling both types cannot assume one rule.
  copy = bare;
  EXPECT_EQ(layersOf(copy), (std::vector<ZORQGenericLayer*>{a.get(), b.get()}));
  wchar_t* name = nullptr;
  copy.GetName(name);
  EXPECT_EQ(std::wstring(name), L"Walls");
  bool all = false;
  copy.IsALLLayerFilter(all);
  EXPECT_TRUE(all) << "the type follows the source";

  // The counts follow the same rule as a layer's SetEntities: zero or a null array is refused, and
  // a negative count empties the list.
  EXPECT_EQ(copy.SetLayers(0, two), failed);
  EXPECT_EQ(copy.SetLayers(1, nullptr), failed);
  EXPECT_EQ(layersOf(copy).size(), 2u);
  EXPECT_EQ(copy.SetLayers(-1, two), ok);
  EXPECT_EQ(layersOf(copy).size(), 0u);
  bare.AddLayer(c.get());
  EXPECT_EQ(layersOf(bare), std::vector<ZORQGenericLayer*>{c.get()});
}

TEST(Holders, AnswerOutOfRangeIndexesEachInItsWay) {
  ZORQGenericLayerEntitiesHolder tags;
  tags.Add(4);
  tags.Add(6);
  int tag = -1;
  EXPECT_FALSE(tags.GetEntityAt(2, tag));
  EXPECT_EQ(tag, 0);
  EXPECT_EQ(tags[1], 6);
  // The index operator has no way to report failure, so 0 stands for out of range; GetEntityAt
  // tells the two apart by its answer.
  EXPECT_EQ(tags[5], 0);
  // The later entry moves down: {4, 6} becomes {6}, so an index kept from before now names another
  // entry.
  tags.RemoveAt(0);
  EXPECT_EQ(tags.Size(), 1);
  EXPECT_EQ(tags.GetArray()[0], 6);

  ZORQGenericLayerFilterEntitiesHolder layers;
  ZORQGenericLayer layer;
  ZORQGenericLayer* out = &layer;
  EXPECT_FALSE(layers.GetEntityAt(0, out));
  EXPECT_EQ(out, &layer);
  layers.Add(nullptr);
  ZORQGenericLayerFilterEntitiesHolder copy(layers);
  // A null layer is a valid entry and survives the copy, so success has to be judged by the answer
  // and not by the pointer.
  EXPECT_TRUE(copy.GetEntityAt(0, out));
  EXPECT_EQ(out, nullptr);
}

}  // namespace
