// Partitions, milestones and marks: going back restores old tags with their attributes, the
// initial milestone empties only its own partition, and a failed change is undone whole.
#include "model.h"
#include "store/geometry.h"
#include "store/transform.h"

namespace kernel::testing {
namespace {

struct Milestones : SessionTest {
  int current() {
    int partition = 0;
    EXPECT_EQ(ZORQMILSessionGetCurrentPartition(&partition), ZORQMIL_OK);
    return partition;
  }
  int milestone(int partition) {
    int tag = 0;
    EXPECT_EQ(ZORQMILPartitionMakeMilestone(partition, &tag), ZORQMIL_OK);
    return tag;
  }
  std::vector<int> bodies(int partition) {
    return listed([&](int* n, int** a) { return ZORQMILPartitionAskBodies(partition, n, a); });
  }
};

TEST_F(Milestones, GotoRestoresOldTagsAttributesIncludedAndReportsWhatItDid) {
  int body = pointBody(store());
  int attribute = nameAttribute(body, "bracket");
  int mark = milestone(current());
  bool unchanged = false;
  int latest = 0;
  ASSERT_EQ(ZORQMILPartitionGetMilestone(current(), &latest, &unchanged), ZORQMIL_OK);
  EXPECT_EQ(latest, mark);
  EXPECT_TRUE(unchanged);

  ASSERT_EQ(ZORQMILAttribSetString(attribute, 0, "renamed"), ZORQMIL_OK);
  ZORQMILAttribDefnDef late("TEST_MADE_AFTER_THE_MILESTONE", ZORQMIL_DEFCLASS_PLAIN, 0, nullptr, 0, nullptr);
  int lateDefinition = 0;
  ASSERT_EQ(ZORQMILCreateAttribDef(&late, &lateDefinition), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILDeleteEntity(1, &body), ZORQMIL_OK);
  int newer = pointBody(store());
  ASSERT_EQ(ZORQMILPartitionGetMilestone(current(), &latest, &unchanged), ZORQMIL_OK);
  EXPECT_FALSE(unchanged);

  int nRestored = -1, nChanged = -1, nRemoved = -1;
  int *restored = nullptr, *removed = nullptr;
  ASSERT_EQ(ZORQMILMilestoneGoto(mark, &nRestored, &restored, &nChanged, nullptr, &nRemoved, &removed), ZORQMIL_OK);
  std::vector<int> back(restored, restored + nRestored), gone(removed, removed + nRemoved);
  ZORQMILMemoryRelease(restored);
  ZORQMILMemoryRelease(removed);

  EXPECT_TRUE(alive(body));
  EXPECT_EQ(nameOf(body), "bracket");
  EXPECT_FALSE(alive(newer));
  EXPECT_EQ(definition("TEST_MADE_AFTER_THE_MILESTONE"), lateDefinition);  // definitions are the session's
  EXPECT_NE(std::find(back.begin(), back.end(), body), back.end());
  EXPECT_NE(std::find(back.begin(), back.end(), attribute), back.end());
  EXPECT_NE(std::find(gone.begin(), gone.end(), newer), gone.end());
  EXPECT_EQ(bodies(current()), std::vector<int>{body});

  // The milestone stays valid, and every output may be left out.
  pointBody(store());
  EXPECT_EQ(ZORQMILMilestoneGoto(mark, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), ZORQMIL_OK);
  EXPECT_EQ(bodies(current()), std::vector<int>{body});
}

TEST_F(Milestones, InitialMilestoneSurvivesDeletionAndEmptiesOnlyItsPartition) {
  int home = current();
  int kept = pointBody(store());
  int document = 0;
  ASSERT_EQ(ZORQMILPartitionCreateEmpty(&document), ZORQMIL_OK);
  EXPECT_EQ(current(), home);
  ASSERT_EQ(ZORQMILPartitionSetCurrent(document), ZORQMIL_OK);
  int made = pointBody(store());
  milestone(document);
  pointBody(store());
  milestone(document);

  std::vector<int> all = listed([&](int* n, int** a) { return ZORQMILPartitionAskMilestones(document, n, a); });
  int initial = 0;
  ASSERT_EQ(ZORQMILPartitionAskInitialMilestone(document, &initial), ZORQMIL_OK);
  all.push_back(initial);
  std::vector<int> left =
      listed([&](int* n, int** a) { return ZORQMILMilestoneDelete(static_cast<int>(all.size()), all.data(), n, a); });
  EXPECT_EQ(left, std::vector<int>{initial});
  EXPECT_TRUE(listed([&](int* n, int** a) { return ZORQMILPartitionAskMilestones(document, n, a); }).empty());

  ASSERT_EQ(ZORQMILPartitionSetCurrent(home), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILMilestoneGoto(initial, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), ZORQMIL_OK);
  EXPECT_TRUE(bodies(document).empty());
  EXPECT_FALSE(alive(made));
  EXPECT_EQ(bodies(home), std::vector<int>{kept});
  EXPECT_EQ(current(), home);
}

TEST_F(Milestones, ListsOnlyFreeStandingGeometryAndTransformsAndEachListDeletesInOneCall) {
  int body = pointBody(store());
  int freePoint = createPoint(store(), {1, 2, 3});
  int used = transform(kIdentity);
  int unused = transform(kIdentity);
  int a = assembly();
  ASSERT_NE(place(a, body, used), 0);

  auto geoms = [&] { return listed([&](int* n, int** t) { return ZORQMILPartitionAskGeoms(current(), n, t); }); };
  auto transfs = [&] { return listed([&](int* n, int** t) { return ZORQMILPartitionAskTransfs(current(), n, t); }); };
  EXPECT_EQ(geoms(), std::vector<int>{freePoint});
  EXPECT_EQ(transfs(), std::vector<int>{unused});

  // The partition manager's clean-up: assemblies, bodies, geometry, transforms, one call each.
  for (auto ask : {ZORQMILPartitionAskAssemblies, ZORQMILPartitionAskBodies, ZORQMILPartitionAskGeoms,
                   ZORQMILPartitionAskTransfs}) {
    std::vector<int> tags = listed([&](int* n, int** t) { return ask(current(), n, t); });
    EXPECT_EQ(ZORQMILDeleteEntity(static_cast<int>(tags.size()), tags.data()), ZORQMIL_OK);
  }
  EXPECT_TRUE(store().list(current(), ListKind::All).empty());
}

TEST_F(Milestones, MarksRollTheCurrentPartitionBack) {
  int mark = 0;
  ASSERT_EQ(ZORQMILCreateMark(&mark), ZORQMIL_OK);
  int body = pointBody(store());
  ASSERT_EQ(ZORQMILGotoMark(mark), ZORQMIL_OK);
  EXPECT_FALSE(alive(body));

  int other = 0;
  ZORQMILPartitionCreateEmpty(&other);
  int foreign = milestone(other);
  EXPECT_EQ(ZORQMILGotoMark(foreign), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(ZORQMILGotoMark(0), ZORQMIL_ERR_NOT_AN_ENTITY);
}

TEST_F(Milestones, AFailedChangeIsUndoneWhole) {
  int body = pointBody(store());
  int stranger = pointBody(store());
  int members[] = {vertexOf(store(), body), vertexOf(store(), stranger)};
  int group = -1;
  EXPECT_EQ(ZORQMILGroupCreateFromEntities(body, ZORQMIL_CLASS_ANY, 2, members, &group), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(group, -1);
  EXPECT_TRUE(listed([&](int* n, int** a) { return ZORQMILPartGetGroups(body, n, a); }).empty());
  EXPECT_TRUE(store().find(members[0])->groups.empty());
  EXPECT_TRUE(store().list(current(), ListKind::Groups).empty());
}

}  // namespace
}  // namespace kernel::testing
