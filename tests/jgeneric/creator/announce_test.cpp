/*
 * Imports boxes from an in-memory source and compares the resulting kernel body with what the
 * conversion announced on the event bus. Each test fills a MemoryModel, hands it to an Import and
 * runs CreateSolidFromBody on a creator wired to that Import's members. Where events matter, a
 * Listener is created before the conversion, since it subscribes in its constructor and misses
 * anything sent earlier. The remaining checks read tags and points straight from the kernel
 * entities.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "attributes/ps_attidentity.h"
#include "creator/zorqgenericbrepcreator.h"
#include "gk_importcontext.h"
#include "jmil/curve.h"
#include "jmil/topology.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/memorysource.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_entitytag.h"
#include "zorcconversionstageevent.h"
#include "zorqdefaultbrepimporter.h"
#include "zorqentityevents.h"

namespace jgeneric::testing {
namespace {

// Asks for the tag of every made entity and remembers what the conversion reported.
class Listener : public ZORCEventListener {
 public:
  // The bus is given the raw address of this object, so the destructor has to take it off again,
  // or later events would go to a destroyed listener.
  Listener() { ZORCEventBus::Subscribe(this); }
  ~Listener() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    if (auto* end = dynamic_cast<ZORQEndTranslateEntityEvent*>(&event)) {
      end->RequestTag();
      // One event can report several made entities, so the tally goes by the type name of each
      // identifier and not by the number of events.
      for (const ZORQIdentifier& made : end->GetCreated()) ++ended[made.GetTypeName()];
    } else if (auto* start = dynamic_cast<ZORQStartTranslateEntityEvent*>(&event)) {
      if (start->GetEntityKind() == "Lump") lumps.push_back(start->GetNumber());
    } else if (auto* stage = dynamic_cast<ZORCConversionStageEvent*>(&event)) {
      // A stage is stored as "Face" while unfinished and "Face done" once finished, so a search
      // for the exact string tells the two apart.
      stages.push_back(std::string(stage->GetStageName()) + (stage->IsFinished() ? " done" : ""));
    }
  }
  std::map<std::string, int> ended;
  std::vector<int> lumps;
  std::vector<std::string> stages;
};

int taggedAmong(const std::vector<ZORQMILTag>& entities) {
  int tagged = 0;
  for (ZORQMILTag entity : entities) {
    int tag = 0;
    // Adds 1 only if the attribute exists and holds the entity's own tag; a tag copied from
    // another entity does not count.
    tagged += Ps_AttPsTag::Instance().get(entity, tag) && tag == entity;
  }
  return tagged;
}

// The documents are declared first because the source, importer and context are given their
// addresses. Members are destroyed in reverse, so the documents also go last.
struct Import {
  MemoryDocument sourceDocument{"MEMORY", ZORQUnitMillimetre};
  MemoryDocument targetDocument{"GENERIC", ZORQUnitMetre};
  MemorySource source;
  ZORQDefaultBRepImporter importer{&targetDocument};
  Gk_ImportContext context{&targetDocument, &sourceDocument};
  explicit Import(MemoryModel model) : source(std::move(model), &sourceDocument) {}
};

class Announcing : public LoadedComponent {};

TEST_F(Announcing, EveryMadeEntityButLoopsCarriesItsTagWhenAListenerAsks) {
  MemoryModel model;
  addBox(model, {0, 0, 0}, 10, 10, 10);
  addBox(model, {20, 0, 0}, 10, 10, 10);
  model.lumps = {{0}, {1}};
  Listener listener;
  Import import(model);
  ZORQGenericBRepCreator creator(import.source.body(), &import.source, &import.importer, &import.context, nullptr);
  const ZORQDynamicArray<Ps_BodyTag*> bodies = creator.CreateSolidFromBody(import.source.body())->extractSolids();
  ASSERT_EQ(bodies.count(), 1);
  const ZORQMILTag body = Ps_TagOf(bodies[0]);
  // Two boxes give 2 x 12 edges, 2 x 6 faces with one loop each and 2 x 8 vertices, yet one body,
  // since both lumps end up in it.
  EXPECT_EQ(listener.ended,
            (std::map<std::string, int>{
                {"Ps_BodyTag", 1}, {"Ps_EdgeTag", 24}, {"Ps_FaceTag", 12}, {"Ps_LoopTag", 12}, {"Ps_VertexTag", 16}}));
  EXPECT_EQ(listener.lumps, (std::vector<int>{1, 2}));
  EXPECT_EQ(taggedAmong(listOf(ZORQMILBodyGetFaces, body)), 12);
  EXPECT_EQ(taggedAmong(listOf(ZORQMILBodyGetEdges, body)), 24);
  EXPECT_EQ(taggedAmong(listOf(ZORQMILBodyGetVertices, body)), 16);
  // Loops are announced like the rest, twelve of them above, but none carries a tag attribute.
  EXPECT_EQ(taggedAmong(listOf(ZORQMILBodyGetLoops, body)), 0);
}

// Without a single surface the body keeps its bare topology: no edge stage, no curve, no point.
TEST_F(Announcing, FacesThatAllFailLeaveEdgesAndVerticesBare) {
  MemoryModel model = boxModel(10, 10, 10);
  model.unknownSurfaces = true;
  Listener listener;
  Import import(model);
  ZORQGenericBRepCreator creator(import.source.body(), &import.source, &import.importer, &import.context, nullptr);
  const ZORQDynamicArray<Ps_BodyTag*> bodies = creator.CreateSolidFromBody(import.source.body())->extractSolids();
  ASSERT_EQ(bodies.count(), 1);
  const std::vector<std::string> stages = listener.stages;
  // The face stage must start but never report its end, and the edge stage must not start at all.
  EXPECT_NE(std::find(stages.begin(), stages.end(), "Face"), stages.end());
  EXPECT_EQ(std::find(stages.begin(), stages.end(), "Face done"), stages.end());
  EXPECT_EQ(std::find(stages.begin(), stages.end(), "Edge"), stages.end());
  for (ZORQMILTag vertex : listOf(ZORQMILBodyGetVertices, Ps_TagOf(bodies[0]))) {
    ZORQMILTag point = ZORQMIL_NO_TAG;
    // The result is not checked; the point starts as no tag, so a call that writes nothing counts
    // as a vertex without a point.
    ZORQMILVertexGetPoint(vertex, &point);
    EXPECT_EQ(point, ZORQMIL_NO_TAG);
  }
}

// A vertex the source cannot place gets no point, rather than one at the origin; the others keep theirs.
TEST_F(Announcing, AVertexWithoutAReadablePlaceGetsNoPoint) {
  MemoryModel model = boxModel(10, 10, 10);
  model.unreadablePoints = {0};
  Import import(model);
  ZORQGenericBRepCreator creator(import.source.body(), &import.source, &import.importer, &import.context, nullptr);
  const ZORQDynamicArray<Ps_BodyTag*> bodies = creator.CreateSolidFromBody(import.source.body())->extractSolids();
  ASSERT_EQ(bodies.count(), 1);
  int placed = 0;
  for (ZORQMILTag vertex : listOf(ZORQMILBodyGetVertices, Ps_TagOf(bodies[0]))) {
    ZORQMILTag point = ZORQMIL_NO_TAG;
    ZORQMILVertexGetPoint(vertex, &point);
    placed += point != ZORQMIL_NO_TAG;
  }
  // The box has eight corners and only point 0 is unreadable, which leaves seven.
  EXPECT_EQ(placed, 7);
}

}  // namespace
}  // namespace jgeneric::testing
