#include "zorqentityevents.h"

void ZORQStartTranslateEntityEvent::Fire(const char* kind, const char* representation, int number) {
  ZORQStartTranslateEntityEvent event;
  event.kind_ = kind ? kind : "";
  event.representation_ = representation ? representation : "";
  event.number_ = number;
  ZORCEventBus::Fire(event);
}

bool ZORQEndTranslateEntityEvent::Fire(ZORIResult result, const ZORQIdentifier& source, const ZORQIdentifier& created) {
  ZORQIdentifiers list;
  list.add(created);
  return Fire(result, source, list);
}

bool ZORQEndTranslateEntityEvent::Fire(ZORIResult result, const ZORQIdentifier& source,
                                       const ZORQIdentifiers& created) {
  ZORQEndTranslateEntityEvent event;
  event.result_ = result;
  event.source_ = source;
  event.created_ = created;
  ZORCEventBus::Fire(event);
  return event.tagRequested_;
}

void ZORQEndProcessEntityEvent::Fire(ZORIResult result, const ZORQIdentifier& entity, const ZORQIdentifiers& results,
                                     bool processed, bool replaced) {
  ZORQEndProcessEntityEvent event;
  event.result_ = result;
  event.entity_ = entity;
  event.results_ = results;
  event.processed_ = processed;
  event.replaced_ = replaced;
  ZORCEventBus::Fire(event);
}
