#include "zorqenvironment.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// The variable's text, or null when it is not set.
const char* lookUp(const char* name) { return name ? std::getenv(name) : nullptr; }

bool parseBool(const ZORQString& text, bool& value) {
  ZORQString word = text.ToLower();
  word.Replace(ZORQString(" "), ZORQString());
  for (const char* yes : {"1", "true", "yes", "on"})
    if (word == yes) return value = true, true;
  for (const char* no : {"0", "false", "no", "off"})
    if (word == no) return value = false, true;
  return false;
}

}  // namespace

ZORIResult ZORQEnvironment::GetVariable(const char* name, bool& value) {
  const char* text = lookUp(name);
  bool parsed = false;
  if (!text || !parseBool(ZORQString(text), parsed)) return ZORIResult::Failure;
  value = parsed;
  return ZORIResult::Success;
}

ZORIResult ZORQEnvironment::GetVariable(const char* name, int& value) {
  const char* text = lookUp(name);
  return text && ZORQString(text).ToInt(value) ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQEnvironment::GetVariable(const char* name, double& value) {
  const char* text = lookUp(name);
  return text && ZORQString(text).ToDouble(value) ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQEnvironment::GetVariable(const char* name, ZORQString& value) {
  const char* text = lookUp(name);
  if (!text) return ZORIResult::Failure;
  value = ZORQString(text);
  return ZORIResult::Success;
}
