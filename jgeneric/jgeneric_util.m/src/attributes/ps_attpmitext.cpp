#include "attributes/ps_attpmitext.h"

#include <cmath>
#include <limits>
#include <vector>

#include "jmil/attribute.h"
#include "session/ps_kernelarray.h"

namespace {

// Fills the slots of field 10 that were never given a value.
constexpr double unset = std::numeric_limits<double>::quiet_NaN();

}  // namespace

bool Ps_AttPMIText::IsTextOverLine(int g, bool& on) const {
  double value = 0.0;
  const bool read = getDouble(g, IsOverLine, value);
  if (read && value == 1.0) on = true;
  return read;
}

bool Ps_AttPMIText::getColorRGB(int g, double* rgb) const {
  const int attribute = toRead(g);
  Ps_KernelArray<double> values;
  if (attribute == 0 || ZORQMILAttribGetDoubles(attribute, Height, values.count(), values.data()) != ZORQMIL_OK ||
      values.empty() || values.size() != 3)
    return false;
  for (int i = 0; i < 3; ++i) rgb[i] = values[i];
  return true;
}

bool Ps_AttPMIText::setSlot(int g, SlantFieldSlot slot, double value) const {
  const int attribute = toWrite(g, reuse);
  if (attribute == 0) return false;
  Ps_KernelArray<double> stored;
  ZORQMILAttribGetDoubles(attribute, Slant, stored.count(), stored.data());
  std::vector<double> slots(stored.begin(), stored.end());
  if (static_cast<int>(slots.size()) <= slot) slots.resize(static_cast<std::size_t>(slot) + 1, unset);
  slots[static_cast<std::size_t>(slot)] = value;
  return Ps_AttField::setDoubles(attribute, Slant, static_cast<int>(slots.size()), slots.data());
}

bool Ps_AttPMIText::getSlot(int g, SlantFieldSlot slot, double& value) const {
  const int attribute = toRead(g);
  double read = unset;
  if (attribute == 0 || ZORQMILAttribGetIthDouble(attribute, Slant, slot, &read) != ZORQMIL_OK || std::isnan(read))
    return false;
  value = read;
  return true;
}
