/*
 * Pins down the hash map, the hash set and the dynamic array to exact hash values, slot numbers
 * and growth points. The slot tests rest on the hash values: a key's home slot is its hash modulo
 * the slot count, 17 in a new map, and a collision moves on to the next slot. The array tests use
 * an element type that counts its live instances, and pass arrays their own elements, to check who
 * owns elements and storage.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "zorqhashlist.h"
#include "zorqhashmap.h"
#include "zorqstring.h"

namespace {

// Counts live instances, so that double frees and leaks of elements show.
struct Tracked {
  // One counter for the whole process, so a test that leaves elements alive on purpose has to set
  // it back to zero.
  static inline int live = 0;
  int value = 0;
  Tracked(int v = 0) : value(v) { ++live; }
  Tracked(const Tracked& o) : value(o.value) { ++live; }
  // Assignment creates no instance, so the count stays as it is.
  Tracked& operator=(const Tracked&) = default;
  ~Tracked() { --live; }
  bool operator==(const Tracked& o) const { return value == o.value; }
};

struct MixSample {
  std::uint64_t key;
  std::uint32_t hash;
};

// The slot numbers in the tests below follow from these hashes: 594824081 % 17 is 14 for key 1,
// and 853465486 % 17 is 2 for key 100. Another mix would move the keys and change the iteration
// order.
TEST(HashMix, MatchesTheKnownValues) {
  for (auto [key, hash] : std::vector<MixSample>{{0, 0}, {1, 594824081}, {100, 853465486}, {2147483647, 2141659318}})
    EXPECT_EQ(zorqHashMix32(std::int32_t(key)), hash) << key;
  // 594805658 % 17 is 2, the home of key 100 too, so the two keys collide.
  EXPECT_EQ(zorqHashMix32(-1), 594805658u);
  for (auto [key, hash] : std::vector<MixSample>{{1, 1495226024}, {305419896, 1593168208}, {~0ull, 2128023811}, {0, 0}})
    EXPECT_EQ(zorqHashMix64(key), hash) << key;
  // A negative tag held in a pointer is sign-extended, so it hashes as all high bits set.
  EXPECT_EQ(ZORQHashTraits<void*>::hash(reinterpret_cast<void*>(std::intptr_t(-1))), 2128023811u);
}

TEST(HashMap, PlacesKeysAtTheirHomeSlotsAndProbesOnward) {
  ZORQHashMap<int, int> map;
  for (int key : {0, 1, 100, -1}) map.add(key, key * 10);
  EXPECT_EQ(map.findSlot(0), 0);
  EXPECT_EQ(map.findSlot(1), 14);
  EXPECT_EQ(map.findSlot(100), 2);
  EXPECT_EQ(map.findSlot(-1), 3);  // home 2 is taken by 100
  int value = 0;
  EXPECT_TRUE(map.get(-1, value));
  EXPECT_EQ(value, -10);
  // An absent key gives -1, not the empty slot where the probing ended.
  EXPECT_EQ(map.findSlot(7), -1);
}

TEST(HashMap, WrapsFromTheLastSlotToTheFirst) {
  std::vector<int> homeAt16;
  // Collects two keys whose home is the last slot, 16, so the second has to go on to slot 0.
  for (int k = 0; homeAt16.size() < 2; ++k)
    if (zorqHashMix32(k) % 17 == 16) homeAt16.push_back(k);
  ZORQHashMap<int, int> map;
  map.add(homeAt16[0], 1);
  map.add(homeAt16[1], 2);
  EXPECT_EQ(map.findSlot(homeAt16[0]), 16);
  EXPECT_EQ(map.findSlot(homeAt16[1]), 0);
  EXPECT_TRUE(map.remove(homeAt16[0]));
  EXPECT_EQ(map.findSlot(homeAt16[1]), 16);  // its cluster is placed again from home
  EXPECT_FALSE(map.isUsed(0));
}

// The check for growth comes before the search for a duplicate: with 12 keys in 17 slots the next
// add doubles the table to 34, even if the key is present and nothing is stored.
TEST(HashMap, GrowsBeforeTheThirteenthAdditionEvenForAPresentKey) {
  ZORQHashMap<int, int> map;
  for (int k = 0; k < 12; ++k) EXPECT_TRUE(map.add(k, k));
  EXPECT_EQ(map.slotCount(), 17);
  // The copy takes the duplicate, so map still has 12 keys in 17 slots when the new key is tried.
  ZORQHashMap<int, int> again(map);
  EXPECT_FALSE(again.add(5, 99));
  EXPECT_EQ(again.slotCount(), 34);
  int value = 0;
  again.get(5, value);
  // The refused add leaves the stored value at 5, not 99.
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(map.add(12, 12));
  EXPECT_EQ(map.slotCount(), 34);
  for (int k = 13; k < 26; ++k) map.add(k, k);
  EXPECT_EQ(map.slotCount(), 68);
  for (int k = 0; k < 26; ++k) EXPECT_TRUE(map.get(k, value) && value == k) << k;
}

TEST(HashMap, RemovalKeepsTheRestOfTheClusterFindable) {
  // Three keys sharing home slot 2 make one cluster.
  std::vector<int> cluster;
  for (int k = 0; cluster.size() < 3; ++k)
    if (zorqHashMix32(k) % 17 == 2) cluster.push_back(k);
  ZORQHashMap<int, int> map;
  for (int k : cluster) map.add(k, k);
  // The keys lie in slots 2, 3 and 4. A mere hole at 2 would end the probing for the other two, so
  // they are placed again at 2 and 3, and 4 becomes free.
  EXPECT_TRUE(map.remove(cluster[0]));
  EXPECT_EQ(map.count(), 2);
  EXPECT_EQ(map.findSlot(cluster[1]), 2);
  EXPECT_EQ(map.findSlot(cluster[2]), 3);
  EXPECT_FALSE(map.isUsed(4));
  EXPECT_FALSE(map.remove(cluster[0]));
  EXPECT_FALSE(map.remove(12345));
  EXPECT_EQ(map.count(), 2);
}

TEST(HashMap, IteratesInSlotOrder) {
  ZORQHashMap<int, int> map;
  for (int key : {1, 100, 0}) map.add(key, 0);  // slots 14, 2, 0
  std::vector<int> walked;
  ZORQHashMap<int, int>::Entry entry;
  map.resetIteration();
  while (map.getNext(entry)) walked.push_back(entry.key);
  EXPECT_EQ(walked, (std::vector<int>{0, 100, 1}));
  std::vector<int> ranged;
  for (auto item : map) ranged.push_back(item.key);
  EXPECT_EQ(ranged, walked);
}

TEST(HashMap, CopiesAndClearsValuesThatOwnMemory) {
  ZORQHashMap<int, ZORQDynamicArray<int>> map;
  map.add(7, ZORQDynamicArray<int>(3, 1));
  ZORQHashMap<int, ZORQDynamicArray<int>> copy = map;
  // Changes the value in place inside the map; the copy has to keep its own three elements.
  map.find(7)->add(2);
  ZORQDynamicArray<int> kept;
  EXPECT_TRUE(copy.get(7, kept));
  EXPECT_EQ(kept.count(), 3);
  map.clear();
  EXPECT_EQ(map.count(), 0);
  EXPECT_EQ(map.slotCount(), 17);
  EXPECT_EQ(copy.find(7)->count(), 3);
}

TEST(HashMap, TakesStringKeys) {
  ZORQHashMap<ZORQString, int> map;
  // Thirty keys do not fit into 17 slots, so the strings are also placed anew during growth.
  for (int i = 0; i < 30; ++i) map.add(ZORQString::FromInt(i), i);
  int value = -1;
  EXPECT_TRUE(map.get(ZORQString(u"17"), value));
  EXPECT_EQ(value, 17);
  EXPECT_FALSE(map.get("x", value));
}

TEST(HashList, IsASetWithTheMapsRules) {
  ZORQHashList<int> set;
  EXPECT_TRUE(set.add(100));
  EXPECT_FALSE(set.add(100));
  EXPECT_TRUE(set.add(-1));
  EXPECT_EQ(set.findSlot(-1), 3);
  int stored = 0;
  EXPECT_TRUE(set.get(-1, stored));
  EXPECT_EQ(stored, -1);
  std::vector<int> keys(set.begin(), set.end());
  EXPECT_EQ(keys, (std::vector<int>{100, -1}));
  EXPECT_TRUE(set.remove(100));
  EXPECT_EQ(set.findSlot(-1), 2);
}

TEST(DynamicArray, CopiesElementsThatOwnMemoryIndependently) {
  ZORQDynamicArray<ZORQDynamicArray<ZORQString>> outer;
  outer.add(ZORQDynamicArray<ZORQString>(2, ZORQString("ä")));
  ZORQDynamicArray<ZORQDynamicArray<ZORQString>> copy(outer);
  ZORQDynamicArray<ZORQDynamicArray<ZORQString>> assigned;
  assigned = outer;
  // Written after both copies were made: an inner buffer still shared with them would show the
  // change there.
  outer[0][0] = "changed";
  outer[0].add("more");
  EXPECT_EQ(copy[0].count(), 2);
  EXPECT_EQ(copy[0][0], ZORQString("ä"));
  EXPECT_EQ(assigned[0][0], ZORQString("ä"));
  assigned = assigned;
  EXPECT_EQ(assigned[0].count(), 2);
}

TEST(DynamicArray, AddsAndInsertsItsOwnElementsWhileGrowing) {
  ZORQDynamicArray<ZORQString> strings;
  strings.add("first");
  // The argument refers into the array's own storage, so its value has to be taken before the old
  // storage is released.
  for (int i = 0; i < 40; ++i) strings.add(strings[0]);  // each add may move the storage
  strings.insertAt(0, strings[strings.count() - 1]);
  strings.insertAt(1, ZORQString("second"));
  EXPECT_EQ(strings.count(), 43);
  EXPECT_EQ(strings[0], ZORQString("first"));
  EXPECT_EQ(strings[1], ZORQString("second"));
  EXPECT_EQ(strings[42], ZORQString("first"));

  ZORQDynamicArray<int> ints(1, 5);
  for (int i = 0; i < 20; ++i) ints.insertAt(0, ints[ints.count() - 1]);
  EXPECT_EQ(ints.count(), 21);
  EXPECT_EQ(ints[0], 5);
  // The number of elements to add has to be fixed before the array grows: 21 and 21 make 42.
  ints.append(ints);
  EXPECT_EQ(ints.count(), 42);
}

TEST(DynamicArray, DestroysEachElementOnceUnlessShared) {
  {
    ZORQDynamicArray<Tracked> a(3, Tracked(1));
    ZORQDynamicArray<Tracked> b = a;
    // From {1, 1, 1} the values of b go to {1, 2, 1, 1}, then {2, 1, 1}, and removing by value
    // takes the first match alone, which leaves {2, 1}. With the three in a, five instances live.
    b.insertAt(1, Tracked(2));
    b.removeAt(0);
    b.remove(Tracked(1));
    EXPECT_EQ(b.count(), 2);
    EXPECT_EQ(b[0].value, 2);
    EXPECT_EQ(a.duplicate().count(), 3);
    EXPECT_EQ(Tracked::live, 5);
  }
  EXPECT_EQ(Tracked::live, 0);
  {
    ZORQDynamicArray<Tracked> shared(2, Tracked(1));
    // A shared array leaves its elements undestroyed when it goes out of scope.
    shared.setShared(true);
  }
  EXPECT_EQ(Tracked::live, 2);  // their owner destroys them
  Tracked::live = 0;
}

TEST(DynamicArray, BulkOperationsIgnoreCountsBelowOne) {
  ZORQDynamicArray<int> a(0, 7);
  EXPECT_EQ(a.count(), 0);
  EXPECT_TRUE(a.addDefaults(-1));
  EXPECT_TRUE(a.removeLast(0));
  EXPECT_EQ(a.count(), 0);
  // Three zeros and the unique 4 give {0, 0, 0, 4}; reversed and shortened by two, {4, 0} remains.
  EXPECT_TRUE(a.addDefaults(3));
  EXPECT_EQ(a.find(0), 0);
  EXPECT_TRUE(a.addUnique(4));
  EXPECT_FALSE(a.addUnique(4));
  a.reverse();
  EXPECT_EQ(a[0], 4);
  EXPECT_TRUE(a.removeLast(2));
  EXPECT_EQ(a.count(), 2);
  EXPECT_EQ(a.remove(9), -1);
}

}  // namespace
