// Which representations a document offers, prefers and takes, and the adapters it hands out for them.
#include <string>
#include <vector>

#include "document/ps_documentadapters.h"
#include "document_fixture.h"

namespace document_test {
namespace {

// Keeps the order of the types, since the tests check the order of preference as well as the
// members.
std::vector<std::string> names(const ZORQRepTypes& types) {
  std::vector<std::string> result;
  for (const ZORQRepType& type : types) result.push_back(type.GetName());
  return result;
}

using Names = std::vector<std::string>;

TEST_F(DocumentTest, OffersAssemblyFirstOnlyWithAssembliesOrTheTopNodeOption) {
  struct Case {
    bool topNodeForFreeParts;
    int assemblies;
    Names supported;
  };
  // Either the option or a listed assembly is enough to put Assembly in front. The other three
  // types are offered in every case, in the same order.
  const Case cases[] = {
      {false, 0, {"BRep", "Header", "DocumentFeature"}},
      {true, 0, {"Assembly", "BRep", "Header", "DocumentFeature"}},
      {false, 2, {"Assembly", "BRep", "Header", "DocumentFeature"}},
  };
  for (const Case& c : cases) {
    // Set again for each case, so the option switched on in the second doesn't reach the third.
    setOption("/JGeneric/AddTopNodeForFreeParts", c.topNodeForFreeParts);
    ZORQDocumentHandle document = makeDocument(true);
    for (int i = 0; i < c.assemblies; ++i) tagOf(document).AddAssembly(Ps_AsTag<Ps_AssemblyTag>(40 + i));
    ZORQRepTypes types;
    EXPECT_EQ(document->GetSupportedExportRepTypes(types), ZORIResult::Success);
    EXPECT_EQ(names(types), c.supported) << c.topNodeForFreeParts << ", " << c.assemblies << " assemblies";
  }
}

TEST_F(DocumentTest, PrefersAssemblyOnlyForAssembliesWithoutSolids) {
  struct Case {
    int solids, assemblies;
    Names preferred;
  };
  // BRep is preferred in all three cases. Assembly goes before it only when there are assemblies
  // and no solid: a single solid in the last case is enough to leave it out.
  for (const Case& c : {Case{0, 0, {"BRep"}}, Case{0, 1, {"Assembly", "BRep"}}, Case{1, 1, {"BRep"}}}) {
    ZORQDocumentHandle document = makeDocument(true);
    for (int i = 0; i < c.solids; ++i) tagOf(document).AddBody(Ps_AsTag<Ps_BodyTag>(10 + i));
    for (int i = 0; i < c.assemblies; ++i) tagOf(document).AddAssembly(Ps_AsTag<Ps_AssemblyTag>(40 + i));
    ZORQRepTypes types;
    document->GetPreferredExportRepTypes(types);
    EXPECT_EQ(names(types), c.preferred) << c.solids << " solids, " << c.assemblies << " assemblies";
  }
}

TEST_F(DocumentTest, TakesWhatItImportsInItsOwnOrder) {
  // Nine types are offered, with BRep last. Five come back with BRep first, so the order is the
  // document's own, and Geometry, Header, Mesh and Visualization are left out.
  ZORQRepTypes everything, some;
  for (const ZORQRepType& type :
       {ZORQRepType::Geometry, ZORQRepType::Manufacturing, ZORQRepType::PMI, ZORQRepType::Header, ZORQRepType::Mesh,
        ZORQRepType::Visualization, ZORQRepType::Assembly, ZORQRepType::DocumentFeature, ZORQRepType::BRep})
    everything.Add(type);
  for (const ZORQRepType& type : {ZORQRepType::Header, ZORQRepType::Assembly}) some.Add(type);
  ZORQDocumentHandle document = makeDocument(false);
  ZORQRepTypes all, few;
  EXPECT_EQ(document->GetSupportedImportRepTypes(everything, all), ZORIResult::Success);
  document->GetSupportedImportRepTypes(some, few);
  EXPECT_EQ(names(all), (Names{"BRep", "DocumentFeature", "Assembly", "PMI", "Manufacturing"}));
  // Header is not imported, so of the two types offered only Assembly remains.
  EXPECT_EQ(names(few), (Names{"Assembly"}));
}

// The document each factory was given, so that a test sees the adapter made over the right document.
Ps_DocumentTag* madeOver = nullptr;

// Base is the return type, so that an instance has the signature of the factory slot it is put in.
// A plain function can't carry state, which is why the document is recorded in a variable outside.
// The caller owns the new object.
template <class Representation, class Base>
Base* recordingFactory(Ps_DocumentTag* document) {
  madeOver = document;
  return new Representation(document, ZORQRepType::BRep);
}

// The library registers its own adapters; each test starts from those and leaves them as it found them.
class Adapters : public DocumentTest {
 protected:
  // The factory slots are static and shared by all tests, so a slot left null or pointing at a
  // recording factory would change the tests that run later.
  void TearDown() override {
    Ps_DocumentAdapters::brepExporter = registeredExporter_;
    Ps_DocumentAdapters::brepImporter = registeredImporter_;
    madeOver = nullptr;
    DocumentTest::TearDown();
  }

 private:
  // These initialisers run when the fixture is built, before the test body can overwrite the
  // slots, so they hold the factories that the library registered.
  Ps_DocumentAdapters::ExporterFactory registeredExporter_ = Ps_DocumentAdapters::brepExporter;
  Ps_DocumentAdapters::ImporterFactory registeredImporter_ = Ps_DocumentAdapters::brepImporter;
};

TEST_F(Adapters, RefusesTypesItDoesNotHandle) {
  ZORQDocumentHandle document = makeDocument(true);
  for (ZORQRepType type : {ZORQRepType::PMI, ZORQRepType::Mesh, ZORQRepType::Geometry}) {
    // A pointer that isn't null and is never followed. It shows that the refusing call itself sets
    // the output to null and doesn't just leave it alone.
    ZORQExportRepresentation* exporter = reinterpret_cast<ZORQExportRepresentation*>(1);
    EXPECT_EQ(document->GetTrevaneExportRep(type, exporter), ZORIResult::UnsupportedRepresentation) << type.GetName();
    EXPECT_EQ(exporter, nullptr);
  }
  for (ZORQRepType type : {ZORQRepType::Header, ZORQRepType::Visualization}) {
    // The same marker for the import side. Header is refused here although the document exports
    // it.
    ZORQImportRepresentation* importer = reinterpret_cast<ZORQImportRepresentation*>(1);
    EXPECT_EQ(document->GetTrevaneImportRep(type, importer), ZORIResult::UnsupportedRepresentation) << type.GetName();
    EXPECT_EQ(importer, nullptr);
  }
}

TEST_F(Adapters, HandsOutTheFrameworkHeaderExporter) {
  ZORQDocumentHandle document = makeDocument(true);
  ZORQRepType header = ZORQRepType::Header;
  ZORQExportRepresentation* exporter = nullptr;
  EXPECT_EQ(document->GetTrevaneExportRep(header, exporter), ZORIResult::Success);
  ASSERT_NE(exporter, nullptr);
  // Takes over the exporter, so that it is released when the test ends. The check above comes
  // first, as a null exporter could not be asked for its document.
  const ZORQReferenceHandleOf<ZORQExportRepresentation> owner(exporter);
  EXPECT_EQ(exporter->GetDocument(), document.get());
}

TEST_F(Adapters, AnAbsentSiblingImporterGivesNoneAndNoSuccess) {
  ZORQDocumentHandle document = makeDocument(false);
  // The document does list both types as ones it imports, so the refusal comes from the absent
  // importer and not from the type. Only the lack of success is checked, not which code is given.
  for (ZORQRepType type : {ZORQRepType::PMI, ZORQRepType::Manufacturing}) {
    ZORQImportRepresentation* importer = nullptr;
    EXPECT_NE(document->GetTrevaneImportRep(type, importer), ZORIResult::Success) << type.GetName();
    EXPECT_EQ(importer, nullptr);
  }
}

TEST_F(Adapters, AnAdapterThatCannotBeMadeIsMissingInput) {
  // With the slots empty, BRep is still a type the document handles, so the answer is MissingInput
  // and not UnsupportedRepresentation. TearDown puts the factories back.
  Ps_DocumentAdapters::brepExporter = nullptr;
  Ps_DocumentAdapters::brepImporter = nullptr;
  ZORQDocumentHandle document = makeDocument(true);
  ZORQRepType brep = ZORQRepType::BRep;
  ZORQExportRepresentation* exporter = nullptr;
  ZORQImportRepresentation* importer = nullptr;
  EXPECT_EQ(document->GetTrevaneExportRep(brep, exporter), ZORIResult::MissingInput);
  EXPECT_EQ(document->GetTrevaneImportRep(brep, importer), ZORIResult::MissingInput);
  EXPECT_EQ(exporter, nullptr);
  EXPECT_EQ(importer, nullptr);
}

TEST_F(Adapters, MakesTheRegisteredAdapterOverItself) {
  // Both slots get recording factories, so each adapter request below runs through
  // recordingFactory.
  Ps_DocumentAdapters::brepExporter = recordingFactory<PlainExporter, ZORQExportRepresentation>;
  Ps_DocumentAdapters::brepImporter = recordingFactory<PlainImporter, ZORQImportRepresentation>;
  ZORQDocumentHandle document = makeDocument(true);
  ZORQRepType brep = ZORQRepType::BRep;
  ZORQExportRepresentation* exporter = nullptr;
  EXPECT_EQ(document->GetTrevaneExportRep(brep, exporter), ZORIResult::Success);
  const ZORQReferenceHandleOf<ZORQExportRepresentation> exporterOwner(exporter);
  // Checked before the importer is requested, because that factory writes the same variable.
  EXPECT_EQ(madeOver, document.get());
  ZORQImportRepresentation* importer = nullptr;
  // The document was made as a reader, yet it hands out an importer too: the direction doesn't
  // limit which adapters it gives.
  EXPECT_EQ(document->GetTrevaneImportRep(brep, importer), ZORIResult::Success);
  const ZORQReferenceHandleOf<ZORQImportRepresentation> importerOwner(importer);
  EXPECT_NE(exporter, nullptr);
  EXPECT_NE(importer, nullptr);
}

}  // namespace
}  // namespace document_test
