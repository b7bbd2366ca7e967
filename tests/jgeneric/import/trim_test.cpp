// The trim creator: which faces it gathers, its stages, the G1 option around the face loop, and what it
// answers when no sheet could be made.
#include <map>

#include "attributes/ps_attidentity.h"
#include "gk_errmgr.h"
#include "gk_importcontext.h"
#include "import_fixture.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/memorysource.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "topology/ps_facetag.h"
#include "trim/zorqgenerictrimcreator.h"

namespace import_test {
namespace {

using Names = std::vector<std::string>;

// A source that notes the G1 option while its faces are made, and can abort on a face.
class WatchedSource : public ScriptedSource {
 public:
  using ScriptedSource::ScriptedSource;
  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) override {
    makeG1WhileMade.push_back(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::MakeG1));
    if (abortOnFace) throw ZORQAbortException();
    return ScriptedSource::GetNumberOfLoopsFromFace(face, count);
  }
  std::vector<bool> makeG1WhileMade;
  bool abortOnFace = false;
};

class TrimTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    sourceDocument_ = ZORQDocumentHandle(new SourceDocument("SCRIPTED"));
    source_ = std::make_unique<WatchedSource>(sourceDocument_.get());
    context_ = std::make_unique<Gk_ImportContext>(&target(), sourceDocument_.get());
    // A body of one lump of two faces, one shell of its own with one face, and one loose face.
    body_ = &source_->solid("B", 2);
    source_->add(source_->add(body_->shells, "S").faces, "S.F0");
    source_->add(body_->faces, "F0");
  }
  void TearDown() override {
    context_.reset();
    source_.reset();
    sourceDocument_ = ZORQDocumentHandle();
    ImportTest::TearDown();
  }

  ZORIResult run(const Node& body, bool stitch, bool fromSolid) {
    Ps_CocoonTagHandle cocoon(new Ps_CocoonTag);
    ZORQGenericTrimCreator creator(cocoon.get(), source_.get(), context_.get(), nullptr);
    return creator.Run(ZORQIdentifier(const_cast<Node*>(&body), nullptr, nullptr, nullptr), stitch, fromSolid);
  }

  ZORQDocumentHandle sourceDocument_;
  std::unique_ptr<WatchedSource> source_;
  std::unique_ptr<Gk_ImportContext> context_;
  Node* body_ = nullptr;
};

// Each face is asked for its loops when it is made and again when its geometry is released after the loop.
TEST_F(TrimTest, GathersFacesThroughLumpsOrShellsOrTheBody) {
  run(*body_, false, true);
  EXPECT_EQ(source_->facesAsked, (Names{"B.F0", "B.F1", "B.F0", "B.F1"}));
  source_->facesAsked.clear();
  run(*body_, false, false);
  EXPECT_EQ(source_->facesAsked, (Names{"S.F0", "S.F0"}));
  source_->facesAsked.clear();
  Node& loose = source_->body("loose");
  source_->add(loose.faces, "L0");
  source_->add(loose.faces, "L1");
  run(loose, false, true);
  run(loose, false, false);
  EXPECT_EQ(source_->facesAsked, (Names{"L0", "L1", "L0", "L1", "L0", "L1", "L0", "L1"}));
}

TEST_F(TrimTest, WithoutSheetsTheRunFailsAfterEveryFaceWasHandled) {
  EventLog log;
  EXPECT_EQ(run(*body_, true, true), ZORIResult::Failure);
  EXPECT_EQ(source_->released, 4);  // once in the loop, once by the walk after it
  EXPECT_EQ(log.entities, (Names{"TrimFace 1", "TrimFace 2"}));
  // A face without a sheet is only passed over; the run then reports that it made nothing.
  EXPECT_EQ(log.errors, (std::vector<int>{ZORIResult::Failure}));
  EXPECT_EQ(log.stage("Sewing"), nullptr);
}

struct Weight {
  bool stitch;
  bool fromSolid;
  double faceWeight;
};

class TrimWeight : public TrimTest, public ::testing::WithParamInterface<Weight> {};

// Sewing several faces takes part of the work; one face, or no sewing, leaves the faces all of it.
TEST_P(TrimWeight, TheFacesWeighLessWhenSeveralAreSewn) {
  EventLog log;
  run(*body_, GetParam().stitch, GetParam().fromSolid);
  ASSERT_TRUE(log.stage("TrimFace"));
  EXPECT_DOUBLE_EQ(log.stage("TrimFace")->weight, GetParam().faceWeight);
}

INSTANTIATE_TEST_SUITE_P(Faces, TrimWeight,
                         ::testing::Values(Weight{true, true, 0.6}, Weight{true, false, 1.0},
                                           Weight{false, true, 1.0}));

TEST_F(TrimTest, SmoothingIsOffWhileFacesAreMadeAndBackAfterwardsEvenOnAbort) {
  for (bool before : {true, false}) {
    Ps_OptionDoc::MakeG1->SetValue(before);
    source_->makeG1WhileMade.clear();
    run(*body_, false, true);
    EXPECT_EQ(source_->makeG1WhileMade, std::vector<bool>(4, false));
    EXPECT_EQ(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::MakeG1), before);
  }
  source_->abortOnFace = true;
  Ps_OptionDoc::MakeG1->SetValue(true);
  EXPECT_THROW(run(*body_, false, true), ZORQAbortException);
  EXPECT_TRUE(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::MakeG1));
}

// The creator works on a copy: the caller's cocoon, held by no handle here, keeps its bodies and its life.
TEST_F(TrimTest, StartsWithACopyOfTheCallersCocoonAndLeavesItAlone) {
  Ps_BodyTag* sheet = Ps_AsTag<Ps_BodyTag>(jgeneric::testing::makeTriangleSheet());
  Ps_CocoonTag given;
  given.insertSolids(sheet);
  {
    ZORQGenericTrimCreator creator(&given, source_.get(), context_.get(), nullptr);
    EXPECT_NE(creator.getCocoon(), &given);
    EXPECT_EQ(creator.getCocoon()->extractSolids(), ZORQDynamicArray<Ps_BodyTag*>(1, sheet));
    ZORQGenericTrimCreator empty(nullptr, source_.get(), context_.get(), nullptr);
    ASSERT_NE(empty.getCocoon(), nullptr);
    EXPECT_EQ(empty.getCocoon()->extractSolids().count(), 0);
  }
  EXPECT_EQ(given.GetReferenceCount(), 0);
  EXPECT_EQ(given.extractSolids(), ZORQDynamicArray<Ps_BodyTag*>(1, sheet));
}

// Asks for the tag of every entity made and counts the made entities by kind.
class TagAsker : public ZORCEventListener {
 public:
  TagAsker() { ZORCEventBus::Subscribe(this); }
  ~TagAsker() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    if (auto* end = dynamic_cast<ZORQEndTranslateEntityEvent*>(&event)) {
      end->RequestTag();
      for (const ZORQIdentifier& made : end->GetCreated()) ++ended[made.GetTypeName()];
    }
  }
  std::map<std::string, int> ended;
};

// A source without attribute exporter still has every face made announced and, when asked, tagged.
TEST_F(TrimTest, EveryFaceMadeIsAnnouncedAndCarriesItsTag) {
  jgeneric::testing::MemoryDocument boxDocument("MEMORY", ZORQUnitMillimetre);
  jgeneric::testing::MemorySource box(jgeneric::testing::boxModel(10.0, 10.0, 10.0), &boxDocument);
  Gk_ImportContext context(&target(), &boxDocument);
  Ps_CocoonTagHandle cocoon(new Ps_CocoonTag);
  ZORQGenericTrimCreator creator(cocoon.get(), &box, &context, nullptr);
  ASSERT_EQ(creator.getAttributeExporter(), nullptr);
  TagAsker asker;
  EventLog log;
  EXPECT_EQ(creator.Run(box.body(), false, true), ZORIResult::Success);

  int faces = 0, tagged = 0;
  for (Ps_BodyTag* sheet : creator.getCocoon()->extractSolids())
    for (Ps_FaceTag* face : sheet->getFaces()) {
      int tag = 0;
      ++faces;
      tagged += Ps_AttPsTag::Instance().get(Ps_TagOf(face), tag) && tag == Ps_TagOf(face);
    }
  EXPECT_EQ(faces, 6);
  EXPECT_EQ(tagged, 6);
  EXPECT_EQ(asker.ended["Ps_FaceTag"], 6);  // the sheet builder announces the edges it makes
  EXPECT_EQ(log.entities.size(), 6u);
}

TEST_F(TrimTest, NothingToRunOn) {
  Ps_CocoonTagHandle cocoon(new Ps_CocoonTag);
  ZORQGenericTrimCreator creator(cocoon.get(), nullptr, context_.get(), nullptr);
  EventLog log;
  EXPECT_EQ(creator.Run(ZORQIdentifier(body_, nullptr, nullptr, nullptr), true, true), ZORIResult::Success);
  EXPECT_TRUE(log.stages.empty());
  ZORQGenericBRepImporter importer(&target());
  EXPECT_EQ(importer.ImportTrimBody(source_.get(), body_, nullptr, true, true), ZORIResult::Failure);
  EXPECT_EQ(importer.GetNumberOfCocoonSolids(), 0);
}

}  // namespace
}  // namespace import_test
