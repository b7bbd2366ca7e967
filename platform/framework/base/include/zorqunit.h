#pragma once

#include "zoriresult.h"

// Length units by code. 0 is no unit (unset, or no match), 1 a unit the file does not say.
enum ZORQUnit : int {
  ZORQUnitUnset = 0,
  ZORQUnitUnspecified = 1,
  ZORQUnitMicrometre = 2,
  ZORQUnitMillimetre = 3,
  ZORQUnitCentimetre = 4,
  ZORQUnitInch = 5,
  ZORQUnitFoot = 6,
  ZORQUnitMetre = 7,
  ZORQUnitKilometre = 8,
  ZORQUnitYard = 9,
  ZORQUnitMile = 10,
  ZORQUnitDecimetre = 11,
  ZORQUnitMil = 12,  // a thousandth of an inch
  ZORQUnitNanometre = 13,
};

// A length unit of the geometry core: millimetres per unit (metre 1000) and a name.
class Gk_Unit {
 public:
  double millimetres;  // first field: the unit's size in millimetres
  const char* name;

  constexpr Gk_Unit(double mm = 1.0, const char* unitName = "millimeter") : millimetres(mm), name(unitName) {}

  const char* getName() const { return name; }
  // How many of the other unit make one of this: lengths in this unit times the factor are lengths in the
  // other (millimetres to metres: 0.001).
  double mapTo(const Gk_Unit& other) const { return millimetres / other.millimetres; }
  bool operator==(const Gk_Unit& other) const { return millimetres == other.millimetres; }

  static const Gk_Unit micrometer, millimeter, centimeter, decimeter, meter, kilometer, inch, foot, yard, mile, mil,
      nanometer;
};

// Conversions between codes, geometry-core units and metres per unit. A unit that is not set fails these
// with ZORIResult::Failure, yet any factor written is 1.0, never 0.
ZORIResult GetGkUnitFromZORQUnit(ZORQUnit unit, Gk_Unit& gkUnit);
ZORIResult GetZORQUnitFromGkUnit(const Gk_Unit& gkUnit, ZORQUnit& unit);
// The code of the unit of that many metres; a factor that matches none succeeds with code 0.
ZORIResult GetZORQUnit(double metresPerUnit, ZORQUnit& unit);
ZORIResult GetUnitScaleFactor(ZORQUnit unit, double& metresPerUnit);

// The unit of the host application, when there is one (0 outside a host): UserApplicationUnit.
class ZORQUnitValue {
 public:
  static ZORQUnit GetApplicationUnit();
  static void SetApplicationUnit(ZORQUnit unit);
};

// The units the user chose: of the host application, and for files written outside a host. Both start unset.
extern ZORQUnit UserApplicationUnit;
extern ZORQUnit UserWriteUnit;

// The unit of the system that receives the current conversion's output; unset until a writer sets it.
void set_receiving_system_unit(ZORQUnit unit);
ZORQUnit get_receiving_system_unit();
