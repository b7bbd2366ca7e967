// The parameter-space arrays of faces, coedges and instances, and what happens to session-bound values
// (tags, addresses) that arrive with a part file.
#include <gtest/gtest.h>

#include "attribmodel.h"
#include "attributes/ps_attent.h"
#include "attributes/ps_attidentity.h"

namespace {

using jgeneric::testing::attributeCount;

ZORQDynamicArray<int> integers(std::initializer_list<int> values) {
  ZORQDynamicArray<int> array;
  for (int v : values) array.add(v);
  return array;
}

ZORQDynamicArray<double> doubles(std::initializer_list<double> values) {
  ZORQDynamicArray<double> array;
  for (double v : values) array.add(v);
  return array;
}

class Arrays : public jgeneric::testing::AttribTest {
 protected:
  void SetUp() override {
    AttribTest::SetUp();
    // Fetched after the base SetUp has loaded the component; until then the pointer is null.
    arrays = &Ps_AttEnt::Instance();
  }
  const Ps_AttEnt* arrays = nullptr;
};

TEST_F(Arrays, OfAFaceShareOneAttributeAndReplaceTheirOwnField) {
  const int face = model->solid.faces[0];
  ASSERT_TRUE(arrays->setIntegerAttribs(face, integers({1, 77})));
  ASSERT_TRUE(arrays->setDoubleAttribs(face, doubles({0, 0, 1, 1})));
  // Repeats the double field with other values: the earlier doubles must be gone, the integers of
  // the first call untouched, and no second attribute made.
  ASSERT_TRUE(arrays->setDoubleAttribs(face, doubles({-1, -2, 3, 4})));
  EXPECT_EQ(attributeCount(face, "ATTRIB_JGENERIC_ENTITY"), 1);

  // Starts with one value to show that reading appends: 9 followed by the stored 1 and 77 gives
  // three entries, with 77 at index 2. A caller that wants just the stored values must pass an
  // empty array.
  ZORQDynamicArray<int> read = integers({9});
  ZORQDynamicArray<double> box;
  ASSERT_TRUE(arrays->getIntegerAttribs(face, read));
  ASSERT_TRUE(arrays->getDoubleAttribs(face, box));
  ASSERT_EQ(read.count(), 3) << "appended after what the array held";
  EXPECT_EQ(read[0], 9);
  EXPECT_EQ(read[2], 77);
  ASSERT_EQ(box.count(), 4);
  EXPECT_EQ(box[1], -2.0);
}

TEST_F(Arrays, BelongOnlyToFacesEdgesInstancesAndCoedges) {
  // A body is refused although the same call works for a coedge and an instance.
  EXPECT_FALSE(arrays->setDoubleAttribs(model->solid.body, doubles({1.0})));
  EXPECT_TRUE(arrays->setDoubleAttribs(model->coedge, doubles({0.0, 1.0})));
  EXPECT_TRUE(arrays->setDoubleAttribs(model->instance, doubles({2.0})));
  ZORQDynamicArray<int> none;
  // The coedge already has the attribute from the doubles set above; its integer field is empty,
  // and that alone makes the read report false.
  EXPECT_FALSE(arrays->getIntegerAttribs(model->coedge, none)) << "an empty field is not found";
  EXPECT_FALSE(arrays->getIntegerAttribs(0, none));
}

// Tags in face and coedge arrays name entities of the session that saved them.
TEST_F(Arrays, FromAFileLoseFaceAndCoedgeTagsButKeepAnInstanceScale) {
  ASSERT_TRUE(arrays->setIntegerAttribs(model->solid.faces[0], integers({1, 77})));
  ASSERT_TRUE(arrays->setIntegerAttribs(model->coedge, integers({0, 78, 79})));
  ASSERT_TRUE(arrays->setDoubleAttribs(model->coedge, doubles({0, 1, 1, 2})));
  ASSERT_TRUE(arrays->setDoubleAttribs(model->instance, doubles({2.5})));
  // One entry for each owner, three in total, which must match the count given to the callback.
  const int received[] = {Ps_AttField::toRead(model->solid.faces[0], arrays->getDefinition()),
                          Ps_AttField::toRead(model->coedge, arrays->getDefinition()),
                          Ps_AttField::toRead(model->instance, arrays->getDefinition())};
  // Called directly, so the effect of receiving a part is tested without writing or reading a
  // file.
  Ps_AttEnt::receiveCallback(arrays->getDefinition(), 3, received);

  ZORQDynamicArray<int> tags;
  ZORQDynamicArray<double> intervals, scale;
  // Integers and doubles go together on a coedge, while the doubles of the instance must come
  // through unchanged.
  EXPECT_FALSE(arrays->getIntegerAttribs(model->solid.faces[0], tags));
  EXPECT_FALSE(arrays->getIntegerAttribs(model->coedge, tags));
  EXPECT_FALSE(arrays->getDoubleAttribs(model->coedge, intervals));
  ASSERT_TRUE(arrays->getDoubleAttribs(model->instance, scale));
  EXPECT_EQ(scale[0], 2.5);
}

TEST_F(Arrays, LayerObjectsFromAFileAreForgotten) {
  int layer = 0;
  // The address of a local variable serves as the layer; it is stored and compared here, not read
  // through.
  ASSERT_TRUE(Ps_AttPointer::Instance().set(model->solid.body, &layer));
  const int received = Ps_AttField::toRead(model->solid.body, Ps_AttPointer::Instance().getDefinition());
  Ps_AttPointer::receiveCallback(0, 1, &received);
  // Preset to a known address, which separates an output left alone from one overwritten with
  // null.
  void* read = &layer;
  EXPECT_FALSE(Ps_AttPointer::Instance().get(model->solid.body, read));
  EXPECT_EQ(read, &layer) << "untouched";
}

}  // namespace
