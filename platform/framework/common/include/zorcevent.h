// The event bus of a conversion.
//
// Every progress report, warning and error of a conversion is an event object fired on the bus. A host
// subscribes a listener and sees each event as it is fired, in order of subscription; with no listener an
// event costs one call. Some events carry an answer back to the one that fired them (an end-of-entity event
// can ask for the entity's tag): a listener sets it on the event it is handed.
#pragma once

class ZORCEvent {
 public:
  enum class Kind {
    ConversionStage,
    StartTranslateEntity,
    EndTranslateEntity,
    EndProcessEntity,
    StartTranslateRepair,
    StartTranslationTask,
    EndTranslationTask,
    Warning,
    Error,
    Message,
    ConversionSummary,
  };

  explicit ZORCEvent(Kind kind) : kind_(kind) {}
  virtual ~ZORCEvent();
  ZORCEvent(const ZORCEvent&) = default;
  ZORCEvent& operator=(const ZORCEvent&) = default;

  Kind GetKind() const { return kind_; }

 private:
  Kind kind_;
};

class ZORCEventListener {
 public:
  virtual ~ZORCEventListener();
  virtual void OnEvent(ZORCEvent& event) = 0;
};

class ZORCEventBus {
 public:
  // Hands the event to every listener. A conversion-stage event also opens or closes its stage first, so
  // that listeners see its nesting depth (ZORCConversionStageEvent::GetDepth).
  static void Fire(ZORCEvent& event);

  // A listener is not owned; it must unsubscribe before it dies. Subscribing twice has no effect.
  static void Subscribe(ZORCEventListener* listener);
  static void Unsubscribe(ZORCEventListener* listener);

  // Stages opened and not yet finished, outermost first.
  static int GetNumberOfOpenStages();
  // Forgets every open stage: a conversion starts with none, whatever the last one left open.
  static void CloseAllStages();
};
