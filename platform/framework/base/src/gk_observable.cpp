#include "gk_observable.h"

#include <map>
#include <string>

void Gk_Observable::setMax(int max) {
  max_ = max;
  done_ = 0;
  over_ = false;
  for (Gk_Observer* observer : observers_) observer->onProgress(name_, done_, max_);
}

void Gk_Observable::setDone(int done) {
  done_ = done;
  for (Gk_Observer* observer : observers_) observer->onProgress(name_, done_, max_);
}

void Gk_Observable::setOver() {
  over_ = true;
  for (Gk_Observer* observer : observers_) observer->onOver(name_);
}

void Gk_Observable::setString(const ZORQString& text) {
  text_ = text;
  for (Gk_Observer* observer : observers_) observer->onMessage(name_, text_);
}

void Gk_Observable::setEntity(const void* source, const void* created) {
  for (Gk_Observer* observer : observers_) observer->onEntity(name_, source, created);
}

void Gk_Observable::reset() {
  max_ = done_ = 0;
  over_ = false;
  text_ = ZORQString();
}

void Gk_ObsWraper::setMax(int max) {
  if (Gk_Observable* o = observable()) o->setMax(max);
}

void Gk_ObsWraper::setDone() {
  if (Gk_Observable* o = observable()) o->setDone(o->done() + 1);
}

void Gk_ObsWraper::setDone(int done) {
  if (Gk_Observable* o = observable()) o->setDone(done);
}

void Gk_ObsWraper::setOver() {
  if (Gk_Observable* o = observable()) o->setOver();
}

void Gk_ObsWraper::setString(const ZORQString& text) {
  if (Gk_Observable* o = observable()) o->setString(text);
}

void Gk_ObsWraper::setEntityCallback(const void* source, const void* created) {
  if (Gk_Observable* o = observable()) o->setEntity(source, created);
}

void Gk_ObsWraper::setEntityCallback(const void* source, int created) {
  setEntityCallback(source, reinterpret_cast<const void*>(static_cast<std::intptr_t>(created)));
}

namespace {

using Observables = std::map<std::u16string, ZORQReferenceHandleOf<Gk_Observable>>;

Observables& observables() {
  static Observables* instance = new Observables;  // wrappers in statics may outlive an ordinary static
  return *instance;
}

std::u16string keyOf(const ZORQString& name) { return {name.GetUTF16(), std::size_t(name.GetLength())}; }

}  // namespace

Gk_ObsWraper Gk_ObservableDoc::addObservable(const ZORQString& name, int type) {
  auto& handle = observables()[keyOf(name)];
  if (handle.IsValid()) {
    handle->reset();
    handle->setType(type);
  } else {
    handle = ZORQReferenceHandleOf<Gk_Observable>(new Gk_Observable(name, type));
  }
  return Gk_ObsWraper(handle.get());
}

Gk_ObsWraper Gk_ObservableDoc::getObservable(const ZORQString& name) {
  auto at = observables().find(keyOf(name));
  return at == observables().end() ? Gk_ObsWraper() : Gk_ObsWraper(at->second.get());
}

void Gk_ObservableDoc::attach(const ZORQString& name, Gk_Observer* observer) {
  Gk_ObsWraper wrapper = getObservable(name);
  if (wrapper.isEmpty()) {
    auto& handle = observables()[keyOf(name)];
    handle = ZORQReferenceHandleOf<Gk_Observable>(new Gk_Observable(name, Gk_Observer::Progress));
    wrapper = Gk_ObsWraper(handle.get());
  }
  wrapper.observable()->attach(observer);
}

void Gk_ObservableDoc::detach(const ZORQString& name, Gk_Observer* observer) {
  if (Gk_Observable* o = getObservable(name).observable()) o->detach(observer);
}
