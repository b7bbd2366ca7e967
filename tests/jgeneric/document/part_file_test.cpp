// Loading and saving part files: what a document answers for files it cannot use, and the header it fills.
#include <filesystem>
#include <fstream>

#include "document_fixture.h"
#include "jmil/measure.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/component.h"
#include "support/kernel/test_bodies.h"
#include "zorqconverter.h"
#include "zorqoption.h"

namespace document_test {
namespace {

namespace fs = std::filesystem;

double volumeOf(ZORQMILTag body) {
  double volume = 0;
  // Null is passed for the mass properties that aren't wanted. The result code is dropped, but
  // volume starts at 0, so a call that writes nothing would fail the comparisons with 1.0 and 8.0.
  ZORQMILGetMassProps(1, &body, 0.0, nullptr, &volume, nullptr, nullptr, nullptr, nullptr, false);
  return volume;
}

class PartFiles : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // Runs before the test body, which writes its files here. A folder that already exists is no
    // error.
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    DocumentTest::TearDown();
  }

  // Gives the document a file by its path only. The path need not exist or hold a part: loading
  // finds that out later and answers with a result code.
  static void openFile(ZORQDocument& document, const fs::path& path) {
    document.SetFileHandle(ZORQFileHandle(new ZORQFile(ZORQFilePath(ZORQString(path.c_str())))));
  }

  fs::path writeFile(const char* name, const char* content) const {
    const fs::path path = folder / name;
    // The stream is a temporary that closes at the end of this statement, so the content is on
    // disk before the path is returned.
    std::ofstream(path) << content;
    return path;
  }

  // The process number keeps test processes that run at the same time out of each other's folder.
  // Tests within one process run in turn and reuse the name, as TearDown removes the folder after
  // each.
  const fs::path folder = fs::temp_directory_path() / ("document-files-" + std::to_string(::getpid()));
};

TEST_F(PartFiles, AFileThatCannotBeLoadedGivesItsResultCode) {
  struct Case {
    const char* what;
    fs::path path;  // empty: the document has no file
    ZORIResult::Code result;
  };
  // Only a path that doesn't exist gives CannotOpenFile. A folder and a text file are there but
  // yield no part, and they answer like a document with no file at all.
  const Case cases[] = {
      {"no file", fs::path(), ZORIResult::MissingInput},
      {"missing file", folder / "missing.x_t", ZORIResult::CannotOpenFile},
      {"a folder", folder, ZORIResult::MissingInput},
      {"not a part file", writeFile("text.x_t", "a line of text, no part\n"), ZORIResult::MissingInput},
  };
  for (const Case& c : cases) {
    ZORQDocumentHandle reader = makeDocument(true);
    // An empty path skips this call, which leaves the document without a file handle.
    if (!c.path.empty()) openFile(*reader, c.path);
    EXPECT_EQ(reader->DoLoadHeader(), c.result) << c.what;
    EXPECT_EQ(tagOf(reader).GetNumberOfSolids() + tagOf(reader).GetNumberOfAssemblies(), 0) << c.what;
  }
}

TEST_F(PartFiles, TheHeaderNamesTheFileAndTheUnitBecomesMetresWhateverTheLoad) {
  const fs::path path = writeFile("damaged.x_t", "**damaged**");
  ZORQDocumentHandle reader = makeDocument(true);
  openFile(*reader, path);
  // The result is dropped on purpose: the content is no part file, and the header must be filled
  // all the same.
  reader->DoLoadHeader();
  ZORQFileHeader* header = nullptr;
  ASSERT_EQ(reader->GetFileHeader(header), ZORIResult::Success);
  ZORQString value;
  EXPECT_EQ(header->GetValue(ZORQFileHeader::FILE_NAME, value), ZORIResult::Success);
  EXPECT_TRUE(value == ZORQString(path.c_str()));
  EXPECT_EQ(header->GetValue(ZORQFileHeader::MODIFICATION_DATE, value), ZORIResult::Success);
  // The date depends on when the test runs, so only its presence is checked.
  EXPECT_FALSE(value.IsEmpty());
  EXPECT_EQ(header->GetValue("Document Type", value), ZORIResult::Success);
  // Nothing was loaded, so both lists are empty and the header can't tell a part from an assembly.
  EXPECT_TRUE(value == "Undetermined");
  ZORQUnit unit = ZORQUnitUnset;
  reader->GetUnit(unit);
  EXPECT_EQ(unit, ZORQUnitMetre);

  ZORQDocumentHandle fileless = makeDocument(true);
  // No load is tried here. Updating the header alone settles the unit, even without a file.
  fileless->UpdateFileHeaderInfo();
  fileless->GetUnit(unit);
  EXPECT_EQ(unit, ZORQUnitMetre);
}

TEST_F(PartFiles, TheHeaderSaysWhatKindOfDocumentItIs) {
  struct Case {
    int solids, assemblies;
    const char* type;
  };
  // The type follows from which lists have entries and not from how many: solids alone give Part,
  // assemblies alone give Assembly, and both give Part+Assembly.
  for (const Case& c : {Case{1, 0, "Part"}, Case{0, 2, "Assembly"}, Case{2, 1, "Part+Assembly"}}) {
    ZORQDocumentHandle document = makeDocument(true);
    // Bare numbers serve as tags, as only the lengths of the lists matter to the header.
    for (int i = 0; i < c.solids; ++i) tagOf(document).AddBody(Ps_AsTag<Ps_BodyTag>(10 + i));
    for (int i = 0; i < c.assemblies; ++i) tagOf(document).AddAssembly(Ps_AsTag<Ps_AssemblyTag>(40 + i));
    tagOf(document).SetVersionString("3 1 4");
    EXPECT_EQ(document->UpdateFileHeaderInfo(), ZORIResult::Success);
    ZORQFileHeader* header = nullptr;
    ASSERT_EQ(document->GetFileHeader(header), ZORIResult::Success);
    ZORQString value;
    header->GetValue("Document Type", value);
    EXPECT_TRUE(value == c.type) << c.type;
    header->GetValue(ZORQFileHeader::VERSION, value);
    EXPECT_TRUE(value == "3 1 4");
    // A missing file leaves this entry out without making the update fail.
    EXPECT_NE(header->GetValue(ZORQFileHeader::FILE_NAME, value), ZORIResult::Success);  // no file
  }
}

TEST_F(PartFiles, AReaderSettlesItsUnitOnlyOnceInAConversion) {
  ZORQConverter converter;
  ZORQDocumentHandle reader = makeDocument(true);
  EXPECT_EQ(reader->SetTranslationContext(&converter), ZORIResult::Success);  // a fresh reader has no unit yet
  // The order of the calls matters. The first is accepted with no unit set, the second fails
  // because there is still none, and once SetUnit has given one even a null converter succeeds and
  // the unit stays.
  EXPECT_EQ(reader->SetTranslationContext(&converter), ZORIResult::Failure);  // outside a host: still none
  reader->SetUnit(ZORQUnitMillimetre);
  EXPECT_EQ(reader->SetTranslationContext(nullptr), ZORIResult::Success);
  ZORQUnit unit = ZORQUnitUnset;
  reader->GetUnit(unit);
  EXPECT_EQ(unit, ZORQUnitMillimetre);
}

TEST_F(PartFiles, ClassifyingNoPartsLeavesNothingToTranslate) {
  ZORQDocumentHandle reader = makeDocument(true);
  // No part was added, so DoLoad has nothing to sort into solids or assemblies.
  EXPECT_EQ(reader->DoLoad(), ZORIResult::NothingDone);
}

TEST_F(PartFiles, AWriterWithoutAFileSavesNothing) {
  ZORQDocumentHandle writer = makeDocument(false);
  EXPECT_FALSE(tagOf(writer).save());
  // DoSave turns the false from save() into a result code.
  EXPECT_EQ(writer->DoSave(), ZORIResult::Failure);
}

TEST_F(PartFiles, BodiesAndNestedAssembliesSavedInEachModeLoadBackTheSame) {
  // Two things go through each format: a loose cube of edge 1, with volume 1, and a cube of edge
  // 2, with volume 8, that sits two levels down, in inner, which outer places.
  for (int mode :
       {ZORQMIL_FORMAT_TEXT, ZORQMIL_FORMAT_BINARY, ZORQMIL_FORMAT_TEXT_COMPRESSED, ZORQMIL_FORMAT_BINARY_COMPRESSED}) {
    SCOPED_TRACE(mode);
    // The mode is an option shared by all documents, so it has to be set before save() runs. It
    // also goes into the file name, which keeps the four files apart.
    Ps_OptionDoc::SaveMode->SetValue(mode);
    const fs::path path = folder / ("model" + std::to_string(mode) + ".x_t");
    {
      // The writer ends with this block and empties its partition, so what the reader finds
      // afterwards can only have come from the file.
      ZORQDocumentHandle writer = makeDocument(false);
      const ZORQMILTag inner = jgeneric::testing::makeAssembly(), outer = jgeneric::testing::makeAssembly();
      jgeneric::testing::place(inner, kernel::testing::makeCube(true, 2.0).body);
      jgeneric::testing::place(outer, inner);
      tagOf(writer).AddBody(Ps_AsTag<Ps_BodyTag>(kernel::testing::makeCube(true).body));
      tagOf(writer).AddAssembly(Ps_AsTag<Ps_AssemblyTag>(outer));
      openFile(*writer, path);
      ASSERT_TRUE(tagOf(writer).save());
    }
    ZORQDocumentHandle reader = makeDocument(true, true);
    openFile(*reader, path);
    // Must come before DoLoad: this call reads the file's parts, and DoLoad then sorts them into
    // the document's lists.
    ASSERT_EQ(reader->DoLoadHeader(), ZORIResult::Success);
    reader->DoLoad();
    ASSERT_EQ(tagOf(reader).GetNumberOfSolids(), 1);
    ASSERT_EQ(tagOf(reader).GetNumberOfAssemblies(), 1);
    EXPECT_NEAR(volumeOf(Ps_TagOf(static_cast<Ps_BodyTag*>(tagOf(reader).GetSolidAt(0)))), 1.0, 1e-9);
    // Follows placements downwards, so it finds the large cube although outer places only another
    // assembly.
    const ZORQDynamicArray<int> bodies = Ps_DocumentTag::bodiesUnder(tagOf(reader).GetRootAssembly());
    ASSERT_EQ(bodies.count(), 1) << "the cube placed through the inner assembly";
    EXPECT_NEAR(volumeOf(bodies[0]), 8.0, 1e-9);
  }
}

}  // namespace
}  // namespace document_test
