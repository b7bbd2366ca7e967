// The document-wide passes before a file is written or walked: validation with its summary, the seam
// splits of export preparation, and face numbering.
#include <string>
#include <vector>

#include "attributes/ps_attribtransfer.h"
#include "document_fixture.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "zorcevent.h"
#include "zorqtranslationevents.h"

namespace document_test {
namespace {

using jgeneric::testing::listOf;

// Subscription lasts exactly as long as the object, so a listener on the stack hears only what is
// fired within its scope and leaves no dangling pointer on the bus.
class Summaries : public ZORCEventListener {
 public:
  Summaries() { ZORCEventBus::Subscribe(this); }
  ~Summaries() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    // The kind is checked before the cast, because the bus passes other events to the same
    // listener and the static_cast does not check the type.
    if (event.GetKind() != ZORCEvent::Kind::ConversionSummary) return;
    const auto& summary = static_cast<const ZORQConversionSummaryEvent&>(event);
    // The values are copied out, since the event is only borrowed for the duration of the call.
    fired.push_back({summary.GetBodies(), summary.GetValidBodies(), summary.GetSystem()});
  }
  struct Fired {
    int bodies, valid;
    std::string system;
  };
  std::vector<Fired> fired;
};

class Preparation : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    holder = makeDocument(false);
  }
  void TearDown() override {
    holder.reset();
    DocumentTest::TearDown();
  }
  Ps_DocumentTag& document() { return tagOf(holder); }
  void list(ZORQMILTag body) { document().appendSolid(Ps_AsTag<Ps_BodyTag>(body)); }
  ZORQDocumentHandle holder;
};

// A body whose check cannot run at all proves nothing and counts as invalid.
TEST_F(Preparation, ValidationCountsTheBodiesThatTheCheckPasses) {
  ZORQMILTag gone = kernel::testing::makeCube(true).body;
  // The tag is listed between two good cubes, so the count can reach 2 only if validation carries
  // on after the body that fails.
  ZORQMILDeleteEntity(1, &gone);
  list(kernel::testing::makeCube(true).body);
  list(gone);
  list(kernel::testing::makeCube(true).body);
  Summaries summaries;
  EXPECT_EQ(document().Validate(), ZORIResult::Success);
  // One summary is fired for the whole document, not one for each body.
  ASSERT_EQ(summaries.fired.size(), 1u);
  EXPECT_EQ(summaries.fired[0].bodies, 3);
  EXPECT_EQ(summaries.fired[0].valid, 2);
  EXPECT_EQ(summaries.fired[0].system, "JGeneric");
}

TEST_F(Preparation, SplitsThePeriodicFacesOfTheSolids) {
  const ZORQMILTag cylinder = kernel::testing::makeSolidCylinder(1.0, 2.0).body;
  list(cylinder);
  // The count is taken before the preparation, and the same body tag is asked again afterwards:
  // the split changes the body in place.
  const std::size_t faces = listOf(ZORQMILBodyGetFaces, cylinder).size();
  EXPECT_TRUE(document().prepareForExport());
  EXPECT_GT(listOf(ZORQMILBodyGetFaces, cylinder).size(), faces);
}

TEST_F(Preparation, NumbersTheFacesAcrossBodiesOrAfreshForEach) {
  const auto idsOf = [](ZORQMILTag body) {
    std::vector<int> ids;
    for (ZORQMILTag face : listOf(ZORQMILBodyGetFaces, body)) {
      // A face without an id would show as -1 and could not be mistaken for the first number, 0.
      int id = -1;
      Ps_AttribTransfer::getAttFaceId(face, id);
      ids.push_back(id);
    }
    return ids;
  };
  struct Case {
    bool continueNumbering;
    std::vector<int> second;
  };
  // A cube has six faces, so the first body takes 0 to 5. When the numbering continues, the second
  // body starts at 6 and ends at 11; otherwise it starts at 0 again.
  for (const Case& c : {Case{true, {6, 7, 8, 9, 10, 11}}, Case{false, {0, 1, 2, 3, 4, 5}}}) {
    // Document and cubes are made anew for each case, so no ids from the case before can be read
    // back.
    ZORQDocumentHandle numbered = makeDocument(false);
    const ZORQMILTag first = kernel::testing::makeCube(true).body, second = kernel::testing::makeCube(true).body;
    for (ZORQMILTag body : {first, second}) tagOf(numbered).appendSolid(Ps_AsTag<Ps_BodyTag>(body));
    tagOf(numbered).attachFaceIDs(c.continueNumbering);
    EXPECT_EQ(idsOf(first), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(idsOf(second), c.second) << c.continueNumbering;
  }
}

}  // namespace
}  // namespace document_test
