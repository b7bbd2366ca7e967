// What both documents of the plug-in share: texts between the framework and the model, units by their codes, and
// the option by which the receiving component runs its STEP recipe.
#pragma once

#include <optional>
#include <string>

#include "occ/model.h"
#include "zorqstring.h"
#include "zorqunit.h"

namespace step::plugin {

// The source-side key: a component that takes our data heals it with its STEP recipe.
inline constexpr const char* SourceRecipeOption = "/JGeneric/HealBodyPostProcess|JStep";

std::string utf8(const ZORQString& text);
ZORQString text(const std::string& utf8);

// The framework's code of a unit; unset when the framework has none of that size.
ZORQUnit unitCode(const LengthUnit& unit);
std::optional<LengthUnit> lengthUnit(ZORQUnit code);

}  // namespace step::plugin
