// What the user sees while a conversion runs: the open stages on one line of a terminal's stderr, and with
// --verbose the components' messages as they come (warnings and errors are in the report, told at the end).
// It also keeps what the writer said it made.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

#include "gk_observable.h"
#include "zorcevent.h"

class ZORCConversionStageEvent;

struct WrittenBodies {
  bool reported = false;
  int bodies = 0, validBodies = 0;
};

class ProgressDisplay : public ZORCEventListener, private Gk_Observer {
 public:
  // Stages are drawn only when `terminal`; texts only when `verbose`. Both go to `out`.
  ProgressDisplay(std::ostream& out, bool terminal, bool verbose);
  ~ProgressDisplay() override;
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void OnEvent(ZORCEvent& event) override;
  // Clears the stage line, so that what follows starts on a clean line.
  void finish();
  const WrittenBodies& written() const { return written_; }

 private:
  void onStage(const ZORCConversionStageEvent& stage);
  void onText(const char* kind, const std::string& text);
  void onMessage(const ZORQString& name, const ZORQString& text) override;
  void draw(bool now);
  void clearLine();

  std::ostream& out_;
  bool terminal_, verbose_;
  std::vector<std::string> stages_;  // the open ones, outermost first
  std::chrono::steady_clock::time_point lastDrawn_{};
  bool lineShown_ = false;
  WrittenBodies written_;
};
