#pragma once

#include "zorqoption.h"

// The process-wide internal options, by name. An option object, once made, lives until the process ends, so
// the pointers handed out stay valid; adding an existing name gives its new default and value to the same
// object. A lookup by name and a pointer kept from AddOption reach the same object.
class ZORQInternalOptionManager {
 public:
  static ZORQOption* AddOption(const ZORQString& name, bool defaultValue);
  static ZORQOption* AddOption(const ZORQString& name, int defaultValue);
  static ZORQOption* AddOption(const ZORQString& name, double defaultValue);
  static ZORQOption* AddOption(const ZORQString& name, const ZORQValue& defaultValue);
  // Null for a name never added.
  static ZORQOption* GetOption(const ZORQString& name);

  // Every option back to its default (between conversions, so that one does not colour the next).
  static void ResetAllToDefaults();
  // The current values, and their return after a nested conversion.
  static ZORQOptions SaveValues();
  static void RestoreValues(const ZORQOptions& saved);
  static int Count();
};
