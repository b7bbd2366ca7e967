// The internal options that the document reads, by key. The option objects are registered at every engine
// start; a key not registered reads as its fallback.
#pragma once

#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"

namespace Ps_DocumentOptions {

inline constexpr const char* ExportFreePoints = "/JGeneric/ExportFreePoints";
inline constexpr const char* ExportFreeCurves = "/JGeneric/ExportFreeCurves";
inline constexpr const char* TranslateSheetBodies = "/JGeneric/TranslateSheetBodies";
inline constexpr const char* TranslateSolidBodies = "/JGeneric/TranslateSolidBodies";
inline constexpr const char* TranslateAssemblies = "/JGeneric/TranslateAssemblies";
inline constexpr const char* TranslateHiddenEntities = "/JGeneric/TranslateHiddenEntities";
inline constexpr const char* AddTopNodeForFreeParts = "/JGeneric/AddTopNodeForFreeParts";
inline constexpr const char* UseAnalyticInPStoV5 = "/JGeneric/UseAnalyticInPStoV5";
inline constexpr const char* SplitSplineCount = "/JGeneric/Import/Preprocess/Split/SplineCnt";

inline ZORQOption* option(const char* key) { return ZORQInternalOptionManager::GetOption(key); }

inline bool isOn(const char* key, bool fallback = false) {
  return ZORQOptionUtils::GetBoolValue(option(key), fallback);
}

}  // namespace Ps_DocumentOptions
