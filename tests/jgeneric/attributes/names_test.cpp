// Names and other texts: the fix of characters that are invalid in names and the switches that turn it off,
// texts outside ASCII and longer than any fixed buffer, and the definitions that two classes share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "attribmodel.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attpmi.h"
#include "attributes/ps_attribtransfer.h"
#include "options/ps_optiondoc.h"
#include "zorcevent.h"
#include "zorqtranslationevents.h"

namespace {

using jgeneric::testing::attributeCount;
using jgeneric::testing::definitionNamed;

// Records the texts of warning events for as long as it lives. The bus is given this object's
// address, so it has to be built before the call that is watched and must stay in place until its
// destructor unsubscribes it.
class Warnings : public ZORCEventListener {
 public:
  Warnings() { ZORCEventBus::Subscribe(this); }
  ~Warnings() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    // The kind is tested before the cast, because only a warning is taken to be a ZORQTextEvent
    // here.
    if (event.GetKind() == ZORCEvent::Kind::Warning) texts.push_back(static_cast<ZORQTextEvent&>(event).GetText());
  }
  std::vector<std::string> texts;
};

class Names : public jgeneric::testing::AttribTest {
 protected:
  void TearDown() override {
    // The environment belongs to the whole process, so a value left behind would decide the cases
    // that run later. Removing a variable that was never set does no harm.
    unsetenv("DisableAttributeNamesFix");
    AttribTest::TearDown();
  }
  static void option(ZORQOption* o, bool value) { o->SetValue(value); }
};

// A readable environment value decides alone; the option counts only when the variable is unset or
// unreadable. Both are switches against the fix, so true means that the name is left as it is.
struct FixCase {
  const char* label;
  const char* environment;  // null: not set
  bool option;
  bool fixed;
};

// In the fourth row "0" says not to disable, so the name is fixed although the option is true. In
// the fifth "perhaps" cannot be read, so the true option decides and the name stays a/b:c.
const FixCase fixCases[] = {
    {"FixedByDefault", nullptr, false, true},
    {"OptionTurnsItOff", nullptr, true, false},
    {"EnvironmentTurnsItOffWhateverTheOption", "true", false, false},
    {"EnvironmentKeepsItOnWhateverTheOption", "0", true, true},
    {"UnreadableEnvironmentLeavesItToTheOption", "perhaps", true, false},
};

class NameFix : public Names, public ::testing::WithParamInterface<FixCase> {};

TEST_P(NameFix, ReplacesInvalidCharactersUnlessSwitchedOff) {
  const FixCase& c = GetParam();
  if (c.environment) setenv("DisableAttributeNamesFix", c.environment, 1);
  // The option is written in every case, also when it is false, so that no value from an earlier
  // case is carried over.
  option(Ps_OptionDoc::DisableAttributeNamesFix, c.option);
  const int body = model->solid.body;
  Warnings warnings;
  ASSERT_TRUE(Ps_AttName::Instance().set(body, "a/b:c"));
  ZORQString name;
  ASSERT_TRUE(Ps_AttName::Instance().get(body, name));
  EXPECT_EQ(name, c.fixed ? "a_b_c" : "a/b:c");
  if (c.fixed) {
    ASSERT_EQ(warnings.texts.size(), 1u);
    // One warning covers the whole text and gives it before and after, although two characters
    // were replaced.
    EXPECT_EQ(warnings.texts[0], "Invalid character in Name attribute, changed from a/b:c to a_b_c");
  } else {
    EXPECT_TRUE(warnings.texts.empty());
  }
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Attributes, NameFix, ::testing::ValuesIn(fixCases),
                         [](const auto& info) { return info.param.label; });

TEST_F(Names, FixEveryInvalidCharacterOfAliasesAndKeepWideOnes) {
  Warnings warnings;
  const int face = model->solid.faces[0];
  // Nine invalid characters stand before "ok", and each becomes one underscore, so the text keeps
  // its length.
  ASSERT_TRUE(Ps_AttAlias::Instance().set(face, "*/\\?:\"<>|ok"));
  // Only the slash is replaced here; the umlaut, the sharp s and the Chinese character are valid
  // and stay.
  ASSERT_TRUE(Ps_AttUnicodeAlias::Instance().set(face, u"Gr\u00fc\u00dfe/\u6f22"));
  ZORQString alias, wide;
  Ps_AttAlias::Instance().get(face, alias);
  Ps_AttUnicodeAlias::Instance().get(face, wide);
  EXPECT_EQ(alias, "_________ok");
  EXPECT_EQ(wide, ZORQString(u"Gr\u00fc\u00dfe_\u6f22"));
  // There is one warning for each of the two set calls, not one for each replaced character.
  EXPECT_EQ(warnings.texts.size(), 2u);

  ASSERT_TRUE(Ps_AttName::Instance().set(model->solid.body, "plain"));
  EXPECT_EQ(warnings.texts.size(), 2u) << "a valid name warns of nothing";
}

TEST_F(Names, EmptyNameKeepsTheAttributeAndWritesNothing) {
  // Setting an empty text succeeds and makes the attribute, yet reading gives false: having the
  // attribute is not the same as having a name.
  ASSERT_TRUE(Ps_AttName::Instance().set(model->solid.body, ""));
  EXPECT_EQ(attributeCount(model->solid.body, "ATTRIB_JGENERIC_NAME"), 1);
  char* name = nullptr;
  EXPECT_FALSE(Ps_AttName::Instance().get(model->solid.body, name));
}

// Texts outside ASCII, and longer than 1024 units, come back whole from every text definition.
TEST_F(Names, OutsideAsciiAndLongerThanAnyBufferSurvive) {
  // One round adds five UTF-16 units, as the last character is a surrogate pair, so 300 rounds
  // give 1500 units. None of the characters is one that the name fix replaces, so the 8-bit name
  // must compare equal too.
  ZORQString longText;
  for (int i = 0; i < 300; ++i) longText += ZORQString(u"\u00e9\u6f22-\U0001F600");
  ASSERT_GT(longText.GetLength(), 1024);
  const int body = model->solid.body, group = model->group;
  struct Case {
    const char* label;
    std::function<bool(const ZORQString&)> set;
    std::function<bool(ZORQString&)> get;
  };
  // The lambdas hold body and group by reference and so are usable only inside this test. The
  // datum and roughness rows write to the group, the others to the body.
  const Case cases[] = {
      {"wide name", [&](auto& t) { return ZORQGenericAttUnicodeName::Instance().Set(body, t); },
       [&](auto& t) { return ZORQGenericAttUnicodeName::Instance().Get(body, t); }},
      {"8-bit name", [&](auto& t) { return Ps_AttName::Instance().set(body, t); },
       [&](auto& t) { return Ps_AttName::Instance().get(body, t); }},
      {"wide id", [&](auto& t) { return Ps_AttUniCodeId::Instance().Set(body, t); },
       [&](auto& t) { return Ps_AttUniCodeId::Instance().Get(body, t); }},
      {"material", [&](auto& t) { return ZORQGenericAttMaterial::Instance().Set(body, t); },
       [&](auto& t) { return ZORQGenericAttMaterial::Instance().Get(body, t); }},
      {"storage path", [&](auto& t) { return Ps_AttStoragePath::Instance().set(body, t); },
       [&](auto& t) { return Ps_AttStoragePath::Instance().get(body, t); }},
      {"layer name", [&](auto& t) { return ZORQGenericAttLayerUnicodeName::Instance().Set(body, t); },
       [&](auto& t) { return ZORQGenericAttLayerUnicodeName::Instance().Get(body, t); }},
      {"datum label", [&](auto& t) { return Ps_AttDatum::Instance().setDatumLabel(group, t); },
       [&](auto& t) { return Ps_AttDatum::Instance().getDatumLabel(group, t); }},
      {"roughness text", [&](auto& t) { return Ps_AttRoughness::Instance().setFieldAt(group, 3, t); },
       [&](auto& t) { return Ps_AttRoughness::Instance().getFieldAt(group, 3, t); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.set(longText)) << c.label;
    ZORQString read;
    ASSERT_TRUE(c.get(read)) << c.label;
    EXPECT_EQ(read, longText) << c.label;
  }
  // This overload hands out a buffer in kernel memory, which the caller releases after its last
  // use.
  wchar_t* wide = nullptr;
  ASSERT_TRUE(ZORQGenericAttUnicodeName::Instance().Get(body, wide));
  EXPECT_EQ(ZORQString(wide), longText) << "the wide buffer form";
  ZORQMILMemoryRelease(wide);
}

// Whichever class of a pair makes the shared definition, the other writes and reads in its form.
TEST_F(Names, ClassesSharingADefinitionNameKeepEachOthersTexts) {
  const int edge = model->solid.edges[0], body = model->solid.body;
  // The edge is written by the UTF-16 class and the body by the 8-bit one. Each is then read by
  // the other class, so both directions are covered under one definition name.
  ASSERT_TRUE(Ps_AttUnicodeString::Instance("ATTRIB_GENERIC_NAME").Set(edge, u"\u6f22"));
  ASSERT_TRUE(Ps_AttString::Instance("ATTRIB_GENERIC_NAME").set(body, "P-100"));
  ZORQString wide, narrow;
  EXPECT_TRUE(Ps_AttString::Instance("ATTRIB_GENERIC_NAME").get(edge, &wide));
  EXPECT_EQ(wide, ZORQString(u"\u6f22"));
  EXPECT_TRUE(Ps_AttUnicodeString::Instance("ATTRIB_GENERIC_NAME").Get(body, &narrow));
  EXPECT_EQ(narrow, "P-100");

  ASSERT_TRUE(Ps_AttString::Instance("OTHER_STRING").set(body, "x"));
  EXPECT_NE(definitionNamed("OTHER_STRING"), 0) << "each name has its definition";
  EXPECT_NE(definitionNamed("OTHER_STRING"), definitionNamed("ATTRIB_GENERIC_NAME"));
}

TEST_F(Names, LabelsPreferTheWideNameAndAreReplacedInBothForms) {
  const int body = model->solid.body;
  ZORQString label;
  EXPECT_FALSE(Ps_AttribTransfer::getAttLabel(body, label));
  ASSERT_TRUE(Ps_AttribTransfer::setAttLabel(body, "Bracket"));
  // The definition name is put before the label that is already there, with a semicolon between
  // them.
  ASSERT_TRUE(Ps_AttribTransfer::SetDefinitionName(body, "Part"));
  ASSERT_TRUE(Ps_AttribTransfer::getAttLabel(body, label));
  EXPECT_EQ(label, "Part;Bracket");

  // The wide name is written directly, so that both forms are on the body. The reader prefers the
  // wide one, so setAttLabel has to deal with it as well as with the 8-bit name. The "Part;"
  // prefix goes too, since the whole label is replaced.
  ZORQGenericAttUnicodeName::Instance().Set(body, u"\u6f22");
  ASSERT_TRUE(Ps_AttribTransfer::setAttLabel(body, "Renamed"));
  ASSERT_TRUE(Ps_AttribTransfer::getAttLabel(body, label));
  EXPECT_EQ(label, "Renamed") << "an older wide name must not hide the new label";

  const int face = model->solid.faces[0];
  ASSERT_TRUE(Ps_AttribTransfer::SetDefinitionName(face, "Part"));
  Ps_AttribTransfer::getAttLabel(face, label);
  // Without a label the prefix is stored alone and keeps its semicolon.
  EXPECT_EQ(label, "Part;");
  // An empty definition name is refused, and so is the null entity.
  EXPECT_FALSE(Ps_AttribTransfer::SetDefinitionName(face, ""));
  EXPECT_FALSE(Ps_AttribTransfer::SetDefinitionName(0, "Part"));
}

TEST_F(Names, WideCharactersChooseTheWrittenFormAndReadersTryBoth) {
  Ps_OptionDoc::EnableWideCharacter->SetValue(true);
  const int body = model->solid.body;
  ASSERT_TRUE(Ps_AttribTransfer::setAttLabel(body, "Wide"));
  ASSERT_TRUE(Ps_AttribTransfer::setAttId(body, "ID-1"));
  ASSERT_TRUE(Ps_AttribTransfer::setAttLayer(body, ZORQString("Walls")));
  EXPECT_EQ(attributeCount(body, "ZORATTRIB_UNICODENAME"), 1);
  EXPECT_EQ(attributeCount(body, "ZORATTRIB_UNICODEID"), 1);
  // The wide form is written instead of the 8-bit one, not beside it.
  EXPECT_EQ(attributeCount(body, "ATTRIB_JGENERIC_ID"), 0);
  ZORQString label, id, layer;
  // The getters are not told which form was written; the same calls serve both settings of the
  // option.
  EXPECT_TRUE(Ps_AttribTransfer::getAttLabel(body, label) && label == "Wide");
  EXPECT_TRUE(Ps_AttribTransfer::getAttId(body, id) && id == "ID-1");
  EXPECT_TRUE(Ps_AttribTransfer::getAttLayer(body, layer) && layer == "Walls");
}

}  // namespace
