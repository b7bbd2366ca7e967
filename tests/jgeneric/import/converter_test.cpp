// The writer road as a converter drives it: a STEP reader's cube into this component's writer document, the
// part file read back by this component's reader.
#include <array>
#include <filesystem>

#include "import_fixture.h"
#include "jmil/jmil.h"
#include "support/jgeneric/tagreadings.h"
#include "support/models/models.h"
#include "support/models/step_source.h"
#include "topology/ps_entitytag.h"
#include "zorqcomponentlibrary.h"
#include "zorqconverter.h"
#include "zorqdocumentfactory.h"

extern "C" {
// Declared by hand, not through a header. With C linkage the linker matches names alone, so a
// changed signature in the STEP component would still link and must be followed here.
int ZORQStepLoader();
int ZORQStepUnloader();
int ZORQStepCreateReaderDocument(ZORQDocument** document);
int ZORQStepCreateWriterDocument(ZORQDocument** document);
}

namespace import_test {
namespace {

using models::fileHandle;

class ConverterTest : public ImportTest {
 protected:
  models::ScratchFolder folder_{"import-test"};
};

struct Model {
  std::filesystem::path (*make)(const std::filesystem::path&);
  // Given in x, y, z order, since the test compares them with the extents index by index.
  double metres[3];  // the box's edges
};

class CubeConversion : public ConverterTest, public ::testing::WithParamInterface<Model> {};

TEST_P(CubeConversion, AStepCubeArrivesByTopologyWithItsCornersInMetres) {
  // The factory is handed the address of the library, and the converter that of the factory.
  // Declared in this order they are destroyed in reverse, so neither address outlives its object.
  ZORQComponentLibrary step("ZORQStep", ZORQStepLoader, ZORQStepUnloader, ZORQStepCreateReaderDocument,
                            ZORQStepCreateWriterDocument);
  ZORQDocumentFactory factory;
  factory.RegisterComponent("STEP", &step);
  ZORQConverter converter;
  converter.SetDocumentFactory(&factory);

  const std::filesystem::path partFile = folder_.path() / "cube.x_t";
  {
    // Both handles end with this block, so the documents are let go before the part file is looked
    // for and read back.
    ZORQDocumentHandle reader, writer(new Ps_DocumentTag(false, true));
    ASSERT_EQ(step.CreateReaderDocument(reader), ZORIResult::Success);
    reader->SetFileHandle(fileHandle(GetParam().make(folder_.path())));
    writer->SetFileHandle(fileHandle(partFile));
    converter.Convert(*reader, *writer);
  }
  ASSERT_TRUE(std::filesystem::exists(partFile));

  ZORQDocumentHandle back(new Ps_DocumentTag(true, false));
  back->SetNativeDocumentCaptive(false);
  back->SetFileHandle(fileHandle(partFile));
  ASSERT_EQ(back->DoLoadHeader(), ZORIResult::Success);
  ASSERT_EQ(back->DoLoad(), ZORIResult::Success);
  // The cast down needs no check, as the handle was made from a Ps_DocumentTag above.
  Ps_DocumentTag& read = *static_cast<Ps_DocumentTag*>(back.get());
  ASSERT_EQ(read.GetNumberOfSolids(), 1);
  const ZORQMILTag body = Ps_TagOf(read.GetSolidAt(0));
  ZORQMILBodyTypeEnm type{};
  ZORQMILBodyGetType(body, &type);
  EXPECT_EQ(type, ZORQMIL_BODY_SOLID);

  EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetVertices, body).size(), 8u);
  // Extents do not depend on where the box stands, but they do on its axes and unit: with x and y
  // swapped the first would be 0.020 instead of 0.010, and with millimetres taken for metres it
  // would be 10.
  const std::array<double, 3> extent = jgeneric::testing::vertexExtent(body);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(extent[k], GetParam().metres[k], 1e-9) << k;
}

// A box of 10 x 20 x 30 mm, and one of 1 x 2 x 3 inches in a file in inches.
INSTANTIATE_TEST_SUITE_P(Units, CubeConversion,
                         ::testing::Values(Model{models::cube, {0.010, 0.020, 0.030}},
                                           Model{models::inchCube, {0.0254, 0.0508, 0.0762}}));

}  // namespace
}  // namespace import_test
