/*
 * Fires events through the static event bus and compares what a subscribed listener saw with the
 * expected texts. Stage events carry a depth and stay open on the bus until they are finished,
 * closed along with an outer stage, or destroyed. Other events return an answer to the code that
 * fired them, which a listener can influence. Because the bus is shared by the tests, the stage
 * tests first close whatever is still open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zorcconversionstageevent.h"
#include "zorqentityevents.h"
#include "zorqtranslationevents.h"

namespace {

// Keeps what a host would show: stage names with their depth and state, and texts.
class Recorder : public ZORCEventListener {
 public:
  // The bus is given this object's address, so the destructor has to unsubscribe before the
  // address goes stale.
  Recorder() { ZORCEventBus::Subscribe(this); }
  ~Recorder() override { ZORCEventBus::Unsubscribe(this); }

  std::vector<std::string> seen;
  bool askForTags = false;

  void OnEvent(ZORCEvent& event) override {
    switch (event.GetKind()) {
      case ZORCEvent::Kind::ConversionStage: {
        // The downcasts are unchecked and rely on the kind matching the concrete event class.
        auto& stage = static_cast<ZORCConversionStageEvent&>(event);
        seen.push_back(std::string(stage.IsFinished() ? "end " : "start ") + stage.GetStageName() + "@" +
                       std::to_string(stage.GetDepth()));
        return;
      }
      case ZORCEvent::Kind::Warning: seen.push_back(static_cast<ZORQWarningEvent&>(event).GetText()); return;
      case ZORCEvent::Kind::Message: seen.push_back(static_cast<ZORQMessageEvent&>(event).GetText()); return;
      case ZORCEvent::Kind::EndTranslateEntity:
        if (askForTags) static_cast<ZORQEndTranslateEntityEvent&>(event).RequestTag();
        return;
      default: return;
    }
  }
};

void fireStage(ZORCConversionStageEvent& stage) { ZORCEventBus::Fire(stage); }

void finish(ZORCConversionStageEvent& stage) {
  stage.SetFinished();
  ZORCEventBus::Fire(stage);
}

TEST(Stages, NestAndCloseWithTheirParentWhenNeverFinished) {
  // A stage left open by earlier code would shift the depths expected below, where Body must start
  // at 0.
  ZORCEventBus::CloseAllStages();
  Recorder recorder;
  ZORQConversionStageEvent body("Body", 3, 0.6, false);
  fireStage(body);
  {
    ZORQConversionStageEvent copy("CopyData", 0, 0.0, true);  // nothing to count, no weight
    fireStage(copy);
    ZORQConversionStageEvent unfinished("TrimFace", 2, 1.0, true);
    fireStage(unfinished);
    EXPECT_EQ(ZORCEventBus::GetNumberOfOpenStages(), 3);
    // The open count drops from 3 to 1, yet the listener gets no "end TrimFace": the inner stage
    // is closed without an event of its own.
    finish(copy);  // closes the unfinished stage inside it too
    EXPECT_EQ(ZORCEventBus::GetNumberOfOpenStages(), 1);
  }
  // Opens at depth 1 again, since Body is the one stage still open.
  ZORQConversionStageEvent free("FreePoint", 1, 0.4, false);
  fireStage(free);
  finish(free);
  finish(body);
  EXPECT_EQ(recorder.seen,
            (std::vector<std::string>{"start Body@0", "start CopyData@1", "start TrimFace@2", "end CopyData@1",
                                      "start FreePoint@1", "end FreePoint@1", "end Body@0"}));
  EXPECT_EQ(ZORCEventBus::GetNumberOfOpenStages(), 0);
}

TEST(Stages, ThatDieUnfinishedAreNoLongerOpen) {
  ZORCEventBus::CloseAllStages();
  {
    // Never finished: leaving this scope destroys the stage, and that alone must take it off the
    // bus.
    ZORQConversionStageEvent lost("Sewing", 1, 1.0, false);
    fireStage(lost);
  }
  EXPECT_EQ(ZORCEventBus::GetNumberOfOpenStages(), 0);
}

TEST(TextEvents, FormatToTheirFullLengthWhateverTheHint) {
  Recorder recorder;
  const std::string name(300, 'n');
  // The text comes to 13 + 300 + 4 + 1 = 318 characters, far beyond the 4 passed in front, and
  // must not be cut.
  ZORQWarningEvent::Fire(4, "changed from %s to %s", name.c_str(), "x");
  // Without further arguments the percent sign has to come through literally.
  ZORQWarningEvent::Fire("100% plain");
  ZORQMessageEvent::Fire("replaced = %d", 7);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"changed from " + name + " to x", "100% plain", "replaced = 7"}));
}

TEST(AnswerEvents, GiveTheirAnswerBack) {
  EXPECT_EQ(ZORQErrorEvent::Fire(ZORIResult::SewingFailure, "trim.cpp", 3), ZORIResult::SewingFailure);
  // No recorder exists yet, so nobody requests a tag and the answer is false.
  EXPECT_FALSE(ZORQEndTranslateEntityEvent::Fire(ZORIResult::Success, ZORQIdentifier(), ZORQIdentifiers()));
  Recorder recorder;
  recorder.askForTags = true;
  // The recorder now calls RequestTag while the event is being fired, which turns the answer to
  // true.
  EXPECT_TRUE(ZORQEndTranslateEntityEvent::Fire(ZORIResult::Success, ZORQIdentifier(), ZORQIdentifier()));
}

}  // namespace
