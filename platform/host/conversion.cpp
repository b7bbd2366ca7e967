#include "conversion.h"

#include <unistd.h>

#include <iostream>

#include "documentsetup.h"
#include "interruption.h"
#include "memoryshortage.h"
#include "outcome.h"
#include "plugins.h"
#include "progress.h"
#include "temporaryoutput.h"
#include "useroptions.h"
#include "zorqconverter.h"

namespace {

// The documents read the user options before the converter becomes their context, so they hold them
// themselves; the converter holds them for the documents of nested part conversions.
void giveUserOptions(const ZORQOptions& options, ZORQConverter& converter, ZORQDocument& reader, ZORQDocument& writer) {
  converter.AppendOptions(options);
  reader.GetUserOptions().Append(options);
  writer.GetUserOptions().Append(options);
}

struct Outcome {
  ZORIResult result;
  WrittenBodies written;
};

Outcome convertDocuments(const Command& command, const Format& from, const Format& to, Plugins& plugins,
                         const OptionRequest& options, ZORQConverter& converter, const TemporaryOutput& output) {
  ZORQDocumentHandle reader = plugins.createDocument(from, true, converter);
  ZORQDocumentHandle writer = plugins.createDocument(to, false, converter);
  attachFile(*reader, command.input);
  attachFile(*writer, output.path());
  giveUserOptions(options.user, converter, *reader, *writer);
  converter.SetInternalOptionOverrides(internalOverrides(options));

  ProgressDisplay progress(std::cerr, isatty(STDERR_FILENO), command.verbose);
  const ZORIResult result = converter.Convert(*reader, *writer);
  progress.finish();
  return {result, progress.written()};
}

}  // namespace

ExitStatus convertModel(const Command& command) {
  const OptionRequest options = parseOptions(command.options);
  const Format& from = formatOf(command.input);
  const Format& to = formatOf(command.output);
  requireReadableInput(command.input);

  Plugins plugins;
  plugins.load(from);
  plugins.load(to);
  if (command.verbose) plugins.setMessageStream(&std::cerr);
  ZORQConverter converter;
  converter.SetDocumentFactory(&plugins.factory());
  // From before the private folder exists until it is gone, Ctrl-C asks the conversion to stop.
  InterruptGuard interrupts;
  TemporaryOutput output(command.output);
  interrupts.watch(output.path(), output.folder());

  const MemoryShortageWatch memory;
  const Outcome outcome = convertDocuments(command, from, to, plugins, options, converter, output);
  const ZORQConversionReport& report = converter.GetReport();
  if (report.aborted || outcome.result.isFailure())
    failure(failureLine(report, command.input, command.output, memory.seen()));
  output.commit();

  if (isatty(STDERR_FILENO) || command.verbose)
    tellSummary(std::cerr, report, outcome.written, command.output, command.verbose);
  if (!somethingLost(report)) return ExitStatus::Converted;
  tellLosses(std::cerr, report, command.output);
  return ExitStatus::Incomplete;
}
