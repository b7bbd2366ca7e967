/*
 * Turns a finished conversion report into the text the user reads. failureLine builds a single
 * line and leaves printing to its caller, while tellLosses and tellSummary write to the stream
 * they are given. All of them only read the report, so they can be called in any order once the
 * conversion is over. Component texts are cut to one short line before they are shown.
 */
#include "outcome.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "progress.h"
#include "text.h"

namespace {

constexpr std::size_t longestReason = 200;
constexpr std::size_t mostItemsShown = 20;

// Skips leading blank space and keeps the text up to the next line break: "\n bad face\nat 3"
// gives "bad face". Blank text gives an empty string.
std::string firstLine(const std::string& text) {
  const auto start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return {};
  std::string line = text.substr(start, text.find_first_of("\r\n", start) - start);
  // Counted in bytes: a line of 250 becomes its first 200 plus the dots.
  if (line.size() > longestReason) line = line.substr(0, longestReason) + "...";
  return line;
}

// The step without which nothing could be read or written: the last one that failed outright.
const ZORQConversionReport::Item* fatalStep(const ZORQConversionReport& report) {
  // Searched from the end, because earlier entries may be steps that failed only in part. The
  // pointer returned leads into the report and is valid only as long as the report is.
  const auto& steps = report.partialResults;
  auto found = std::find_if(steps.rbegin(), steps.rend(), [](const auto& step) { return step.result.isFailure(); });
  return found == steps.rend() ? nullptr : &*found;
}

// What a component said when it gave up, if it said anything beyond where an assertion sat.
std::string firstErrorText(const ZORQConversionReport& report) {
  // rfind with position 0 tests the prefix alone. Errors that only give an assertion's place are
  // passed over.
  for (const auto& error : report.failedAssertions)
    if (error.what.rfind("assertion at ", 0) != 0) return firstLine(error.what);
  return {};
}

// Decides which file failureLine blames: the output for steps whose name begins with "saving", the
// input for the others.
bool isSaving(const std::string& step) { return step.rfind("saving", 0) == 0; }

template <typename Items, typename Tell>
void tellSome(std::ostream& out, const Items& items, Tell tell) {
  // With 23 items, 20 are told and the last line says "and 3 more"; with 20 or fewer there is no
  // such line.
  const std::size_t shown = std::min(items.size(), mostItemsShown);
  for (std::size_t i = 0; i < shown; ++i) tell(items[i]);
  if (items.size() > shown) out << "  ... and " << items.size() - shown << " more\n";
}

void tellWrittenBodies(std::ostream& out, const WrittenBodies& written, const std::filesystem::path& output) {
  out << "quorbel: wrote " << output.string();
  // Counts appear only if a summary event arrived; otherwise the line just names the file.
  if (written.reported) out << ": " << written.bodies << " bodies, " << written.validBodies << " pass the check";
  out << '\n';
}

void tellImporterSummary(std::ostream& out, const ZORQConversionReport& report) {
  std::map<std::string, int> counts;  // nested part conversions add to the same labels
  for (const auto& item : report.summary) counts[utf8(item.label)] += item.count;
  for (const auto& [label, count] : counts) out << "  " << label << ": " << count << '\n';
}

}  // namespace

std::string failureLine(const ZORQConversionReport& report, const std::filesystem::path& input,
                        const std::filesystem::path& output, bool memoryRanOut) {
  // An interruption outranks every other cause, since stopping midway can itself make steps fail.
  // Next comes memory shortage, which replaces both the component's text and the step's result.
  if (report.aborted) return input.string() + ": interrupted";
  const std::string said = memoryRanOut ? "out of memory" : firstErrorText(report);
  if (const auto* step = fatalStep(report)) {
    const std::filesystem::path& file = isSaving(step->what) ? output : input;
    if (memoryRanOut) return file.string() + ": " + step->what + " failed: " + said;
    return file.string() + ": " + step->what + " failed, " + describeResult(step->result) +
           (said.empty() ? "" : ": " + said);
  }
  return input.string() + ": the conversion failed" + (said.empty() ? "" : ": " + said);
}

bool somethingLost(const ZORQConversionReport& report) {
  return !report.failedEntities.empty() || !report.partialResults.empty();
}

void tellLosses(std::ostream& out, const ZORQConversionReport& report, const std::filesystem::path& output) {
  out << "quorbel: " << output.string() << " was written, but is incomplete:\n";
  tellSome(out, report.failedEntities, [&out](const auto& entity) {
    out << "  lost " << entity.what << ": " << describeResult(entity.result) << '\n';
  });
  tellSome(out, report.partialResults, [&out](const auto& step) {
    out << "  " << step.what << " did part of its work: " << describeResult(step.result) << '\n';
  });
}

void tellSummary(std::ostream& out, const ZORQConversionReport& report, const WrittenBodies& written,
                 const std::filesystem::path& output, bool verbose) {
  tellWrittenBodies(out, written, output);
  tellImporterSummary(out, report);
  if (!verbose) {
    // Without verbose only the number is given, and nothing at all when it is zero.
    const std::size_t said = report.warnings.size() + report.failedAssertions.size();
    if (said > 0) out << "  " << said << " warnings and assertions (--verbose shows them)\n";
    return;
  }
  for (const auto& warning : report.warnings) out << "warning: " << firstLine(warning) << '\n';
  for (const auto& error : report.failedAssertions)
    out << "error: " << firstLine(error.what) << ": " << describeResult(error.result) << '\n';
}
