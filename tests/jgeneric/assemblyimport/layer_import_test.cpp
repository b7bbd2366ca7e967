// Layers carried onto created entities, and layer filters, working coordinate systems and notes brought in
// by the document-feature importer.
#include <map>
#include <vector>

#include "assemblyimport_fixture.h"
#include "attributes/ps_attcoordsys.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attribtransfer.h"
#include "docfeature/zorqgenericdocfeatureimporter.h"
#include "jmil/entity.h"
#include "layer/zorqgenericlayer.h"
#include "layer/zorqgenericlayerfilter.h"
#include "layer/zorqgenericlayerimporter.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "zorqattributeexporter.h"
#include "zorqdocumentfeatureexporter.h"
#include "zorqmorph.h"

namespace assemblyimport_test {
namespace {

// Source entities are small integers; each has a layer number, and each layer number a name "L<n>".
class TableAttributes : public ZORQAttributeExporter {
 public:
  // The answer of IsTrevaneExporter. With false the importer is expected to carry the layer number
  // but no name.
  bool family = true;
  // An entity that is not listed makes GetLayer fail, whereas one listed with -1 succeeds and
  // delivers a negative number. The two cases take different paths in the importer's callers, so
  // keep them apart.
  std::map<std::intptr_t, int> layerOf;
  std::map<std::intptr_t, bool> hidden;
  // Counted in the overload that takes a number. The overload for an entity forwards to it, so a
  // query counts once whichever way it comes in.
  int layerColourQueries = 0;

  bool IsTrevaneExporter() const override { return family; }
  ZORIResult GetLayer(const ZORQIdentifier& entity, int& layer) override {
    const auto found = layerOf.find(entity.GetEntityValue());
    if (found == layerOf.end()) return ZORIResult::Failure;
    layer = found->second;
    return ZORIResult::Success;
  }
  // Resolves the entity's number first and rejects negative ones: entity 1 on layer 7 gives "L7",
  // while entity 3 on layer -1 gives Failure.
  ZORIResult GetLayerName(const ZORQIdentifier& entity, ZORQString& name) override {
    int layer = -1;
    return GetLayer(entity, layer) == ZORIResult::Success && layer >= 0 ? GetLayerName(layer, name)
                                                                        : ZORIResult::Failure;
  }
  // Needs no entity and accepts whatever number it is given, so a layer known just from a filter
  // can be named too.
  ZORIResult GetLayerName(int layer, ZORQString& name) override {
    name = ZORQString(("L" + std::to_string(layer)).c_str());
    return ZORIResult::Success;
  }
  ZORIResult GetLayerColor(const ZORQIdentifier& entity, double* rgba) override {
    int layer = -1;
    return GetLayer(entity, layer) == ZORIResult::Success ? GetLayerColor(layer, rgba) : ZORIResult::Failure;
  }
  // Writes four doubles, which the caller's buffer must hold. Red encodes the layer, so layer 7
  // gives 0.7 and the test can tell which layer was asked for.
  ZORIResult GetLayerColor(int layer, double* rgba) override {
    ++layerColourQueries;
    const double colour[4] = {layer / 10.0, 0.5, 0.25, 1.0};
    std::copy(colour, colour + 4, rgba);
    return ZORIResult::Success;
  }
  // Builds the name from the entity's integer alone; the coordinate systems get their names this
  // way, system 1 becoming "system 1".
  ZORIResult GetName(const ZORQIdentifier& entity, ZORQString& name) override {
    name = ZORQString(("system " + std::to_string(entity.GetEntityValue())).c_str());
    return ZORIResult::Success;
  }
  ZORIResult GetShow(const ZORQIdentifier& entity, bool& shown) override {
    // The lookup inserts false for an entity that is not in the map, so entities are shown unless
    // a test hides them.
    shown = !hidden[entity.GetEntityValue()];
    return ZORIResult::Success;
  }
};

// Packs a small integer into the pointer-sized entity value; GetEntityValue returns it again. The
// result is not an address and must not be dereferenced.
void* entity(std::intptr_t value) { return ZORQIdentifier::EntityOf(value); }

// The layer allocates the string it hands out, and the caller frees it with delete[]. A failed
// query returns an empty string, so it looks the same as an empty name.
std::wstring nameOf(ZORQGenericLayer* layer) {
  wchar_t* name = nullptr;
  if (layer->GetLayerName(name) != ZORIResult::Success) return L"";
  std::wstring text(name);
  delete[] name;
  return text;
}

// Returns -1 when the layer leaves the id unset, as the result of the query is not looked at.
int idOf(ZORQGenericLayer* layer) {
  int id = -1;
  layer->GetLayerId(id);
  return id;
}

class LayerImport : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    // Entities 1 and 2 share layer 7, which lets a test tell filling a layer from using it again;
    // entity 3 answers with a negative number.
    attributes_.layerOf = {{1, 7}, {2, 7}, {3, -1}};
  }
  TableAttributes attributes_;
};

TEST_F(LayerImport, FillsALayerOnceAndWritesNumberAndNameOnEveryEntity) {
  ZORQGenericLayerImporter importer;
  // Both process-wide containers are attached before the first transfer, so a layer made here can
  // be found in the document's list afterwards.
  importer.SetLayers(Ps_DocumentTag::GetLayers());
  importer.SetLayerAttMap(Ps_DocumentTag::GetLayerAttMap());
  const int first = kernel::testing::makeCube().body, second = kernel::testing::makeCube().body;

  EXPECT_EQ(importer.TransferLayer(entity(1), first, &attributes_), ZORIResult::Success);
  EXPECT_EQ(importer.TransferLayer(entity(2), second, &attributes_), ZORIResult::Success);
  EXPECT_EQ(attributes_.layerColourQueries, 1) << "a filled layer is not asked again";

  ZORQGenericLayer* seven = nullptr;
  ASSERT_EQ(importer.FindLayer(7, seven), ZORIResult::Success);
  EXPECT_EQ(nameOf(seven), L"L7");
  float rgba[4];
  ASSERT_EQ(seven->GetLayerColorRGBA(rgba), ZORIResult::Success);
  // The exporter delivers 7 / 10.0 as a double and the layer returns floats, hence the comparison
  // with float tolerance.
  EXPECT_FLOAT_EQ(rgba[0], 0.7f);
  EXPECT_GE(Ps_DocumentTag::GetLayers().find(seven), 0) << "new layers reach the process-wide list";
  // The layer is filled once, but the attributes belong to the bodies: the second body must have
  // number and name although its transfer asked for no colour.
  for (int body : {first, second}) {
    int number = -1;
    ZORQString name;
    EXPECT_TRUE(Ps_AttribTransfer::getAttLayer(body, number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(Ps_AttribTransfer::getAttLayer(body, name));
    EXPECT_TRUE(name == ZORQString("L7"));
  }
}

TEST_F(LayerImport, FillsALayerAddedUnfilledFromTheFirstEntityOnIt) {
  ZORQGenericLayerImporter importer;
  // A map local to the test takes the place of the process-wide one, so the filled flag of the
  // layer can be read directly.
  ZORQHashMap<ZORQGenericLayer*, bool> filled;
  importer.SetLayerAttMap(&filled);
  static ZORQGenericLayer layer;  // layers outlive their importers and stay on the process-wide list
  ZORQGenericLayer* seven = &layer;
  // The null exporter leaves nothing to fill the layer from: it gets number 7 and is entered in
  // the map with false.
  ASSERT_EQ(importer.AddLayer(seven, 7, nullptr), ZORIResult::Success);
  // Preset to the opposite of what is expected, so a lookup that writes nothing cannot pass; the
  // later check reuses it the other way round.
  bool value = true;
  ASSERT_TRUE(filled.get(seven, value));
  EXPECT_FALSE(value) << "without an attribute exporter nothing was filled";

  const int body = kernel::testing::makeCube().body;
  // The first transfer finds layer 7 unfilled and fills it from entity 1. The second goes to the
  // same body and finds it filled, so the colour count stays at 1.
  importer.TransferLayer(entity(1), body, &attributes_);
  importer.TransferLayer(entity(2), body, &attributes_);
  EXPECT_EQ(nameOf(seven), L"L7");
  EXPECT_EQ(attributes_.layerColourQueries, 1);
  ASSERT_TRUE(filled.get(seven, value));
  EXPECT_TRUE(value);
  int count = 0;
  importer.GetNumberOfLayers(count);
  EXPECT_EQ(count, 1) << "the entities found the layer that was added";
}

TEST_F(LayerImport, ReportsWhatCouldNotBeCarried) {
  ZORQGenericLayerImporter importer;
  const int body = kernel::testing::makeCube().body;
  // A zero target and a null attribute exporter are refused with the same code, even though entity
  // 1 has a valid layer.
  EXPECT_EQ(importer.TransferLayer(entity(1), 0, &attributes_), 0x3000006);
  EXPECT_EQ(importer.TransferLayer(entity(1), body, nullptr), 0x3000006);

  // An entity without a layer number gets none and makes no layer; the name query decides the result.
  EXPECT_EQ(importer.TransferLayer(entity(3), body, &attributes_), ZORIResult::Failure);
  // Starts at -1, so the expected 0 has to come from the importer. The two refused calls before
  // must not have made a layer either.
  int count = -1;
  importer.GetNumberOfLayers(count);
  EXPECT_EQ(count, 0);

  // Another format's source passes numbers only.
  attributes_.family = false;
  EXPECT_EQ(importer.TransferLayer(entity(1), body, &attributes_), ZORIResult::MissingInput);
  ZORQGenericLayer* seven = nullptr;
  // The result above says that something was lacking, yet layer 7 was made from its number; it
  // just has no name.
  ASSERT_EQ(importer.FindLayer(7, seven), ZORIResult::Success);
  EXPECT_EQ(nameOf(seven), L"");
}

// Document features as a table: two filters, two coordinate systems and two notes.
class TableDocumentFeatures : public ZORQDocumentFeatureExporter {
 public:
  // Elements are handed to the importer by address as untyped pointers, so the vector holding them
  // must not change while an import runs.
  struct Filter {
    const char* name;
    ZORQLayerFilterType type;
    std::vector<int> layers;
    bool current;
  };
  std::vector<Filter> filters;
  std::vector<ZORQMorph3D> systems;
  std::vector<int> noteParameters;  // per note
  // Not owned. While it is null, GetAttributeExporter hands out null and reports Failure.
  TableAttributes* attributes = nullptr;

  using ZORQDocumentFeatureExporter::ZORQDocumentFeatureExporter;

  ZORIResult GetAttributeExporter(ZORQAttributeExporter*& exporter) override {
    exporter = attributes;
    return attributes ? ZORIResult::Success : ZORIResult::Failure;
  }
  ZORIResult GetNumberLayerFilters(int& count) override {
    count = static_cast<int>(filters.size());
    return ZORIResult::Success;
  }
  // The pointer given out here is what the other filter queries receive back; an index out of
  // range throws.
  ZORIResult GetIthLayerFilter(int index, void*& filter) override {
    filter = &filters.at(index);
    return ZORIResult::Success;
  }
  ZORIResult GetNumberOfLayersInLayerFilter(void*& filter, int& count) override {
    count = static_cast<int>(of(filter).layers.size());
    return ZORIResult::Success;
  }
  ZORIResult GetIthLayerInLayerFilter(void*& filter, int index, int& layer) override {
    layer = of(filter).layers.at(index);
    return ZORIResult::Success;
  }
  ZORIResult GetLayerFilterType(void*& filter, ZORQLayerFilterType& type) override {
    type = of(filter).type;
    return ZORIResult::Success;
  }
  ZORIResult GetLayerFilterName(void*& filter, ZORQString& name) override {
    name = ZORQString(of(filter).name);
    return ZORIResult::Success;
  }
  ZORIResult GetIsLayerFilterCurrent(void*& filter, bool& current) override {
    current = of(filter).current;
    return ZORIResult::Success;
  }
  ZORIResult GetNumberOfWorkingCoordinateSystems(int& count) override {
    count = static_cast<int>(systems.size());
    return ZORIResult::Success;
  }
  // Systems are 1-based integers.
  ZORIResult GetWorkingCoordinateSystemAt(int index, void*& system) override {
    system = entity(index + 1);
    return ZORIResult::Success;
  }
  // Undoes the shift made when the system was handed out: system 1 reads systems[0]. A value of 0
  // would be out of range and throw.
  ZORIResult GetMorphFromWorkingCoordinateSystem(void* system, ZORQMorph3D& morph) override {
    morph = systems.at(reinterpret_cast<std::intptr_t>(system) - 1);
    return ZORIResult::Success;
  }
  // The first system is the current one, whatever the table contains.
  ZORIResult GetStateFromWorkingCoordinateSystem(void* system, bool& current) override {
    current = reinterpret_cast<std::intptr_t>(system) == 1;
    return ZORIResult::Success;
  }
  // Notes are 1-based integers, parameters 100 · note + 1-based index.
  ZORIResult GetNumberOfNotes(int& count) override {
    count = static_cast<int>(noteParameters.size());
    return ZORIResult::Success;
  }
  ZORIResult GetIthNote(int index, ZORQIdentifier& note) override {
    note = ZORQIdentifier(entity(index + 1), ZORQDocumentFeatureTypeNote, this, nullptr);
    return ZORIResult::Success;
  }
  ZORIResult GetNameOfNote(const ZORQIdentifier& note, ZORQString& name) override {
    name = ZORQString(("note " + std::to_string(note.GetEntityValue())).c_str());
    return ZORIResult::Success;
  }
  ZORIResult GetNumberOfParametersInNote(const ZORQIdentifier& note, int& count) override {
    count = noteParameters.at(note.GetEntityValue() - 1);
    return ZORIResult::Success;
  }
  // Note 1 with three parameters gives 101, 102 and 103. The numbers stay distinct for up to 100
  // parameters per note: index 100 of note 1 would give 201, which is also index 0 of note 2.
  ZORIResult GetIthParameterFromNote(const ZORQIdentifier& note, int index, ZORQIdentifier& parameter) override {
    parameter = ZORQIdentifier(entity(100 * note.GetEntityValue() + index + 1), nullptr, this, nullptr);
    return ZORIResult::Success;
  }
  // The same answer for each parameter, so the tests can check that a group is made but not which
  // parameter ended up in it.
  ZORIResult GetParameterInfo(const ZORQIdentifier&, ZORQString& name, ZORQString& value, int& type) override {
    name = "length";
    value = "12";
    type = 1;
    return ZORIResult::Success;
  }

 private:
  // The cast is valid because the pointers come from GetIthLayerFilter, which hands out addresses
  // of Filter elements.
  static Filter& of(void* filter) { return *static_cast<Filter*>(filter); }
};

class DocumentFeatureImport : public ImportTest {
 protected:
  // The exporter is built on source(), so the base SetUp has to run first. No entity gets a layer
  // here; filter layers are named through their number alone.
  void SetUp() override {
    ImportTest::SetUp();
    features_ = std::make_unique<TableDocumentFeatures>(source());
    features_->attributes = &attributes_;
    // The option is set explicitly, so these tests do not depend on the value it had before.
    Ps_OptionDoc::TransferAttribute->SetValue(true);
  }
  // Imports the table as the test has filled it, then reads the summary, which is asked for after
  // post-processing. A failing ASSERT leaves just this function, not the test; systemsInSummary_
  // then keeps its -1 and the caller's comparison fails too.
  void import() {
    auto importer = this->importer<ZORQGenericDocFeatureImporter>(ZORQRepType::DocumentFeature);
    EXPECT_EQ(importer->DoImport(features_.get()), ZORIResult::Success);
    EXPECT_EQ(importer->DoPostProcess(), ZORIResult::Success);
    ZORQDefaultImporterSummary* summary = nullptr;
    const wchar_t* label = nullptr;
    ASSERT_EQ(importer->GetSummary(summary), ZORIResult::Success);
    // Item 0 of the summary counts the coordinate systems; the label is compared to make sure that
    // this is the item read.
    ASSERT_EQ(summary->GetItemAt(0, label, systemsInSummary_), ZORIResult::Success);
    EXPECT_EQ(std::wstring(label), L"Working Coordinate Systems");
  }
  // The groups of the document's point body of the given group type.
  std::vector<int> groups(Ps_AttGroupType::ZORQGenericGroupType wanted) {
    std::vector<int> found;
    for (ZORQMILTag group : jgeneric::testing::listOf(&ZORQMILPartGetGroups, target().GetManufacturingPointBody())) {
      Ps_AttGroupType::ZORQGenericGroupType type = Ps_AttGroupType::UnknownGroup;
      if (Ps_AttGroupType::Instance().get(group, type) && type == wanted) found.push_back(group);
    }
    return found;
  }

  // Declared before features_, which holds a pointer to it: members are destroyed in reverse
  // order, so the exporter goes first.
  TableAttributes attributes_;
  std::unique_ptr<TableDocumentFeatures> features_;
  int systemsInSummary_ = -1;
};

TEST_F(DocumentFeatureImport, BringsFiltersWithTheirLayersAndFillsTheAllLayersFilter) {
  // "Walls" names layers 3 and 7, which exist nowhere yet; "All" lists none and must receive its
  // layers from the import.
  features_->filters = {{"Walls", ZORQLayerFilterDefault, {3, 7}, true}, {"All", ZORQLayerFilterAllLayers, {}, false}};
  import();

  // The filter list is process-wide, so the exact count and the indexes below need it to be empty
  // when the test starts.
  ASSERT_EQ(Ps_DocumentTag::GetLayerFilters().count(), 2);
  ZORQGenericLayerFilter* walls = Ps_DocumentTag::GetLayerFilters()[0];
  ZORQGenericLayerFilter* all = Ps_DocumentTag::GetLayerFilters()[1];
  const wchar_t* name = nullptr;
  ASSERT_EQ(walls->GetName(name), ZORIResult::Success);
  EXPECT_EQ(std::wstring(name), L"Walls");
  bool current = false;
  walls->IsCurrent(current);
  EXPECT_TRUE(current);

  int count = 0;
  ASSERT_EQ(walls->GetNumLayers(count), ZORIResult::Success);
  ASSERT_EQ(count, 2);
  // Filled with null pointers, so a layer that GetLayerAt does not deliver stays null.
  std::vector<ZORQGenericLayer*> layers(2);
  for (int i = 0; i < 2; ++i) walls->GetLayerAt(i, layers[i]);
  EXPECT_EQ(idOf(layers[0]), 3);
  EXPECT_EQ(idOf(layers[1]), 7);
  EXPECT_EQ(nameOf(layers[0]), L"L3") << "a new layer is filled by its number";
  for (ZORQGenericLayer* layer : layers) EXPECT_GE(Ps_DocumentTag::GetLayers().find(layer), 0);

  // The exporter gave this filter no layers, so both must be the ones that "Walls" brought in.
  ASSERT_EQ(all->GetNumLayers(count), ZORIResult::Success);
  ASSERT_EQ(count, 2);
  ZORQGenericLayer* first = nullptr;
  all->GetLayerAt(0, first);
  // Compares addresses: the two filters share one layer object instead of holding equal copies.
  EXPECT_EQ(first, layers[0]);
}

TEST_F(DocumentFeatureImport, MakesCoordinateSystemsAndNotesAsGroups) {
  // A turn by 0.5 radians about z with a shift of 10 along x, so that losing either the rotation
  // or the origin shows in the comparison below.
  const ZORQMorph3D turned(ZORQAffine3D::Rotation(ZORQPoint3D(0, 0, 1), 0.5), ZORQPoint3D(10, 0, 0));
  features_->systems = {turned, ZORQMorph3D()};
  // Note 1 has three parameters, note 2 has none and is the case that must not produce a group.
  features_->noteParameters = {3, 0};
  // The key is the system's 1-based number, so this hides the second system and leaves the first
  // visible.
  attributes_.hidden[2] = true;
  import();

  EXPECT_EQ(systemsInSummary_, 2);
  const std::vector<int> systems = groups(Ps_AttGroupType::CoordinateSystemGroup);
  ASSERT_EQ(systems.size(), 2u);
  // Without a length factor from the conversion the origin keeps its place.
  ZORQMorph3D stored;
  ASSERT_TRUE(ZORQGenAttCoordinateSystem::Instance().Get(systems[0], stored));
  EXPECT_TRUE(stored.isEqual(turned, 1e-12));
  // Preset to false because the exporter reports system 1 as current; success of the lookup alone
  // would not prove the value.
  bool current = false;
  EXPECT_TRUE(ZORQGenAttCurrent::Instance().Get(systems[0], current));
  EXPECT_TRUE(current);
  ZORQString name;
  EXPECT_TRUE(ZORQGenericAttUnicodeName::Instance().get(systems[0], name));
  EXPECT_TRUE(name == ZORQString("system 1"));
  // Distinguishes three outcomes: -1 for nothing written, 0 for hidden, another value for shown.
  // The failed lookup on the first system leaves it for the second, which must write 0.
  int shown = -1;
  EXPECT_FALSE(Ps_AttShow::Instance().get(systems[0], shown)) << "a visible system gets no show attribute";
  EXPECT_TRUE(Ps_AttShow::Instance().get(systems[1], shown));
  EXPECT_EQ(shown, 0);

  const std::vector<int> notes = groups(Ps_AttGroupType::NoteGroup);
  ASSERT_EQ(notes.size(), 1u) << "a note without parameters makes no group";
  EXPECT_TRUE(ZORQGenericAttUnicodeName::Instance().get(notes[0], name));
  EXPECT_TRUE(name == ZORQString("note 1"));
}

}  // namespace
}  // namespace assemblyimport_test
