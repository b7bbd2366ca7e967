/*
 * Checks what deleteEntities removes, what it refuses and what it leaves behind, for geometry,
 * bodies, assemblies, instances, attributes and groups. Refusals are tested by comparing a dump of
 * the partition from before the call with one from after it, so a partial deletion would be seen.
 * Accepted deletions are tested through the partition lists, the alive state of single tags and
 * the deletion callback. Several tests go on to delete what an earlier step freed, so their steps
 * depend on order.
 */
#include <gtest/gtest.h>

#include "shapes.h"
#include "store/assembly.h"
#include "store/attributes.h"
#include "store/deletion.h"
#include "store/dump.h"
#include "store/geometry.h"
#include "store/group.h"

namespace kernel {
namespace {

using testing::makeCube;

TEST(Deletion, GeometryInUseIsRefusedHarmlessly) {
  Store store;
  int p = store.currentPartition();
  Body cube = makeCube(store);
  Face face = cube.faces().toVector()[0];
  int surface = face.surface();
  int basis = createCurve(store, ZORQMIL_CLASS_LINE, nullptr).value;
  int trimmed = createCurve(store, ZORQMIL_CLASS_TRIMMED_CURVE, nullptr, {basis}).value;
  std::string before = dump(store, p);

  EXPECT_EQ(deleteEntities(store, {surface}), Error::GeometryInUse);
  EXPECT_EQ(deleteEntities(store, {basis}), Error::GeometryInUse);  // the trimmed curve uses it
  EXPECT_EQ(toResult(Error::GeometryInUse), ZORQMIL_ERR_GEOMETRY_IN_USE);
  EXPECT_EQ(dump(store, p), before);

  // Alone, the basis was refused above. It may go here because its one user is in the same call.
  EXPECT_EQ(deleteEntities(store, {trimmed, basis}), Error::None);
  // Surface 0 stands for none, so this takes the plane off the face and ends the use that blocked
  // its deletion.
  TopologyEditor(store).attachSurface(face, 0, true);  // detached, it may go
  EXPECT_EQ(deleteEntities(store, {surface}), Error::None);
}

TEST(Deletion, ABodyTakesItsTopologyAndOnlyOrphanGeometryWhenAsked) {
  Store store;
  int p = store.currentPartition();
  Body kept = makeCube(store), plain = makeCube(store), orphaning = makeCube(store);
  int shared = kept.faces().toVector()[0].surface();
  // The face gives up its own plane, which becomes free, and kept's plane now has users in two
  // bodies.
  TopologyEditor(store).attachSurface(orphaning.faces().toVector()[0], shared, true);
  // A cube has 8 points, 12 curves and 6 planes, so plain leaves 26 free entities, and the
  // replaced plane makes 27.
  const std::size_t freed = 8 + 12 + 6 + 1;  // plain's geometry, and the plane orphaning no longer uses

  ASSERT_EQ(deleteEntities(store, {plain.tag()}), Error::None);
  EXPECT_EQ(store.list(p, ListKind::FreeGeometry).size(), freed);  // left free-standing
  ASSERT_EQ(deleteEntities(store, {orphaning.tag()}, {.orphanGeometry = true}), Error::None);
  // The count stays at 27: the option removes what this deletion orphans, not geometry that was
  // already free.
  EXPECT_EQ(store.list(p, ListKind::FreeGeometry).size(), freed);  // its own went with it
  EXPECT_TRUE(store.alive(shared));                                // kept's surface stays
  EXPECT_EQ(store.list(p, ListKind::Bodies), std::set<int>{kept.tag()});
  // The tags are copied into a vector first, because the deletion changes the very set they are
  // listed in.
  EXPECT_EQ(deleteEntities(store, std::vector<int>(store.list(p, ListKind::FreeGeometry).begin(),
                                                   store.list(p, ListKind::FreeGeometry).end())),
            Error::None);
  // This is kept alone: 1 body, 2 regions, 2 shells, 6 faces, 6 loops, 24 coedges, 12 edges, 8
  // vertices and 26 geometry entities, 87 in all.
  EXPECT_EQ(store.list(p, ListKind::All).size(), 1u + 2 + 2 + 6 + 6 + 24 + 12 + 8 + 26);
}

TEST(Deletion, APlacedPartGoesOnlyWithItsAssembly) {
  Store store;
  Body part = makeCube(store);
  int assembly = createAssembly(store);
  int transform = createTransform(store, TransformData{}.matrix);
  int instance = createInstance(store, assembly, part.tag(), transform).value;

  EXPECT_EQ(deleteEntities(store, {part.tag()}), Error::PartPlaced);
  EXPECT_EQ(deleteEntities(store, {transform}), Error::TransformInUse);
  EXPECT_TRUE(store.alive(instance));
  // Users are judged against the whole list, so a part may stand before the assembly that places
  // it.
  EXPECT_EQ(deleteEntities(store, {part.tag(), assembly}), Error::None);  // the part named first
  EXPECT_FALSE(store.alive(instance));
  EXPECT_TRUE(store.alive(transform));
  EXPECT_EQ(store.list(store.currentPartition(), ListKind::FreeTransforms), std::set<int>{transform});
}

TEST(Deletion, AnAssemblyTakesItsInstancesNotItsParts) {
  Store store;
  Body part = makeCube(store);
  int inner = createAssembly(store), outer = createAssembly(store);
  int i1 = createInstance(store, inner, part.tag(), 0).value;
  int i2 = createInstance(store, outer, inner, 0).value;
  int i3 = createInstance(store, outer, part.tag(), 0).value;
  // The part is placed in outer directly and also inside inner, yet it is listed once. The order
  // follows that of outer's instances.
  EXPECT_EQ(assemblyParts(store, outer).value, (std::vector<int>{inner, part.tag()}));

  ASSERT_EQ(deleteEntities(store, {outer}), Error::None);
  EXPECT_FALSE(store.alive(i2) || store.alive(i3));
  EXPECT_TRUE(store.alive(inner) && store.alive(i1) && store.alive(part.tag()));
  EXPECT_EQ(assemblyParts(store, outer).error, Error::NotAnEntity);

  ASSERT_EQ(deleteEntities(store, {i1}), Error::None);  // an instance alone leaves its assembly
  EXPECT_TRUE(store.get<AssemblyData>(inner)->instances.empty());
  // The part had two placements, i3 and i1. The first went with outer and the second was deleted
  // just above, so nothing holds it now.
  EXPECT_EQ(deleteEntities(store, {part.tag()}), Error::None);
}

TEST(Deletion, CyclesOfAssembliesAreRefused) {
  Store store;
  int a = createAssembly(store), b = createAssembly(store), c = createAssembly(store);
  ASSERT_TRUE(createInstance(store, a, b, 0));
  ASSERT_TRUE(createInstance(store, b, c, 0));
  // With a placing b and b placing c, putting a into c would close the ring a, b, c, a. The next
  // line is the shortest ring, an assembly in itself.
  EXPECT_EQ(createInstance(store, c, a, 0).error, Error::AssemblyCycle);
  EXPECT_EQ(createInstance(store, a, a, 0).error, Error::AssemblyCycle);
  EXPECT_TRUE(createInstance(store, a, c, 0));  // a diamond is no cycle
  EXPECT_EQ(createInstance(store, a, createPoint(store, {}), 0).error, Error::WrongClass);
}

TEST(Deletion, BadListsDeleteNothing) {
  Store store;
  int p = store.currentPartition();
  Body cube = makeCube(store);
  int dead = createPoint(store, {});
  // This leaves a tag that was handed out but is no longer alive. It must happen before the dump,
  // which is the state the refusals are held to.
  deleteEntities(store, {dead});
  std::string before = dump(store, p);
  EXPECT_EQ(deleteEntities(store, {}), Error::None);
  // The good tag comes first in each bad list, so a deletion that worked through the list without
  // checking it beforehand would already have lost the cube.
  EXPECT_EQ(deleteEntities(store, {cube.tag(), dead}), Error::NotAnEntity);
  EXPECT_EQ(deleteEntities(store, {cube.tag(), 0}), Error::NotAnEntity);
  EXPECT_EQ(deleteEntities(store, {cube.tag(), cube.faces().toVector()[0].tag()}), Error::WrongClass);
  EXPECT_EQ(deleteEntities(store, {cube.tag(), p}), Error::WrongClass);
  EXPECT_EQ(dump(store, p), before);
}

TEST(Deletion, AttributesAndGroupsLeaveWithTheirEntities) {
  Store store;
  AttributeDefinition def;
  def.name = "MARK";
  def.owners = {ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_GROUP};
  // Needed for a1 and a2 to sit on the same face under one definition.
  def.severalPerEntity = true;
  std::vector<int> told;
  def.callbacks.deleted = [&](int a) { told.push_back(a); };
  int mark = store.createDefinition(def).value;

  Body cube = makeCube(store);
  Face top = cube.faces().toVector()[1], side = cube.faces().toVector()[2];
  int a1 = createAttribute(store, mark, top.tag()).value;
  int a2 = createAttribute(store, mark, top.tag()).value;
  int group = createGroup(store, cube.tag()).value;
  int onGroup = createAttribute(store, mark, group).value;
  addMember(store, group, top.tag());
  addMember(store, group, side.tag());

  ASSERT_EQ(deleteEntities(store, {a1}), Error::None);  // just that attribute
  EXPECT_EQ(attributesOf(store, top.tag()), std::vector<int>{a2});
  // The face goes through the editor and not through deleteEntities, yet its attribute must still
  // be reported and its group membership dropped.
  ASSERT_EQ(TopologyEditor(store).removeFace(top), Error::None);
  EXPECT_EQ(store.get<GroupData>(group)->members, std::vector<int>{side.tag()});
  EXPECT_EQ(told, (std::vector<int>{a1, a2}));

  ASSERT_EQ(deleteEntities(store, {cube.tag()}), Error::None);
  // The group belongs to the cube and goes with it, and the attribute on the group follows in
  // turn.
  EXPECT_FALSE(store.alive(group) || store.alive(onGroup));
  EXPECT_EQ(told.back(), onGroup);
}

}  // namespace
}  // namespace kernel
