/*
 * Checks how attributes hang on entities in a store: a definition names the field types and the
 * classes that may own it, an attribute is created from a definition on an owner's tag, and its
 * fields are then written and read by index. Each test builds its own store and cube, so no state
 * passes between tests. Failures are read from the returned error codes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "shapes.h"
#include "store/attributes.h"
#include "store/geometry.h"

namespace kernel {
namespace {

// Edges are left out of the owners on purpose: the owner check below needs a class that is
// refused.
AttributeDefinition definitionOf(const char* name, std::vector<FieldType> types, bool several = false) {
  AttributeDefinition def;
  def.name = name;
  def.owners = {ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_CURVE};
  def.fieldTypes = std::move(types);
  def.severalPerEntity = several;
  return def;
}

TEST(Attributes, OnePerEntityUnlessTheDefinitionAllowsSeveral) {
  Store store;
  Body cube = testing::makeCube(store);
  int single = store.createDefinition(definitionOf("ONE", {ZORQMIL_FIELD_INTEGER})).value;
  int multiple = store.createDefinition(definitionOf("MANY", {ZORQMIL_FIELD_INTEGER}, true)).value;

  int first = createAttribute(store, single, cube.tag()).value;
  // The refused attempt must also leave nothing behind, which the full list below shows by holding
  // just three tags.
  EXPECT_EQ(createAttribute(store, single, cube.tag()).error, Error::AttributeExists);
  int m1 = createAttribute(store, multiple, cube.tag()).value;
  int m2 = createAttribute(store, multiple, cube.tag()).value;
  EXPECT_EQ(attributesOf(store, cube.tag()), (std::vector<int>{first, m1, m2}));  // creation order
  EXPECT_EQ(attributesOf(store, cube.tag(), multiple), (std::vector<int>{m1, m2}));
  // Deleting by definition takes both of its attributes at once and must spare the one made from
  // the other definition.
  EXPECT_EQ(deleteAttributes(store, cube.tag(), multiple), Error::None);
  EXPECT_EQ(deleteAttributes(store, cube.tag(), multiple), Error::None);  // none left is fine
  EXPECT_EQ(attributesOf(store, cube.tag()), std::vector<int>{first});
}

TEST(Attributes, DefinitionsAreUniqueByNameAndCheckOwners) {
  Store store;
  int def = store.createDefinition(definitionOf("COLOUR", {ZORQMIL_FIELD_DOUBLE})).value;
  // The field types differ from the first definition's, so the name alone makes the clash.
  EXPECT_EQ(store.createDefinition(definitionOf("COLOUR", {})).error, Error::DefinitionExists);
  EXPECT_EQ(store.definitionByName("COLOUR"), def);
  EXPECT_EQ(store.definitionByName("NONE"), 0);
  EXPECT_EQ(store.classOf(def), ZORQMIL_CLASS_ATTRIB_DEF);

  Body cube = testing::makeCube(store);
  int line = cube.edges().toVector()[0].curve();
  EXPECT_TRUE(createAttribute(store, def, line));  // the abstract curve class admits lines
  EXPECT_EQ(createAttribute(store, def, cube.edges().toVector()[0].tag()).error, Error::NotOwnerClass);
  EXPECT_EQ(createAttribute(store, def, 0).error, Error::NotAnEntity);
  // The cube's tag is a live entity but no definition, hence a wrong class and not a missing
  // entity.
  EXPECT_EQ(createAttribute(store, cube.tag(), cube.tag()).error, Error::WrongClass);
}

// Each field type keeps what is written, whole, and refuses values of another type.
TEST(Attributes, EveryFieldTypeRoundTrips) {
  Store store;
  // The order matters: entry i here is the type of field i and pairs with entry i of the values
  // below.
  std::vector<FieldType> types = {ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_DOUBLE,   ZORQMIL_FIELD_STRING,
                                  ZORQMIL_FIELD_VECTOR,  ZORQMIL_FIELD_POSITION, ZORQMIL_FIELD_DIRECTION,
                                  ZORQMIL_FIELD_AXES,    ZORQMIL_FIELD_POINTER,  ZORQMIL_FIELD_UNICODE,
                                  ZORQMIL_FIELD_UNKNOWN};
  int def = store.createDefinition(definitionOf("ALL", types)).value;
  Body cube = testing::makeCube(store);
  int a = createAttribute(store, def, cube.tag()).value;

  const double subnormal = std::numeric_limits<double>::denorm_min();
  // The string gives its length, 4 + 1 + 8 = 13, because construction from a plain literal would
  // stop at the embedded nul. The three coordinate fields hold one, two and no entries, so
  // differing lengths are covered too.
  const std::vector<FieldValue> values = {
      std::vector<int>{-1, 0, 7},
      std::vector<double>{subnormal, -0.0, std::bit_cast<double>(std::uint64_t{0x7ff8dead0000beef})},
      std::string("name\0with nul", 13),
      std::vector<Coords3>{{1, 2, 3}},
      std::vector<Coords3>{{4, 5, 6}, {7, 8, 9}},
      std::vector<Coords3>{},
      std::vector<Axis>{{{0, 0, 1}, {1, 0, 0}}},
      std::vector<std::uintptr_t>{std::uintptr_t(0xfedcba9876543210ull)},
      std::u16string(u"\u00e9t\u00e9 \U0001f600"),
      std::monostate{}};
  for (int i = 0; i < int(types.size()); ++i) {
    // Vector, position and direction share one alternative of the variant, so the index can't tell
    // these three apart.
    EXPECT_EQ(field(store, a, i).value->index(), values[i].index()) << "a new field is empty, field " << i;
    ASSERT_EQ(setField(store, a, i, values[i]), Error::None) << i;
  }
  // Reading starts after every field is written, so a write that disturbed another field would
  // show.
  for (int i = 0; i < int(types.size()); ++i) {
    if (i == 1) continue;  // NaN is unequal to itself: compared by bits below
    EXPECT_EQ(*field(store, a, i).value, values[i]) << i;
  }
  // Plain equality would also miss a lost sign, since -0.0 equals 0.0.
  auto bits = [](const FieldValue& v) {
    std::vector<std::uint64_t> out;
    for (double d : std::get<std::vector<double>>(v)) out.push_back(std::bit_cast<std::uint64_t>(d));
    return out;
  };
  EXPECT_EQ(bits(*field(store, a, 1).value), bits(values[1]));  // NaN payloads and -0 included

  EXPECT_EQ(setField(store, a, 0, std::vector<double>{1}), Error::BadField);
  // Ten fields make 0 to 9 the valid indices, so 10 and -1 lie just outside either end.
  EXPECT_EQ(setField(store, a, 10, std::vector<int>{}), Error::BadField);
  EXPECT_EQ(setField(store, a, -1, std::vector<int>{}), Error::BadField);
  EXPECT_EQ(setField(store, 0, 0, std::vector<int>{}), Error::NotAnEntity);
  EXPECT_EQ(setField(store, cube.tag(), 0, std::vector<int>{}), Error::WrongClass);
  EXPECT_EQ(setField(store, a, 0, std::vector<int>{}), Error::None);  // a write of nothing empties
  EXPECT_TRUE(std::get<std::vector<int>>(*field(store, a, 0).value).empty());
}

}  // namespace
}  // namespace kernel
