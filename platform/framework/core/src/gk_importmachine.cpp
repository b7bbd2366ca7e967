/*
 * Answers each routing question by looking up a boolean option and falling back to a fixed
 * default. The sub-mode tests first ask the test of their parent mode, so a sub-option has no
 * effect while its parent has the other value. Observers of imported entities are found or
 * registered by name alone.
 */
#include "gk_importmachine.h"

#include <string>

#include "zorqinternaloptionmanager.h"

namespace {

// A mode of the table: the option path below "Import/Mode/" and its value when no option says.
struct Mode {
  const char* path;
  bool fallback;
};

// The ".false" and ".true" parts belong to the option's name and are not evaluated; the tests
// below check the parent mode themselves.
constexpr Mode Topology{"Solid/Tplgy", true};
constexpr Mode TopologyAsTrim{"Solid/Tplgy.false/Trim", false};
constexpr Mode TopologyAsTrimStitched{"Solid/Tplgy.false/Trim.true/Stitch", true};
constexpr Mode TopologyAsWire{"Solid/Tplgy.false/Wire", false};
constexpr Mode Trim{"Solid/Trim", true};
constexpr Mode TrimStitched{"Solid/Trim.true/Stitch", true};
constexpr Mode Wire{"Solid/Wire", true};
constexpr Mode Point{"Point", true};

// True only when the option exists and yields a boolean, which lets the caller go on to the next
// key.
bool readBool(const std::string& key, bool& value) {
  const ZORQOption* option = ZORQInternalOptionManager::GetOption(ZORQString(key.c_str()));
  return option && option->GetValue(value) == ZORIResult::Success;
}

// For target "JStep", source "JGeneric" and the Trim mode, it tries
// "/JStep/Import/Mode/Solid/Trim!JGeneric", then the same key without "!JGeneric", then the
// default true. A null target skips the lookup, and a null source skips only the first key.
bool read(const Mode& mode, const char* target, const char* source) {
  if (!target) return mode.fallback;
  const std::string key = std::string("/") + target + "/Import/Mode/" + mode.path;
  bool value = mode.fallback;
  if (source && readBool(key + "!" + source, value)) return value;
  // The result can be ignored because `value` starts as the default; this relies on a failed read
  // leaving it alone.
  readBool(key, value);
  return value;
}

}  // namespace

bool Gk_ImportMachine::filterForTplgy(const char* target, const char* source) { return read(Topology, target, source); }

// False with no options set, as topology defaults to true. Turning topology off is not enough:
// this mode defaults to false and must be turned on too.
bool Gk_ImportMachine::adapterForTplgyToTrim(const char* target, const char* source) {
  return !filterForTplgy(target, source) && read(TopologyAsTrim, target, source);
}

// Sewing defaults to true, so it follows as soon as the trim route is chosen, unless an option
// turns it off.
bool Gk_ImportMachine::flagForTplgyToTrimStitch(const char* target, const char* source) {
  return adapterForTplgyToTrim(target, source) && read(TopologyAsTrimStitched, target, source);
}

// Independent of the trim route: with topology off, both can be true at once.
bool Gk_ImportMachine::adapterForTplgyToWire(const char* target, const char* source) {
  return !filterForTplgy(target, source) && read(TopologyAsWire, target, source);
}

bool Gk_ImportMachine::filterForTrim(const char* target, const char* source) { return read(Trim, target, source); }

bool Gk_ImportMachine::flagForTrimStitch(const char* target, const char* source) {
  return filterForTrim(target, source) && read(TrimStitched, target, source);
}

bool Gk_ImportMachine::filterForWire(const char* target, const char* source) { return read(Wire, target, source); }

bool Gk_ImportMachine::filterForPoint(const char* target, const char* source) { return read(Point, target, source); }

Gk_ObsWraper Gk_ImportMachine::fetchCallbackForEntity(const char* entity, const char*, const char*, bool restart) {
  if (!entity || !*entity) return Gk_ObsWraper();
  const ZORQString name(entity);
  Gk_ObsWraper observer = Gk_ObservableDoc::getObservable(name);
  // An observer already registered is reused unless `restart` asks for a new registration.
  if (observer.isEmpty() || restart) observer = Gk_ObservableDoc::addObservable(name, Gk_Observer::Entity);
  return observer;
}
