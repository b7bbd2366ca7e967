#include <gmock/gmock.h>
#include <TopoDS.hxx>

#include <cmath>
#include <fstream>
#include <numbers>
#include <set>
#include <tuple>

#include "occ/step_reader.h"
#include "plugin_test.h"
#include "reader/step_brep_exporter.h"
#include "step_test.h"
#include "support/models/models.h"
#include "writer/step_brep_importer.h"
#include "writer/step_writer_document.h"
#include "zorqattributeexporter.h"
#include "zorqcomponentlibrary.h"
#include "zorqconverter.h"
#include "zorqdocumentfactory.h"

extern "C" {
int ZORQStepLoader();
int ZORQStepUnloader();
int ZORQStepCreateReaderDocument(ZORQDocument** document);
int ZORQStepCreateWriterDocument(ZORQDocument** document);
}

namespace step::testing {
namespace {

using MakeModel = std::filesystem::path (*)(const std::filesystem::path&);

std::filesystem::path bracketIn(const std::filesystem::path& folder) { return models::bracket(folder / "b.step"); }

// This component on both roads, as a host drives it: documents from the plug-in's entry points, parts of
// assemblies through the factory.
class Conversion : public Scratch {
 protected:
  Conversion()
      : library_("ZORQStep", ZORQStepLoader, ZORQStepUnloader, ZORQStepCreateReaderDocument,
                 ZORQStepCreateWriterDocument) {
    factory_.RegisterComponent("STEP", &library_);
    converter_.SetDocumentFactory(&factory_);
  }

  ZORIResult convert(const std::filesystem::path& in, const std::filesystem::path& out) {
    ZORQDocumentHandle reader, writer;
    EXPECT_EQ(library_.CreateReaderDocument(reader), ZORIResult::Success);
    EXPECT_EQ(library_.CreateWriterDocument(writer), ZORIResult::Success);
    reader->SetFileHandle(fileHandle(in));
    writer->SetFileHandle(fileHandle(out));
    return converter_.Convert(*reader, *writer);
  }

  ZORQComponentLibrary library_;
  ZORQDocumentFactory factory_;
  ZORQConverter converter_;
};

struct Case {
  const char* name;
  MakeModel make;
  int solids;
};

std::set<std::tuple<double, double, double>> vertices(const TopoDS_Shape& shape) {
  std::set<std::tuple<double, double, double>> found;
  for (TopExp_Explorer it(shape, TopAbs_VERTEX); it.More(); it.Next()) {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(it.Current()));
    // Rounded so that the same point read twice is one.
    found.emplace(std::round(p.X() * 1e6), std::round(p.Y() * 1e6), std::round(p.Z() * 1e6));
  }
  return found;
}

class EveryConversion : public Conversion, public ::testing::WithParamInterface<Case> {};

// Nothing is healed or sewn on the way, so Open CASCADE must measure the written file as the source.
TEST_P(EveryConversion, KeepsVolumeAreaAndValidity) {
  const std::filesystem::path in = GetParam().make(folder()), out = folder() / "out.step";
  ASSERT_EQ(convert(in, out), ZORIResult::Success);
  const Measures was = measure(readPlainly(in)), is = measure(readPlainly(out));
  EXPECT_EQ(is.solids, GetParam().solids);
  EXPECT_EQ(is.validSolids, is.solids);
  EXPECT_TRUE(is.validShapes);
  EXPECT_NEAR(is.volume, was.volume, 1e-6 * std::max(1.0, was.volume));
  EXPECT_NEAR(is.area, was.area, 1e-6 * std::max(1.0, was.area));
  EXPECT_NEAR(is.length, was.length, 1e-6 * std::max(1.0, was.length));
  EXPECT_EQ(vertices(readPlainly(out)), vertices(readPlainly(in)));
}

INSTANTIATE_TEST_SUITE_P(Models, EveryConversion,
                         ::testing::Values(Case{"cube", models::cube, 1}, Case{"cylinder", models::cylinder, 1},
                                           Case{"cavity", models::cavity, 1}, Case{"sheet", models::sheet, 0},
                                           Case{"kinds", models::kinds, 9}, Case{"acrossSeams", models::acrossSeams, 0},
                                           Case{"wire", models::wire, 0}, Case{"points", models::points, 0},
                                           Case{"inchCube", models::inchCube, 1}, Case{"bracket", bracketIn, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A part of several bodies that all carry its name, as a reader names the bodies of an unnamed part's solids,
// comes back under that name rather than the file's.
TEST_F(Conversion, APartOfBodiesKeepsTheNameTheyShare) {
  const std::filesystem::path out = folder() / "out.step";
  ASSERT_EQ(convert(models::kinds(folder()), out), ZORIResult::Success);
  Model model;
  ASSERT_TRUE(readStep(out, model).ok);
  ASSERT_EQ(model.roots.size(), 1u);
  const Definition& part = model.definition(model.roots[0].definition);
  EXPECT_GT(part.bodies.size(), 1u);
  EXPECT_EQ(part.name, "kinds");
}

// Free parts, which the reader hands on as one list of bodies named after their parts, come back as free parts
// of those names, each with its own body.
TEST_F(Conversion, FreePartsComeBackUnderTheirNames) {
  const std::filesystem::path out = folder() / "out.step";
  ASSERT_EQ(convert(models::freeParts(folder()), out), ZORIResult::Success);
  Model model;
  ASSERT_TRUE(readStep(out, model).ok);
  std::vector<std::string> names;
  for (const Instance& root : model.roots) {
    const Definition& part = model.definition(root.definition);
    EXPECT_EQ(part.bodies.size(), 1u) << part.name;
    names.push_back(part.name);
  }
  EXPECT_THAT(names, ::testing::ElementsAre("left", "right"));
}

// The tree comes back with one pin definition placed twice, turned as it was, with names, colours and layers.
TEST_F(Conversion, AssemblyKeepsSharedPartsPlacementsAndAttributes) {
  const std::filesystem::path out = folder() / "out.step";
  ASSERT_EQ(convert(bracketIn(folder()), out), ZORIResult::Success);
  Model model;
  ASSERT_TRUE(readStep(out, model).ok);
  ASSERT_EQ(model.roots.size(), 1u);
  const Definition& bracket = model.definition(model.roots[0].definition);
  EXPECT_EQ(bracket.name, "bracket");
  ASSERT_EQ(bracket.components.size(), 3u);
  const Instance &plate = bracket.components[0], &pin1 = bracket.components[1], &pin2 = bracket.components[2];
  EXPECT_EQ(plate.name, "plate-1");
  EXPECT_EQ(pin1.name, "pin-1");
  EXPECT_EQ(pin1.definition, pin2.definition);
  EXPECT_EQ(model.definition(pin1.definition).name, "pin");
  EXPECT_NEAR(pin2.placement.x.y, 1, 1e-12);  // a quarter turn about z takes x to y
  EXPECT_NEAR(pin2.placement.translation.x, 50, 1e-9);
  const Definition& pin = model.definition(pin1.definition);
  ASSERT_EQ(pin.bodies.size(), 1u);
  const Body& pinBody = model.body(pin.bodies[0]);
  const std::vector<std::string> layers = pinBody.layers.empty() ? pin.layers : pinBody.layers;
  EXPECT_THAT(layers, ::testing::ElementsAre("hardware"));
  const Definition& plateDefinition = model.definition(plate.definition);
  EXPECT_EQ(plateDefinition.name, "plate");
  int yellow = 0;
  for (const Face& face : model.faces)
    if (face.colour && *face.colour == Colour{1, 1, 0, 1}) ++yellow;
  EXPECT_EQ(yellow, 1);

  // The user hears what was made: one assembly of two distinct parts.
  auto item = [&](const wchar_t* label) {
    for (const ZORQConversionReport::SummaryItem& i : converter_.GetReport().summary)
      if (i.representation == "Assembly" && i.label == label) return i.count;
    return -1;
  };
  EXPECT_EQ(item(L"Assemblies"), 1);
  EXPECT_EQ(item(L"Parts"), 2);
}

// The part's colour and name reach the target through the attribute exporter, and the unit the file states.
TEST_F(Conversion, PartKeepsItsNameColourAndUnit) {
  const std::filesystem::path out = folder() / "out.step";
  ASSERT_EQ(convert(models::inchCube(folder()), out), ZORIResult::Success);
  Model is;
  ASSERT_TRUE(readStep(out, is).ok);
  EXPECT_EQ(is.unit.name, "inch");
  ASSERT_EQ(is.bodies.size(), 1u);
  EXPECT_NEAR(is.bodies[0].high.z - is.bodies[0].low.z, 3, 1e-6);  // the box takes in the tolerance

  ASSERT_EQ(convert(models::cube(folder()), out), ZORIResult::Success);
  Model cube;
  ASSERT_TRUE(readStep(out, cube).ok);
  ASSERT_EQ(cube.bodies.size(), 1u);
  const Definition& part = cube.definition(cube.roots[0].definition);
  const std::optional<Colour> colour = cube.bodies[0].colour ? cube.bodies[0].colour : part.colour;
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->red, 1);
  EXPECT_EQ(colour->green, 0);
  EXPECT_EQ(cube.bodies[0].name.empty() ? part.name : cube.bodies[0].name, "cube");
}

// The user may leave attributes or layers behind.
TEST_F(Conversion, UserOptionsLeaveAttributesOrLayersBehind) {
  struct Case {
    const char* option;
    bool colours, layers;
  };
  for (const Case& c : {Case{"TranslateAttributes", false, false}, Case{"TranslateLayersAndFilters", true, false}}) {
    ZORQConverter converter;
    converter.SetDocumentFactory(&factory_);
    converter.GetUserOptions().AddOption(c.option, ZORQValue(false));
    ZORQDocumentHandle reader, writer;
    library_.CreateReaderDocument(reader);
    library_.CreateWriterDocument(writer);
    const std::filesystem::path out = folder() / "out.step";
    reader->SetFileHandle(fileHandle(bracketIn(folder())));
    writer->SetFileHandle(fileHandle(out));
    ASSERT_EQ(converter.Convert(*reader, *writer), ZORIResult::Success) << c.option;
    Model model;
    ASSERT_TRUE(readStep(out, model).ok);
    bool coloured = false, layered = false;
    for (const Face& face : model.faces) coloured |= face.colour.has_value();
    for (const Body& body : model.bodies) {
      coloured |= body.colour.has_value();
      layered |= !body.layers.empty();
    }
    for (const Definition& definition : model.definitions) layered |= !definition.layers.empty();
    EXPECT_EQ(coloured, c.colours) << c.option;
    EXPECT_EQ(layered, c.layers) << c.option;
  }
}

// A source that cannot give the surface of its first face.
class LosingAFace : public ZORQStepBRepExporter {
 public:
  using ZORQStepBRepExporter::ZORQStepBRepExporter;
  ZORIResult GetFaceSurface(const ZORQIdentifier& face, ZORQIdentifier& surface) override {
    if (!lost_) {
      lost_ = true;
      return ZORIResult::Failure;
    }
    return ZORQStepBRepExporter::GetFaceSurface(face, surface);
  }

 private:
  bool lost_ = false;
};

// What cannot be read is left out, never mended, and the import says it did part of its work.
TEST_F(Conversion, ABodyReadInPartIsAPartialImport) {
  LoadedReader reader(models::cube(folder()));
  ASSERT_TRUE(reader.loaded());
  LosingAFace source(&reader.document());
  ZORQReferenceHandleOf<ZORQStepWriterDocument> writer(new ZORQStepWriterDocument());
  ZORQStepBRepImporter importer(writer.get());
  EXPECT_EQ(importer.DoImport(&source), ZORIResult::PartialSuccess);
  const Model& model = writer->GetModel();
  EXPECT_EQ(model.bodies.size(), 1u);
  EXPECT_EQ(model.faces.size(), 5u);
  EXPECT_FALSE(model.shells[0].closed);
}

// A conversion that cannot write leaves the earlier file whole and nothing beside it; one that cannot read does too.
TEST_F(Conversion, FailuresLeaveAnEarlierFileWholeAndNoStrayFile) {
  const std::filesystem::path out = folder() / "out.step";
  { std::ofstream(out) << "earlier"; }
  EXPECT_TRUE(convert(folder() / "missing.step", out).isFailure());

  // A writer given nothing to write.
  ZORQDocumentHandle writer(new ZORQStepWriterDocument());
  writer->SetFileHandle(fileHandle(out));
  EXPECT_TRUE(writer->DoSave().isFailure());

  std::ifstream earlier(out);
  std::string text;
  std::getline(earlier, text);
  EXPECT_EQ(text, "earlier");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), std::filesystem::directory_iterator()), 1);
}

// The receiving side's recipes are chosen by the two documents: ours as the target asks the source for its STEP
// preparation; ours as the source asks the target for its STEP healing.
TEST_F(Conversion, DocumentsSelectTheOtherSidesStepRecipes) {
  ZORQDocumentHandle writer(new ZORQStepWriterDocument());
  LoadedReader reader(models::cube(folder()));
  ASSERT_TRUE(reader.loaded());
  auto brep = reader.exporter<ZORQExportRepresentation>(ZORQRepType::BRep);
  ASSERT_EQ(writer->SetExporterOptions(brep.get()), ZORIResult::Success);
  ZORQValue value;
  bool on = false;
  ASSERT_EQ(brep->GetOption("/JGeneric/PreprocessBodyPreProcess/JStep", value), ZORIResult::Success);
  EXPECT_EQ(value.GetValue(on), ZORIResult::Success);
  EXPECT_TRUE(on);

  ZORQOptions required;
  brep->GetRequiredOptions(required);
  const ZORQOption* heal = required.GetOption("/JGeneric/HealBodyPostProcess|JStep");
  ASSERT_NE(heal, nullptr);
  EXPECT_TRUE(ZORQOptionUtils::GetBoolValue(heal));
}

}  // namespace
}  // namespace step::testing
