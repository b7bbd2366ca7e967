/*
 * Runs shell resolution and the default coedge-vertex lookup against topology written as small
 * tables. The table exporter flattens faces, loops and coedges into lists when it is built, then
 * answers queries by turning an identifier's entity value back into a one-based position. The
 * tests hand it by pointer to the resolver or the importer and compare the resulting entity values
 * with the tags expected from the table.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "zorqbrepexporter.h"
#include "zorqdefaultbrepimporter.h"
#include "zorqshellresolver.h"

namespace {

// One coedge of a loop: the tag of the edge it lies on, and whether it runs in that edge's
// direction.
struct Use {
  int edge;
  bool forward = true;
};
using Loop = std::vector<Use>;
using Face = std::vector<Loop>;

// A source whose topology is a table. Faces are tagged 1, 2 ... in order; loops and coedges are tagged by
// their position in the flattened lists; an edge's vertices are its tag times 10 plus 0 and 1, or none for a
// ring (a negative edge number in the table).
class TableExporter : public ZORQBRepExporter {
 public:
  explicit TableExporter(std::vector<Face> faces) : ZORQBRepExporter(nullptr) {
    // The tests keep the exporter on the stack, so it holds one reference of its own; balanced
    // raises and releases by its users then cannot bring the count to zero.
    RaiseReference();
    for (const Face& face : faces) {
      faceLoops_.emplace_back();
      for (const Loop& loop : face) {
        // The size is read before the new entry is added, so plus one gives that entry's one-based
        // tag. In the first test's table face 2 gets loop 2, and that loop gets coedges 3 and 4.
        faceLoops_.back().push_back(static_cast<int>(loops_.size()) + 1);
        loops_.emplace_back();
        for (const Use& use : loop) {
          loops_.back().push_back(static_cast<int>(uses_.size()) + 1);
          uses_.push_back(use);
        }
      }
    }
  }

  static ZORQIdentifier id(int tag) { return ZORQIdentifier(ZORQIdentifier::EntityOf(tag), nullptr, nullptr, nullptr); }

  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) override {
    // Tags start at 1 and positions at 0, hence the minus one here and in the other lookups. A tag
    // outside the table makes at() throw, which fails the test instead of reading past the list.
    count = static_cast<int>(faceLoops_.at(tag(face) - 1).size());
    return ZORIResult::Success;
  }
  ZORIResult GetLoopFromFaceAt(const ZORQIdentifier& face, int index, ZORQIdentifier& loop) override {
    loop = id(faceLoops_.at(tag(face) - 1).at(index));
    return ZORIResult::Success;
  }
  ZORIResult GetNumberOfCoedgesFromLoop(const ZORQIdentifier& loop, int& count) override {
    count = static_cast<int>(loops_.at(tag(loop) - 1).size());
    return ZORIResult::Success;
  }
  ZORIResult GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge) override {
    coedge = id(loops_.at(tag(loop) - 1).at(index));
    return ZORIResult::Success;
  }
  ZORIResult GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge) override {
    edge = id(use(coedge).edge);
    return ZORIResult::Success;
  }
  ZORIResult GetCoedgeEdgeOrientation(const ZORQIdentifier& coedge, bool& forward) override {
    forward = use(coedge).forward;
    return ZORIResult::Success;
  }
  ZORIResult GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override {
    return vertexOf(edge, 0, vertex);
  }
  ZORIResult GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override {
    return vertexOf(edge, 1, vertex);
  }

 private:
  // The cast back to int has to restore the sign, because a ring such as edge -8 is recognised by
  // its negative tag.
  static int tag(const ZORQIdentifier& id) { return static_cast<int>(id.GetEntityValue()); }
  const Use& use(const ZORQIdentifier& coedge) const { return uses_.at(tag(coedge) - 1); }
  // Edge 7 gives vertices 70 and 71. For a ring the output identifier is left as the caller passed
  // it.
  static ZORIResult vertexOf(const ZORQIdentifier& edge, int end, ZORQIdentifier& vertex) {
    if (tag(edge) < 0) return ZORIResult::Failure;  // a ring
    vertex = id(tag(edge) * 10 + end);
    return ZORIResult::Success;
  }

  std::vector<std::vector<int>> faceLoops_, loops_;
  std::vector<Use> uses_;
};

std::vector<int> tagsOf(const ZORQIdentifiers& ids) {
  std::vector<int> tags;
  for (const ZORQIdentifier& id : ids) tags.push_back(static_cast<int>(id.GetEntityValue()));
  return tags;
}

ZORQIdentifiers faces(std::initializer_list<int> tags) {
  ZORQIdentifiers ids;
  for (int tag : tags) ids.add(TableExporter::id(tag));
  return ids;
}

// Faces 1, 2 and 5 are joined through edges 2 and 3; face 3 has only edge 4 (alone); face 4 has no loops.
TEST(ShellResolver, JoinsFacesThatShareEdgesAndKeepsEachFaceOnce) {
  TableExporter exporter({{{{1}, {2}}}, {{{2, false}, {3}}}, {{{4}}}, {}, {{{3, false}}}});
  // Shells are expected in the order their first face appears in this list, and faces inside a
  // shell in list order too. Face 3 comes first, then 1 brings in 2 and 5, then 4; the second 1
  // adds nothing.
  ZORQShellResolver resolver(&exporter, faces({3, 1, 4, 2, 5, 1}));
  ASSERT_EQ(resolver.GetNumberOfShells(), 3);
  EXPECT_EQ(tagsOf(resolver.GetShell(0)), (std::vector<int>{3}));
  EXPECT_EQ(tagsOf(resolver.GetShell(1)), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(tagsOf(resolver.GetShell(2)), (std::vector<int>{4}));
  // An index one past the last shell gives an empty list.
  EXPECT_TRUE(resolver.GetShell(3).isEmpty());
}

TEST(ShellResolver, JoinsAChainWhoseEndsMeetLast) {
  // 1-2 by edge 10, 3-4 by edge 11, and 2-3 by edge 12: one shell, found only after both pairs were made.
  TableExporter exporter({{{{10}}}, {{{10, false}, {12}}}, {{{11}, {12, false}}}, {{{11, false}}}});
  // Faces 1 and 4 start apart, 2 joins 1, and 3 then touches both groups. The merged shell must
  // still follow the input order 1, 4, 2, 3, not group after group as 1, 2, 4, 3.
  ZORQShellResolver resolver(&exporter, faces({1, 4, 2, 3}));
  ASSERT_EQ(resolver.GetNumberOfShells(), 1);
  EXPECT_EQ(tagsOf(resolver.GetShell(0)), (std::vector<int>{1, 4, 2, 3}));
}

// Coedge 1 runs with edge 7, coedge 2 against it; coedge 3 lies on a ring.
TEST(DefaultBRepImporter, TakesCoedgeVerticesFromTheEdgeInTheCoedgesSense) {
  TableExporter exporter({{{{7, true}, {7, false}, {-8}}}});
  ZORQDefaultBRepImporter importer(nullptr);
  importer.RaiseReference();
  struct Case {
    int coedge, start, end;
  };
  // For the ring the importer is expected to succeed with an entity value of 0, although the
  // exporter itself answers Failure for its vertices.
  for (Case c : {Case{1, 70, 71}, Case{2, 71, 70}, Case{3, 0, 0}}) {
    ZORQIdentifier start, end;
    EXPECT_EQ(importer.GetCoedgeStartVertex(&exporter, TableExporter::id(c.coedge), start), ZORIResult::Success);
    EXPECT_EQ(importer.GetCoedgeEndVertex(&exporter, TableExporter::id(c.coedge), end), ZORIResult::Success);
    EXPECT_EQ(start.GetEntityValue(), c.start) << c.coedge;
    EXPECT_EQ(end.GetEntityValue(), c.end) << c.coedge;
  }
  // The preset tag 99 shows that a failed lookup leaves the output alone.
  ZORQIdentifier untouched = TableExporter::id(99);
  EXPECT_NE(importer.GetCoedgeStartVertex(&exporter, ZORQIdentifier(), untouched), ZORIResult::Success);
  EXPECT_EQ(untouched.GetEntityValue(), 99);
}

}  // namespace
