// Assemblies and instances over a nested assembly: component views, walks, names and reflection.
#include <algorithm>
#include <set>

#include "attributes/ps_attidentity.h"
#include "conversion/ps_morph.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_instancetag.h"
#include "topology_fixture.h"
#include "zorqmorph.h"

namespace {

using namespace topology_testing;
using jgeneric::testing::makeAssembly;
using jgeneric::testing::place;
using kernel::testing::makeCube;

// Builds assemblies through kernel calls, then asks the Ps_ tag classes about them and compares
// the answers as kernel tags; as<> leads from a tag to an object, Ps_TagOf and tagsOf lead back.
// Several tests share the tree of Nested, where one part is reached by more than one path. The
// others label single entities with attributes and read names, ids and kinds from them. placeAt
// creates the transform first, because the instance definition refers to it by tag when the
// instance is created.
ZORQMILTag placeAt(ZORQMILTag assembly, ZORQMILTag part, const ZORQPoint3D& shift) {
  ZORQMILInstanceDef def;
  def.part = part;
  def.assembly = assembly;
  const ZORQMILMorphDef matrix = Ps_Morph(ZORQMorph3D(ZORQAffine3D(), shift));
  EXPECT_EQ(ZORQMILCreateTransform(&matrix, &def.transform), ZORQMIL_OK);
  ZORQMILTag instance = 0;
  EXPECT_EQ(ZORQMILInstanceCreate(&def, &instance), ZORQMIL_OK);
  return instance;
}

// top places body a twice and sub-assembly s twice; s places body b and sub-assembly t; t places body c.
struct Nested {
  // Member initialisers run before the constructor body, so all six parts exist when the first
  // placement is made.
  ZORQMILTag a = makeCube(true).body, b = makeCube(true).body, c = makeCube(true).body;
  ZORQMILTag top = makeAssembly(), s = makeAssembly(), t = makeAssembly();
  Nested() {
    placeAt(t, c, {0, 0, 5});
    place(s, b);
    placeAt(s, t, {0, 3, 0});
    // The tests find a at components 0 and 1 and s at 2 and 3, with the shifted a second and the
    // shifted s third, so the order of these four calls is part of the fixture.
    place(top, a);
    placeAt(top, a, {2, 0, 0});
    placeAt(top, s, {10, 0, 0});
    place(top, s);
  }
};

// A set drops order and repeats, so it suits walks that promise neither; a part listed twice goes
// unnoticed unless the count is checked as well.
template <class Tag>
std::set<ZORQMILTag> setOf(const ZORQDynamicArray<Tag*>& list) {
  std::vector<ZORQMILTag> tags = tagsOf(list);
  return {tags.begin(), tags.end()};
}

TEST_F(Topology, AnAssemblyListsItsPlacementsAndSubReferencesInKernelOrder) {
  const Nested n;
  const Ps_AssemblyTag* top = as<Ps_AssemblyTag>(n.top);
  const std::vector<ZORQMILTag> instances = listOf(ZORQMILAssemblyGetInstances, n.top);
  EXPECT_EQ(tagsOf(top->GetPlacements()), (std::vector<ZORQMILTag>{instances[0], instances[1]}));
  EXPECT_EQ(tagsOf(top->GetSubReferences()), (std::vector<ZORQMILTag>{instances[2], instances[3]}));
  ASSERT_EQ(top->GetNumberOfComponents(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Ps_TagOf(top->GetComponentAt(i)), instances[i]);
  EXPECT_EQ(top->GetComponentAt(4), nullptr);
  const Ps_InstanceTag* placement = top->GetComponentAt(0);
  EXPECT_EQ(placement->getPart(), n.a);
  EXPECT_EQ(Ps_TagOf(placement->getSolid()), n.a);
  EXPECT_FALSE(placement->isPsAssem());
  EXPECT_TRUE(top->GetComponentAt(2)->isPsAssem());
  EXPECT_EQ(Ps_TagOf(top->GetComponentAt(2)->getDefinition()), n.s);
}

TEST_F(Topology, TheManufacturingPointBodyIsNoComponentButStillAPlacement) {
  const ZORQMILTag assembly = makeAssembly();
  const ZORQMILTag point = kernel::testing::makePointBody({0, 0, 0});
  // The mark sits on the body, not on the instance. The counts below only mean something for a
  // marked body, so the test stops here if it cannot be set.
  ASSERT_TRUE(Ps_AttMIPointBody::Instance().set(point));
  place(assembly, point);
  const Ps_AssemblyTag* tag = as<Ps_AssemblyTag>(assembly);
  EXPECT_EQ(tag->GetNumberOfComponents(), 0);
  EXPECT_EQ(tag->GetComponentAt(0), nullptr);
  EXPECT_EQ(tag->GetPlacements().count(), 1);
}

TEST_F(Topology, WalksDownANestedAssemblyVisitEachPartAsOftenAsTheyPromise) {
  const Nested n;
  Ps_AssemblyTag* top = as<Ps_AssemblyTag>(n.top);

  ZORQDynamicArray<Ps_AssemblyTag*> perPath;
  top->getSubAssemblies(perPath);
  // Each path counts, and a parent comes before what it holds: top refers to s twice and each s
  // leads to t, so both appear twice. The hash list overload keeps one entry for each, hence 2.
  EXPECT_EQ(tagsOf(perPath), (std::vector<ZORQMILTag>{n.s, n.t, n.s, n.t}));
  ZORQHashList<Ps_AssemblyTag*> once;
  top->getSubAssemblies(once);
  EXPECT_EQ(once.count(), 2);

  ZORQDynamicArray<Ps_AssemblyTag*> components;
  top->fetchReferredCmpnts(components);
  EXPECT_EQ(tagsOf(components), (std::vector<ZORQMILTag>{n.s, n.t}));
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  top->fetchReferredBodies(bodies);
  EXPECT_EQ(tagsOf(bodies), (std::vector<ZORQMILTag>{n.a, n.b, n.c}));

  const ZORQDynamicArray<int> parts = top->getAllUniqRefferedParts();
  EXPECT_EQ(std::set<int>(parts.begin(), parts.end()), (std::set<int>{n.a, n.b, n.c, n.s, n.t}));
  EXPECT_EQ(parts.count(), 5);
  // Unlike the lists above, this walk includes the assembly it starts from.
  EXPECT_EQ(setOf(top->getsubAssembliesEnum(top)), (std::set<ZORQMILTag>{n.top, n.s, n.t}));
  EXPECT_EQ(setOf(top->getSolidsEnum(nullptr)), (std::set<ZORQMILTag>{n.a, n.b, n.c}));

  const Nested other;
  EXPECT_EQ(setOf(as<Ps_AssemblyTag>(other.top)->getSolidsEnum(nullptr)),
            (std::set<ZORQMILTag>{other.a, other.b, other.c}));
  ZORQDynamicArray<Ps_BodyTag*> none;
  // Tag 0 stands for the null definition: the walk can be called on it and adds nothing to the
  // list.
  as<Ps_AssemblyTag>(0)->fetchReferredBodies(none);
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(Topology, AnInstanceGivesItsPlacementAsAMorph) {
  const Nested n;
  const Ps_AssemblyTag* top = as<Ps_AssemblyTag>(n.top);
  EXPECT_TRUE(top->GetComponentAt(0)->getMorph().IsIdentity(0.0));
  EXPECT_TRUE(top->GetComponentAt(1)->getMorph().isEqual(ZORQMorph3D(ZORQAffine3D(), {2, 0, 0}), 1e-15));
}

TEST_F(Topology, DefinitionNamesDropACopyCountAfterTheFirstCharacterOfABodysLabel) {
  struct Case {
    ZORQMILTag definition;
    const char* label;
    const char* name;
  };
  // The cut is made at a semicolon only if a character stands before it, so ";2" stays whole, and
  // the assembly keeps "Top;1" as it is.
  const Case cases[] = {
      {makeCube().body, "Bolt;2", "Bolt"},
      {makeCube().body, ";2", ";2"},
      {makeCube().body, "Nut", "Nut"},
      {makeAssembly(), "Top;1", "Top;1"},
  };
  for (const Case& c : cases) {
    setText(c.definition, "ATTRIB_JGENERIC_NAME", c.label);
    ZORQString name;
    EXPECT_EQ(as<Ps_BodyTag>(c.definition)->GetName(name), ZORIResult::Success);
    EXPECT_TRUE(name == c.name) << c.label;
  }
  // A body without a label leaves the caller's string as it was, so a caller must set its own
  // default first.
  ZORQString untouched("kept");
  as<Ps_BodyTag>(makeCube().body)->GetName(untouched);
  EXPECT_TRUE(untouched == "kept");
}

TEST_F(Topology, AWideLabelWinsOverTheNarrowOneUnlessItIsEmpty) {
  struct Case {
    const char16_t* wide;
    const char* name;
  };
  for (const Case& c : {Case{u"Écrou;3", "Écrou"}, Case{u"", "Nut"}}) {
    const ZORQMILTag body = makeCube().body;
    // The narrow label is there in both cases, so the result tells which one was used: the wide
    // "Écrou;3" wins and loses its count, while the empty wide label falls back to "Nut".
    setText(body, "ATTRIB_JGENERIC_NAME", "Nut");
    ASSERT_EQ(
        ZORQMILAttribSetUniCodeString(plainAttribute(body, "ZORATTRIB_UNICODENAME", ZORQMIL_FIELD_UNICODE), 0, c.wide),
        ZORQMIL_OK);
    ZORQString name;
    as<Ps_BodyTag>(body)->GetName(name);
    EXPECT_TRUE(name == ZORQString(c.name)) << c.name;
  }
}

TEST_F(Topology, DefinitionQueriesOnAssembliesBodiesAndTheNullDefinition) {
  const ZORQMILTag assembly = makeAssembly(), body = makeCube().body;
  // A true answer does not prove that an assembly exists, since the null definition gives it too.
  EXPECT_TRUE(as<Ps_AssemblyTag>(0)->IsAssembly());
  EXPECT_TRUE(as<Ps_AssemblyTag>(assembly)->IsAssembly());
  EXPECT_FALSE(as<Ps_BodyTag>(body)->IsAssembly());
  setText(assembly, "ATTRIB_JGENERIC_PART_DEFINITION", "true");
  EXPECT_TRUE(as<Ps_AssemblyTag>(assembly)->IsFreePartAssemblyNode());
  EXPECT_FALSE(as<Ps_BodyTag>(body)->IsFreePartAssemblyNode());
}

TEST_F(Topology, AnInstanceNameAndIdComeFromItsAttributesOrLeaveTheString) {
  const ZORQMILTag instance = place(makeAssembly(), makeCube().body);
  ZORQString name("none"), id("none");
  as<Ps_InstanceTag>(instance)->GetName(name);
  as<Ps_InstanceTag>(instance)->GetId(id);
  EXPECT_TRUE(name == "none");
  EXPECT_TRUE(id == "none");
  setText(instance, "ATTRIB_JGENERIC_NAME", "Wheel");
  setText(instance, "ATTRIB_JGENERIC_ID", "W-1");
  as<Ps_InstanceTag>(instance)->GetName(name);
  as<Ps_InstanceTag>(instance)->GetId(id);
  EXPECT_TRUE(name == "Wheel");
  EXPECT_TRUE(id == "W-1");
}

// Whether some instance at any level below the assembly carries a transform.
bool anyTransformBelow(ZORQMILTag assembly) {
  for (ZORQMILTag instance : listOf(ZORQMILAssemblyGetInstances, assembly)) {
    ZORQMILInstanceDef def;
    EXPECT_EQ(ZORQMILInstanceGetData(instance, &def), ZORQMIL_OK);
    // Tag 0 in this field means no transform. One hit settles the answer, so the walk stops there.
    if (def.transform != 0) return true;
    int partClass = 0;
    ZORQMILEntityGetClass(def.part, &partClass);
    if (partClass == ZORQMIL_CLASS_ASSEMBLY && anyTransformBelow(def.part)) return true;
  }
  return false;
}

TEST_F(Topology, ReflectionCopiesTheTreeWithItsPlacementsAndTheMorphInTheBodies) {
  const Nested n;
  const ZORQMorph3D mirror(ZORQAffine3D::FromColumns({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}), {0, 0, 0});
  Ps_AssemblyTag* reflected = as<Ps_AssemblyTag>(n.top)->ApplyReflection(mirror);
  ASSERT_NE(reflected, nullptr);
  // With no transform left in the copy, each body's own coordinates must already hold its
  // placement and the mirror, which is what the vertex checks below rely on.
  EXPECT_FALSE(anyTransformBelow(Ps_TagOf(reflected)));
  EXPECT_EQ(reflected->GetPlacements().count(), 2);
  ASSERT_EQ(reflected->GetSubReferences().count(), 2);
  // Index 0 is the s shifted by 10; through the unshifted one, c would end up between -1 and 0 in
  // x.
  Ps_AssemblyTag* s = reflected->GetSubReferences()[0]->getDefinition();
  ASSERT_EQ(s->GetSubReferences().count(), 1);
  Ps_AssemblyTag* t = s->GetSubReferences()[0]->getDefinition();
  ASSERT_EQ(t->GetPlacements().count(), 1);
  // c lies at (0, 3, 5) within s, which lies at (10, 0, 0): mirrored in x, its box spans x from -11 to -10.
  const ZORQMILTag c = Ps_TagOf(t->GetPlacements()[0]->getSolid());
  EXPECT_NE(c, n.c);
  double low = 1e300, high = -1e300;
  for (const ZORQMILPointDef& p : vertexPoints(c)) {
    low = std::min(low, p.x);
    high = std::max(high, p.x);
  }
  EXPECT_NEAR(low, -11.0, 1e-12);
  EXPECT_NEAR(high, -10.0, 1e-12);
  EXPECT_NEAR(vertexBoxVolume(c), 1.0, 1e-12);
  for (const ZORQMILPointDef& p : vertexPoints(n.c)) EXPECT_TRUE(p.x == 0.0 || p.x == 1.0) << "the original stays";
  ZORQDynamicArray<Ps_BodyTag*> originals;
  as<Ps_AssemblyTag>(n.top)->fetchReferredBodies(originals);
  EXPECT_EQ(tagsOf(originals), (std::vector<ZORQMILTag>{n.a, n.b, n.c}));
}

TEST_F(Topology, ReleasingAnAssemblyDeletesEveryPartBelowIt) {
  const Nested n;
  // Both a and s hang on two instances, so the deletion has to cope with a part that is reached
  // more than once.
  as<Ps_AssemblyTag>(n.top)->release();
  for (ZORQMILTag tag : {n.top, n.s, n.t, n.a, n.b, n.c}) EXPECT_FALSE(jgeneric::testing::isEntity(tag)) << tag;
}

}  // namespace
