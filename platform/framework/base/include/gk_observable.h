#pragma once

#include "zorqdynamicarray.h"
#include "zorqreferencecount.h"
#include "zorqstring.h"

// Someone who listens to an observable: progress of a phase, messages, or the pairs of source entity and
// created entity of an import. Every notification does nothing unless overridden.
class Gk_Observer {
 public:
  enum Type : int { Entity = 1, Message = 2, Progress = 3 };

  virtual ~Gk_Observer() = default;
  // max is -1 for a phase of unknown length.
  virtual void onProgress(const ZORQString& /*name*/, int /*done*/, int /*max*/) {}
  virtual void onOver(const ZORQString& /*name*/) {}
  virtual void onMessage(const ZORQString& /*name*/, const ZORQString& /*text*/) {}
  virtual void onEntity(const ZORQString& /*name*/, const void* /*source*/, const void* /*created*/) {}
};

// One named observable: its progress state and its observers (not owned).
class Gk_Observable : public ZORQReferenceCount {
 public:
  Gk_Observable(const ZORQString& name, int type) : name_(name), type_(type) {}
  const char* GetName() const override { return "Gk_Observable"; }

  const ZORQString& name() const { return name_; }
  int type() const { return type_; }
  void setType(int type) { type_ = type; }
  void attach(Gk_Observer* observer) { observers_.addUnique(observer); }
  void detach(Gk_Observer* observer) { observers_.remove(observer); }

  void setMax(int max);
  void setDone(int done);
  void setOver();
  void setString(const ZORQString& text);
  void setEntity(const void* source, const void* created);
  // Back to the state of a fresh phase; the observers stay.
  void reset();

  int max() const { return max_; }
  int done() const { return done_; }
  bool isOver() const { return over_; }
  const ZORQString& lastString() const { return text_; }

 private:
  ZORQString name_;
  int type_;
  int max_ = 0;
  int done_ = 0;
  bool over_ = false;
  ZORQString text_;
  ZORQDynamicArray<Gk_Observer*> observers_;
};

// A light handle to an observable through which long operations report. An empty wrapper (no observable)
// takes every call and does nothing, so callers need not test it; setMax(-1) may go without a setOver.
class Gk_ObsWraper {
 public:
  Gk_ObsWraper() = default;
  explicit Gk_ObsWraper(Gk_Observable* observable) : observable_(observable) {}

  bool isEmpty() const { return !observable_.IsValid(); }
  ZORQString name() const { return isEmpty() ? ZORQString() : observable_->name(); }
  int type() const { return isEmpty() ? 0 : observable_->type(); }
  Gk_Observable* observable() const { return observable_.get(); }

  void setMax(int max);
  // After each item: one more done. The form with a count sets it.
  void setDone();
  void setDone(int done);
  void setOver();
  void setString(const ZORQString& text);
  void setEntityCallback(const void* source, const void* created);
  void setEntityCallback(const void* source, int created);

 private:
  ZORQReferenceHandleOf<Gk_Observable> observable_;
};

// The process-wide observables by name. Adding a name again keeps the same observable, with its observers,
// and resets its progress: a new engine start re-adds them all.
class Gk_ObservableDoc {
 public:
  static Gk_ObsWraper addObservable(const ZORQString& name, int type);
  // An empty wrapper for an unknown name.
  static Gk_ObsWraper getObservable(const ZORQString& name);
  // Attaches to the named observable, making it (of type Progress) when it does not exist yet.
  static void attach(const ZORQString& name, Gk_Observer* observer);
  static void detach(const ZORQString& name, Gk_Observer* observer);
};
