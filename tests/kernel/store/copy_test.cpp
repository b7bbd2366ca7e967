/*
 * Checks copyEntity by copying a body into a second, empty partition and an assembly within its
 * own. The body test gets back a map from source tags to copy tags, and a helper replays that map
 * on each source entity to say what the copy must look like. The tests then look at sizes, shared
 * payload, attributes and group members one by one. Both delete the source at the end, which shows
 * whether the copy still leans on it.
 */
#include <gtest/gtest.h>

#include <set>

#include "shapes.h"
#include "store/assembly.h"
#include "store/attributes.h"
#include "store/copy.h"
#include "store/deletion.h"
#include "store/dump.h"
#include "store/geometry.h"
#include "store/group.h"
#include "store/references.h"

namespace kernel {
namespace {

// The copy is the source with every tag renamed, in the current partition.
void expectRenamedCopy(const Store& store, const std::map<int, int>& mapping) {
  // Each source entity is taken by value, so renaming its tags here leaves the store as it was. A
  // tag absent from the mapping is kept, so a reference that leads out of the copied set must be
  // the same in the copy.
  for (auto [source, copy] : mapping) {
    Entity expected = *store.find(source);
    forEachTag(expected, [&](int& t) {
      auto it = mapping.find(t);
      if (it != mapping.end()) t = it->second;
    });
    // The partition is read now, not at the time of the copy, so the caller must not switch
    // partitions in between.
    expected.partition = store.currentPartition();
    EXPECT_EQ(dumpEntity(*store.find(copy)), dumpEntity(expected)) << source;
  }
}

TEST(Copy, ABodyComesWithTopologyGeometryAttributesAndGroups) {
  Store store;
  AttributeDefinition def;
  def.name = "ID";
  def.owners = {ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_GROUP, ZORQMIL_CLASS_SURFACE};
  def.fieldTypes = {ZORQMIL_FIELD_INTEGER};
  std::vector<std::pair<int, int>> told;
  def.callbacks.copied = [&](int from, int to) { told.emplace_back(from, to); };
  int id = store.createDefinition(def).value;

  Body cube = testing::makeCube(store);
  Face top = cube.faces().toVector()[1];
  int onFace = createAttribute(store, id, top.tag()).value;
  setField(store, onFace, 0, std::vector<int>{top.tag()});  // integers stay as written
  createAttribute(store, id, top.surface());
  int group = createGroup(store, cube.tag()).value;
  createAttribute(store, id, group);
  addMember(store, group, top.tag());

  int document = store.createPartition();
  store.setCurrentPartition(document);
  std::map<int, int> mapping;
  Body copy = Body::of(store, copyEntity(store, cube.tag(), &mapping).value);
  ASSERT_TRUE(copy);
  expectRenamedCopy(store, mapping);

  EXPECT_EQ(copy.faces().size(), 6u);
  EXPECT_EQ(copy.edges().size(), 12u);
  EXPECT_EQ(copy.type(), ZORQMIL_BODY_SOLID);
  // The partition was empty before the copy, so an entity made without an entry in the mapping
  // would show up as a difference in these counts.
  EXPECT_EQ(store.list(document, ListKind::All).size(), mapping.size());
  for (auto [source, target] : mapping) EXPECT_LT(source, target);  // all new tags

  Face copiedTop = Face::of(store, mapping.at(top.tag()));
  EXPECT_NE(copiedTop.surface(), top.surface());
  EXPECT_EQ(surfaceOf(store, copiedTop.surface()), surfaceOf(store, top.surface()));  // payload shared
  int copiedGroup = copy.groups().at(0);
  EXPECT_EQ(store.get<GroupData>(copiedGroup)->members, std::vector<int>{copiedTop.tag()});
  EXPECT_EQ(attributesOf(store, copiedGroup).size(), 1u);
  int copiedAttribute = attributesOf(store, copiedTop.tag()).at(0);
  // The field still holds the source face's tag although that tag is in the mapping: only real
  // references are renamed.
  EXPECT_EQ(std::get<std::vector<int>>(*field(store, copiedAttribute, 0).value), std::vector<int>{top.tag()});
  // One call for each attribute that was copied: on the face, on its surface and on the group.
  EXPECT_EQ(told.size(), 3u);

  EXPECT_EQ(deleteEntities(store, {cube.tag()}, {.orphanGeometry = true}), Error::None);  // the copy stands alone
  EXPECT_EQ(copy.faces().size(), 6u);
}

TEST(Copy, AnAssemblyGetsNewInstancesOfTheSameParts) {
  Store store;
  Body part = testing::makeCube(store);
  int assembly = createAssembly(store);
  Matrix4 shifted = TransformData{}.matrix;
  // One changed entry keeps the matrix apart from the default, so the comparison below can't pass
  // with a fresh transform.
  shifted[3] = 5;
  int transform = createTransform(store, shifted);
  int instance = createInstance(store, assembly, part.tag(), transform).value;

  int copy = copyEntity(store, assembly).value;
  const AssemblyData& copied = *store.get<AssemblyData>(copy);
  ASSERT_EQ(copied.instances.size(), 1u);
  const InstanceData& placed = *store.get<InstanceData>(copied.instances[0]);
  EXPECT_NE(copied.instances[0], instance);
  EXPECT_EQ(placed.assembly, copy);
  EXPECT_EQ(placed.part, part.tag());
  EXPECT_NE(placed.transform, transform);
  EXPECT_EQ(store.get<TransformData>(placed.transform)->matrix, shifted);

  EXPECT_EQ(deleteEntities(store, {assembly}), Error::None);
  EXPECT_EQ(deleteEntities(store, {part.tag()}), Error::PartPlaced);  // the copy places it still
  // This instance went with its assembly, so its tag is dead, while the copy's instance is alive
  // and is refused for its class.
  EXPECT_EQ(copyEntity(store, instance).error, Error::NotAnEntity);
  EXPECT_EQ(copyEntity(store, copied.instances[0]).error, Error::WrongClass);
}

}  // namespace
}  // namespace kernel
