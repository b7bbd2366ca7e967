/*
 * Builds each report on the stack, fills in its fields and hands it to the event bus, which calls
 * the listeners before Fire returns. The fields must therefore be set before the bus is called,
 * and a listener that wants to keep a report must copy it, because the event dies with the call.
 * Texts are copied into the event's own strings, with null turned into an empty text.
 */
#include "zorqtranslationevents.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "zorcevent.h"

namespace {

std::string text(const char* value) { return value ? value : ""; }

// Formats in two passes, first to measure and then to write. "%d of %d" with 3 and 10 measures 7
// characters and gets a buffer of 8. A null format, an empty result or a formatting error gives an
// empty text.
std::string format(const char* format, va_list args) {
  if (!format) return {};
  va_list measure;
  // Measuring uses up an argument list, so it works on a copy and leaves `args` fresh for the
  // second pass.
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return {};
  // One more than the length, for the terminating zero that vsnprintf writes; the returned string
  // leaves it out.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace

void ZORQStartTranslateRepairEvent::Fire(const char* stage, const char* representation, int index) {
  ZORQStartTranslateRepairEvent event;
  event.stage_ = text(stage);
  event.representation_ = text(representation);
  event.index_ = index;
  ZORCEventBus::Fire(event);
}

void ZORQStartTranslationTaskEvent::Fire(const char* sourceType, const char* targetType, bool nested, std::ostream* log,
                                         const char* sourcePath, const char* targetPath) {
  ZORQStartTranslationTaskEvent event;
  event.sourceType_ = text(sourceType);
  event.targetType_ = text(targetType);
  event.nested_ = nested;
  // Only the pointer is kept: the stream remains the caller's and may be null.
  event.log_ = log;
  event.sourcePath_ = text(sourcePath);
  event.targetPath_ = text(targetPath);
  ZORCEventBus::Fire(event);
}

void ZORQStartTranslationTaskEvent::Fire(const char* sourceType, const char* targetType, bool nested, std::ostream* log,
                                         const ZORQFilePath& sourcePath, const ZORQFilePath& targetPath) {
  // Named locals, so that both converters outlive the call that reads their texts.
  ZORQStringAsciiCharUtil source(sourcePath.GetPath()), target(targetPath.GetPath());
  Fire(sourceType, targetType, nested, log, source.get(), target.get());
}

void ZORQEndTranslationTaskEvent::Fire(ZORIResult result, bool nested) {
  ZORQEndTranslationTaskEvent event;
  event.result_ = result;
  event.nested_ = nested;
  ZORCEventBus::Fire(event);
}

// Both forms of Fire end here, one with formatted text and the other with plain text.
void ZORQWarningEvent::Deliver(std::string text) {
  ZORQWarningEvent event;
  event.text_ = std::move(text);
  ZORCEventBus::Fire(event);
}

void ZORQWarningEvent::Fire(std::size_t, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The parameter `format` hides the helper of that name, hence the `::`.
  std::string formatted = ::format(format, args);
  va_end(args);
  Deliver(std::move(formatted));
}

// Skips the formatter, so a text such as "50% done" arrives unchanged.
void ZORQWarningEvent::Fire(const char* text) { Deliver(::text(text)); }

void ZORQMessageEvent::Fire(const char* format, ...) {
  ZORQMessageEvent event;
  va_list args;
  va_start(args, format);
  event.text_ = ::format(format, args);
  va_end(args);
  ZORCEventBus::Fire(event);
}

ZORIResult ZORQErrorEvent::Fire(ZORIResult code, const char* file, int line) {
  ZORQErrorEvent event;
  event.code_ = code;
  event.file_ = text(file);
  event.line_ = line;
  ZORCEventBus::Fire(event);
  return code;
}

void ZORQConversionSummaryEvent::Fire(int bodies, int validBodies, const char* system) {
  ZORQConversionSummaryEvent event;
  event.bodies_ = bodies;
  event.validBodies_ = validBodies;
  event.system_ = text(system);
  ZORCEventBus::Fire(event);
}
