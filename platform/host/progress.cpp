/*
 * Shows a running conversion as one terminal line that is redrawn in place, and in verbose mode
 * prints component messages above it. Events arrive through the bus, and in verbose mode messages
 * also come from the observable; stage events maintain a stack of labels that draw joins into a
 * path. Whatever prints a whole line clears the progress line first and redraws it afterwards. The
 * counts of the latest summary event are kept in written_.
 */
#include "progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <ostream>

#include "text.h"
#include "zorcconversionstageevent.h"
#include "zorqoptionname.h"
#include "zorqtranslationevents.h"

namespace {

// Redrawing at every stage would cost more than some stages take.
constexpr auto redrawInterval = std::chrono::milliseconds(100);

// The messages the components give through their observable rather than the bus.
constexpr const char* messageObservable = ZORQOptionName::JGeneric_ErrorMsg;

std::size_t terminalWidth() {
  winsize size{};
  // A width that is missing or very small falls back to 80, which also leaves draw room for its
  // dots.
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 10) return size.ws_col;
  return 80;
}

std::string stageLabel(const ZORCConversionStageEvent& stage) {
  std::string label = stage.GetStageName();
  if (stage.GetCount() > 0) label += " (" + std::to_string(stage.GetCount()) + ")";
  return label;
}

// Texts of the components end lines of their own; the display ends each one itself.
std::string oneLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  while (!text.empty() && text.front() == '\n') text.erase(text.begin());
  return text;
}

}  // namespace

ProgressDisplay::ProgressDisplay(std::ostream& out, bool terminal, bool verbose)
    : out_(out), terminal_(terminal), verbose_(verbose) {
  ZORCEventBus::Subscribe(this);
  if (verbose_) Gk_ObservableDoc::attach(messageObservable, this);
}

ProgressDisplay::~ProgressDisplay() {
  // Undone in reverse order of the constructor, and before finish, so that no event redraws the
  // line after it is cleared.
  if (verbose_) Gk_ObservableDoc::detach(messageObservable, this);
  ZORCEventBus::Unsubscribe(this);
  finish();
}

void ProgressDisplay::OnEvent(ZORCEvent& event) {
  switch (event.GetKind()) {
    case ZORCEvent::Kind::ConversionStage: return onStage(static_cast<ZORCConversionStageEvent&>(event));
    case ZORCEvent::Kind::Message: return onText("message", static_cast<ZORQTextEvent&>(event).GetText());
    case ZORCEvent::Kind::ConversionSummary: {
      const auto& summary = static_cast<ZORQConversionSummaryEvent&>(event);
      // A later summary replaces an earlier one; the counts are not added up.
      written_ = {true, summary.GetBodies(), summary.GetValidBodies()};
      return;
    }
    default: return;
  }
}

void ProgressDisplay::onStage(const ZORCConversionStageEvent& stage) {
  if (!terminal_) return;
  const auto depth = static_cast<std::size_t>(stage.GetDepth());
  // Depth is the stage's place in the stack. With A > B > C shown, a stage D starting at depth 1
  // cuts the stack to A and gives A > D; B finishing at depth 1 leaves just A.
  if (stages_.size() > depth) stages_.resize(depth);
  if (!stage.IsFinished()) {
    stages_.resize(depth);
    stages_.push_back(stageLabel(stage));
  }
  draw(depth <= 1);  // the few outer stages at once, the many inner ones now and then
}

void ProgressDisplay::onText(const char* kind, const std::string& text) {
  if (!verbose_) return;
  clearLine();
  out_ << kind << ": " << oneLine(text) << '\n';
  draw(true);
}

void ProgressDisplay::onMessage(const ZORQString&, const ZORQString& text) { onText("message", utf8(text)); }

void ProgressDisplay::draw(bool now) {
  if (!terminal_) return;
  const auto time = std::chrono::steady_clock::now();
  // A skipped redraw loses nothing, since the stack is already up to date and the next draw shows
  // it whole.
  if (!now && time - lastDrawn_ < redrawInterval) return;
  lastDrawn_ = time;
  std::string line;
  for (const std::string& stage : stages_) line += (line.empty() ? "" : " > ") + stage;
  // One column stays free so that the cursor does not wrap to a new line, which the carriage
  // return could not undo.
  const std::size_t width = terminalWidth() - 1;
  // Keeps the end, where the innermost stage is: at width 79, a line of 100 bytes becomes the dots
  // plus its last 76.
  if (line.size() > width) line = "..." + line.substr(line.size() - width + 3);
  out_ << "\r\033[K" << line << std::flush;
  lineShown_ = !line.empty();
}

void ProgressDisplay::clearLine() {
  // Writes no escape codes unless a line is showing, so output that is not a terminal stays plain.
  if (!lineShown_) return;
  out_ << "\r\033[K" << std::flush;
  lineShown_ = false;
}

void ProgressDisplay::finish() {
  clearLine();
  stages_.clear();
}
