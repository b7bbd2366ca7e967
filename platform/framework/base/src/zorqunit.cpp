#include "zorqunit.h"

#include <cmath>

const Gk_Unit Gk_Unit::nanometer{1e-6, "nanometer"};
const Gk_Unit Gk_Unit::micrometer{1e-3, "micrometer"};
const Gk_Unit Gk_Unit::millimeter{1.0, "millimeter"};
const Gk_Unit Gk_Unit::centimeter{10.0, "centimeter"};
const Gk_Unit Gk_Unit::decimeter{100.0, "decimeter"};
const Gk_Unit Gk_Unit::meter{1000.0, "meter"};
const Gk_Unit Gk_Unit::kilometer{1e6, "kilometer"};
const Gk_Unit Gk_Unit::mil{0.0254, "mil"};
const Gk_Unit Gk_Unit::inch{25.4, "inch"};
const Gk_Unit Gk_Unit::foot{304.8, "foot"};
const Gk_Unit Gk_Unit::yard{914.4, "yard"};
const Gk_Unit Gk_Unit::mile{1609344.0, "mile"};

namespace {

struct UnitRow {
  ZORQUnit code;
  const Gk_Unit* unit;
};

const UnitRow units[] = {
    {ZORQUnitMicrometre, &Gk_Unit::micrometer},
    {ZORQUnitMillimetre, &Gk_Unit::millimeter},
    {ZORQUnitCentimetre, &Gk_Unit::centimeter},
    {ZORQUnitInch, &Gk_Unit::inch},
    {ZORQUnitFoot, &Gk_Unit::foot},
    {ZORQUnitMetre, &Gk_Unit::meter},
    {ZORQUnitKilometre, &Gk_Unit::kilometer},
    {ZORQUnitYard, &Gk_Unit::yard},
    {ZORQUnitMile, &Gk_Unit::mile},
    {ZORQUnitDecimetre, &Gk_Unit::decimeter},
    {ZORQUnitMil, &Gk_Unit::mil},
    {ZORQUnitNanometre, &Gk_Unit::nanometer},
};

// Factors match within a relative millionth: files round their unit factors.
bool sameSize(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::fabs(b); }

const Gk_Unit* unitOf(ZORQUnit code) {
  for (const UnitRow& row : units)
    if (row.code == code) return row.unit;
  return nullptr;
}

ZORQUnit receivingSystemUnit = ZORQUnitUnset;

}  // namespace

ZORQUnit UserApplicationUnit = ZORQUnitUnset;
ZORQUnit UserWriteUnit = ZORQUnitUnset;

ZORIResult GetGkUnitFromZORQUnit(ZORQUnit unit, Gk_Unit& gkUnit) {
  const Gk_Unit* found = unitOf(unit);
  if (!found) return ZORIResult::Failure;
  gkUnit = *found;
  return ZORIResult::Success;
}

ZORIResult GetZORQUnitFromGkUnit(const Gk_Unit& gkUnit, ZORQUnit& unit) {
  return GetZORQUnit(gkUnit.millimetres / 1000.0, unit);
}

ZORIResult GetZORQUnit(double metresPerUnit, ZORQUnit& unit) {
  unit = ZORQUnitUnset;
  for (const UnitRow& row : units)
    if (sameSize(metresPerUnit * 1000.0, row.unit->millimetres)) unit = row.code;
  return ZORIResult::Success;
}

ZORIResult GetUnitScaleFactor(ZORQUnit unit, double& metresPerUnit) {
  const Gk_Unit* found = unitOf(unit);
  metresPerUnit = found ? found->millimetres / 1000.0 : 1.0;
  return found ? ZORIResult::Success : ZORIResult::Failure;
}

ZORQUnit ZORQUnitValue::GetApplicationUnit() { return UserApplicationUnit; }
void ZORQUnitValue::SetApplicationUnit(ZORQUnit unit) { UserApplicationUnit = unit; }

void set_receiving_system_unit(ZORQUnit unit) { receivingSystemUnit = unit; }
ZORQUnit get_receiving_system_unit() { return receivingSystemUnit; }
