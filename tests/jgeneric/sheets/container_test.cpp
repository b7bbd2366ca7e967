// The result-body container and the stitch controller that holds one: copies that never reach back, removal
// of one listing, bodies that outlive the list, shared containers and a failed sewing that keeps what still exists.
#include "cocoon/ps_basestitchcntl.h"
#include "gk_errmgr.h"
#include "options/ps_optiondoc.h"
#include "ps_cocoontag.h"
#include "sheets_fixture.h"
#include "topology/ps_entitytag.h"

namespace sheets_test {
namespace {

Ps_BodyTag* body(int tag) { return Ps_AsTag<Ps_BodyTag>(tag); }

std::vector<Ps_BodyTag*> listOf(const Ps_CocoonTag* cocoon) {
  const ZORQDynamicArray<Ps_BodyTag*> bodies = cocoon->extractSolids();
  return {bodies.begin(), bodies.end()};
}

ZORQDynamicArray<Ps_BodyTag*> arrayOf(std::initializer_list<Ps_BodyTag*> bodies) {
  ZORQDynamicArray<Ps_BodyTag*> array;
  for (Ps_BodyTag* b : bodies) array.add(b);
  return array;
}

// Counts its own destruction, so that tests see when the last handle lets go.
class WatchedCocoon : public Ps_CocoonTag {
 public:
  explicit WatchedCocoon(bool& destroyed) : destroyed_(destroyed) {}
  ~WatchedCocoon() override { destroyed_ = true; }

 private:
  bool& destroyed_;
};

TEST(CocoonTag, ListsInOrderAndHandsOutCopies) {
  Ps_CocoonTag cocoon;
  ZORQDynamicArray<Ps_BodyTag*> copy = cocoon.extractSolids();
  copy.add(body(7));
  EXPECT_TRUE(listOf(&cocoon).empty());
  cocoon.insertSolids(body(1));
  cocoon.appendSolids(arrayOf({body(2), body(1)}));
  EXPECT_EQ(listOf(&cocoon), (std::vector<Ps_BodyTag*>{body(1), body(2), body(1)}));
  cocoon.removeBody(body(1));
  EXPECT_EQ(listOf(&cocoon), (std::vector<Ps_BodyTag*>{body(2), body(1)}));
  cocoon.removeBody(body(9));
  EXPECT_EQ(listOf(&cocoon), (std::vector<Ps_BodyTag*>{body(2), body(1)}));
  cocoon.setBodyVector(arrayOf({body(3)}));
  EXPECT_EQ(listOf(&cocoon), std::vector<Ps_BodyTag*>{body(3)});
  EXPECT_TRUE(listOf(Ps_CocoonTagHandle(new Ps_CocoonTag(arrayOf({body(4)}))).get()).empty());
}

TEST(CocoonTag, ANullBodyRaisesTheAssertion) {
  Gk_ErrMgr::resetAssertions();
  Ps_CocoonTag cocoon;
  cocoon.insertSolids(nullptr);
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);
  EXPECT_STREQ(Gk_ErrMgr::lastAssertionFile(), "ps_cocoontag");
  EXPECT_EQ(Gk_ErrMgr::lastAssertionLine(), 120);
  Gk_ErrMgr::resetAssertions();
}

TEST(CocoonTag, TheLastHandleDestroysTheContainer) {
  bool destroyed = false;
  {
    Ps_CocoonTagHandle first(new WatchedCocoon(destroyed));
    { const Ps_CocoonTagHandle second = first; }
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
}

// The tests' controller: the sewing is the owner's to call.
class Controller : public Ps_BaseStitchCntl {
 public:
  using Ps_BaseStitchCntl::Ps_BaseStitchCntl;
  using Ps_BaseStitchCntl::sewBodies;
};

class StitchController : public SheetsTest {};

TEST_F(StitchController, StartsWithItsOwnCopyOfTheListedBodies) {
  Ps_CocoonTagHandle given(new Ps_CocoonTag);
  given->appendSolids(arrayOf({nullptr, body(1), body(2)}));
  Controller controller(given.get(), nullptr, nullptr);
  given->insertSolids(body(3));
  EXPECT_EQ(listOf(controller.getCocoon()), (std::vector<Ps_BodyTag*>{body(1), body(2)}));
  Controller copy = controller;
  copy.getCocoon()->insertSolids(body(4));
  EXPECT_EQ(listOf(controller.getCocoon()).back(), body(4));
  EXPECT_EQ(controller.seed(Gk_EnvelopeHandle(), true), ZORIResult::Success);
  EXPECT_TRUE(controller.registerCallback(nullptr));
  EXPECT_EQ(Controller(nullptr, nullptr, nullptr).getCocoon(), nullptr);
}

// A failed sewing with rollback changes nothing; without it the list keeps the bodies that still exist.
TEST_F(StitchController, AFailedSewingKeepsTheBodiesThatStillExist) {
  for (const bool rollback : {true, false}) {
    Ps_OptionDoc::RollbackSewOnError->SetValue(rollback);
    const std::vector<Ps_BodyTag*> sheets{body(rectangleSheet(plane(), 0, 0, 1, 1)),
                                          body(rectangleSheet(plane({0, 0, 5}), 0, 0, 1, 1))};
    int gone = rectangleSheet(plane({0, 0, 9}), 0, 0, 1, 1);
    ZORQMILDeleteEntity(1, &gone);
    Ps_CocoonTagHandle given(new Ps_CocoonTag);
    for (Ps_BodyTag* b : {sheets[0], body(gone), sheets[1]}) given->insertSolids(b);
    Controller controller(given.get(), nullptr, nullptr);
    EXPECT_EQ(controller.sewBodies(), ZORIResult::SewingFailure) << "rollback " << rollback;
    // The stitcher's type query of the dead body reports itself.
    EXPECT_GT(Gk_ErrMgr::assertionCount(), 0);
    Gk_ErrMgr::resetAssertions();
    if (rollback)
      EXPECT_EQ(listOf(controller.getCocoon()), listOf(given.get()));
    else
      EXPECT_EQ(listOf(controller.getCocoon()), sheets);
  }
}

}  // namespace
}  // namespace sheets_test
