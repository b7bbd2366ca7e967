// Per-entity progress of a conversion: an entity of a representation begins (its 1-based number), an
// entity was made from a source entity, a face was processed into others.
//
// The end-of-entity event answers whether a listener asked for the made entity to carry its own tag (so
// that a later consumer can find it again); without such a listener it answers false.
#pragma once

#include <string>

#include "zorcevent.h"
#include "zoriresult.h"
#include "zorqidentifier.h"

class ZORQStartTranslateEntityEvent : public ZORCEvent {
 public:
  static void Fire(const char* kind, const char* representation, int number);

  const std::string& GetEntityKind() const { return kind_; }
  const std::string& GetRepresentation() const { return representation_; }
  int GetNumber() const { return number_; }

 private:
  ZORQStartTranslateEntityEvent() : ZORCEvent(Kind::StartTranslateEntity) {}
  std::string kind_, representation_;
  int number_ = 0;
};

class ZORQEndTranslateEntityEvent : public ZORCEvent {
 public:
  // True when a listener asked for the tag of the made entity.
  static bool Fire(ZORIResult result, const ZORQIdentifier& source, const ZORQIdentifier& created);
  // Several entities made from one source entity; the list may be empty.
  static bool Fire(ZORIResult result, const ZORQIdentifier& source, const ZORQIdentifiers& created);

  ZORIResult GetResult() const { return result_; }
  const ZORQIdentifier& GetSource() const { return source_; }
  const ZORQIdentifiers& GetCreated() const { return created_; }
  void RequestTag() { tagRequested_ = true; }

 private:
  ZORQEndTranslateEntityEvent() : ZORCEvent(Kind::EndTranslateEntity) {}
  ZORIResult result_;
  ZORQIdentifier source_;
  ZORQIdentifiers created_;
  bool tagRequested_ = false;
};

class ZORQEndProcessEntityEvent : public ZORCEvent {
 public:
  static void Fire(ZORIResult result, const ZORQIdentifier& entity, const ZORQIdentifiers& results, bool processed,
                   bool replaced);

  ZORIResult GetResult() const { return result_; }
  const ZORQIdentifier& GetEntity() const { return entity_; }
  const ZORQIdentifiers& GetResults() const { return results_; }
  bool IsProcessed() const { return processed_; }
  bool IsReplaced() const { return replaced_; }

 private:
  ZORQEndProcessEntityEvent() : ZORCEvent(Kind::EndProcessEntity) {}
  ZORIResult result_;
  ZORQIdentifier entity_;
  ZORQIdentifiers results_;
  bool processed_ = false, replaced_ = false;
};
