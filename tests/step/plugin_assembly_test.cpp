/*
 * Reads a generated bracket assembly through the plug-in's exporters and checks what a host would
 * get: the tree with its names and placements, the bodies of single parts with their attributes,
 * and the file header. The fixture loads the model and fetches the assembly exporter before a test
 * body runs. Identifiers then lead from roots to definitions, from there to components, and from a
 * component's definition to a document of its own. Lists are gathered by handing a count call and
 * an indexed call to children.
 */
#include <gmock/gmock.h>

#include "plugin/conversions.h"
#include "plugin_test.h"
#include "step_test.h"
#include "support/models/models.h"
#include "zorqassemblyexporter.h"
#include "zorqattributeexporter.h"
#include "zorqdefaultheaderexporter.h"

namespace step::testing {
namespace {

class Bracket : public Scratch {
 protected:
  // The assertions here are fatal, so if loading or the exporter fails, GoogleTest skips the test
  // body and assembly_ is not used while invalid.
  void SetUp() override {
    Scratch::SetUp();
    reader_.emplace(models::bracket(folder() / "b.step"));
    ASSERT_TRUE(reader_->loaded());
    assembly_ = reader_->exporter<ZORQAssemblyExporter>(ZORQRepType::Assembly);
    ASSERT_TRUE(assembly_.IsValid());
  }

  std::vector<ZORQIdentifier> components(const ZORQIdentifier& definition) {
    return children([&](int& n) { return assembly_->GetComponentsCount(definition, n); },
                    [&](int i, ZORQIdentifier& c) { return assembly_->GetComponent(definition, i, c); });
  }
  // Uses EXPECT because ASSERT macros need a function returning void; after a failure the caller
  // still receives an identifier and the test goes on.
  ZORQIdentifier definitionOf(const ZORQIdentifier& component) {
    ZORQIdentifier definition;
    EXPECT_EQ(assembly_->GetDefinition(component, definition), ZORIResult::Success);
    return definition;
  }

  // Optional because the reader needs the model's path, which is made in SetUp. Members are
  // destroyed in reverse order, so assembly_ lets go of its exporter before the reader goes.
  std::optional<LoadedReader> reader_;
  ZORQReferenceHandleOf<ZORQAssemblyExporter> assembly_;
};

// One root assembly of three components, the two pins naming one definition; a placement is twelve doubles column
// by column: a quarter turn about z has A(1, 0) = 1 and A(0, 1) = -1.
TEST_F(Bracket, TreeSharesThePinAndGivesPlacementsColumnByColumn) {
  // The overloads without a definition list the roots; those used in components list what lies
  // under one definition.
  const auto roots = children([&](int& n) { return assembly_->GetComponentsCount(n); },
                              [&](int i, ZORQIdentifier& c) { return assembly_->GetComponent(i, c); });
  ASSERT_EQ(roots.size(), 1u);
  const ZORQIdentifier bracket = definitionOf(roots[0]);
  bool subAssembly = false;
  ASSERT_EQ(assembly_->IsSubAssembly(bracket, subAssembly), ZORIResult::Success);
  EXPECT_TRUE(subAssembly);
  const auto parts = components(bracket);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(definitionOf(parts[1]), definitionOf(parts[2]));
  EXPECT_NE(definitionOf(parts[0]), definitionOf(parts[1]));
  int unique = 0;
  ASSERT_EQ(assembly_->GetUniquePartsCount(unique), ZORIResult::Success);
  // Three components but two distinct parts, plate and pin; the bracket's own definition is not
  // counted.
  EXPECT_EQ(unique, 2);

  ZORQString name;
  ASSERT_EQ(assembly_->GetInstanceName(parts[2], name), ZORIResult::Success);
  EXPECT_EQ(plugin::utf8(name), "pin-2");
  ASSERT_EQ(assembly_->GetDefinitionName(definitionOf(parts[2]), name), ZORIResult::Success);
  EXPECT_EQ(plugin::utf8(name), "pin");
  double m[12] = {}, scale = 0;
  ASSERT_EQ(assembly_->GetTransform(parts[2], m, scale), ZORIResult::Success);
  // Entry (row, column) is at 3 * column + row, and the last three numbers are the translation.
  // The point (1, 0, 0) of the pin thus lands at (50, 21, 5).
  const double expected[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 50, 20, 5};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(m[i], expected[i], 1e-12) << i;
  EXPECT_EQ(scale, 1);
}

// A part loaded into a document of its own hands out its body alone, with its part's colour and layer; the plate's
// top face keeps its own colour.
TEST_F(Bracket, PartDocumentsHandOutTheirBodiesWithAttributes) {
  const auto roots = children([&](int& n) { return assembly_->GetComponentsCount(n); },
                              [&](int i, ZORQIdentifier& c) { return assembly_->GetComponent(i, c); });
  const auto parts = components(definitionOf(roots[0]));
  // What one component's document must give; a null layer means that GetLayer must not succeed.
  struct Expected {
    std::size_t component;
    double red;
    const char* layer;
    int yellowFaces;
  };
  // Component 2 is left out because it shares its definition with component 1.
  for (const Expected& e : {Expected{0, 0.2, nullptr, 1}, Expected{1, 0.8, "hardware", 0}}) {
    // Into a document made beforehand, as a nested conversion does, or into one the exporter makes.
    ZORQDocumentHandle part;
    if (e.component == 0) part = ZORQDocumentHandle(new ZORQStepReaderDocument());
    ASSERT_EQ(assembly_->LoadDefinitionDocument(definitionOf(parts[e.component]), part), ZORIResult::Success);
    ASSERT_TRUE(part.IsValid());
    ASSERT_EQ(part->DoLoad(), ZORIResult::Success);
    ZORQExportRepresentation* made = nullptr;
    ZORQRepType brepType = ZORQRepType::BRep;
    ASSERT_EQ(part->GetTrevaneExportRep(brepType, made), ZORIResult::Success);
    ZORQReferenceHandleOf<ZORQBRepExporter> brep(dynamic_cast<ZORQBRepExporter*>(made));
    ZORQAttributeExporter* attributes = nullptr;
    ASSERT_EQ(brep->GetAttributeExporter(attributes), ZORIResult::Success);
    EXPECT_TRUE(attributes->IsTrevaneExporter());
    const auto bodies = children([&](int& n) { return brep->GetNumberOfBodies(n); },
                                 [&](int i, ZORQIdentifier& c) { return brep->GetBodyAt(i, c); });
    ASSERT_EQ(bodies.size(), 1u);
    double rgba[4] = {};
    ASSERT_EQ(attributes->GetColor(bodies[0], rgba), ZORIResult::Success);
    EXPECT_NEAR(rgba[0], e.red, 1e-6);
    ZORQString layer;
    int number = -1;
    // Compares two truths, so a layer that turns up unexpectedly fails just as a missing one does.
    EXPECT_EQ(attributes->GetLayer(bodies[0], number) == ZORIResult::Success, e.layer != nullptr);
    if (e.layer) {
      ASSERT_EQ(attributes->GetLayerName(number, layer), ZORIResult::Success);
      EXPECT_EQ(plugin::utf8(layer), e.layer);
    }
    int yellow = 0;
    ZORQIdentifier lump, shell;
    // Faces are reached from the body through its first lump, volume and shell, each call needing
    // the identifier filled by the one before.
    brep->GetLumpFromBodyAt(bodies[0], 0, lump);
    ZORQIdentifier volume;
    brep->GetVolumeFromLumpAt(lump, 0, volume);
    brep->GetShellFromVolumeAt(volume, 0, shell);
    for (const ZORQIdentifier& face :
         children([&](int&n) { return brep->GetNumberOfFacesFromShell(shell, n); },
                  [&](int i, ZORQIdentifier&f) { return brep->GetFaceFromShellAt(shell, i, f); })) {
      double c[4] = {};
      // A face counts when it yields a colour of exactly 1, 1, 0; alpha is not compared.
      if (attributes->GetColor(face, c) == ZORIResult::Success && c[0] == 1 && c[1] == 1 && c[2] == 0) ++yellow;
    }
    EXPECT_EQ(yellow, e.yellowFaces);
  }
  // The top document hands out no bodies: every part lies in the tree.
  auto top = reader_->exporter<ZORQBRepExporter>(ZORQRepType::BRep);
  // Starts at -1 so that a call which succeeds without setting the count cannot pass for zero.
  int count = -1;
  ASSERT_EQ(top->GetNumberOfBodies(count), ZORIResult::Success);
  EXPECT_EQ(count, 0);
}

// The file's header reaches the framework's header exporter under the framework's keys.
TEST_F(Bracket, HeaderComesUnderTheFrameworksKeys) {
  auto header = reader_->exporter<ZORQDefaultHeaderExporter>(ZORQRepType::Header);
  ASSERT_TRUE(header.IsValid());
  ZORQString description;
  ASSERT_EQ(header->GetValue(ZORQFileHeader::DESCRIPTION, description), ZORIResult::Success);
  // Compares the beginning alone, so text after it does not matter.
  EXPECT_THAT(plugin::utf8(description), ::testing::StartsWith("Bracket plate with a hole"));
}

}  // namespace
}  // namespace step::testing
