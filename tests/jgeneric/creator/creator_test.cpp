/*
 * Checks how the creator turns shells and faces of an in-memory source into kernel bodies, from
 * the topology tables it records up to the finished solid or sheet. Registration appends entries
 * to a class list and links them by index through parallel parent, child and sense arrays; open
 * boundaries are then closed with extra faces that are only needed for the build. The first tests
 * read those tables directly through OpenCreator, while the later ones run a whole conversion and
 * question the kernel about the result. Options have to be set before the conversion runs. The
 * final test covers only the unit scale that the import context works out from its two documents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "creator/zorqgenericbrepcreator.h"
#include "gk_errmgr.h"
#include "gk_importcontext.h"
#include "jmil/curve.h"
#include "jmil/measure.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/memorysource.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_entitytag.h"
#include "zorqdefaultbrepimporter.h"
#include "zorqoption.h"

namespace jgeneric::testing {
namespace {

// The creator's build support, reachable from a test.
class OpenCreator : public ZORQGenericBRepCreator {
 public:
  using ZORQGenericBRepCreator::getFacesToDelete;
  using ZORQGenericBRepCreator::isSheet;
  using ZORQGenericBRepCreator::ZORQGenericBRepCreator;
};

using Relation = std::array<int, 3>;

// Joins the three parallel arrays into {parent, child, sense} triples in the order they were
// recorded. Parent and child are indexes into getClasses(), so the tables below can be followed by
// position.
std::vector<Relation> relationsOf(const ZORQGenericBRepCreator& creator) {
  std::vector<Relation> relations;
  for (int r = 0; r < creator.getParents().count(); ++r)
    relations.push_back({creator.getParents()[r], creator.getChildren()[r], static_cast<int>(creator.getSenses()[r])});
  return relations;
}

std::vector<int> asVector(const ZORQDynamicArray<int>& list) { return {list.begin(), list.end()}; }

ZORQMILTag tagOf(Ps_BodyTag* body) { return Ps_TagOf(body); }

ZORQMILBodyTypeEnm typeOf(ZORQMILTag body) {
  // Starts as a type that none of the tests expects, so a query that writes nothing shows up as a
  // mismatch.
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  ZORQMILBodyGetType(body, &type);
  return type;
}

// The vertex positions of the body, sorted, in metres.
std::vector<std::array<double, 3>> cornersOf(ZORQMILTag body) {
  std::vector<std::array<double, 3>> corners;
  for (ZORQMILTag vertex : listOf(ZORQMILBodyGetVertices, body)) {
    ZORQMILTag point = ZORQMIL_NO_TAG;
    ZORQMILPointDef def;
    // A vertex without a point is skipped, so the size of the result tells how many vertices were
    // really placed.
    if (ZORQMILVertexGetPoint(vertex, &point) == ZORQMIL_OK && ZORQMILGetPoint(point, &def) == ZORQMIL_OK)
      corners.push_back({def.x, def.y, def.z});
  }
  std::sort(corners.begin(), corners.end());
  return corners;
}

// Whether every entity of the list has geometry of its own.
bool allCarry(const std::vector<ZORQMILTag>& entities, ZORQMILResult (*geometry)(ZORQMILTag, ZORQMILTag*)) {
  // An empty list passes, which is why the callers check the number of entities as well.
  return std::all_of(entities.begin(), entities.end(), [&](ZORQMILTag entity) {
    ZORQMILTag carried = ZORQMIL_NO_TAG;
    return geometry(entity, &carried) == ZORQMIL_OK && carried != ZORQMIL_NO_TAG;
  });
}

// Counts every body in the current partition, so a test can compare before and after and notice
// bodies that no result refers to.
int bodiesInPartition() {
  ZORQMILTag partition = ZORQMIL_NO_TAG;
  ZORQMILSessionGetCurrentPartition(&partition);
  return static_cast<int>(listOf(ZORQMILPartitionAskBodies, partition).size());
}

void setOption(ZORQOption* option, bool value) { option->SetValue(ZORQValue(value)); }

// A source of its own translator type in the given unit, imported into a document in metres.
class CreatorTest : public LoadedComponent {
 protected:
  // The documents come first because the later members are built from their addresses. A creator
  // made by creator() points into this object, so the Import has to outlive it.
  struct Import {
    MemoryDocument sourceDocument;
    MemoryDocument targetDocument{"GENERIC", ZORQUnitMetre};
    MemorySource source;
    ZORQDefaultBRepImporter importer{&targetDocument};
    Gk_ImportContext context;

    Import(MemoryModel model, ZORQUnit unit)
        : sourceDocument("MEMORY", unit),
          source(std::move(model), &sourceDocument),
          context(&targetDocument, &sourceDocument) {}
    OpenCreator creator() { return OpenCreator(source.body(), &source, &importer, &context, nullptr); }
  };
};

TEST_F(CreatorTest, RegistersAnOpenSquareAndClosesItsBoundaryAgainstTheOpenFins) {
  Import import(squareModel(10.0), ZORQUnitMillimetre);
  OpenCreator creator = import.creator();
  ZORQIdentifier shell;
  import.source.GetShellFromBodyAt(import.source.body(), 0, shell);
  ASSERT_TRUE(creator.RegisterShell(shell));
  // Entries 3, 6, 8 and 10 are the edges of the square and share their end entries: 5 serves 3 and
  // 6, 7 serves 6 and 8, 9 serves 8 and 10, and 4 closes the ring from 10 back to 3. That makes
  // four ends instead of eight, and eleven entries in all.
  EXPECT_EQ(asVector(creator.getClasses()), (std::vector<int>{306, 307, 308, 309, 311, 311, 309, 311, 309, 311, 309}));
  // Each edge is linked to its two ends before loop 2 takes it in, and the links {1, 2} and {0, 1}
  // further up come last. Senses 0 and 1 occur only between a loop and an edge; the other links
  // have 2.
  EXPECT_EQ(relationsOf(creator), (std::vector<Relation>{{3, 4, 2},
                                                         {3, 5, 2},
                                                         {2, 3, 0},
                                                         {6, 5, 2},
                                                         {6, 7, 2},
                                                         {2, 6, 0},
                                                         {8, 7, 2},
                                                         {8, 9, 2},
                                                         {2, 8, 0},
                                                         {10, 9, 2},
                                                         {10, 4, 2},
                                                         {2, 10, 0},
                                                         {1, 2, 2},
                                                         {0, 1, 2}}));
  // Registering the same shell again, or a face that came in with it, is refused and adds no
  // entry, so the count stays at 11.
  EXPECT_FALSE(creator.RegisterShell(shell));
  EXPECT_FALSE(creator.RegisterFace(import.source.face(0)));
  EXPECT_EQ(creator.getClasses().count(), 11);

  EXPECT_TRUE(creator.isSheet());
  // This call also changes the tables: it appends the closing face and its loop and returns the
  // face's index. Entries 0 to 10 are taken, so the face becomes 11 and its loop 12.
  EXPECT_EQ(asVector(creator.getFacesToDelete()), std::vector<int>{11});
  const std::vector<Relation> all = relationsOf(creator);
  // The first 14 relations are the ones compared above. The closing loop runs over the same four
  // edges in the opposite order, 3, 10, 8, 6 against 3, 6, 8, 10, and with sense 1 where the
  // square has 0.
  EXPECT_EQ(std::vector<Relation>(all.begin() + 14, all.end()),
            (std::vector<Relation>{{0, 11, 2}, {11, 12, 2}, {12, 3, 1}, {12, 10, 1}, {12, 8, 1}, {12, 6, 1}}));
  // With every edge now used from both sides nothing is open any more, so isSheet() tells an open
  // shell only if asked before the closing faces are added.
  EXPECT_FALSE(creator.isSheet());
}

// A face with a hole: two open boundaries, two closing faces; the outer chain stops at its start edge
// while the hole's coedges still wait.
TEST_F(CreatorTest, ClosesEachOpenBoundaryOfAFaceWithAHoleOnItsOwn) {
  MemoryModel model;
  model.points = {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {0, 30, 0}, {10, 10, 0}, {10, 20, 0}, {20, 20, 0}, {20, 10, 0}};
  // The outer loop runs counterclockwise seen from +z and the hole clockwise. Neither has an edge
  // in common with the other, so each needs a closing face of its own.
  model.faces = {{{0, 1, 2, 3}, {4, 5, 6, 7}}};
  Import import(model, ZORQUnitMillimetre);
  OpenCreator creator = import.creator();
  ZORQIdentifier shell;
  import.source.GetShellFromBodyAt(import.source.body(), 0, shell);
  creator.RegisterShell(shell);
  const int before = creator.getClasses().count();
  const std::vector<int> closing = asVector(creator.getFacesToDelete());
  ASSERT_EQ(closing.size(), 2u);
  // Each closing face has one loop of four fins.
  for (int face : closing) {
    int fins = 0;
    // The loop of a closing face is recorded directly after it, so its index is face + 1, like 12
    // after 11 for the plain square.
    for (const Relation& r : relationsOf(creator))
      if (r[0] == face + 1 && creator.getClasses()[r[1]] == 309) ++fins;
    EXPECT_EQ(fins, 4) << face;
  }
  // Two faces and two loops are new; the edges and their ends are reused from the registered face.
  EXPECT_EQ(creator.getClasses().count(), before + 4);
}

// The walk round an open boundary can reach, at a vertex, an open coedge of a face this creator never
// registered; the closing loop must still hold only the registered edges, each once.
TEST_F(CreatorTest, ClosingLoopsKeepToTheCreatorsOwnOpenCoedges) {
  MemoryModel model;
  model.points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}};
  // The two squares meet along points 1 and 2, but the shell lists only face 1. Face 0 therefore
  // stays unregistered, although its boundary passes through the same two vertices.
  model.faces = {{{1, 4, 5, 2}}, {{0, 1, 2, 3}}};
  model.shells = {{1}};
  model.unpartnered = {{1, 2}};
  Import import(model, ZORQUnitMillimetre);
  OpenCreator creator = import.creator();
  ZORQIdentifier shell;
  import.source.GetShellFromBodyAt(import.source.body(), 0, shell);
  creator.RegisterShell(shell);
  creator.getFacesToDelete();
  std::vector<int> fins(creator.getClasses().count(), 0);
  for (const Relation& r : relationsOf(creator)) {
    // A negative child would mean an edge that was never registered, and it would be used as an
    // index on the next line.
    ASSERT_GE(r[1], 0);
    if (creator.getClasses()[r[1]] == 309) ++fins[r[1]];
  }
  for (int i = 0; i < creator.getClasses().count(); ++i)
    if (creator.getClasses()[i] == 309) {
      // Each edge is used once by the face and once by the closing loop. A count of 1 would be a
      // gap in the closing loop, and 3 an edge taken twice.
      EXPECT_EQ(fins[i], 2) << i;
    }
}

struct UnitCase {
  ZORQUnit unit;
  double metresPerUnit;
};

class BoxInUnits : public CreatorTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(BoxInUnits, BuildsASolidWithTheCornersScaledIntoMetres) {
  Import import(boxModel(10.0, 20.0, 30.0), GetParam().unit);
  OpenCreator creator = import.creator();
  const Ps_CocoonTagHandle result = creator.CreateSolidFromBody(import.source.body());
  ASSERT_TRUE(result.IsValid());
  const ZORQDynamicArray<Ps_BodyTag*> bodies = result->extractSolids();
  ASSERT_EQ(bodies.count(), 1);
  const ZORQMILTag body = tagOf(bodies[0]);
  EXPECT_EQ(typeOf(body), ZORQMIL_BODY_SOLID);
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, body).size(), 6u);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body).size(), 12u);
  EXPECT_TRUE(allCarry(listOf(ZORQMILBodyGetFaces, body), ZORQMILFaceGetSurface));
  EXPECT_TRUE(allCarry(listOf(ZORQMILBodyGetEdges, body), ZORQMILEdgeGetCurve));
  const double s = GetParam().metresPerUnit;
  double volume = 0.0;
  ASSERT_EQ(ZORQMILGetMassProps(1, &body, 0.0, nullptr, &volume, nullptr, nullptr, nullptr, nullptr, false),
            ZORQMIL_OK);
  // The box measures 10 x 20 x 30 source units, hence 6000 cubic units times the cube of the
  // scale: 0.000006 cubic metres for millimetres. With volumes this small the tolerance has to be
  // relative, one part in 10^9.
  EXPECT_NEAR(volume, 6000.0 * s * s * s, 6000.0 * s * s * s * 1e-9);
  std::vector<std::array<double, 3>> expected;
  // With x outermost and z innermost the corners come out in the same sorted order that cornersOf
  // returns, so both lists can be compared index by index.
  for (double x : {0.0, 10.0})
    for (double y : {0.0, 20.0})
      for (double z : {0.0, 30.0}) expected.push_back({x * s, y * s, z * s});
  const std::vector<std::array<double, 3>> corners = cornersOf(body);
  ASSERT_EQ(corners.size(), expected.size());
  for (std::size_t i = 0; i < corners.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(corners[i][k], expected[i][k], 1e-12) << i;
}

INSTANTIATE_TEST_SUITE_P(Units, BoxInUnits,
                         ::testing::Values(UnitCase{ZORQUnitMillimetre, 0.001}, UnitCase{ZORQUnitInch, 0.0254}));

TEST_F(CreatorTest, BuildsAnOpenShellAsASheetWithoutItsClosingFace) {
  Import import(squareModel(10.0), ZORQUnitMillimetre);
  OpenCreator creator = import.creator();
  const ZORQDynamicArray<Ps_BodyTag*> bodies = creator.CreateBodyFromShells(import.source.body())->extractSolids();
  ASSERT_EQ(bodies.count(), 1);
  const ZORQMILTag body = tagOf(bodies[0]);
  EXPECT_EQ(typeOf(body), ZORQMIL_BODY_SHEET);
  // The closing face must be gone again, leaving one face and not two. The four edges stay,
  // because they bound the square itself.
  EXPECT_EQ(listOf(ZORQMILBodyGetFaces, body).size(), 1u);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body).size(), 4u);
  EXPECT_EQ(cornersOf(body).size(), 4u);
}

TEST_F(CreatorTest, MergesLumpsIntoOneBodyOnlyWhenLumpsMapToRegions) {
  MemoryModel model;
  addBox(model, {0, 0, 0}, 10, 10, 10);
  addBox(model, {20, 0, 0}, 10, 10, 10);
  model.lumps = {{0}, {1}};
  // The same two lumps give one body when merged and two when not. The vertex total is 2 x 8 = 16
  // either way, so a lump lost in either mode would be noticed.
  for (const auto& [merge, bodies] : {std::pair{true, 1}, std::pair{false, 2}}) {
    setOption(Ps_OptionDoc::MapLumpToRegion, merge);
    Import import(model, ZORQUnitMillimetre);
    OpenCreator creator = import.creator();
    const ZORQDynamicArray<Ps_BodyTag*> made = creator.CreateSolidFromBody(import.source.body())->extractSolids();
    ASSERT_EQ(made.count(), bodies) << merge;
    int vertices = 0;
    for (Ps_BodyTag* body : made) vertices += static_cast<int>(cornersOf(tagOf(body)).size());
    EXPECT_EQ(vertices, 16) << merge;
  }
}

TEST_F(CreatorTest, BuildsLooseFacesAsOneBodyPerConnectedShell) {
  MemoryModel model;
  addBox(model, {0, 0, 0}, 10, 10, 10);
  addBox(model, {20, 0, 0}, 10, 10, 10);
  // Clearing the shells leaves the twelve faces without a grouping, so it has to come from their
  // connections. The boxes span x from 0 to 10 and from 20 to 30 and do not touch, which makes two
  // groups.
  model.shells.clear();
  model.looseFaces = true;
  setOption(Ps_OptionDoc::ResolveContainment, true);
  Import import(model, ZORQUnitMillimetre);
  OpenCreator creator = import.creator();
  const ZORQDynamicArray<Ps_BodyTag*> made = creator.CreateSolidFromBody(import.source.body())->extractSolids();
  ASSERT_EQ(made.count(), 2);
  for (Ps_BodyTag* body : made) EXPECT_EQ(typeOf(tagOf(body)), ZORQMIL_BODY_SOLID);
}

// A face turned inside out runs its fins the same way as its neighbours': the kernel refuses the lump,
// whatever was built for the body before goes again, and only the fallback's own bodies stay.
TEST_F(CreatorTest, RefusedTopologyLeavesNothingAndFallsBack) {
  MemoryModel model;
  addBox(model, {0, 0, 0}, 10, 10, 10);
  addBox(model, {20, 0, 0}, 10, 10, 10);
  // Faces 6 to 11 belong to the second box, so only that box is spoiled and the first remains
  // valid.
  std::reverse(model.faces[7][0].begin(), model.faces[7][0].end());
  model.lumps = {{0}, {1}};
  // With merging off each lump becomes a body of its own, so the first box can already be built
  // when the second is refused.
  setOption(Ps_OptionDoc::MapLumpToRegion, false);
  Import import(model, ZORQUnitMillimetre);
  OpenCreator creator = import.creator();
  const int before = bodiesInPartition();
  const Ps_CocoonTagHandle result = creator.CreateSolidFromBody(import.source.body());
  EXPECT_GT(Gk_ErrMgr::assertionCount(), 0);
  // The assertions raised by the refusal are expected here, so the count is cleared once it has
  // been checked.
  Gk_ErrMgr::resetAssertions();
  ASSERT_TRUE(result.IsValid());
  // The result is a different cocoon from the creator's own, which must end up empty.
  EXPECT_NE(result.get(), creator.getCocoon().get());
  EXPECT_TRUE(creator.getCocoon()->extractSolids().isEmpty());
  // The partition may grow only by the bodies in the returned cocoon; a first box left behind
  // would make the count larger.
  EXPECT_EQ(bodiesInPartition(), before + result->extractSolids().count());
}

TEST_F(CreatorTest, BodyWithoutTopologyOrExporterGoesStraightToTheFallback) {
  MemoryModel empty;
  Import import(empty, ZORQUnitMillimetre);
  OpenCreator creator = import.creator();
  // An empty model is not an error: the returned cocoon is valid and simply holds no bodies.
  EXPECT_TRUE(creator.CreateSolidFromBody(import.source.body())->extractSolids().isEmpty());
  EXPECT_TRUE(creator.CreateBodyFromShells(import.source.body()).IsValid());
  // Without a source, importer or context, registration and geometry both report false and the
  // returned handle is invalid, whereas the creator above, which has them, returns a valid one.
  OpenCreator orphan(ZORQIdentifier(), nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(orphan.RegisterShell(import.source.face(0)));
  EXPECT_FALSE(orphan.CreateBodyFromShells(import.source.body()).IsValid());
  EXPECT_FALSE(orphan.AttachGeometry());
}

TEST(ImportContext, ScalesSourceLengthsIntoTargetUnits) {
  struct Case {
    ZORQUnit target, source;
    double scale;
  };
  // The factor is the source unit divided by the target unit, both in metres: inches into
  // millimetres give 0.0254 / 0.001 = 25.4, and equal units give 1.
  for (const Case& c : {Case{ZORQUnitMetre, ZORQUnitMillimetre, 0.001}, Case{ZORQUnitMetre, ZORQUnitInch, 0.0254},
                        Case{ZORQUnitMillimetre, ZORQUnitInch, 25.4}, Case{ZORQUnitInch, ZORQUnitInch, 1.0}}) {
    MemoryDocument target("GENERIC", c.target), source("MEMORY", c.source);
    EXPECT_NEAR(Gk_ImportContext(&target, &source).getMorph().scaleFactor(), c.scale, 1e-12);
  }
  MemoryDocument one("MEMORY", ZORQUnitInch);
  // If either document is missing there is nothing to convert between, so the factor is exactly 1
  // and lengths pass unchanged.
  EXPECT_EQ(Gk_ImportContext(&one, nullptr).getMorph().scaleFactor(), 1.0);
  EXPECT_EQ(Gk_ImportContext(nullptr, &one).getMorph().scaleFactor(), 1.0);
}

}  // namespace
}  // namespace jgeneric::testing
