/*
 * One constant table drives three lookups: a unit by its written name, by its size in millimetres,
 * and the translator's code for a unit already found. Written names pass through normalised first,
 * while unitCode compares the name unitOf copied from the table.
 */
#include "occ/units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace step {
namespace {

struct UnitRow {
  std::string_view name, american, symbol, code;
  double millimetres;
};

// The code is the one the STEP translator's unit settings take.
constexpr std::array units{
    UnitRow{"millimetre", "millimeter", "mm", "MM", 1.0},
    UnitRow{"centimetre", "centimeter", "cm", "CM", 10.0},
    UnitRow{"metre", "meter", "m", "M", 1000.0},
    UnitRow{"kilometre", "kilometer", "km", "KM", 1e6},
    UnitRow{"micrometre", "micrometer", "um", "UM", 1e-3},
    UnitRow{"inch", "inch", "in", "INCH", 25.4},
    UnitRow{"foot", "foot", "ft", "FT", 304.8},
    UnitRow{"mile", "mile", "mi", "MI", 1609344.0},
    UnitRow{"mil", "mil", "mil", "MIL", 0.0254},
    UnitRow{"microinch", "microinch", "uin", "UIN", 2.54e-5},
};

// Drops white space, underscores and full stops and lowers the rest, so "MILLI_METRE" becomes
// "millimetre" and "in." becomes "in". The table's names and symbols must stay in lower case to
// match.
std::string normalised(std::string_view name) {
  std::string text;
  for (char c : name)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != '_' && c != '.')
      text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

LengthUnit unitOf(const UnitRow& row) { return {std::string(row.name), row.millimetres}; }

}  // namespace

std::optional<LengthUnit> unitNamed(std::string_view name) {
  const std::string text = normalised(name);
  for (const UnitRow& row : units)
    if (text == row.name || text == row.american || text == row.symbol) return unitOf(row);
  if (text == "inches") return unitNamed("inch");
  if (text == "feet") return unitNamed("foot");
  return std::nullopt;
}

std::optional<LengthUnit> unitOfSize(double millimetres) {
  // The tolerance is relative: an inch may be off by 2.54e-5 mm, a microinch by 2.54e-11. A fixed
  // bound of the first size would let almost any tiny length pass for a microinch.
  for (const UnitRow& row : units)
    if (std::abs(millimetres - row.millimetres) <= 1e-6 * row.millimetres) return unitOf(row);
  return std::nullopt;
}

std::string unitCode(const LengthUnit& unit) {
  for (const UnitRow& row : units)
    if (row.name == unit.name) return std::string(row.code);
  return "MM";
}

}  // namespace step
