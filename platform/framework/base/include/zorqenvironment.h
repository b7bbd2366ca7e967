#pragma once

#include "zoriresult.h"
#include "zorqstring.h"

// Reads of environment variables. An absent variable, or text that does not parse, gives
// ZORIResult::Failure and leaves the value untouched. Booleans read "1", "true", "yes", "on" and "0",
// "false", "no", "off", in any case.
class ZORQEnvironment {
 public:
  static ZORIResult GetVariable(const char* name, bool& value);
  static ZORIResult GetVariable(const char* name, int& value);
  static ZORIResult GetVariable(const char* name, double& value);
  static ZORIResult GetVariable(const char* name, ZORQString& value);
};
