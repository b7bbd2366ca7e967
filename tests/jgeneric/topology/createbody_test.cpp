// The topology builder: solids and open sheets from relation arrays, the repair of a duplicated edge, the
// text dump and the resolution of bodies by containment.
#include <sstream>

#include "topology/ps_bodytag.h"
#include "topology/ps_createbody.h"
#include "topology_fixture.h"
#include "zorqstreamformatter.h"

namespace {

using namespace topology_testing;
using kernel::testing::Relations;

// A creator over relations written with the kernel's test helpers.
class Builder : public Ps_CreateBody {
 public:
  // The index of an entry in classes is the number by which parents and children name that entity.
  // The three relation arrays run in parallel, so entry k of parents, children and senses together
  // makes one relation and they must be filled in step.
  explicit Builder(const Relations& r, bool sheet = false, std::vector<int> closing = {})
      : sheet_(sheet), closing_(std::move(closing)) {
    for (int code : r.classes) classes.add(code);
    for (std::size_t k = 0; k < r.parents.size(); ++k) {
      parents.add(r.parents[k]);
      children.add(r.children[k]);
      senses.add(r.senses[k]);
    }
    // The creator needs a cocoon before cnsrtctBody runs, as body() later looks there for the
    // result.
    cocoon = Ps_CocoonTagHandle(new Ps_CocoonTag);
  }

  bool isSheet() override { return sheet_; }
  // The answer is built from closing_ on each call, so faces set through closeWith count as long
  // as they are set before the body is constructed.
  ZORQDynamicArray<int> getFacesToDelete() override {
    ZORQDynamicArray<int> faces;
    for (int face : closing_) faces.add(face);
    return faces;
  }

  using Ps_CreateBody::are_edges_open_equal;
  using Ps_CreateBody::classes;
  using Ps_CreateBody::cnsrtctBody;
  using Ps_CreateBody::parents;
  using Ps_CreateBody::rectifyTopology;
  using Ps_CreateBody::removed;
  using Ps_CreateBody::removedIndex;
  using Ps_CreateBody::tags;

  // Gives 0 both when the cocoon holds no body and when it holds several, so a nonzero answer also
  // proves that exactly one was made.
  ZORQMILTag body() const {
    const ZORQDynamicArray<Ps_BodyTag*> bodies = getCocoon()->extractSolids();
    return bodies.count() == 1 ? Ps_TagOf(bodies[0]) : 0;
  }

  // Replaces the faces given to the constructor instead of adding to them. The numbers are indices
  // into classes, not kernel tags.
  void closeWith(ZORQDynamicArray<int> faces) {
    closing_.clear();
    for (int face : faces) closing_.push_back(face);
  }

 private:
  bool sheet_;
  std::vector<int> closing_;
};

// The unit square as an open sheet, given closed by a face that runs the other way round.
struct Square {
  Relations r;
  std::vector<int> vertices, edges;
  int face = 0, closing = 0;
  explicit Square(bool withClosingFace = true) {
    const int shell = r.shell();
    for (int i = 0; i < 4; ++i) vertices.push_back(r.vertex());
    // The modulo closes the ring: edge 3 runs from vertex 3 back to vertex 0.
    for (int i = 0; i < 4; ++i) edges.push_back(r.edge(vertices[i], vertices[(i + 1) % 4]));
    face = r.face(shell);
    const int loop = r.loop(face);
    for (int e : edges) r.fin(loop, e, true);
    // Without the closing face each edge has a single coedge, and closing keeps its initial 0,
    // which is then not the index of a face.
    if (!withClosingFace) return;
    closing = r.face(shell);
    const int back = r.loop(closing);
    // Edges are taken as 3, 2, 1, 0 and against their direction, which walks the vertices 0, 3, 2,
    // 1, 0. Each edge thus gets two coedges of opposite sense, as in a closed body.
    for (int i = 3; i >= 0; --i) r.fin(back, edges[i], false);
  }
};

TEST_F(Topology, TheBuilderMakesASolidAndPutsItIntoTheCocoon) {
  Builder builder(kernel::testing::makeCube().relations);
  ASSERT_TRUE(builder.cnsrtctBody());
  const ZORQMILTag body = builder.body();
  ASSERT_NE(body, 0);
  EXPECT_EQ(bodyType(body), ZORQMIL_BODY_SOLID);
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, body).size(), 6u);
  // tags runs parallel to classes: the entity described at index i has its kernel tag at tags[i].
  ASSERT_EQ(builder.tags.count(), builder.classes.count());
  for (int tag : builder.tags) EXPECT_TRUE(jgeneric::testing::isEntity(tag));
}

TEST_F(Topology, TheBuilderMakesAnOpenSheetAndDeletesItsClosingFaces) {
  const Square square;
  Builder builder(square.r, true, {square.closing});
  ASSERT_TRUE(builder.cnsrtctBody());
  EXPECT_EQ(bodyType(builder.body()), ZORQMIL_BODY_SHEET);
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, builder.body()), std::vector<ZORQMILTag>{builder.tags[square.face]});
  // The closing face was built and then deleted, so its slot in tags remains but the tag no longer
  // names an entity.
  EXPECT_FALSE(jgeneric::testing::isEntity(builder.tags[square.closing]));
}

TEST_F(Topology, ARefusedTopologyRaisesTheAssertionAndLeavesTheCocoonEmpty) {
  Relations bad = kernel::testing::makeCube().relations;
  // 999 lies beyond the classes of the cube, so the first relation names a parent that does not
  // exist.
  bad.parents[0] = 999;
  Builder builder(bad);
  EXPECT_FALSE(builder.cnsrtctBody());
  EXPECT_EQ(takeAssertions(), 1);
  EXPECT_TRUE(builder.getCocoon()->extractSolids().isEmpty());
}

TEST_F(Topology, EdgesAreOpenEqualOnlyWithTheSameTwoVertices) {
  Relations r;
  const int a = r.vertex(), b = r.vertex(), c = r.vertex();
  // The last two edges have one vertex each, the same one. They still do not count as open equal,
  // since the comparison asks for two vertices on each edge; the direction of an edge, as in ab
  // and ba, does not matter.
  const int ab = r.edge(a, b), ba = r.edge(b, a), bc = r.edge(b, c), closed = r.edge(a), alsoClosed = r.edge(a);
  Builder builder(r);
  EXPECT_TRUE(builder.are_edges_open_equal(ab, ba));
  EXPECT_FALSE(builder.are_edges_open_equal(ab, bc)) << "two vertices each, but not the same";
  EXPECT_FALSE(builder.are_edges_open_equal(closed, alsoClosed));
}

TEST_F(Topology, RectifyingChangesNothingUnlessExactlyOnePairOfEdgesShareTheirVertices) {
  struct Case {
    const char* name;
    std::function<void(Relations&)> make;
  };
  const Case cases[] = {
      {"no edges", [](Relations& r) { r.vertex(); }},
      {"three edges on the same vertices",
       [](Relations& r) {
         // Three edges on a and b make three matching pairs, not one, so there is no single
         // duplicate to join.
         const int a = r.vertex(), b = r.vertex();
         for (int i = 0; i < 3; ++i) r.edge(a, b);
       }},
      {"two edges on different vertices",
       [](Relations& r) {
         const int a = r.vertex(), b = r.vertex(), c = r.vertex();
         r.edge(a, b);
         r.edge(b, c);
       }},
      {"a cube", [](Relations& r) { r = kernel::testing::makeCube().relations; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relations r;
    c.make(r);
    Builder builder(r);
    ZORQDynamicArray<int> faces;
    // A return of 0 means that nothing was joined. The checks below compare against the untouched
    // relations r, since the builder works on its own copies.
    EXPECT_EQ(builder.rectifyTopology(faces), 0);
    EXPECT_TRUE(faces.isEmpty());
    EXPECT_EQ(builder.classes.count(), static_cast<int>(r.classes.size()));
    EXPECT_EQ(builder.parents.count(), static_cast<int>(r.parents.size()));
    EXPECT_EQ(builder.removed, 0);
  }
}

// A second edge on the vertices of the given one, which the given coedge is moved onto.
int duplicateEdge(Relations& r, int edge, int coedge) {
  // The ends are the children of the edge's own relations. They are gathered before r.edge adds
  // relations of its own, and at() throws if the edge has fewer than two vertices.
  std::vector<int> ends;
  for (std::size_t k = 0; k < r.parents.size(); ++k)
    if (r.parents[k] == edge) ends.push_back(r.children[k]);
  const int duplicate = r.edge(ends.at(0), ends.at(1));
  // The coedge is a position in the relation arrays. Changing just its child keeps its loop and
  // sense, so the loop now runs over the duplicate and the original edge has one coedge fewer.
  r.children[coedge] = duplicate;
  return duplicate;
}

// Returns the position of the first relation from a loop to the edge, not an entity index. The -1
// for an edge without coedges must not reach duplicateEdge, which uses the value as an index.
int coedgeOf(const Relations& r, int edge) {
  for (std::size_t k = 0; k < r.children.size(); ++k)
    if (r.children[k] == edge && r.classes[r.parents[k]] == ZORQMIL_CLASS_LOOP) return static_cast<int>(k);
  return -1;
}

TEST_F(Topology, RectifyingJoinsAnEdgeRegisteredTwiceSoThatTheSolidBuilds) {
  Relations r = kernel::testing::makeCube().relations;
  const int edge =
      static_cast<int>(std::find(r.classes.begin(), r.classes.end(), ZORQMIL_CLASS_EDGE) - r.classes.begin());
  // The cube now has 13 edges, two of which have one coedge each. Joining them gives one edge with
  // both coedges and brings the count back to 12.
  const int duplicate = duplicateEdge(r, edge, coedgeOf(r, edge));
  Builder builder(r);
  ZORQDynamicArray<int> faces;
  ASSERT_EQ(builder.rectifyTopology(faces), 1);
  EXPECT_EQ(builder.removed, 1);
  // Of the pair, the edge added later is the one that goes, so the original keeps its index.
  EXPECT_EQ(builder.removedIndex, duplicate);
  EXPECT_TRUE(faces.isEmpty()) << "no edge is left open";
  EXPECT_EQ(builder.classes.count(), static_cast<int>(r.classes.size()) - 1);
  ASSERT_TRUE(builder.cnsrtctBody());
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, builder.body()).size(), 12u);
}

TEST_F(Topology, RectifyingClosesTheOpenEdgesLeftSoThatTheSheetBuildsOpen) {
  Square square(false);
  // The first edge loses its one coedge to the duplicate. After the join four edges remain with
  // one coedge each, and each gets a closing face.
  duplicateEdge(square.r, square.edges[0], coedgeOf(square.r, square.edges[0]));
  Builder builder(square.r, true);
  ZORQDynamicArray<int> faces;
  ASSERT_EQ(builder.rectifyTopology(faces), 1);
  ASSERT_EQ(faces.count(), 4) << "each edge of the square has one coedge";
  for (int face : faces) {
    EXPECT_EQ(builder.classes[face], ZORQMIL_CLASS_FACE);
    // A closing face is followed directly in classes by its loop.
    EXPECT_EQ(builder.classes[face + 1], ZORQMIL_CLASS_LOOP);
  }
  // The closing faces must be handed over before the body is constructed, because getFacesToDelete
  // reads them from closing_. They go again after the build and leave the square's face alone.
  builder.closeWith(faces);
  ASSERT_TRUE(builder.cnsrtctBody());
  EXPECT_EQ(bodyType(builder.body()), ZORQMIL_BODY_SHEET);
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, builder.body()), std::vector<ZORQMILTag>{builder.tags[square.face]});
}

TEST_F(Topology, TheDumpListsClassesThenRelations) {
  struct Case {
    std::function<void(Relations&)> make;
    const char* text;
  };
  // A relation is written as class(index) for the parent, then for the child, then the sense. In
  // the second case the shell has index 0 and its face index 1.
  const Case cases[] = {
      {[](Relations& r) { r.shell(); }, " Classes\n  306 \nRelations\n"},
      {[](Relations& r) { r.face(r.shell()); }, " Classes\n  306 307 \nRelations\n  306(0) -> 307(1), sense 2\n"},
  };
  for (const Case& c : cases) {
    Relations r;
    c.make(r);
    std::ostringstream text;
    ZORQStreamFormatter out(&text);
    Builder(r).dump(out);
    // The formatter is still alive when the text is read, so the dump must have reached the stream
    // without waiting for its destructor.
    EXPECT_EQ(text.str(), c.text);
  }
}

ZORQDynamicArray<Ps_BodyTag*> bodiesOf(const std::vector<ZORQMILTag>& tags) {
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  for (ZORQMILTag tag : tags) bodies.add(as<Ps_BodyTag>(tag));
  return bodies;
}

TEST_F(Topology, ResolvingContainmentPutsTheSolidsFirstAndKeepsListOrder) {
  const ZORQMILTag sheet = kernel::testing::makeSquareSheet().body, other = kernel::testing::makeSquareSheet().body;
  const ZORQMILTag solid = kernel::testing::makeCube().body, wire = kernel::testing::makeWire(1).body;
  struct Case {
    const char* name;
    std::vector<ZORQMILTag> bodies, result;
  };
  // In the last case the solid moves from second to first place, while the sheet still comes
  // before the wire.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one sheet", {sheet}, {sheet}},
      {"two sheets", {sheet, other}, {sheet, other}},
      {"a sheet, a solid and a wire", {sheet, solid, wire}, {solid, sheet, wire}},
  };
  for (const Case& c : cases) {
    ZORQDynamicArray<Ps_BodyTag*> bodies = bodiesOf(c.bodies);
    EXPECT_EQ(tagsOf(Ps_CreateBody::resolveContainment(bodies)), c.result) << c.name;
  }
}

}  // namespace
