// The document over real kernel bodies: sorting by body type, copies, assemblies made from bodies, layers
// from layer numbers, the topology caches and the deletion by a captive document.
#include <algorithm>
#include <vector>

#include "document_fixture.h"
#include "jmil/assembly.h"
#include "jmil/attribute.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "layer/zorqgenericlayer.h"
#include "options/ps_optiondoc.h"
#include "session/ps_kernelarray.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"

namespace document_test {
namespace {

using jgeneric::testing::isEntity;
using jgeneric::testing::makeAssembly;
using jgeneric::testing::makeTetrahedron;
using jgeneric::testing::makeTriangleSheet;
using jgeneric::testing::place;
using jgeneric::testing::Tetrahedron;

// Each caller asks for the definition by name, and setInteger runs this again for every face it
// marks. A repeated name must therefore yield the definition that the earlier attributes were made
// with, or hasAttribute would not find them.
int integerDefinition(const char* name) {
  const int owners[] = {ZORQMIL_CLASS_BODY,   ZORQMIL_CLASS_FACE,     ZORQMIL_CLASS_EDGE,
                        ZORQMIL_CLASS_VERTEX, ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_INSTANCE};
  const ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
  // The 6 is the length of owners and the 1 the number of fields, so both must change together
  // with those arrays.
  const ZORQMILAttribDefnDef def(name, ZORQMIL_DEFCLASS_PLAIN, 6, owners, 1, &field);
  int definition = 0;
  ZORQMILCreateAttribDef(&def, &definition);
  return definition;
}

// The ASSERT needs a void function and, when it fails, leaves only this helper: the calling test
// goes on without the attribute.
void setInteger(int entity, const char* name, int value) {
  int attribute = 0;
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(entity, integerDefinition(name), &attribute), ZORQMIL_OK);
  ZORQMILAttribSetIntegers(attribute, 0, 1, &value);
}

// The tag starts at 0, so a lookup that stores nothing reads as "no attribute".
bool hasAttribute(int entity, const char* name) {
  int attribute = 0;
  ZORQMILEntityGetFirstAttrib(entity, integerDefinition(name), &attribute);
  return attribute != 0;
}

std::vector<int> tagsOf(const ZORQDynamicArray<Ps_BodyTag*>& list) {
  std::vector<int> tags;
  for (Ps_BodyTag* item : list) tags.push_back(Ps_TagOf(item));
  return tags;
}

// A null layer, a failed count and an empty layer all give an empty list, so the result of
// layer(id) can be passed on unchecked.
std::vector<int> entitiesOf(const ZORQGenericLayer* layer) {
  int count = 0;
  if (!layer || layer->GetNumberOfEntities(count) != ZORIResult::Success) return {};
  std::vector<int> tags(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) layer->GetEntityAt(i, tags[static_cast<std::size_t>(i)]);
  return tags;
}

class Bodies : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    solid = makeTetrahedron();
    sheet = makeTriangleSheet();
    holder = makeDocument(false);
  }
  // The layer list is static and shared by all documents, so resetting the holder is no substitute
  // for this loop. The layers in it are owned by the test, and the clear must follow the deletes,
  // or the list would keep dangling pointers.
  void TearDown() override {
    for (ZORQGenericLayer* layer : Ps_DocumentTag::_layerVec) delete layer;
    Ps_DocumentTag::_layerVec.clear();
    holder.reset();
    DocumentTest::TearDown();
  }

  // The status is dropped on purpose: an unknown id shows as null, which entitiesOf turns into an
  // empty list.
  ZORQGenericLayer* layer(int id) {
    ZORQGenericLayer* found = nullptr;
    document().GetLayerById(id, found);
    return found;
  }
  Ps_DocumentTag& document() { return tagOf(holder); }

  Tetrahedron solid;
  int sheet = 0;
  ZORQDocumentHandle holder;
};

TEST_F(Bodies, SortsBodiesByTypeAndVisibility) {
  const int hidden = makeTetrahedron().body;
  // A show value of 0 marks this tetrahedron as hidden. Otherwise it is a solid like the first, so
  // only the hidden option can tell the two apart.
  setInteger(hidden, "ATTRIB_JGENERIC_SHOW", 0);
  struct Case {
    bool solids, sheets, hiddenEntities;
    std::vector<int> kept;
  };
  // The expected lists are exact and ordered. The third case turns sheets off and hidden entities
  // on, so of the three parts it drops the sheet and keeps both tetrahedra.
  const std::vector<Case> cases = {
      {true, true, false, {solid.body, sheet}},
      {false, true, false, {sheet}},
      {true, false, true, {solid.body, hidden}},
  };
  ZORQDocumentHandle reader = makeDocument(true);
  for (int part : {solid.body, sheet, hidden}) tagOf(reader).AddPart(part);
  // The parts were added once, but the same reader is loaded for each case. DoLoad must refill the
  // solids from the parts each time, since appending would leave the earlier case's bodies in the
  // list.
  for (const Case& c : cases) {
    Ps_OptionDoc::_translateSolidBodies->SetValue(c.solids);
    Ps_OptionDoc::_translateSheetBodies->SetValue(c.sheets);
    Ps_OptionDoc::_translateHiddenEntities->SetValue(c.hiddenEntities);
    EXPECT_EQ(reader->DoLoad(), ZORIResult::Success);
    EXPECT_EQ(tagsOf(tagOf(reader).GetSolids()), c.kept);
  }
}

TEST_F(Bodies, CopiesABodyPlacedTwiceOnce) {
  const int assembly = makeAssembly();
  place(assembly, solid.body);
  place(assembly, solid.body);
  int copy = 0;
  ZORQDynamicArray<int> created;
  // The created list takes the bodies that were copied and not the new assembly, so it holds one
  // tag here although two entities came into being.
  ASSERT_TRUE(Ps_DocumentTag::entityCopy(assembly, copy, created, false));
  ASSERT_EQ(created.count(), 1);
  Ps_KernelArray<int> parts;
  ASSERT_EQ(ZORQMILAssemblyGetParts(copy, parts.count(), parts.data()), ZORQMIL_OK);
  ASSERT_EQ(parts.size(), 1);  // both instances place the one copy
  EXPECT_EQ(parts[0], created[0]);
  EXPECT_NE(created[0], solid.body);

  ZORQDynamicArray<int> bodyCreated;
  // For a bare body the copy is itself the created body, so the same tag comes back both ways.
  ASSERT_TRUE(Ps_DocumentTag::entityCopy(sheet, copy, bodyCreated, false));
  ASSERT_EQ(bodyCreated.count(), 1);
  EXPECT_EQ(bodyCreated[0], copy);
}

TEST_F(Bodies, MakesAnAssemblyOfTheBodiesGiven) {
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  // The 0 in the middle becomes a null tag. It must be skipped without ending the loop over the
  // bodies: three entries go in, and two parts come out in the order given.
  for (int body : {solid.body, 0, sheet}) bodies.add(Ps_AsTag<Ps_BodyTag>(body));
  Ps_AssemblyTag* assembly = document().CreateAssemblyFromBodies(bodies);
  Ps_KernelArray<int> parts;
  ASSERT_EQ(ZORQMILAssemblyGetParts(Ps_TagOf(assembly), parts.count(), parts.data()), ZORQMIL_OK);
  EXPECT_EQ(std::vector<int>(parts.begin(), parts.end()), (std::vector<int>{solid.body, sheet}));
  // The new assembly is only returned. The document does not list it, so a caller that wants it
  // there must append it.
  EXPECT_EQ(document().GetNumberOfAssemblies(), 0);
}

TEST_F(Bodies, SortsTagsIntoTheListsByClass) {
  const int kept = makeAssembly(), added = makeAssembly();
  document().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(kept));
  document().appendSolid(Ps_AsTag<Ps_BodyTag>(sheet));
  // A face is neither a body nor an assembly, so no list takes it and the call says so.
  EXPECT_FALSE(document().AddEntity(solid.faces[0]));
  ZORQDynamicArray<int> tags;
  for (int tag : {solid.faces[1], solid.body, added}) tags.add(tag);
  // The two lists are treated differently. The solids are replaced, so the sheet appended above is
  // gone, while the assemblies are added to, so kept stays at index 0 and added follows at 1. The
  // face among the tags is passed over.
  document().ResetBodyArray(tags);
  EXPECT_EQ(tagsOf(document().GetSolids()), std::vector<int>{solid.body});
  ASSERT_EQ(document().GetNumberOfAssemblies(), 2);
  EXPECT_EQ(Ps_TagOf(document().GetAssemblyAt(0)), kept);
  EXPECT_EQ(Ps_TagOf(document().GetAssemblyAt(1)), added);
}

TEST_F(Bodies, AManifoldBodyIsItsOwnOnlyPiece) {
  const ZORQDynamicArray<int> pieces = Ps_DocumentTag::GetManifoldBodies(solid.body);
  ASSERT_EQ(pieces.count(), 1);
  EXPECT_EQ(pieces[0], solid.body);
  // Tag 0 has no pieces at all, not even itself.
  EXPECT_TRUE(Ps_DocumentTag::GetManifoldBodies(0).isEmpty());
}

TEST_F(Bodies, FacesOnTheirBodysLayerAreNotListedAgain) {
  setInteger(solid.body, "ATTRIB_JGENERIC_LAYER", 5);
  // The body is on layer 5. Faces 0 and 2 share that layer and are covered by the body's own
  // entry, while faces 1 and 3 differ and are listed on layer 7.
  const int layers[] = {5, 7, 5, 7};
  for (int i = 0; i < 4; ++i) setInteger(solid.faces[i], "ATTRIB_JGENERIC_LAYER", layers[i]);
  // The layer numbers are found even with definition 0. The argument only decides whether the
  // attributes are removed from the faces afterwards.
  EXPECT_EQ(document().CreateLayersForBody(solid.body, 0), ZORIResult::Success);
  EXPECT_EQ(entitiesOf(layer(5)), std::vector<int>{solid.body});
  EXPECT_EQ(entitiesOf(layer(7)), (std::vector<int>{solid.faces[1], solid.faces[3]}));
  EXPECT_TRUE(hasAttribute(solid.faces[0], "ATTRIB_JGENERIC_LAYER"));  // kept without a definition
}

TEST_F(Bodies, ABodyWithoutALayerJoinsItsFacesMajority) {
  // Layer 2 holds three of the four faces and layer 3 holds one, so the body goes to layer 2. It
  // is added after the faces, which is why it comes last in the expected list.
  const int layers[] = {2, 3, 2, 2};
  for (int i = 0; i < 4; ++i) setInteger(solid.faces[i], "ATTRIB_JGENERIC_LAYER", layers[i]);
  const int definition = integerDefinition("ATTRIB_JGENERIC_LAYER");
  // With a real definition the layer attributes are taken off the faces once they have been
  // sorted, unlike in the test above, which passes 0.
  EXPECT_EQ(document().CreateLayersForBody(solid.body, definition), ZORIResult::Success);
  EXPECT_EQ(entitiesOf(layer(2)), (std::vector<int>{solid.faces[0], solid.faces[2], solid.faces[3], solid.body}));
  EXPECT_EQ(entitiesOf(layer(3)), std::vector<int>{solid.faces[1]});
  for (int face : solid.faces) EXPECT_FALSE(hasAttribute(face, "ATTRIB_JGENERIC_LAYER"));
}

TEST_F(Bodies, RectifyingRebuildsEveryLayerMetFromScratch) {
  Ps_OptionDoc::TransferLayer->SetValue(true);
  auto* seven = new ZORQGenericLayer();
  seven->SetLayerId(7);
  // The tags 999 and 998 stand for stale entries. Layer 7 is met on the body's topology, so 999
  // must go; nothing in the body is on layer 8, so 998 stays.
  seven->AddEntity(999);
  auto* eight = new ZORQGenericLayer();
  eight->SetLayerId(8);
  eight->AddEntity(998);
  document().AddLayer(seven);
  document().AddLayer(eight);
  setInteger(solid.faces[0], "ATTRIB_JGENERIC_LAYER", 7);
  setInteger(solid.edges[0], "ATTRIB_JGENERIC_LAYER", 7);
  setInteger(solid.vertices[0], "ATTRIB_JGENERIC_LAYER", 9);  // no such layer: none is made
  // Rectifying starts from the listed solids, and the attributes on faces and edges are reached
  // through this body. The body has no layer number of its own and so appears in neither list.
  document().appendSolid(Ps_AsTag<Ps_BodyTag>(solid.body));
  EXPECT_EQ(document().RectifyLayers(), ZORIResult::Success);
  EXPECT_EQ(entitiesOf(seven), (std::vector<int>{solid.faces[0], solid.edges[0]}));
  EXPECT_EQ(entitiesOf(eight), std::vector<int>{998});
  EXPECT_EQ(Ps_DocumentTag::GetNumberOfLayers(), 2);
}

TEST_F(Bodies, FillsTheCachesOncePerBody) {
  document().appendSolid(Ps_AsTag<Ps_BodyTag>(solid.body));
  document().FillCache();
  ZORQPSBodyCache* entry = Ps_DocumentTag::bodyCacheMap.find(Ps_AsTag<Ps_BodyTag>(solid.body));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->getNumberOfFaces(), 4);
  ZORQPSShellCache* shell = Ps_DocumentTag::shellCacheMap.find(Ps_AsTag<Ps_ShellTag>(solid.shell));
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->getNumberOfFaces(), 4);
  document().FillCache();
  // The same address shows that the second call found the entry and did not build another one.
  EXPECT_EQ(Ps_DocumentTag::bodyCacheMap.find(Ps_AsTag<Ps_BodyTag>(solid.body)), entry);
  EXPECT_EQ(Ps_DocumentTag::bodyCacheMap.count(), 1);
  // The returned handle is dropped at the end of this statement, so the document is both made and
  // destroyed here. The entry and shell pointers must not be used after it.
  makeDocument(true);  // any other document's life empties the caches
  EXPECT_EQ(Ps_DocumentTag::bodyCacheMap.count(), 0);
}

TEST_F(Bodies, ACaptiveDocumentDeletesWhatItListsAtItsEnd) {
  const int assembly = makeAssembly();
  place(assembly, sheet);
  {
    // The inner block ends the captive's life before the checks, while the fixture's own document
    // lives on.
    ZORQDocumentHandle captive = makeDocument(false, true);
    tagOf(captive).appendSolid(Ps_AsTag<Ps_BodyTag>(solid.body));
    // Only the assembly is listed, not the sheet that it places. The sheet is expected to go all
    // the same, so the deletion reaches the parts of a listed assembly.
    tagOf(captive).appendAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));
  }
  for (int gone : {solid.body, assembly, sheet}) EXPECT_FALSE(isEntity(gone)) << gone;
}

TEST_F(Bodies, ChoosesTheWholeBodyOrFacesOfTheKindsAsked) {
  ZORQDynamicArray<int> out;
  ZORQHashList<int> planes;
  planes.add(Ps_DocumentTag::Plane);
  EXPECT_FALSE(Ps_DocumentTag::selectedFaces(solid.body, out, planes));  // its faces have no surfaces
  EXPECT_TRUE(out.isEmpty());
  ZORQHashList<int> whole;
  whole.add(Ps_DocumentTag::WholeBody);
  // The choice of the whole body adds the body's own tag and not its faces. The list was left
  // empty by the refused call above, so it holds exactly one entry now.
  EXPECT_TRUE(Ps_DocumentTag::selectedFaces(solid.body, out, whole));
  EXPECT_EQ(out.count(), 1);
  EXPECT_EQ(out[0], solid.body);
}

TEST_F(Bodies, ApplyingAUnitRescalesTheSolidsOnceAndTakesTheUnit) {
  const ZORQMILTag cube = kernel::testing::makeCube(true, 2.0).body;
  document().appendSolid(Ps_AsTag<Ps_BodyTag>(cube));
  // The unit has to be set before applyUnit, which scales by the ratio between the document's unit
  // and the one asked for.
  document().SetUnit(ZORQUnitMetre);
  // Reads the highest x from the kernel on each call, so it sees the geometry as it stands then.
  // The start value lies far below any coordinate of the cube.
  const auto highCorner = [&] {
    double high = -1e300;
    for (ZORQMILTag vertex : jgeneric::testing::listOf(ZORQMILBodyGetVertices, cube)) {
      ZORQMILTag point = 0;
      ZORQMILPointDef at{};
      ZORQMILVertexGetPoint(vertex, &point);
      ZORQMILGetPoint(point, &at);
      high = std::max(high, at.x);
    }
    return high;
  };
  const double before = highCorner();

  document().applyUnit(Gk_Unit::meter);
  EXPECT_DOUBLE_EQ(highCorner(), before) << "the same unit changes nothing";

  document().applyUnit(Gk_Unit::millimeter);
  // From metres to millimetres the factor is 1000, so a corner at x = 1 would move to x = 1000.
  // Scaling twice would give 1000000 and fail here.
  EXPECT_NEAR(highCorner(), 1000 * before, 1e-9);
  ZORQUnit unit = ZORQUnitUnset;
  document().GetUnit(unit);
  EXPECT_EQ(unit, ZORQUnitMillimetre);
}

}  // namespace
}  // namespace document_test
