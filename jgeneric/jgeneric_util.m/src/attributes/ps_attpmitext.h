// The text of a PMI annotation on its group: the geometry it refers to, the text, its font and style, and its
// colour. The file format's twelve fields have no place of their own for the over-line flag or the height:
// the over-line flag is the value 1.0 in field 8 ("IsOverLine", a double), and the height is the second
// value of field 10, after the slant, so that neither hides the other; the colour stays in field 11
// ("Height") as stored part files hold it. A slot that was never given a value reads as absent.
#pragma once

#include "attributes/ps_attpmi.h"

class Ps_AttPMIText : public Ps_AttPmi<Ps_AttPMIText> {
 public:
  enum Field {
    EntityTags,
    Text,
    FontType,
    IsFixedPitchField,
    IsBold,
    IsItalics,
    IsUnderLine,
    IsStrikeThrough,
    IsOverLine,
    Ratio,
    Slant,
    Height
  };
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {
      ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER,
      ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER,
      ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE};
  static constexpr const char* names[] = {"EntityTags", "Text",      "FontType",    "IsFixedPitch",
                                          "IsBold",     "IsItalics", "IsUnderLine", "IsStrikeThrough",
                                          "IsOverLine", "Ratio",     "Slant",       "Height"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_TEXT", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Strict, names};

  bool setGeometryTags(int g, int n, const int* tags) const { return setTags(g, EntityTags, n, tags); }
  bool getGeometryTags(int g, int& n, int*& tags) const { return getIntegers(g, EntityTags, n, tags); }
  bool setString(int g, const ZORQString& text) const { return setTextAt(g, Text, text); }
  bool getString(int g, wchar_t*& text) const { return getText(g, Text, text); }
  bool getString(int g, ZORQString& text) const { return getText(g, Text, text); }
  bool setFontType(int g, int type) const { return setOne(g, FontType, type); }
  bool getFontType(int g, int& type) const { return getInteger(g, FontType, type); }

  // Style flags: set without a value; read true only after a read of 1, never set false.
  bool setFixedPitch(int g) const { return setFlag(g, IsFixedPitchField, reuse); }
  bool IsFixedPitch(int g, bool& on) const { return getFlag(g, on, IsFixedPitchField); }
  bool setTextBold(int g) const { return setFlag(g, IsBold, reuse); }
  bool IsTextBold(int g, bool& on) const { return getFlag(g, on, IsBold); }
  bool setTextItalic(int g) const { return setFlag(g, IsItalics, reuse); }
  bool IsTextItalic(int g, bool& on) const { return getFlag(g, on, IsItalics); }
  bool setTextUnderLine(int g) const { return setFlag(g, IsUnderLine, reuse); }
  bool IsTextUnderLine(int g, bool& on) const { return getFlag(g, on, IsUnderLine); }
  bool setTextStrikeThru(int g) const { return setFlag(g, IsStrikeThrough, reuse); }
  bool IsTextStrikeThru(int g, bool& on) const { return getFlag(g, on, IsStrikeThrough); }
  bool setTextOverLine(int g) const { return setOne(g, IsOverLine, 1.0); }
  bool IsTextOverLine(int g, bool& on) const;

  bool setRatio(int g, double ratio) const { return setOne(g, Ratio, ratio); }
  bool getRatio(int g, double& ratio) const { return getDouble(g, Ratio, ratio); }
  bool setSlant(int g, double slant) const { return setSlot(g, SlantSlot, slant); }
  bool getSlant(int g, double& slant) const { return getSlot(g, SlantSlot, slant); }
  bool setHeight(int g, double height) const { return setSlot(g, HeightSlot, height); }
  bool getHeight(int g, double& height) const { return getSlot(g, HeightSlot, height); }
  // Red, green and blue.
  bool setColorRGB(int g, const double* rgb) const { return setDoubles(g, Height, 3, rgb, reuse); }
  // True only when the field holds exactly three values; the array is untouched otherwise.
  bool getColorRGB(int g, double* rgb) const;

 private:
  // Only Instance makes one.
  friend class Ps_AttSingleton<Ps_AttPMIText>;
  Ps_AttPMIText() = default;
  // The places of the slant and the height in field 10.
  enum SlantFieldSlot { SlantSlot, HeightSlot };
  bool setSlot(int g, SlantFieldSlot slot, double value) const;
  bool getSlot(int g, SlantFieldSlot slot, double& value) const;
};
