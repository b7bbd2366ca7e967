/*
 * Checks milestones: going back to one must restore the partition's entities under their old tags,
 * end the milestones made after it and leave other partitions alone. Most tests take a dump next
 * to a milestone, edit the model, go back and compare the dumps. Others read the report that
 * gotoMilestone returns, or the journal size, to see how much was recorded. A first test checks
 * that a new store can carry on from the tags of an earlier one.
 */
#include <gtest/gtest.h>

#include "shapes.h"
#include "store/attributes.h"
#include "store/deletion.h"
#include "store/dump.h"
#include "store/geometry.h"

namespace kernel {
namespace {

using testing::makeCube;

// The definition is made in the store, not in a partition, so it survives a goto. Its tag is
// returned for createAttribute.
int nameDefinition(Store& store) {
  AttributeDefinition def;
  def.name = "NAME";
  def.owners = {ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_FACE};
  def.fieldTypes = {ZORQMIL_FIELD_STRING};
  return store.createDefinition(def).value;
}

TEST(Sessions, ALaterSessionGoesOnFromTheEarlierOnesTags) {
  int next;
  {
    // The inner block ends this store before the second one is made, so only the number in next
    // passes between them.
    Store first;
    makeCube(first);
    next = first.nextTag();
  }
  Store second(next);
  EXPECT_GE(second.currentPartition(), next);
  EXPECT_GE(makeCube(second).tag(), next);
  // Tag 1 lies below the second store's first tag, so it names nothing there, whatever it named in
  // the first.
  EXPECT_FALSE(second.alive(1));
  EXPECT_EQ(second.settings.precision, 1e-8);
  EXPECT_TRUE(second.settings.continuityCheck && second.settings.selfIntersectionCheck);
}

TEST(Milestones, GoingBackRestoresEntitiesUnderTheirOldTags) {
  Store store;
  int p = store.currentPartition();
  int name = nameDefinition(store);
  Body cube = makeCube(store);
  int attribute = createAttribute(store, name, cube.faces().toVector()[0].tag()).value;
  setField(store, attribute, 0, std::string("top"));
  std::string before = dump(store, p);
  int m = store.makeMilestone(p).value;

  ASSERT_EQ(deleteEntities(store, {cube.tag()}, {.orphanGeometry = true}), Error::None);
  // This cube exists only after the milestone, so the goto must remove it at the same time as it
  // revives the deleted one.
  int later = makeCube(store).tag();
  EXPECT_EQ(store.list(p, ListKind::FreeGeometry).size(), 0u);

  ASSERT_TRUE(store.gotoMilestone(m));
  EXPECT_EQ(dump(store, p), before);
  // A tag whose creation was undone has no class, as if it had never been used.
  EXPECT_EQ(store.classOf(later), ZORQMIL_CLASS_NONE);
  EXPECT_GT(makeCube(store).tag(), later);  // tags are not given out again
  EXPECT_EQ(std::get<std::string>(*field(store, attribute, 0).value), "top");
}

TEST(Milestones, LaterOnesDieEarlierOnesStay) {
  Store store;
  int p = store.currentPartition();
  int m1 = store.makeMilestone(p).value;
  makeCube(store);
  int m2 = store.makeMilestone(p).value;
  std::string at2 = dump(store, p);
  makeCube(store);
  int m3 = store.makeMilestone(p).value;
  makeCube(store);

  ASSERT_TRUE(store.gotoMilestone(m2));
  EXPECT_EQ(dump(store, p), at2);
  EXPECT_EQ(store.classOf(m3), ZORQMIL_CLASS_NONE);
  EXPECT_EQ(store.gotoMilestone(m3).error, Error::NotAnEntity);
  // The milestone gone to survives the goto and stays the latest. The partition's initial
  // milestone is not in this list.
  EXPECT_EQ(store.milestones(p).value, (std::vector<int>{m1, m2}));

  makeCube(store);
  ASSERT_TRUE(store.gotoMilestone(m2));  // the same milestone twice
  EXPECT_EQ(dump(store, p), at2);
  ASSERT_TRUE(store.gotoMilestone(m1));
  // m1 was made before the first cube, so its state is an empty partition.
  EXPECT_TRUE(store.list(p, ListKind::All).empty());
  EXPECT_EQ(store.latestMilestone(p).value, m1);
}

TEST(Milestones, DeletingOneKeepsTheChangesUndoableFromOlderOnes) {
  Store store;
  int p = store.currentPartition();
  Body cube = makeCube(store);
  TopologyEditor edit(store);
  std::string at1 = dump(store, p);
  int m1 = store.makeMilestone(p).value;
  Edge edge = cube.edges().toVector()[0];
  edit.setTolerance(edge, 1e-5);
  int m2 = store.makeMilestone(p).value;
  // The same edge changes in both intervals. Once m2 is deleted, going to m1 must bring back the
  // value from before the first change, not the 1e-5 that held at m2.
  edit.setTolerance(edge, 1e-4);
  edit.removeFace(cube.faces().toVector()[0]);

  ASSERT_EQ(store.deleteMilestone(m2), Error::None);
  EXPECT_EQ(store.deleteMilestone(m2), Error::NotAnEntity);
  // The initial milestone can't be deleted, so there is a state to go back to for as long as the
  // partition lives.
  EXPECT_EQ(store.deleteMilestone(store.initialMilestone(p).value), Error::BadValue);
  ASSERT_TRUE(store.gotoMilestone(m1));
  EXPECT_EQ(dump(store, p), at1);
}

TEST(Milestones, TheInitialOneEmptiesItsPartitionOnly) {
  Store store;
  int home = store.currentPartition();
  int definition = nameDefinition(store);
  makeCube(store);
  std::string homeState = dump(store, home);

  int document = store.createPartition();
  ASSERT_EQ(store.setCurrentPartition(document), Error::None);
  Body inDocument = makeCube(store);
  // Gives the goto a later milestone to end, which the empty list in the last check depends on.
  store.makeMilestone(document);
  ASSERT_EQ(store.setCurrentPartition(home), Error::None);

  // The goto names a milestone of a partition that is not current. It must neither touch the
  // current one nor switch to the other.
  ASSERT_TRUE(store.gotoMilestone(store.initialMilestone(document).value));
  EXPECT_TRUE(store.list(document, ListKind::All).empty());
  EXPECT_FALSE(Body::of(store, inDocument.tag()));
  EXPECT_EQ(dump(store, home), homeState);
  EXPECT_EQ(store.currentPartition(), home);
  EXPECT_EQ(store.definitionByName("NAME"), definition);  // definitions belong to the session
  EXPECT_TRUE(store.milestones(document).value.empty());
}

TEST(Milestones, ReportTellsWhatCameBackChangedAndWent) {
  Store store;
  int p = store.currentPartition();
  int kept = createPoint(store, {1, 2, 3});
  int doomed = createPoint(store, {4, 5, 6});
  int m = store.makeMilestone(p).value;
  // One entity is changed, one deleted and one made after the milestone, so each list of the
  // report must hold exactly one tag.
  store.modifyData<PointData>(kept, [](PointData& d) { d.position[0] = 9; });
  deleteEntities(store, {doomed});
  int made = createPoint(store, {7, 8, 9});

  GotoReport report = store.gotoMilestone(m).value;
  EXPECT_EQ(report.revived, std::vector<int>{doomed});
  EXPECT_EQ(report.changed, std::vector<int>{kept});
  EXPECT_EQ(report.removed, std::vector<int>{made});
  EXPECT_EQ(store.get<PointData>(kept)->position[0], 1);
}

// Milestones cost nothing until something changes; then one record per changed entity.
TEST(Milestones, CostWhatChangesNotTheSizeOfTheModel) {
  Store store;
  int p = store.currentPartition();
  for (int i = 0; i < 50; ++i) makeCube(store);
  Edge edge = Body::of(store, *store.list(p, ListKind::Bodies).begin()).edges().toVector()[0];
  TopologyEditor edit(store);

  // The fifty cubes are already in the journal's size, so the checks below compare against this
  // number and not against zero.
  std::size_t start = store.journalSize(p);
  for (int i = 0; i < 5000; ++i) store.makeMilestone(p);
  // Five thousand milestones with no edit between them add no record.
  EXPECT_EQ(store.journalSize(p), start);

  int m = store.makeMilestone(p).value;
  EXPECT_TRUE(store.unchangedSinceLatest(p).value);
  edit.setTolerance(edge, 1e-6);
  EXPECT_FALSE(store.unchangedSinceLatest(p).value);
  edit.setTolerance(edge, 2e-6);  // the same entity in the same interval
  // Two edits of one edge after m leave one record, since going back needs just the value the edge
  // had at m.
  EXPECT_EQ(store.journalSize(p), start + 1);
  GotoReport report = store.gotoMilestone(m).value;
  EXPECT_EQ(report.changed, std::vector<int>{edge.tag()});
  // The edge had no tolerance at the milestone, so undoing must clear it, not set it to the first
  // edited value.
  EXPECT_FALSE(edge.tolerance());
  EXPECT_TRUE(store.unchangedSinceLatest(p).value);
}

}  // namespace
}  // namespace kernel
