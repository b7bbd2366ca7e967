// A reader and a writer document driven through a whole conversion by the framework's converter.
#include <string>
#include <vector>

#include "document/ps_documentadapters.h"
#include "document_fixture.h"
#include "support/jgeneric/shapes.h"
#include "zorqconverter.h"

namespace document_test {
namespace {

// Both adapters write to this one log, so it shows the order of calls across the two documents.
// SetUp clears it for each test.
std::vector<std::string> calls;
int made = 0;  // the body that the importer made

class Exporter : public PlainExporter {
 public:
  explicit Exporter(Ps_DocumentTag* document) : PlainExporter(document, ZORQRepType::BRep) {
    calls.push_back("exporter made over the " + side(document));
  }
  // The option is read from the exporter itself. Finding GENERIC there shows that the writer's
  // options were set on it before this call; otherwise the plain entry is logged and the
  // comparison of the whole sequence fails.
  ZORIResult DoPreProcess() override {
    ZORQValue processor;
    GetOption("ReadProcessor", processor);
    calls.push_back(processor == ZORQValue("GENERIC") ? "pre-processed with the writer's options" : "pre-processed");
    return ZORIResult::Success;
  }

  static std::string side(Ps_DocumentTag* document) { return document->isReader() ? "reader" : "writer"; }
};

class Importer : public PlainImporter {
 public:
  explicit Importer(Ps_DocumentTag* document) : PlainImporter(document, ZORQRepType::BRep) {
    calls.push_back("importer made over the " + Exporter::side(document));
  }
  // The exporter passed in is ignored, since these tests follow the order of calls and the fate of
  // the result, not the transfer of geometry.
  ZORIResult DoImport(ZORQExportRepresentation*) override {
    // What an importer makes, it hands to its document.
    made = jgeneric::testing::makeTetrahedron().body;
    static_cast<Ps_DocumentTag*>(GetDocument())->AddBody(Ps_AsTag<Ps_BodyTag>(made));
    calls.push_back("imported");
    return ZORIResult::Success;
  }
  ZORIResult DoPostProcess() override {
    calls.push_back("import post-processed");
    return ZORIResult::Success;
  }
};

class Conversion : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    reader = makeDocument(true);
    writer = makeDocument(false);
    calls.clear();
    // Only the B-rep passes: the other representations' adapters are not these tests' concern.
    ZORQRepTypes brepOnly;
    brepOnly.Add(ZORQRepType::BRep);
    converter.SetRepresentations(brepOnly);
    // The factories are static, so this replaces them for the whole process until TearDown puts
    // the saved ones back.
    Ps_DocumentAdapters::brepExporter = [](Ps_DocumentTag* d) -> ZORQExportRepresentation* { return new Exporter(d); };
    Ps_DocumentAdapters::brepImporter = [](Ps_DocumentTag* d) -> ZORQImportRepresentation* { return new Importer(d); };
  }
  // The documents are let go before the base class tears down, so that they do not outlive the
  // component that they work with.
  void TearDown() override {
    Ps_DocumentAdapters::brepExporter = saved.brepExporter;
    Ps_DocumentAdapters::brepImporter = saved.brepImporter;
    reader.reset();
    writer.reset();
    DocumentTest::TearDown();
  }
  // The member initialisers run when the fixture is constructed, which is before SetUp. They
  // therefore hold the original factories and not the test's own.
  struct Factories {
    Ps_DocumentAdapters::ExporterFactory brepExporter = Ps_DocumentAdapters::brepExporter;
    Ps_DocumentAdapters::ImporterFactory brepImporter = Ps_DocumentAdapters::brepImporter;
  } saved;
  ZORQDocumentHandle reader;
  ZORQDocumentHandle writer;
  ZORQConverter converter;
};

TEST_F(Conversion, CarriesTheBRepFromReaderToWriterInTheFrameworksOrder) {
  // The last argument asks for the writer to be saved. It is false here because the writer has no
  // file.
  EXPECT_EQ(converter.Convert(*reader, *writer, false, false), ZORIResult::Success);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"exporter made over the reader", "importer made over the writer",
                                      "pre-processed with the writer's options", "imported", "import post-processed"}));
  // The writer's result was moved out of the document partition, to outlive it.
  ASSERT_EQ(tagOf(writer).GetNumberOfSolids(), 1);
  // The move gives the body a new tag: the list must name the new one, and the tag that the
  // importer made must no longer be an entity.
  const int result = Ps_TagOf(tagOf(writer).GetSolidAt(0));
  EXPECT_NE(result, made);
  EXPECT_FALSE(jgeneric::testing::isEntity(made));
  ZORQUnit unit = ZORQUnitUnset;
  writer->GetUnit(unit);
  EXPECT_EQ(unit, ZORQUnitMetre);  // the default unit of a document that could not tell
  // Both documents are released first, so the last check proves that the result depends on neither
  // of them.
  writer.reset();
  reader.reset();
  EXPECT_TRUE(jgeneric::testing::isEntity(result));
}

TEST_F(Conversion, APartOfAnAssemblyConversionKeepsItsResultsWhereTheyAre) {
  // A converter constructed with a parent counts as part of the larger conversion. Its result is
  // not moved, so the writer still lists the very tag that the importer made.
  ZORQConverter nested(&converter);
  // The nested converter is given the outer one's representations, or it would not be limited to
  // the B-rep pass.
  nested.SetRepresentations(converter.GetRepresentations());
  EXPECT_EQ(nested.Convert(*reader, *writer, false, false), ZORIResult::Success);
  ASSERT_EQ(tagOf(writer).GetNumberOfSolids(), 1);
  EXPECT_EQ(Ps_TagOf(tagOf(writer).GetSolidAt(0)), made);
}

TEST_F(Conversion, StopsBeforeTheWriterWhenTheFileCannotBeOpened) {
  // The path does not exist, so the reader fails at opening. No adapter may have been made by
  // then, and the writer must not have been given a translation context.
  reader->SetFileHandle(ZORQFileHandle(new ZORQFile(ZORQFilePath("/nonexistent/part.x_t"))));
  EXPECT_EQ(converter.Convert(*reader, *writer), ZORIResult::CannotOpenFile);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(writer->GetTranslationContext(), nullptr);
}

TEST_F(Conversion, AWriterWithoutAFileFailsAtSaving) {
  // With saving asked for, the failure comes only after the import has run to its end, so the last
  // log entry is still the post-processing.
  EXPECT_EQ(converter.Convert(*reader, *writer, false, true), ZORIResult::Failure);
  EXPECT_EQ(calls.back(), "import post-processed");
}

}  // namespace
}  // namespace document_test
