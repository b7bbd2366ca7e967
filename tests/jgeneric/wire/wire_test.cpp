// The wire route over a scripted source: wire bodies by topology and by curves, point bodies for acorns, the
// faces-as-wires mode with per-edge bodies, clubbing and crossing splits, and the fallbacks between routes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "gk_importcontext.h"
#include "importer/zorqgenericbrepimporter.h"
#include "jmil/curve.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "jmil/topology.h"
#include "layer/zorqgenericlayerimporter.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_entitytag.h"
#include "wire/zorqgenericwirecreator.h"
#include "wiresource.h"
#include "zorcevent.h"
#include "zorqentityevents.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"

namespace jgeneric::testing {
namespace {

constexpr double Pi = std::numbers::pi;

void setOption(ZORQOption* option, bool value) { option->SetValue(ZORQValue(value)); }

// Knows just the two units the tests use: whatever is not inch counts as millimetre, so a further
// unit needs its own branch here.
double metresPer(ZORQUnit unit) { return unit == ZORQUnitInch ? 0.0254 : 0.001; }

// One source body imported through a creator into a cocoon, with the target in metres.
struct Import {
  // Declaration order is construction order: the source and the context take the addresses of the
  // documents, and the creator those of the cocoon, the source and the context. Moving a member
  // above one it points to would hand out the address of an object not yet built.
  MemoryDocument sourceDocument;
  MemoryDocument targetDocument{"GENERIC", ZORQUnitMetre};
  WireSource source;
  Gk_ImportContext context;
  Ps_CocoonTagHandle cocoon{new Ps_CocoonTag};
  ZORQGenericWireCreator creator;

  Import(WireModel model, ZORQUnit unit, ZORQGenericLayerImporter* layers = nullptr)
      : sourceDocument("JWire", unit),
        source(std::move(model), &sourceDocument),
        context(&targetDocument, &sourceDocument),
        creator(cocoon.get(), &source, &context, layers) {}

  // Keeps the order in which the cocoon lists its solids. Tests rely on it when they expect point
  // bodies ahead of the wire body, and they call this more than once on the same import.
  std::vector<ZORQMILTag> bodies() const {
    std::vector<ZORQMILTag> tags;
    for (Ps_BodyTag* body : cocoon->extractSolids()) tags.push_back(Ps_TagOf(body));
    return tags;
  }
};

ZORQMILBodyTypeEnm typeOf(ZORQMILTag body) {
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  ZORQMILBodyGetType(body, &type);
  return type;
}

// The length of every edge of the bodies together, in metres, from each edge's curve over its interval.
double lengthOf(const std::vector<ZORQMILTag>& bodies) {
  // Sums over separate bodies, so the total stays the same whether edges are clubbed, split or
  // left apart. Every edge must have a curve; an edge without one trips the expectations below.
  double total = 0.0;
  for (ZORQMILTag body : bodies)
    for (ZORQMILTag edge : listOf(ZORQMILBodyGetEdges, body)) {
      ZORQMILTag curve = ZORQMIL_NO_TAG;
      ZORQMILDomain interval;
      double length = 0.0;
      ZORQMILDomain used;
      EXPECT_EQ(ZORQMILEdgeGetCurve(edge, &curve), ZORQMIL_OK);
      EXPECT_EQ(ZORQMILEdgeGetDomain(edge, &interval), ZORQMIL_OK);
      EXPECT_EQ(ZORQMILGetCurveLength(curve, &interval, &length, &used), ZORQMIL_OK);
      total += length;
    }
  return total;
}

// Counts per body without merging anything: two bodies that meet at a corner contribute two
// vertices there.
size_t countOf(ListQuery query, const std::vector<ZORQMILTag>& bodies) {
  size_t n = 0;
  for (ZORQMILTag body : bodies) n += listOf(query, body).size();
  return n;
}

// Counts bodies whether or not a cocoon holds them, which is how a body left behind by an
// abandoned route shows up.
int bodiesInPartition() {
  ZORQMILTag partition = ZORQMIL_NO_TAG;
  ZORQMILSessionGetCurrentPartition(&partition);
  return static_cast<int>(listOf(ZORQMILPartitionAskBodies, partition).size());
}

// An open wire of three edges (30, 40 and 20 long), a closed square of side 10 and a full circle of radius 5.
WireModel wiresModel() {
  WireModel model;
  // Points 0 to 3 carry the open wire, 4 to 7 the square at z = 5, and 8 is where the circle
  // starts and ends: (55, 0, 0) lies 5 from the centre (50, 0, 0).
  model.points = {{0, 0, 0},  {30, 0, 0},  {30, 40, 0}, {30, 40, 20}, {0, 0, 5},
                  {10, 0, 5}, {10, 10, 5}, {0, 10, 5},  {55, 0, 0}};
  model.edges = {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {8, 8, 5.0, {50, 0, 0}}};
  model.wires = {{0, 1, 2}, {3, 4, 5, 6}, {7}};
  return model;
}
// 30 + 40 + 20 for the open wire, 4 x 10 for the square and 2 x Pi x 5 for the circle, about
// 161.416 in source units; multiply by metresPer before comparing with a body.
constexpr double WiresLength = 90.0 + 40.0 + 10.0 * Pi;

// The entities announced as made, by the type of the made entity: source entity and made tag of each.
class Announcements : public ZORCEventListener {
 public:
  struct Made {
    std::intptr_t source;
    std::intptr_t made;
  };
  // Listening starts here and ends with the object, so a test builds it just before the call it
  // watches. The bus is given a bare pointer, hence the unsubscribing in the destructor.
  Announcements() { ZORCEventBus::Subscribe(this); }
  ~Announcements() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    // The kind has to be checked before the cast below, which is unchecked and valid just for this
    // one event type.
    if (event.GetKind() != ZORCEvent::Kind::EndTranslateEntity) return;
    const auto& end = static_cast<ZORQEndTranslateEntityEvent&>(event);
    // One event can name several made entities; each gets its own entry, with the same source.
    for (const ZORQIdentifier& made : end.GetCreated())
      byType[made.GetType()].push_back({end.GetSource().GetEntityValue(), made.GetEntityValue()});
  }
  std::map<std::string, std::vector<Made>> byType;
};

class WireCreator : public LoadedComponent {
 protected:
  void SetUp() override {
    LoadedComponent::SetUp();
    // The common starting point is curves first, free points imported and edges clubbed. A test
    // that needs something else sets the option after this has run.
    setOption(Ps_OptionDoc::ImportWireUsingTopolRoute, false);
    setOption(Ps_OptionDoc::_importFreePoints, true);
    setOption(Ps_OptionDoc::ClubWireBodies, true);
  }
  void TearDown() override {
    // Options outlive a test, so they are put back here; otherwise a route or layer setting would
    // leak into whichever test runs next.
    ZORQInternalOptionManager::ResetAllToDefaults();
    LoadedComponent::TearDown();
  }
};

struct WireCase {
  bool topological;
  ZORQUnit unit;
};

// Calls each route directly and not through Run, so that one route cannot stand in for the other
// and hide its failure.
TEST_F(WireCreator, EitherRouteMakesTheSourceWiresOneWireBodyOfTheirLengthAndClosure) {
  for (const WireCase c : {WireCase{false, ZORQUnitMillimetre}, WireCase{false, ZORQUnitInch},
                           WireCase{true, ZORQUnitMillimetre}, WireCase{true, ZORQUnitInch}}) {
    SCOPED_TRACE(::testing::Message() << "topological " << c.topological << ", unit " << c.unit);
    Import import(wiresModel(), c.unit);
    const ZORQIdentifier body = import.source.body();
    EXPECT_TRUE(c.topological ? import.creator.CreateWireBodiesByTopology(body)
                              : import.creator.CreateWireBodyFromCurves(body));

    const std::vector<ZORQMILTag> bodies = import.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(typeOf(bodies[0]), ZORQMIL_BODY_WIRE);
    // 3 + 4 + 1 edges, all in the one body although the three wires do not touch.
    EXPECT_EQ(countOf(ZORQMILBodyGetEdges, bodies), 8u);
    // Open wires have one vertex more than edges, closed ones as many: 4 + 4 + 1.
    EXPECT_EQ(countOf(ZORQMILBodyGetVertices, bodies), 9u);
    // The target is in metres: 161.416 becomes about 0.1614 for millimetres and about 4.1000 for
    // inches.
    EXPECT_NEAR(lengthOf(bodies), WiresLength * metresPer(c.unit), 1e-9);
  }
}

struct RouteCase {
  const char* what;
  bool topological;
  bool curveless;  // the middle edge has no curve: the topological route fails
  double shift;    // x offset of every point in millimetres: beyond 500 m the curve route drops the edges
  size_t edges;
  bool unreadable = false;  // a middle vertex cannot be placed: the topological route fails
};

// The option picks the route tried first, and the edge count tells which result was kept. Without
// its curve the middle edge is left out and 2 remain. Points at 600 m leave the curve route
// nothing, so topology delivers all 3. With an unplaceable vertex the curves still deliver 3,
// because the source's line data does not go through the point query.
TEST_F(WireCreator, AFailedRouteLeavesNothingAndTheOtherRouteTakesTheWire) {
  const RouteCase cases[] = {
      {"curveless edge, topology first", true, true, 0.0, 2},
      {"curveless edge, curves first", false, true, 0.0, 2},
      {"edges beyond the model box, curves first", false, false, 600000.0, 3},
      {"unplaceable vertex, topology first", true, false, 0.0, 3, true},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.what);
    setOption(Ps_OptionDoc::ImportWireUsingTopolRoute, c.topological);
    WireModel model;
    // Three collinear edges of 10 mm each; the shift moves the whole wire and leaves its shape
    // alone.
    model.points = {{c.shift, 0, 0}, {c.shift + 10, 0, 0}, {c.shift + 20, 0, 0}, {c.shift + 30, 0, 0}};
    model.edges = {{0, 1}, {1, 2}, {2, 3}};
    model.wires = {{0, 1, 2}};
    if (c.curveless) model.curveless = {1};
    // Point 2 joins the second and third edges, so one unreadable point touches two edges.
    if (c.unreadable) model.unreadablePoints = {2};
    // Taken before the import, since earlier cases may have left bodies in the partition; just the
    // difference matters.
    const int before = bodiesInPartition();
    Import import(model, ZORQUnitMillimetre);
    import.creator.Run(import.source.body(), false);

    const std::vector<ZORQMILTag> bodies = import.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(countOf(ZORQMILBodyGetEdges, bodies), c.edges);
    // Whatever a failed route made is gone again.
    EXPECT_EQ(bodiesInPartition(), before + 1);
  }
}

// Wire 0 ends on point 3, a vertex of its own even at gap 0, so distance alone can close it. Wire
// 1 returns to vertex 0 and is closed whatever the gap. The gaps are in source millimetres and
// bracket the tolerance: 1e-11 closes, 1e-9 does not.
TEST_F(WireCreator, AWireIsClosedWhenItsEndsShareAVertexOrLieWithinTheClosureTolerance) {
  // A triangle whose last edge ends at point 3, a copy of point 0 moved along x by the gap.
  for (const auto& [gap, closed] : {std::pair{0.0, true}, std::pair{1e-11, true}, std::pair{1e-9, false}}) {
    SCOPED_TRACE(gap);
    WireModel model;
    model.points = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {gap, 0, 0}};
    // Edges 2 and 3 are alternative last sides, one ending on the copy and one on point 0 itself.
    model.edges = {{0, 1}, {1, 2}, {2, 3}, {2, 0}};
    model.wires = {{0, 1, 2}, {0, 1, 3}};
    Import import(model, ZORQUnitMillimetre);
    ZORQIdentifier separate, shared;
    import.source.GetWireFromBodyAt(import.source.body(), 0, separate);
    import.source.GetWireFromBodyAt(import.source.body(), 1, shared);
    EXPECT_EQ(import.creator.IsWireClosed(separate), closed);
    EXPECT_TRUE(import.creator.IsWireClosed(shared));
  }
}

struct PointCase {
  ZORQUnit unit;
  bool pointMode;
};

// With free points switched off the same model must give the wire body alone, which is why the
// expected number of point bodies follows the option.
TEST_F(WireCreator, AcornVerticesBecomePointBodiesAtTheirPlacesAheadOfTheWires) {
  for (const PointCase c :
       {PointCase{ZORQUnitMillimetre, true}, PointCase{ZORQUnitInch, true}, PointCase{ZORQUnitMillimetre, false}}) {
    SCOPED_TRACE(::testing::Message() << "unit " << c.unit << ", points " << c.pointMode);
    setOption(Ps_OptionDoc::_importFreePoints, c.pointMode);
    WireModel model = wiresModel();
    // Read before the insertion, so that it is the index of the first new point: 9 here, making
    // the acorns {9} and {10, 11}.
    const int first = static_cast<int>(model.points.size());
    model.points.insert(model.points.end(), {{1, 2, 3}, {-4, 5, 6}, {7, 8, 9}});
    // The third cannot be read: it yields no body rather than one at the origin.
    model.acorns = {{first}, {first + 1, first + 2}};
    model.unreadablePoints = {first + 2};
    Import import(model, c.unit);
    // Subscribed after the import is set up and before Run, so that it hears this run and no
    // earlier one.
    Announcements announced;
    import.creator.Run(import.source.body(), false);

    const std::vector<ZORQMILTag> bodies = import.bodies();
    // Every body, point bodies included, is announced once against the source body.
    const auto& reported = announced.byType[ZORQBRepExporter::ZORQBRepTypeBody];
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i. That
    // loop also demands that announcements come in cocoon order.
    ASSERT_EQ(reported.size(), bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
      EXPECT_EQ(reported[i].source, import.source.body().GetEntityValue());
      EXPECT_EQ(reported[i].made, bodies[i]);
    }
    // Three acorn vertices, but the unreadable one makes no body, leaving 2.
    const size_t points = c.pointMode ? 2 : 0;
    ASSERT_EQ(bodies.size(), points + 1);
    const double k = metresPer(c.unit);
    // Point (1, 2, 3) in inches is expected at (0.0254, 0.0508, 0.0762) metres.
    const std::vector<std::array<double, 3>> expected = {{1 * k, 2 * k, 3 * k}, {-4 * k, 5 * k, 6 * k}};
    for (size_t i = 0; i < points; ++i) {
      EXPECT_EQ(typeOf(bodies[i]), ZORQMIL_BODY_POINT);
      const std::vector<ZORQMILTag> vertices = listOf(ZORQMILBodyGetVertices, bodies[i]);
      ASSERT_EQ(vertices.size(), 1u);
      ZORQMILTag point = ZORQMIL_NO_TAG;
      ZORQMILPointDef def;
      ASSERT_EQ(ZORQMILVertexGetPoint(vertices[0], &point), ZORQMIL_OK);
      ASSERT_EQ(ZORQMILGetPoint(point, &def), ZORQMIL_OK);
      EXPECT_NEAR(def.x, expected[i][0], 1e-12);
      EXPECT_NEAR(def.y, expected[i][1], 1e-12);
      EXPECT_NEAR(def.z, expected[i][2], 1e-12);
    }
    EXPECT_EQ(typeOf(bodies.back()), ZORQMIL_BODY_WIRE);
  }
}

// Having no wires must not count as a failure that throws away the point bodies already made, and
// no empty wire body may appear either.
TEST_F(WireCreator, ABodyWithoutWiresKeepsItsPointBodies) {
  WireModel model;
  model.points = {{1, 1, 1}};
  model.acorns = {{0}};
  Import import(model, ZORQUnitMillimetre);
  import.creator.Run(import.source.body(), false);
  const std::vector<ZORQMILTag> bodies = import.bodies();
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(typeOf(bodies[0]), ZORQMIL_BODY_POINT);
}

// Two unit squares of side 10 sharing the edge x = 10: seven edges, 70 long.
WireModel twoSquares(bool lumps) {
  WireModel model;
  model.points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}};
  // Edge 1, from (10, 0) to (10, 10), is the shared one and is listed by both faces. Those name 8
  // edges in all, so a result of 7 shows that it was taken once.
  model.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 4}, {4, 5}, {5, 2}};
  model.faces = {{0, 1, 2, 3}, {4, 5, 6, 1}};
  // Decides whether the source offers a lump to walk down from or just the faces on the body; the
  // expected wires are the same either way.
  model.lumps = lumps;
  return model;
}

// One face whose edges cross: y = 0 over x -10..10, and x = 0 and x = 5 over y -10..10; 60 long.
WireModel crossing() {
  WireModel model;
  model.points = {{-10, 0, 0}, {10, 0, 0}, {0, -10, 0}, {0, 10, 0}, {5, -10, 0}, {5, 10, 0}};
  // Each edge is 20 long. The crossings lie at (0, 0) and (5, 0), inside the edges and away from
  // any listed point, so vertices there can come just from splitting.
  model.edges = {{0, 1}, {2, 3}, {4, 5}};
  model.faces = {{0, 1, 2}};
  return model;
}

struct FaceEdgeCase {
  const char* what;
  WireModel model;
  bool topological, club;
  size_t bodies, edges, vertices;
  double length;
};

TEST_F(WireCreator, FaceEdgesBecomeWiresOncePerEdgeClubbedAndSplitWhereTheyCross) {
  // Apart, every edge brings its own two vertices: 7 edges give 14. Clubbed, the squares share
  // corners and keep 6. The clubbed crossing has the horizontal edge in three pieces and both
  // verticals in two, 3 + 2 + 2 = 7 edges, with 6 ends + 2 crossings = 8 vertices. The topological
  // route gives one body per edge even with clubbing on.
  const FaceEdgeCase cases[] = {
      {"lumps, per-edge topology", twoSquares(true), true, true, 7, 7, 14, 70.0},
      {"loose faces, per-edge topology", twoSquares(false), true, true, 7, 7, 14, 70.0},
      {"lumps, curves clubbed", twoSquares(true), false, true, 1, 7, 6, 70.0},
      {"loose faces, curves apart", twoSquares(false), false, false, 7, 7, 14, 70.0},
      {"crossing, clubbed", crossing(), false, true, 1, 7, 8, 60.0},
      {"crossing, apart", crossing(), false, false, 3, 3, 6, 60.0},
  };
  for (const FaceEdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    setOption(Ps_OptionDoc::ImportWireUsingTopolRoute, c.topological);
    setOption(Ps_OptionDoc::ClubWireBodies, c.club);
    // The model is copied into the import, so the table entry stays intact.
    Import import(c.model, ZORQUnitMillimetre);
    import.creator.Run(import.source.body(), true);

    const std::vector<ZORQMILTag> bodies = import.bodies();
    EXPECT_EQ(bodies.size(), c.bodies);
    for (ZORQMILTag body : bodies) EXPECT_EQ(typeOf(body), ZORQMIL_BODY_WIRE);
    EXPECT_EQ(countOf(ZORQMILBodyGetEdges, bodies), c.edges);
    EXPECT_EQ(countOf(ZORQMILBodyGetVertices, bodies), c.vertices);
    // Splitting may change the number of edges but not their total: 70 mm must come out as 0.07 m.
    EXPECT_NEAR(lengthOf(bodies), c.length * 0.001, 1e-9);
  }
}

// Edge 1 fails at its curve, yet three bodies are expected: the failure must neither drop the edge
// nor disturb its neighbours.
TEST_F(WireCreator, AFaceEdgeWhoseCurveDoesNotAttachKeepsItsBodyWithBareVertices) {
  setOption(Ps_OptionDoc::ImportWireUsingTopolRoute, true);
  WireModel model = crossing();
  model.curveless = {1};
  Import import(model, ZORQUnitMillimetre);
  import.creator.Run(import.source.body(), true);

  const std::vector<ZORQMILTag> bodies = import.bodies();
  ASSERT_EQ(bodies.size(), 3u);
  int placed = 0;
  for (ZORQMILTag body : bodies)
    for (ZORQMILTag vertex : listOf(ZORQMILBodyGetVertices, body)) {
      ZORQMILTag point = ZORQMIL_NO_TAG;
      ZORQMILVertexGetPoint(vertex, &point);
      // Adds 1 for a vertex that has a point. Two complete edges give 4; the two vertices of the
      // curveless edge add nothing.
      placed += point != ZORQMIL_NO_TAG;
    }
  EXPECT_EQ(placed, 4);
}

TEST_F(WireCreator, AClubbedEdgeIsAnnouncedOnceAgainstTheSourceEdgeThatBroughtItIn) {
  Import import(crossing(), ZORQUnitMillimetre);
  ZORQGenericWireCreator::Edges edges;
  // The order of adding decides who is credited with what: the edge that comes later is the one
  // charged with the pieces its crossing makes.
  for (int i = 0; i < 3; ++i) edges.add(import.source.edge(i));
  Announcements announced;
  EXPECT_TRUE(import.creator.CreateWireBodies(edges));

  // The horizontal edge comes first whole; each vertical one adds its two halves and cuts one more piece off
  // the horizontal edge.
  std::map<std::intptr_t, int> perSource;
  std::set<std::intptr_t> made;
  for (const Announcements::Made& m : announced.byType[ZORQBRepExporter::ZORQBRepTypeEdge]) {
    ++perSource[m.source];
    // The insertion fails for a tag already seen, so an edge reported again after a split is
    // caught here.
    EXPECT_TRUE(made.insert(m.made).second) << "edge " << m.made << " announced twice";
  }
  // 1 + 3 + 3, the same 7 edges that the clubbed crossing body has.
  EXPECT_EQ(made.size(), 7u);
  EXPECT_EQ(perSource[import.source.edge(0).GetEntityValue()], 1);
  EXPECT_EQ(perSource[import.source.edge(1).GetEntityValue()], 3);
  EXPECT_EQ(perSource[import.source.edge(2).GetEntityValue()], 3);
}

// The import here lends just its source and context; its own creator and cocoon stay idle, and the
// results are read from the importer.
TEST_F(WireCreator, TheImportersWireRouteCollectsThePointAndWireBodies) {
  ZORQDocumentHandle target(new Ps_DocumentTag(false, true));
  static_cast<Ps_DocumentTag*>(target.get())->SetNativeDocumentCaptive(false);
  ZORQGenericBRepImporter importer(target.get());
  WireModel model = wiresModel();
  // The acorn reuses point 0 of the open wire, and a separate point body is still expected for it.
  model.acorns = {{0}};
  Import import(model, ZORQUnitInch);
  EXPECT_EQ(importer.ImportWireBody(&import.source, import.source.body(), &import.context, false), ZORIResult::Success);
  // Stops the test on any other number, since the lines below fetch solids by index.
  ASSERT_EQ(importer.GetNumberOfCocoonSolids(), 2);
  EXPECT_EQ(typeOf(Ps_TagOf(importer.GetCocoonSolidAt(0))), ZORQMIL_BODY_POINT);
  EXPECT_NEAR(lengthOf({Ps_TagOf(importer.GetCocoonSolidAt(1))}), WiresLength * 0.0254, 1e-9);
}

// Each source entity on a layer of its own number.
class LayerPerEntity : public ZORQAttributeExporter {
 public:
  std::map<std::intptr_t, int> layerOf;
  ZORIResult GetLayer(const ZORQIdentifier& entity, int& layer) override {
    // An entity missing from the map reports failure, not a default layer, so an edge without an
    // entry is never given one by accident.
    const auto found = layerOf.find(entity.GetEntityValue());
    if (found == layerOf.end()) return ZORIResult::Failure;
    layer = found->second;
    return ZORIResult::Success;
  }
};

int layerOf(ZORQMILTag entity) {
  // None of the tests assigns layer -1, so it cannot be mistaken for an expected result.
  int layer = -1;
  Ps_AttribTransfer::getAttLayer(entity, layer);
  return layer;
}

TEST_F(WireCreator, ClubbedEdgesAndTheBodyTakeTheLayersOfTheirSources) {
  setOption(Ps_OptionDoc::TransferLayer, true);
  LayerPerEntity attributes;
  ZORQGenericLayerImporter layers;
  WireModel model = crossing();
  // The model keeps a pointer, so the exporter has to outlive the import; it is declared first for
  // that reason.
  model.attributes = &attributes;
  Import import(model, ZORQUnitMillimetre, &layers);
  // Filled in after the import is built because the keys come from its source. The source sees the
  // later entries through the pointer.
  attributes.layerOf = {{import.source.body().GetEntityValue(), 9}};
  ZORQGenericWireCreator::Edges edges;
  for (int i = 0; i < 3; ++i) {
    edges.add(import.source.edge(i));
    attributes.layerOf[import.source.edge(i).GetEntityValue()] = i + 1;
  }
  ASSERT_TRUE(import.creator.CreateWireBodies(edges));
  const std::vector<ZORQMILTag> bodies = import.bodies();
  ASSERT_EQ(bodies.size(), 1u);
  // As the announcements: the first edge whole, then three pieces with each crossing edge.
  std::map<int, int> perLayer;
  // Reads the layers from the finished body, after all splitting, so pieces cut from an edge are
  // checked as well as whole ones.
  for (ZORQMILTag edge : listOf(ZORQMILBodyGetEdges, bodies[0])) ++perLayer[layerOf(edge)];
  EXPECT_EQ(perLayer, (std::map<int, int>{{1, 1}, {2, 3}, {3, 3}}));

  WireModel withLayers = wiresModel();
  withLayers.attributes = &attributes;
  Import reported(withLayers, ZORQUnitMillimetre, &layers);
  attributes.layerOf[reported.source.body().GetEntityValue()] = 9;
  // Run covers the body's own layer: 9 must be found on the wire body itself, not on its edges.
  reported.creator.Run(reported.source.body(), false);
  ASSERT_EQ(reported.bodies().size(), 1u);
  EXPECT_EQ(layerOf(reported.bodies()[0]), 9);
}

// Every source entity on layer 4; the layer rides with the other attributes when layers are not skipped.
class OneLayer : public ZORQAttributeExporter {
 public:
  // Answers for any entity, so a made entity without layer 4 shows that its attributes had not
  // been carried over.
  ZORIResult GetLayer(const ZORQIdentifier&, int& layer) override {
    layer = 4;
    return ZORIResult::Success;
  }
};

// The layer each made entity already carries when it is announced, by the type of the made entity.
class LayerAtAnnouncement : public ZORCEventListener {
 public:
  LayerAtAnnouncement() { ZORCEventBus::Subscribe(this); }
  ~LayerAtAnnouncement() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    if (event.GetKind() != ZORCEvent::Kind::EndTranslateEntity) return;
    for (const ZORQIdentifier& made : static_cast<ZORQEndTranslateEntityEvent&>(event).GetCreated())
      byType[made.GetType()].insert(layerOf(static_cast<ZORQMILTag>(made.GetEntityValue())));
  }
  // A set is enough: {4} means every announced entity of that type had layer 4 by then, and a
  // single exception would add a second value.
  std::map<std::string, std::set<int>> byType;
};

TEST_F(WireCreator, TheCurveRoutesCarryAttributesOverBeforeAnnouncingAnEntity) {
  // The attribute option is used here, with no layer importer passed to the import, so the layer
  // has to arrive together with the other attributes.
  setOption(Ps_OptionDoc::TransferAttribute, true);
  OneLayer attributes;
  for (const bool perEdge : {false, true}) {
    SCOPED_TRACE(perEdge ? "per edge" : "all wires at once");
    WireModel model = perEdge ? crossing() : wiresModel();
    model.attributes = &attributes;
    Import import(model, ZORQUnitMillimetre);
    LayerAtAnnouncement seen;
    if (perEdge) {
      ZORQGenericWireCreator::Edges edges;
      for (int i = 0; i < 3; ++i) edges.add(import.source.edge(i));
      ASSERT_TRUE(import.creator.CreateWireBodies(edges));
    } else {
      ASSERT_TRUE(import.creator.CreateWireBodyFromCurves(import.source.body()));
      EXPECT_EQ(seen.byType[ZORQBRepExporter::ZORQBRepTypeVertex], std::set<int>{4});
    }
    // An empty set would fail too, so this also proves that edges were announced at all.
    EXPECT_EQ(seen.byType[ZORQBRepExporter::ZORQBRepTypeEdge], std::set<int>{4});
  }
}

// The limit is 500 m to either side and belongs to the box: 500000 mm is kept, one thousandth of a
// millimetre more is not.
TEST_F(WireCreator, CurvesReachingBeyondTheModelBoxAreDropped) {
  setOption(Ps_OptionDoc::ClubWireBodies, false);
  for (const auto& [x, made] : {std::pair{500000.0, 1u}, std::pair{-500000.0, 1u}, std::pair{500000.001, 0u}}) {
    SCOPED_TRACE(x);
    WireModel model;
    model.points = {{0, 0, 0}, {x, 0, 0}};
    model.edges = {{0, 1}};
    Import import(model, ZORQUnitMillimetre);
    ZORQGenericWireCreator::Edges edges;
    edges.add(import.source.edge(0));
    // Dropping a curve is not an error: the call is expected to succeed even when no body results.
    EXPECT_TRUE(import.creator.CreateWireBodies(edges));
    EXPECT_EQ(import.bodies().size(), made);
  }
}

}  // namespace
}  // namespace jgeneric::testing
