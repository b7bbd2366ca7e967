// The facade members that add a rule of their own (counting top faces, appending feature entities, mapping
// stored 1/0 to flags, indexed roughness texts, buffers handed out on failure) and the accessors whose reading
// of a field is particular (flags, colours, the slant and height slots, texts of dimensions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/zorqgenericmfgattributetransfer.h"
#include "mfgmodel.h"
#include "support/jgeneric/component.h"

namespace {

using F = ZORQGenericMfgAttributeTransfer;
using mfg_test::attributeCount;
using mfg_test::definitionNamed;

// Returns a copy of the stored tags, or the single element -1 when the getter fails, which keeps
// "no attribute" apart from an empty list. The getter's array belongs to the caller after success,
// so it is copied first and then released.
std::vector<int> storedEntities(int entity) {
  int count = -1;
  int* tags = nullptr;
  if (!F::GetAttManfEntity(entity, count, tags)) return {-1};
  std::vector<int> stored(tags, tags + count);
  ZORQMILMemoryRelease(tags);
  return stored;
}

// An attribute of the definition with nothing in its fields.
template <class Definition>
int emptyAttribute(int entity) {
  // Goes past the facade straight to the kernel, to reach a state that the facade setters do not
  // leave behind: an attribute that exists with empty fields. EXPECT is used because ASSERT cannot
  // stand in a function that returns a value; a failed creation thus gives back the attribute as
  // the kernel left it.
  int attribute = 0;
  EXPECT_EQ(ZORQMILCreateEmptyAttrib(entity, Definition::Instance().getDefinition(), &attribute), ZORQMIL_OK);
  return attribute;
}

using Rules = mfg_test::MfgTest;

TEST_F(Rules, EveryHoleOnATopFaceCountsOnceInOneAttribute) {
  // Two entity classes that the definition owns, each starting without an attribute, so both must
  // arrive at the same count.
  for (const int entity : {model->solid.faces[0], model->solid.body}) {
    // The setter takes no number. Each call raises the stored count by one, so three calls leave
    // 3.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(F::SetAttHoleTopFace(entity));
    int count = 0;
    EXPECT_TRUE(F::GetAttHoleTopFace(entity, count));
    EXPECT_EQ(count, 3);
    // The later calls must change the existing attribute; three attributes of count 1 would fail
    // here.
    EXPECT_EQ(attributeCount(entity, "ZORATTRIB_HLTOPFACE"), 1);
  }
  EXPECT_FALSE(F::SetAttHoleTopFace(model->group)) << "a group is no top face";
  // From here on the attribute exists but holds no count, which the getter must treat as absent.
  emptyAttribute<Ps_AttHoleTopFace>(model->solid.faces[1]);
  // A value no count can have, so the check after the failed read shows that the getter left the
  // argument alone.
  int count = -5;
  EXPECT_FALSE(F::GetAttHoleTopFace(model->solid.faces[1], count));
  EXPECT_EQ(count, -5);
  EXPECT_TRUE(F::SetAttHoleTopFace(model->solid.faces[1])) << "an empty count starts at one";
  EXPECT_TRUE(F::GetAttHoleTopFace(model->solid.faces[1], count));
  EXPECT_EQ(count, 1);
}

TEST_F(Rules, FeatureEntitiesAreAppendedDuplicatesKept) {
  const int a = model->solid.faces[0], b = model->solid.faces[1], c = model->solid.edges[0];
  EXPECT_EQ(storedEntities(model->group), std::vector<int>{-1}) << "nothing stored yet";
  // The lists overlap in b: {a, b} followed by {b, c} must give a, b, b, c, neither merged nor
  // sorted.
  const int ab[] = {a, b}, bc[] = {b, c};
  EXPECT_TRUE(F::SetAttManfEntity(model->group, 2, ab));
  EXPECT_TRUE(F::SetAttManfEntity(model->group, 2, bc));
  EXPECT_EQ(storedEntities(model->group), (std::vector<int>{a, b, b, c}));
  EXPECT_EQ(attributeCount(model->group, "ZORATTRIB_MFGENTS"), 1);

  // An assembly is another class the definition owns, and a fresh entity, so its list starts
  // empty.
  const int assembly = jgeneric::testing::makeAssembly();
  EXPECT_TRUE(F::SetAttManfEntity(assembly, 2, ab));
  // A length of 0 with a null pointer is valid input and still reports success.
  EXPECT_TRUE(F::SetAttManfEntity(assembly, 0, nullptr));
  EXPECT_EQ(storedEntities(assembly), (std::vector<int>{a, b})) << "an empty list writes the stored one again";
  for (const int owner : {model->solid.body, a, c, model->solid.vertices[0]})
    EXPECT_TRUE(F::SetAttManfEntity(owner, 1, &a)) << owner;
}

TEST_F(Rules, MappedFlagsTellTrueFromFalseAndAbsence) {
  const int g = model->group;
  // Each flag starts as the opposite of its default. That proves the getters write the default
  // even though they return false: direction goes from false to true, rotated from true to false.
  bool direction = false, rotated = true;
  EXPECT_FALSE(F::GetAttHoleThreadDirection(g, direction));
  EXPECT_TRUE(direction) << "absent: right-handed";
  EXPECT_FALSE(F::GetAttCircularPatternInstRot(g, rotated));
  EXPECT_FALSE(rotated) << "absent: not rotated";
  // Both are stored as the opposite of their default, so the reads below cannot succeed by merely
  // falling back to it.
  EXPECT_TRUE(F::SetAttHoleThreadDirection(g, false));
  EXPECT_TRUE(F::SetAttCircularPatternInstRot(g, true));
  EXPECT_TRUE(F::GetAttHoleThreadDirection(g, direction));
  EXPECT_FALSE(direction);
  EXPECT_TRUE(F::GetAttCircularPatternInstRot(g, rotated));
  EXPECT_TRUE(rotated);
  // Reads the field beneath the facade: the flag false is stored as the integer 0, not as a
  // missing value.
  int stored = -1;
  EXPECT_TRUE(Ps_AttHoleThreadDirection::Instance().get(g, stored));
  EXPECT_EQ(stored, 0);
}

TEST_F(Rules, MarksAreOnlyEverSetTrue) {
  const int g = model->group;
  // The facade's setter takes no value and can only set the mark, so a stored 0 has to be written
  // through the kernel.
  const int attribute = emptyAttribute<Ps_AttHoleThreaded>(g);
  const int zero = 0;
  ASSERT_EQ(ZORQMILAttribSetIntegers(attribute, 0, 1, &zero), ZORQMIL_OK);
  bool threaded = false;
  EXPECT_TRUE(F::GetAttHoleHasThread(g, threaded));
  EXPECT_FALSE(threaded) << "a stored 0 leaves the caller's flag";

  // A text style never set reads as not set, and a missing attribute leaves the caller's flag.
  bool bold = true;
  // No text attribute exists yet. The flag keeps its true, whereas the next read, with an
  // attribute present, must give false.
  EXPECT_FALSE(F::IsAttPMITextBold(g, bold));
  EXPECT_TRUE(bold);
  // Writing the ratio makes the text attribute while its style fields stay empty.
  ASSERT_TRUE(F::SetAttPMITextRatio(g, 0.5));
  bold = false;
  EXPECT_FALSE(F::IsAttPMITextBold(g, bold));
  EXPECT_FALSE(bold);
  bool overLine = false;
  // In the layout of ZORATTRIB_PMI_TEXT this field is a double, while the style flags before it
  // are integers; the mark must read back all the same.
  EXPECT_TRUE(F::SetAttPMITextTextOverLine(g));
  EXPECT_TRUE(F::IsAttPMITextOverLine(g, overLine));
  EXPECT_TRUE(overLine);

  // A tolerance's flags read false once the attribute exists; without it they stay as the caller set them.
  bool allAround = true;
  EXPECT_FALSE(F::IsAttGeomTolAllAround(g, allAround));
  EXPECT_TRUE(allAround);
  // Any tolerance setter makes the shared attribute. After it the getter overwrites the flag with
  // false, though it still returns false because nothing was stored.
  ASSERT_TRUE(F::SetAttGeomTolTolType(g, 3));
  EXPECT_FALSE(F::IsAttGeomTolAllAround(g, allAround));
  EXPECT_FALSE(allAround);
}

// The height shares the slant's field, after it, so that either may be set first and both read back.
TEST_F(Rules, SlantAndHeightBothReadBackInEitherOrder) {
  // A second group, so that each order of writing starts without a text attribute.
  const int other = mfg_test::FeatureModel::makeGroup(model->solid.body);
  const struct {
    int group;
    bool slantFirst;
  } cases[] = {{model->group, true}, {other, false}};
  for (const auto& c : cases) {
    double slant = -1.0, height = -1.0;
    if (c.slantFirst) {
      EXPECT_TRUE(F::SetAttPMITextSlant(c.group, 0.2));
      EXPECT_FALSE(F::GetAttPMITextHeight(c.group, height)) << "a height never set is absent";
    }
    EXPECT_TRUE(F::SetAttPMITextHeight(c.group, 3.5));
    if (!c.slantFirst) {
      // The height lies behind the slant, so writing it first leaves a place in front of it that
      // must not be mistaken for a slant.
      EXPECT_FALSE(F::GetAttPMITextSlant(c.group, slant)) << "a slant never set is absent";
      EXPECT_TRUE(F::SetAttPMITextSlant(c.group, 0.2));
    }
    const double rgb[] = {0.1, 0.2, 0.3};
    // Written after slant and height on purpose: the reads that follow show that a colour in the
    // same attribute disturbs neither.
    EXPECT_TRUE(F::SetAttPMITextColorRGB(c.group, rgb));
    EXPECT_TRUE(F::GetAttPMITextSlant(c.group, slant));
    EXPECT_TRUE(F::GetAttPMITextHeight(c.group, height));
    EXPECT_EQ(slant, 0.2);
    EXPECT_EQ(height, 3.5);
    double read[] = {0, 0, 0};
    EXPECT_TRUE(F::GetAttPMITextColorRGB(c.group, read));
    EXPECT_EQ(read[2], 0.3);
  }
}

TEST_F(Rules, AColourOfOtherThanThreeValuesIsRefused) {
  const double two[] = {0.5, 0.25};
  const int attribute = emptyAttribute<Ps_AttPMIText>(model->group);
  // The constant Height names the field from which the colour is read; the height itself lies with
  // the slant. Two doubles there are one short of a colour.
  ASSERT_EQ(ZORQMILAttribSetDoubles(attribute, Ps_AttPMIText::Height, 2, two), ZORQMIL_OK);
  // Must come back unchanged, as the getter may not fill part of the array.
  double rgb[] = {9.0, 9.0, 9.0};
  EXPECT_FALSE(F::GetAttPMITextColorRGB(model->group, rgb));
  EXPECT_EQ(rgb[0], 9.0);
}

TEST_F(Rules, WideTextGettersHandOutABufferEvenWhenNothingIsThere) {
  const int g = model->group;
  wchar_t* text = nullptr;
  // The getters share one signature, so one loop can hold them to the same contract.
  const std::function<bool(int, wchar_t*&)> getters[] = {F::GetAttLabel, F::GetAttPMITextString,
                                                         F::GetAttHoleThreadType, F::GetAttGeomTolNote};
  for (const auto& get : getters) {
    EXPECT_FALSE(get(g, text));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text), L"");
    // The caller owns the empty buffer even after a failed read and must release it. The release
    // also sets the pointer to null, so each turn starts from null again.
    EXPECT_TRUE(F::ReleaseMemoryOf(text));
    EXPECT_EQ(text, nullptr);
  }
  EXPECT_TRUE(F::ReleaseMemoryOf(text)) << "a null pointer is released too";
}

// A dimension's texts are read whenever its attribute is there, empty when never written.
TEST_F(Rules, DimensionTextsNeverWrittenReadEmpty) {
  const int g = model->group;
  wchar_t* note = nullptr;
  EXPECT_FALSE(F::GetAttPMIDimensionNote(g, note));
  // The failed read handed out a buffer as well, so it is released before the pointer is used
  // again.
  F::ReleaseMemoryOf(note);
  // Makes the dimension attribute without touching any of its texts; from now on the same getter
  // returns true.
  ASSERT_TRUE(F::SetAttPMIDimensionDimensionValue(g, 12.5));
  EXPECT_TRUE(F::GetAttPMIDimensionNote(g, note));
  EXPECT_EQ(std::wstring(note), L"");
  F::ReleaseMemoryOf(note);
  // A marker that is never dereferenced. It shows that getNote itself writes null for an empty
  // text; the empty string seen above is added by the facade.
  wchar_t* kernelBuffer = reinterpret_cast<wchar_t*>(1);
  EXPECT_TRUE(Ps_AttPMIDimension::Instance().getNote(g, kernelBuffer));
  EXPECT_EQ(kernelBuffer, nullptr);
}

TEST_F(Rules, RoughnessTextsOutsideZeroToEightAreRefusedBeforeAnythingIsMade) {
  const int g = model->group;
  // The nearest indices outside the range on either side.
  for (const int index : {-1, 9}) {
    EXPECT_FALSE(F::SetAttRoughnessFieldAt(g, index, L"Ra 1.6"));
    wchar_t* text = nullptr;
    EXPECT_FALSE(F::GetAttRoughnessFieldAt(g, index, text));
    F::ReleaseMemoryOf(text);
  }
  // The count proves that the index is checked before an attribute is created, so a refused write
  // leaves no empty one behind.
  EXPECT_EQ(attributeCount(g, "ZORATTRIB_PMI_ROUGHNESS"), 0);
  // Both ends of the valid range. The texts differ, "Rz 0" and "Rz 8", so a getter that ignored
  // the index would be caught.
  for (const int index : {0, 8}) {
    const std::wstring value = L"Rz " + std::to_wstring(index);
    EXPECT_TRUE(F::SetAttRoughnessFieldAt(g, index, value.c_str()));
    wchar_t* text = nullptr;
    EXPECT_TRUE(F::GetAttRoughnessFieldAt(g, index, text));
    EXPECT_EQ(std::wstring(text), value);
    F::ReleaseMemoryOf(text);
  }
}

TEST_F(Rules, HolePositionsLieInTheSecondField) {
  ASSERT_TRUE(F::SetAttHolePosition(model->group, ZORQMILVector{1.0, 2.0, 3.0}));
  int attribute = 0;
  ASSERT_EQ(ZORQMILEntityGetFirstAttrib(model->group, definitionNamed("ZORATTRIB_HLPOS"), &attribute), ZORQMIL_OK);
  // Fields 0, 1 and 2 are the vector, position and direction of the layout, and one kernel call
  // reads all three. The expected counts are 0, 1, 0.
  for (const int field : {0, 1, 2}) {
    int count = -1;
    ZORQMILVector* vectors = nullptr;
    ASSERT_EQ(ZORQMILAttribGetVectors(attribute, field, &count, &vectors), ZORQMIL_OK);
    EXPECT_EQ(count, field == 1 ? 1 : 0) << field;
    if (field == 1 && count == 1) {
      EXPECT_EQ(vectors[0].y, 2.0);
    }
    // The array is released on every turn, whether or not it held a value.
    ZORQMILArrayDelete(vectors);
  }
}

TEST_F(Rules, IdentityMembersReadWhatTheEntityCarries) {
  int body = model->solid.body;
  // A marker pointer: the failed read must replace it with null, so this getter hands out no
  // buffer, unlike the wide text getters.
  char* name = reinterpret_cast<char*>(1);
  EXPECT_FALSE(F::GetAttName(body, name));
  EXPECT_EQ(name, nullptr);
  int type = -1;
  EXPECT_FALSE(F::GetAttGroupType(model->group, type));
  EXPECT_EQ(type, -1);
  EXPECT_TRUE(F::SetAttGroupType(model->group, 12));
  EXPECT_TRUE(F::GetAttGroupType(model->group, type));
  EXPECT_EQ(type, 12);
  int tag = 0;
  EXPECT_FALSE(F::GetAttTag(body, tag));
  // The value stored is the body's own tag, so the read can be compared with the body itself.
  EXPECT_TRUE(F::SetAttTag(body, body));
  EXPECT_TRUE(F::GetAttTag(body, tag));
  EXPECT_EQ(tag, body);
  bool pointBody = false;
  EXPECT_TRUE(F::SetAttMIPointBody(body));
  EXPECT_TRUE(F::GetAttMIPointBody(body, pointBody));
  EXPECT_TRUE(pointBody);

  int assembly = jgeneric::testing::makeAssembly();
  EXPECT_FALSE(F::IsAssemblyCutFeature(assembly));
  EXPECT_FALSE(F::IsAssemblyCutTool(body));
  // The marks are set through the attribute classes, and the facade is only asked to recognise
  // them.
  ZORQGenericAssemblyCutFeatureAttrib::Instance().MarkAsAssemblyCutFeature(assembly);
  ZORQGenericAssemblyCutToolAttrib::Instance().MarkAsAssemblyCutTool(body);
  EXPECT_TRUE(F::IsAssemblyCutFeature(assembly));
  EXPECT_TRUE(F::IsAssemblyCutTool(body));
}

}  // namespace
