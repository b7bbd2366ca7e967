// The length units a STEP file may state, by the names files and users give them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "occ/model.h"

namespace step {

// Accepts a unit's name in any case, with or without a prefix separated ("MILLI METRE", "millimetre", "mm", "inch").
std::optional<LengthUnit> unitNamed(std::string_view name);

// The unit whose size is closest to the given millimetres, within a part in a million.
std::optional<LengthUnit> unitOfSize(double millimetres);

// The code by which the STEP translator's settings name the unit; millimetres for a unit it does not know.
std::string unitCode(const LengthUnit& unit);

}  // namespace step
