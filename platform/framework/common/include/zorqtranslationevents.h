// The reports of a conversion that are not stages: repairs, translation tasks, warnings, errors, messages and
// the closing summary. Each class fires itself with a static Fire; a listener reads the fields of the event.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "zorcevent.h"
#include "zoriresult.h"
#include "zorqfile.h"

// A repair step of the writer road on the index-th entity of a representation. Indexes may repeat or skip.
class ZORQStartTranslateRepairEvent : public ZORCEvent {
 public:
  static void Fire(const char* stage, const char* representation, int index);

  const std::string& GetStage() const { return stage_; }
  const std::string& GetRepresentation() const { return representation_; }
  int GetIndex() const { return index_; }

 private:
  ZORQStartTranslateRepairEvent() : ZORCEvent(Kind::StartTranslateRepair) {}
  std::string stage_, representation_;
  int index_ = 0;
};

// A translation from one document type to another begins; nested for the part of an assembly.
class ZORQStartTranslationTaskEvent : public ZORCEvent {
 public:
  static void Fire(const char* sourceType, const char* targetType, bool nested, std::ostream* log,
                   const char* sourcePath, const char* targetPath);
  static void Fire(const char* sourceType, const char* targetType, bool nested, std::ostream* log,
                   const ZORQFilePath& sourcePath, const ZORQFilePath& targetPath);

  const std::string& GetSourceType() const { return sourceType_; }
  const std::string& GetTargetType() const { return targetType_; }
  bool IsNested() const { return nested_; }
  std::ostream* GetLog() const { return log_; }
  const std::string& GetSourcePath() const { return sourcePath_; }
  const std::string& GetTargetPath() const { return targetPath_; }

 private:
  ZORQStartTranslationTaskEvent() : ZORCEvent(Kind::StartTranslationTask) {}
  std::string sourceType_, targetType_, sourcePath_, targetPath_;
  bool nested_ = false;
  std::ostream* log_ = nullptr;
};

class ZORQEndTranslationTaskEvent : public ZORCEvent {
 public:
  static void Fire(ZORIResult result, bool nested);

  ZORIResult GetResult() const { return result_; }
  bool IsNested() const { return nested_; }

 private:
  ZORQEndTranslationTaskEvent() : ZORCEvent(Kind::EndTranslationTask) {}
  ZORIResult result_;
  bool nested_ = false;
};

// Text events. Formats are printf formats; the text is formatted to its full length whatever the hint says.
class ZORQTextEvent : public ZORCEvent {
 public:
  const std::string& GetText() const { return text_; }

 protected:
  explicit ZORQTextEvent(Kind kind) : ZORCEvent(kind) {}
  std::string text_;
};

class ZORQWarningEvent : public ZORQTextEvent {
 public:
  // The hint is the caller's guess at the length of the text, in characters; it is not trusted.
  static void Fire(std::size_t sizeHint, const char* format, ...) __attribute__((format(printf, 2, 3)));
  // A plain text, taken as it stands (a '%' in it is no directive).
  static void Fire(const char* text);

 private:
  ZORQWarningEvent() : ZORQTextEvent(Kind::Warning) {}
  static void Deliver(std::string text);
};

class ZORQMessageEvent : public ZORQTextEvent {
 public:
  static void Fire(const char* format, ...) __attribute__((format(printf, 1, 2)));

 private:
  ZORQMessageEvent() : ZORQTextEvent(Kind::Message) {}
};

// An error at a place in the source. Fire answers the error's code, so that a caller can return it.
class ZORQErrorEvent : public ZORCEvent {
 public:
  static ZORIResult Fire(ZORIResult code, const char* file, int line);

  ZORIResult GetCode() const { return code_; }
  const std::string& GetFile() const { return file_; }
  int GetLine() const { return line_; }

 private:
  ZORQErrorEvent() : ZORCEvent(Kind::Error) {}
  ZORIResult code_;
  std::string file_;
  int line_ = 0;
};

// What a writer made: bodies written and how many of them passed the check, by the named system.
class ZORQConversionSummaryEvent : public ZORCEvent {
 public:
  static void Fire(int bodies, int validBodies, const char* system);

  int GetBodies() const { return bodies_; }
  int GetValidBodies() const { return validBodies_; }
  const std::string& GetSystem() const { return system_; }

 private:
  ZORQConversionSummaryEvent() : ZORCEvent(Kind::ConversionSummary) {}
  int bodies_ = 0, validBodies_ = 0;
  std::string system_;
};
