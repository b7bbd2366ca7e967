#include "zorqinternaloptionmanager.h"

#include <deque>
#include <map>
#include <string>

namespace {

// Options are never deleted: pointers to them live in statics all over the process.
struct Registry {
  std::deque<ZORQOption> options;
  std::map<std::u16string, ZORQOption*> byName;
};

Registry& registry() {
  static Registry* instance = new Registry;  // outlives every static that points into it
  return *instance;
}

std::u16string keyOf(const ZORQString& name) { return {name.GetUTF16(), std::size_t(name.GetLength())}; }

}  // namespace

ZORQOption* ZORQInternalOptionManager::AddOption(const ZORQString& name, const ZORQValue& defaultValue) {
  Registry& r = registry();
  auto [at, added] = r.byName.try_emplace(keyOf(name), nullptr);
  if (added) {
    at->second = &r.options.emplace_back(name, defaultValue);
  } else {
    at->second->SetDefault(defaultValue);
  }
  return at->second;
}

ZORQOption* ZORQInternalOptionManager::AddOption(const ZORQString& name, bool defaultValue) {
  return AddOption(name, ZORQValue(defaultValue));
}

ZORQOption* ZORQInternalOptionManager::AddOption(const ZORQString& name, int defaultValue) {
  return AddOption(name, ZORQValue(defaultValue));
}

ZORQOption* ZORQInternalOptionManager::AddOption(const ZORQString& name, double defaultValue) {
  return AddOption(name, ZORQValue(defaultValue));
}

ZORQOption* ZORQInternalOptionManager::GetOption(const ZORQString& name) {
  Registry& r = registry();
  auto at = r.byName.find(keyOf(name));
  return at == r.byName.end() ? nullptr : at->second;
}

void ZORQInternalOptionManager::ResetAllToDefaults() {
  for (ZORQOption& option : registry().options) option.ResetToDefault();
}

ZORQOptions ZORQInternalOptionManager::SaveValues() {
  ZORQOptions saved;
  for (ZORQOption& option : registry().options) saved.AddOption(option.GetName(), option.GetValue());
  return saved;
}

void ZORQInternalOptionManager::RestoreValues(const ZORQOptions& saved) {
  for (int i = 0; i < saved.Count(); ++i) {
    const ZORQOption* value = saved.GetOptionAt(i);
    if (ZORQOption* option = GetOption(value->GetName())) option->SetValue(value->GetValue());
  }
}

int ZORQInternalOptionManager::Count() { return static_cast<int>(registry().options.size()); }
