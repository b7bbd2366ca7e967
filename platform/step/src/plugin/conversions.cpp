/*
 * Converts texts between ZORQString and UTF-8, and length units between the model's millimetres
 * and the framework's metres, so an inch of 25.4 mm is looked up as 0.0254.
 */
#include "plugin/conversions.h"

#include <vector>

#include "occ/units.h"

namespace step::plugin {

std::string utf8(const ZORQString& text) {
  // The extra byte leaves room for a closing zero, which the return below needs because it reads
  // the buffer as a C string.
  std::vector<char> buffer(static_cast<std::size_t>(text.getConvertToUTF8Size()) + 1, '\0');
  if (!text.convertToUTF8(buffer.data(), static_cast<int>(buffer.size()))) return {};
  return buffer.data();
}

ZORQString text(const std::string& utf8) { return ZORQString(utf8.c_str(), static_cast<int>(utf8.size())); }

ZORQUnit unitCode(const LengthUnit& unit) {
  ZORQUnit code = ZORQUnitUnset;
  if (GetZORQUnit(unit.millimetres / 1000.0, code) != ZORIResult::Success) return ZORQUnitUnset;
  return code;
}

std::optional<LengthUnit> lengthUnit(ZORQUnit code) {
  double metres = 0;
  if (GetUnitScaleFactor(code, metres) != ZORIResult::Success || metres <= 0) return std::nullopt;
  return unitOfSize(metres * 1000.0);
}

}  // namespace step::plugin
