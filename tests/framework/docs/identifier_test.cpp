/*
 * Pins down how identifiers behave as values and as hash map keys. Validity, equality and hashing
 * depend on the entity, while the type string serves type queries alone.
 */
#include <gtest/gtest.h>

#include "zorqbrepexporter.h"
#include "zorqhashmap.h"
#include "zorqidentifier.h"

namespace {

ZORQIdentifier tagged(int tag, const char* type, const char* typeName) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(tag), type, nullptr, typeName);
}

TEST(Identifier, IsValidExactlyWhenItHasAnEntity) {
  EXPECT_FALSE(ZORQIdentifier().IsValid());
  // Tag 0 stands for no entity, so even a full type does not make it valid, whereas the negative
  // tag below does count as an entity.
  EXPECT_FALSE(tagged(0, ZORQBRepExporter::ZORQBRepTypeFace, "Ps_FaceTag").IsValid());
  EXPECT_TRUE(ZORQIdentifier(ZORQIdentifier::EntityOf(-5), nullptr, nullptr, nullptr).IsValid());
}

// A lump and its volume are one region: the same key, whatever the type says.
TEST(Identifier, HashesAndComparesByEntityAlone) {
  const ZORQIdentifier lump = tagged(42, ZORQBRepExporter::ZORQBRepTypeLump, "Ps_LumpTag");
  const ZORQIdentifier volume = tagged(42, ZORQBRepExporter::ZORQBRepTypeVolume, "Ps_LumpTag");
  EXPECT_EQ(lump, volume);
  EXPECT_NE(lump, tagged(43, ZORQBRepExporter::ZORQBRepTypeLump, "Ps_LumpTag"));

  ZORQHashMap<ZORQIdentifier, int> map;
  EXPECT_TRUE(map.add(lump, 1));
  // The volume equals the stored lump key, so the add is refused and the first value, 1, stays.
  EXPECT_FALSE(map.add(volume, 2));
  int value = 0;
  EXPECT_TRUE(map.get(tagged(42, nullptr, nullptr), value));
  EXPECT_EQ(value, 1);
}

TEST(Identifier, TypeConstantsAreTheirOwnNames) {
  EXPECT_STREQ(ZORQBRepExporter::ZORQBRepTypeShell, "ZORQBRepTypeShell");
  EXPECT_STREQ(ZORQBRepExporter::ZORQBRepTypeCoedge, "ZORQBRepTypeCoedge");
  // The copy has the same text at another address, so IsOfType must compare characters and not
  // pointers.
  const std::string copied = "ZORQBRepTypeShell";
  EXPECT_TRUE(tagged(1, ZORQBRepExporter::ZORQBRepTypeShell, "Ps_ShellTag").IsOfType(copied.c_str()));
  EXPECT_FALSE(tagged(1, ZORQBRepExporter::ZORQBRepTypeFace, "Ps_FaceTag").IsOfType(copied.c_str()));
  // A null type matches no name.
  EXPECT_FALSE(tagged(1, nullptr, nullptr).IsOfType(copied.c_str()));
}

}  // namespace
