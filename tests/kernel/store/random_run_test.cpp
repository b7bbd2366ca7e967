// A seeded random run of edits, milestones and goto's over two partitions. Each goto must
// give back exactly the state recorded when its milestone was made, derived indexes included,
// and leave the other partition alone; the run ends where it began.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shapes.h"
#include "store/assembly.h"
#include "store/attributes.h"
#include "store/copy.h"
#include "store/deletion.h"
#include "store/dump.h"
#include "store/geometry.h"
#include "store/group.h"

namespace kernel {
namespace {

// The first lines where two snapshots part, which is all a failure needs to show.
std::string difference(const std::string& expected, const std::string& actual) {
  // Returns an empty string when the texts agree, so callers compare the result with "" and a
  // failure prints two lines, not two whole dumps.
  std::istringstream a(expected), b(actual);
  std::string la, lb;
  while (true) {
    // Both reads must run on each pass to keep the streams in step, so they are not joined in one
    // condition that could skip the second.
    bool moreA = bool(std::getline(a, la)), moreB = bool(std::getline(b, lb));
    if (!moreA && !moreB) return "";
    // Comparing the text alone is not enough: with "a" against "a" and an empty line, the second
    // pass finds two empty strings, and only the end flags differ.
    if (la != lb || moreA != moreB)
      return "expected: " + (moreA ? la : "<end>") + "\nactual:   " + (moreB ? lb : "<end>");
  }
}

// Holds a store with two partitions and, for each, the milestones still alive with the state
// recorded at each. Call begin once, then step as often as wanted, then end. The checks sit inside
// the steps. The ASSERT macros return only from the helper they stand in, so the caller has to
// look for a fatal failure between steps.
class RandomRun {
 public:
  // The definitions are made before any milestone and belong to the session, so both partitions
  // can use them after any goto. They differ in that NOTE allows several attributes on one entity.
  explicit RandomRun(unsigned seed) : random_(seed), edit_(store_) {
    AttributeDefinition name;
    name.name = "NAME";
    name.owners = {ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_EDGE};
    name.fieldTypes = {ZORQMIL_FIELD_STRING, ZORQMIL_FIELD_DOUBLE};
    name_ = store_.createDefinition(name).value;
    AttributeDefinition note = name;
    note.name = "NOTE";
    note.severalPerEntity = true;
    note_ = store_.createDefinition(note).value;
    partitions_ = {store_.currentPartition(), store_.createPartition()};
  }

  // Some content in each partition, and the milestone the run must end at.
  void begin() {
    for (int p : partitions_) {
      store_.setCurrentPartition(p);
      testing::makeCube(store_);
      mark(p);
    }
    // The start is copied out of marks_. Its milestone stays alive throughout, because goBack
    // keeps the front entry and forgetMilestone never picks it.
    for (int p : partitions_) start_[p] = marks_[p].front();
  }

  void step() {
    // The range must match the cases below, 0 to 20. Milestones have two cases, so they are made
    // about twice as often as they are gone back to.
    switch (pick(21)) {
      case 0: testing::makeCube(store_); break;
      case 1: testing::makeSquareSheet(store_); break;
      case 2: deleteBody(); break;
      case 3: retolerance(); break;
      case 4: recurve(); break;
      case 5: annotate(); break;
      case 6: group(); break;
      case 7: removeFace(); break;
      case 8: copyBody(); break;
      case 9: place(); break;
      case 10: deleteAssembly(); break;
      case 11:
      case 12: mark(store_.currentPartition()); break;
      case 13: goBack(); break;
      case 14: forgetMilestone(); break;
      case 15: store_.setCurrentPartition(partitions_[pick(2)]); break;
      case 16: splitEdge(); break;
      case 17: collapseEdge(); break;
      case 18: reverseEdge(); break;
      case 19: deleteFreeGeometry(); break;
      case 20: deleteAttribute(); break;
    }
  }

  // Back to the start of the run, in both partitions.
  void end() {
    // Going back in the first partition must not disturb the second, so each is compared right
    // after its own goto.
    for (int p : partitions_) {
      ASSERT_TRUE(store_.gotoMilestone(start_[p].tag));
      EXPECT_EQ(difference(start_[p].state, snapshot(p)), "") << "partition " << p;
    }
  }

  // Counts the successful gotos, so that the test can tell a run that hardly went back from one
  // that did.
  int gotos = 0;

 private:
  // A milestone's tag with the snapshot taken when it was made.
  struct Mark {
    int tag;
    std::string state;
  };

  // Gives 0 to n - 1, each equally likely. n must be at least 1, so callers rule out empty
  // containers first.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <class Set>
  auto any(const Set& tags) {
    using T = std::decay_t<decltype(*tags.begin())>;
    // An empty container gives a zero tag or an empty handle, which callers test for instead of
    // checking the size beforehand.
    if (tags.empty()) return T{};
    auto it = tags.begin();
    std::advance(it, pick(int(tags.size())));
    // Returned by value, since the container is often a temporary that ends with the caller's
    // expression.
    return T(*it);
  }
  // A body of either partition: edits reach entities of any partition.
  Body anyBody() { return Body::of(store_, any(store_.list(partitions_[pick(2)], ListKind::Bodies))); }

  // The partition's records and every index derived from them.
  std::string snapshot(int p) {
    // The dump holds the records. The lists, users and member counts are added because a goto has
    // to restore them too, and a stale index would not show in the records.
    std::string s = dump(store_, p);
    for (ListKind k :
         {ListKind::Bodies, ListKind::Assemblies, ListKind::FreeGeometry, ListKind::FreeTransforms, ListKind::Groups}) {
      s += "list";
      for (int t : store_.list(p, k)) s += ' ' + std::to_string(t);
      s += '\n';
    }
    for (int t : store_.list(p, ListKind::All)) {
      s += std::to_string(t) + " used by";
      for (int u : store_.users(t)) s += ' ' + std::to_string(u);
      // Member counts exist for bodies only. An untouched cube's line ends in "members 6 members
      // 12 members 8 members 24".
      if (store_.classOf(t) == ZORQMIL_CLASS_BODY)
        for (ClassCode c : {ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_EDGE, ZORQMIL_CLASS_VERTEX, ZORQMIL_CLASS_COEDGE})
          s += " members " + std::to_string(store_.members(t, c).size());
      s += '\n';
    }
    return s;
  }

  // The braces are evaluated from left to right, so the milestone exists before the snapshot is
  // taken, and no edit comes between the two.
  void mark(int p) { marks_[p].push_back({store_.makeMilestone(p).value, snapshot(p)}); }

  void goBack() {
    int p = partitions_[pick(2)];
    int other = partitions_[0] == p ? partitions_[1] : partitions_[0];
    std::vector<Mark>& marks = marks_[p];
    std::size_t i = std::size_t(pick(int(marks.size())));
    // Taken before the goto, so that any effect on the other partition shows up as a difference.
    std::string untouched = snapshot(other);
    ASSERT_TRUE(store_.gotoMilestone(marks[i].tag));
    ++gotos;
    ASSERT_EQ(difference(marks[i].state, snapshot(p)), "") << "goto " << marks[i].tag;
    ASSERT_EQ(difference(untouched, snapshot(other)), "");
    for (std::size_t later = i + 1; later < marks.size(); ++later)
      EXPECT_EQ(store_.classOf(marks[later].tag), ZORQMIL_CLASS_NONE);
    // Drops the marks whose milestones just ended and keeps the one gone to. With five marks and i
    // = 2, marks 3 and 4 go and three remain.
    marks.resize(i + 1);
  }

  void forgetMilestone() {
    std::vector<Mark>& marks = marks_[partitions_[pick(2)]];
    if (marks.size() < 2) return;
    // With four marks, pick(3) gives 0 to 2, so i is 1 to 3. Later gotos to older marks then have
    // to undo changes across the gap.
    std::size_t i = 1 + std::size_t(pick(int(marks.size()) - 1));  // never the run's start
    ASSERT_EQ(store_.deleteMilestone(marks[i].tag), Error::None);
    marks.erase(marks.begin() + long(i));
  }

  void deleteBody() {
    Body b = anyBody();
    if (!b) return;
    // Read while the body is alive, because the handle has no entity to ask once the deletion
    // succeeds.
    int p = b.entity().partition;
    std::string before = snapshot(p);
    // A body placed in an assembly is refused, so an error is a normal outcome here and is not
    // asserted against.
    Error e = deleteEntities(store_, {b.tag()}, {.orphanGeometry = pick(2) == 0});
    if (e != Error::None) {
      EXPECT_EQ(difference(before, snapshot(p)), "");  // a refusal changes nothing
    }
  }

  void retolerance() {
    Body b = anyBody();
    if (!b || b.edges().empty()) return;
    Edge e = Edge::of(store_, any(b.edges().toVector()).tag());
    // Two draws in three set a tolerance from 1e-6 to 9e-6, and the third clears it, so gotos have
    // to restore both set and unset values.
    edit_.setTolerance(e, pick(3) ? std::optional<double>(1e-6 * (1 + pick(9))) : std::nullopt);
    edit_.setTolerance(e.start(), 1e-5);
  }

  void recurve() {
    Body b = anyBody();
    if (!b || b.edges().empty()) return;
    Edge e = any(b.edges().toVector());
    // A curve of the edge's partition: one of another would stay in use there, and change
    // that partition's list of free geometry when this one goes back.
    int current = store_.currentPartition();
    store_.setCurrentPartition(b.entity().partition);
    // Half the time the curve is 0, which detaches the edge's curve and may leave it in the free
    // list.
    int curve = pick(2) ? createCurve(store_, ZORQMIL_CLASS_LINE, nullptr).value : 0;
    // Put back so that the run changes its current partition in one step only, the one that picks
    // it at random.
    store_.setCurrentPartition(current);
    edit_.attachCurve(e, curve, 0, pick(5), true);
  }

  void annotate() {
    Body b = anyBody();
    if (!b) return;
    int owner = pick(2) ? b.tag() : any(b.faces().toVector()).tag();
    if (!owner) return;
    auto a = createAttribute(store_, pick(2) ? name_ : note_, owner);
    // A refusal is expected: NAME does not allow several attributes on one entity, so an owner
    // that has one already is skipped.
    if (!a) return;
    setField(store_, a.value, 0, std::string(1 + pick(5), 'x'));
    setField(store_, a.value, 1, std::vector<double>{double(pick(100)) / 7});
  }

  void group() {
    Body b = anyBody();
    if (!b || b.faces().empty()) return;
    // A body without groups gets one, and otherwise a new one is made one time in three. The
    // random draw is skipped when there are no groups.
    int g = b.groups().empty() || pick(3) == 0 ? createGroup(store_, b.tag()).value : any(b.groups());
    addMember(store_, g, any(b.faces().toVector()).tag());
  }

  void removeFace() {
    Body b = anyBody();
    if (b && !b.faces().empty()) edit_.removeFace(any(b.faces().toVector()));
  }

  void splitEdge() {
    Body b = anyBody();
    if (!b || b.edges().empty()) return;
    Edge e = any(b.edges().toVector());
    // The split is made halfway along the edge's range: with low 0 and high 4 it is at 2.
    edit_.splitEdge(e, edit_.addVertex(b), (e.low() + e.high()) / 2);
  }

  void collapseEdge() {
    Body b = anyBody();
    if (!b || b.edges().empty()) return;
    Edge e = any(b.edges().toVector());
    edit_.collapseEdge(e, pick(2) ? e.start() : e.end());
  }

  void reverseEdge() {
    if (Body b = anyBody(); b && !b.edges().empty()) edit_.reverseEdge(any(b.edges().toVector()));
  }

  // What a partition lists as free goes in one call.
  void deleteFreeGeometry() {
    // This refers to the store's own set, so its tags are copied into a vector before the deletion
    // shrinks it. An empty list is accepted too.
    const std::set<int>& free = store_.list(partitions_[pick(2)], ListKind::FreeGeometry);
    ASSERT_EQ(deleteEntities(store_, std::vector<int>(free.begin(), free.end())), Error::None);
  }

  void deleteAttribute() {
    Body b = anyBody();
    if (b && !b.entity().attributes.empty()) {
      ASSERT_EQ(deleteEntities(store_, {any(b.entity().attributes)}), Error::None);
    }
  }

  void copyBody() {
    if (Body b = anyBody()) {
      // The copy lands in the current partition, which may not be the body's own.
      ASSERT_TRUE(copyEntity(store_, b.tag()));
    }
  }

  void place() {
    int p = store_.currentPartition();
    // Part and assembly both come from the current partition, unlike the bodies that other edits
    // pick. An instance across partitions would let a goto in one change the users recorded in the
    // other.
    int part = any(store_.list(p, ListKind::Bodies));
    if (!part) return;
    int assembly = any(store_.list(p, ListKind::Assemblies));
    if (!assembly || pick(2)) assembly = createAssembly(store_);
    int transform = pick(2) ? createTransform(store_, TransformData{}.matrix) : 0;
    // Only bodies are placed, never assemblies, so no cycle can arise and the call must succeed.
    ASSERT_TRUE(createInstance(store_, assembly, part, transform));
  }

  void deleteAssembly() {
    if (int a = any(store_.list(partitions_[pick(2)], ListKind::Assemblies))) {
      ASSERT_EQ(deleteEntities(store_, {a}), Error::None);
    }
  }

  // Declared before edit_, which is built on it: members are initialised in the order of
  // declaration.
  Store store_;
  std::mt19937 random_;
  TopologyEditor edit_;
  int name_ = 0, note_ = 0;
  std::array<int, 2> partitions_{};
  std::map<int, std::vector<Mark>> marks_;
  std::map<int, Mark> start_;
};

class SeededRun : public ::testing::TestWithParam<unsigned> {};

TEST_P(SeededRun, EndsInTheStateItBegan) {
  RandomRun run(GetParam());
  run.begin();
  // A fatal failure ends only the step it happened in, so the loop checks for one before going on
  // with a broken state.
  for (int i = 0; i < 1500 && !HasFatalFailure(); ++i) run.step();
  // One step in 21 goes back, so 1500 steps give about 71 gotos. A count of 50 or less means that
  // too little was tested.
  EXPECT_GT(run.gotos, 50);
  run.end();
}

// A seed repeats its run on the same standard library, so a failing one can be run again by
// itself. Another library may turn the same numbers into other picks.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededRun, ::testing::Values(1u, 20261229u, 4099u));

}  // namespace
}  // namespace kernel
