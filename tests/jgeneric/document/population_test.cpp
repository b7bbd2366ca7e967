// Which parts of a file a reader hands on, and the clean-up of emptied assemblies, on real kernel assemblies.
#include <set>
#include <vector>

#include "document_fixture.h"
#include "gk_errmgr.h"
#include "jmil/attribute.h"
#include "jmil/entity.h"
#include "jmil/session.h"
#include "options/ps_optiondoc.h"

namespace document_test {
namespace {

using jgeneric::testing::makeAssembly;
using jgeneric::testing::place;

// Describes an attribute with a single field that assemblies and bodies may carry. The 2 counts
// the owner classes and the 1 counts the fields.
int definitionOf(const char* name, ZORQMILAttbFieldTypeEnm field) {
  const int owners[] = {ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_BODY};
  const ZORQMILAttribDefnDef def(name, ZORQMIL_DEFCLASS_PLAIN, 2, owners, 1, &field);
  int definition = 0;
  ZORQMILCreateAttribDef(&def, &definition);
  return definition;
}

int attributeOf(int entity, const char* name, ZORQMILAttbFieldTypeEnm field) {
  int attribute = 0;
  // EXPECT and not ASSERT, because ASSERT returns without a value and can be used only in
  // functions that return void.
  EXPECT_EQ(ZORQMILCreateEmptyAttrib(entity, definitionOf(name, field), &attribute), ZORQMIL_OK);
  return attribute;
}

// Hides an entity by giving it a show attribute whose single field, at index 0, holds 0.
void hide(int entity) {
  const int hidden = 0;
  ZORQMILAttribSetIntegers(attributeOf(entity, "ATTRIB_JGENERIC_SHOW", ZORQMIL_FIELD_INTEGER), 0, 1, &hidden);
}

// Marks an assembly as a node that only gathers free parts. A reader then lists what it places and
// not the node itself.
void markAsFreeParts(int assembly) {
  ZORQMILAttribSetString(attributeOf(assembly, "ATTRIB_JGENERIC_PART_DEFINITION", ZORQMIL_FIELD_STRING), 0, "true");
}

// Plain tags in list order, so that a test can compare a whole list at once and see both sides
// when it fails.
std::vector<int> tagsOf(const ZORQDynamicArray<Ps_AssemblyTag*>& list) {
  std::vector<int> tags;
  for (Ps_AssemblyTag* item : list) tags.push_back(Ps_TagOf(item));
  return tags;
}

std::vector<int> tagsOf(const ZORQDynamicArray<Ps_BodyTag*>& list) {
  std::vector<int> tags;
  for (Ps_BodyTag* item : list) tags.push_back(Ps_TagOf(item));
  return tags;
}

class Population : public DocumentTest {
 protected:
  // Parts: a plain assembly, a hidden one, and a free-parts node that places one part.
  void SetUp() override {
    DocumentTest::SetUp();
    // Fills the four members through their addresses.
    for (int* assembly : {&plain, &hidden, &freeParts, &freePart}) *assembly = makeAssembly();
    // Places a child so that the assembly isn't an empty one.
    place(plain, makeAssembly());
    place(hidden, makeAssembly());
    hide(hidden);
    place(freeParts, freePart);
    markAsFreeParts(freeParts);
    reader = makeDocument(true);
    // The order here decides the order in the lists, so plain comes before hidden in the expected
    // results.
    for (int part : {plain, hidden, freeParts}) tagOf(reader).AddPart(part);
  }
  void TearDown() override {
    reader.reset();
    DocumentTest::TearDown();
  }

  int plain = 0, hidden = 0, freeParts = 0, freePart = 0;
  ZORQDocumentHandle reader;
};

TEST_F(Population, SortsThePartsUnderTheTranslationOptions) {
  struct Case {
    bool assemblies, hiddenEntities;
    ZORIResult::Code result;
    std::vector<int> assembliesListed;
    bool freePartsAsSolids;
  };
  // With assemblies on, the hidden one is listed only in the second case, and the free-parts node
  // never appears, only its part. With assemblies off, the free part is dropped too, and DoLoad
  // has nothing to report.
  const Case cases[] = {
      {true, false, ZORIResult::Success, {plain}, true},
      {true, true, ZORIResult::Success, {plain, hidden}, true},
      {false, true, ZORIResult::NothingDone, {}, false},
  };
  for (const Case& c : cases) {
    Ps_OptionDoc::_translateAssemblies->SetValue(c.assemblies);
    Ps_OptionDoc::_translateHiddenEntities->SetValue(c.hiddenEntities);
    // The same reader loads three times, so each load must start from empty lists. Otherwise the
    // second case would list plain twice.
    EXPECT_EQ(reader->DoLoad(), c.result);
    EXPECT_EQ(tagsOf(tagOf(reader).GetAssemblies()), c.assembliesListed);
    // The free part is an assembly in the kernel, yet it is listed among the solids because of the
    // node that places it.
    EXPECT_EQ(tagsOf(tagOf(reader).GetSolids()), c.freePartsAsSolids ? std::vector<int>{freePart} : std::vector<int>{});
  }
}

TEST_F(Population, SkipsAPartThatIsGone) {
  const int gone = makeAssembly();
  // The number in gone stays the same, but it no longer names an entity.
  ZORQMILDeleteEntity(1, &gone);
  ZORQDocumentHandle document = makeDocument(true);
  tagOf(document).AddPart(gone);
  EXPECT_EQ(document->DoLoad(), ZORIResult::NothingDone);
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);  // the guarded class query of the part
  // Clears the one assertion that was expected, so that it isn't counted against what follows.
  Gk_ErrMgr::resetAssertions();
  EXPECT_FALSE(tagOf(document).AddEntity(gone));
  // AddEntity looks at the entity's class to choose the list, so a live assembly lands among the
  // assemblies.
  EXPECT_TRUE(tagOf(document).AddEntity(plain));
  EXPECT_EQ(tagsOf(tagOf(document).GetAssemblies()), std::vector<int>{plain});
}

TEST_F(DocumentTest, DropsGoneAndEmptyAssembliesAndDeletesEmptyOnes) {
  // Both leave the list, for different reasons: gone names no entity any more, and empty exists
  // but places nothing.
  const int gone = makeAssembly(), empty = makeAssembly();
  ZORQMILDeleteEntity(1, &gone);
  // outer places middle, which places only an empty inner one: the inner goes, middle stays in the kernel.
  const int outer = makeAssembly(), middle = makeAssembly(), inner = makeAssembly();
  place(outer, middle);
  place(middle, inner);
  // holder places an empty assembly: it goes, and holder, now empty, leaves the list but not the kernel.
  const int holder = makeAssembly(), held = makeAssembly();
  place(holder, held);
  ZORQDocumentHandle document = makeDocument(false);
  // Only the four top assemblies are listed. The call reaches middle, inner and held through the
  // placements.
  for (int assembly : {gone, empty, outer, holder}) tagOf(document).AddAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));

  tagOf(document).removeEmptyAssemblies();
  // Of the four, only outer still places something: it keeps middle, even though middle itself has
  // lost its only child.
  EXPECT_EQ(tagsOf(tagOf(document).GetAssemblies()), std::vector<int>{outer});
  for (int deleted : {empty, inner, held}) EXPECT_FALSE(jgeneric::testing::isEntity(deleted)) << deleted;
  for (int kept : {outer, middle, holder}) EXPECT_TRUE(jgeneric::testing::isEntity(kept)) << kept;
}

TEST_F(DocumentTest, NamesTheKernelAndItsVersion) {
  char name[50] = "";
  ZORQMILNativeSystemVersion version;
  ASSERT_EQ(ZORQMILGetCADSystemName(name), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILSessionGetNativeVersion(&version), ZORQMIL_OK);
  // The form is name, major.minor.patch, then month-day-year, with single spaces between.
  // std::to_string adds no leading zeros, so month 7 and day 4 give 7-4.
  const std::string expected = std::string(name) + " " + std::to_string(version.major) + "." +
                               std::to_string(version.minor) + "." + std::to_string(version.patch) + " " +
                               std::to_string(version.month) + "-" + std::to_string(version.day) + "-" +
                               std::to_string(version.year);
  ZORQString info;
  EXPECT_EQ(makeDocument(true)->GetCADSystemKernelAndToolkitInfo(info), ZORIResult::Success);
  EXPECT_TRUE(info == ZORQString(expected.c_str())) << expected;
}

}  // namespace
}  // namespace document_test

namespace document_test {
namespace {

// Writes the type that GetNumberOfWCS later looks for. The attribute has one integer field and
// only groups may own it. ASSERT works here because the function returns void, but it leaves only
// this function, not the calling test.
void setGroupType(int group, int type) {
  const int owners[] = {ZORQMIL_CLASS_GROUP};
  const ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
  const ZORQMILAttribDefnDef def("ZORATTRIB_GROUP_TYPE", ZORQMIL_DEFCLASS_PLAIN, 1, owners, 1, &field);
  int definition = 0, attribute = 0;
  ZORQMILCreateAttribDef(&def, &definition);
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(group, definition, &attribute), ZORQMIL_OK);
  ZORQMILAttribSetIntegers(attribute, 0, 1, &type);
}

// The groups hang under whatever part is the document's manufacturing point body; an assembly serves here.
TEST_F(DocumentTest, MakesGroupsUnderThePointBodyAndCountsTheCoordinateSystems) {
  ZORQDocumentHandle document = makeDocument(false);
  const int part = jgeneric::testing::makeAssembly();
  // Also puts the part on the list of solids, which is the one entry counted at the end.
  ASSERT_TRUE(tagOf(document).SetManufacturingPointBody(part));
  std::vector<int> groups;
  for (int type : {ZORQMIL_GROUPTYPE_WCS, ZORQMIL_GROUPTYPE_NOTE, ZORQMIL_GROUPTYPE_WCS}) {
    int group = 0;
    EXPECT_EQ(tagOf(document).CreateGroupUnderDummyPointBody(group), ZORIResult::Success);
    // A group that is still 0 ends the test here, as the next call needs a real group to own the
    // attribute.
    ASSERT_NE(group, 0);
    setGroupType(group, type);
    groups.push_back(group);
  }
  // The groups went under the part set above. No new point body was made, so the count of solids
  // stays at one.
  EXPECT_EQ(tagOf(document).GetManufacturingPointBody(), part);
  EXPECT_EQ(tagOf(document).GetNumberOfSolids(), 1);
  // A set drops duplicates, so a size of three proves three separate groups. Two of them were
  // marked as coordinate systems and one as a note, hence the count of 2.
  EXPECT_EQ(std::set<int>(groups.begin(), groups.end()).size(), 3u);
  EXPECT_EQ(tagOf(document).GetNumberOfWCS(), 2);
}

}  // namespace
}  // namespace document_test
