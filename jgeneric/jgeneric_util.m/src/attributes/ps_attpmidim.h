// A PMI dimension on its group: the one or two entities measured, the kind of dimension, its value, limits
// and precision, and its alphanumeric tolerances and note. The type codes are the callers'. Texts have no
// length limit; a text field that was never written reads as an empty text, successfully.
#pragma once

#include "attributes/ps_attpmi.h"

class Ps_AttPMIDimension : public Ps_AttPmi<Ps_AttPMIDimension> {
 public:
  enum Field {
    FirstEntityTag,
    SecondEntityTag,
    DimensionType,
    SubDimensionType,
    DimensionValue,
    DimTolUpperLimit,
    DimTolLowerLimit,
    Precision,
    AlphaNumTolUpperVal,
    AlphaNumTolLowerVal,
    Note
  };
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {
      ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER,
      ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,
      ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE};
  static constexpr const char* names[] = {"FirstEntityTag",
                                          "SecondEntityTag",
                                          "DimensionType",
                                          "SubDimensionType",
                                          "DimensionValue",
                                          "DimTolUpperLimit",
                                          "DimTolLowerLimit",
                                          "Precision",
                                          "AlphaNumTolUpperVal",
                                          "AlphaNumTolLowerVal",
                                          "Note"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_DIMENSION", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Strict, names};

  bool setFirstEntityTag(int g, int tag) const { return setOne(g, FirstEntityTag, tag); }
  bool getFirstEntityTag(int g, int& tag) const { return getInteger(g, FirstEntityTag, tag); }
  bool setSecondEntityTag(int g, int tag) const { return setOne(g, SecondEntityTag, tag); }
  bool getSecondEntityTag(int g, int& tag) const { return getInteger(g, SecondEntityTag, tag); }
  bool setDimensionType(int g, int type) const { return setOne(g, DimensionType, type); }
  bool getDimensionType(int g, int& type) const { return getInteger(g, DimensionType, type); }
  bool setSubDimensionType(int g, int type) const { return setOne(g, SubDimensionType, type); }
  bool getSubDimensionType(int g, int& type) const { return getInteger(g, SubDimensionType, type); }

  bool setDimensionValue(int g, double value) const { return setOne(g, DimensionValue, value); }
  bool getDimensionValue(int g, double& value) const { return getDouble(g, DimensionValue, value); }
  bool setDimTolUpperLimit(int g, double limit) const { return setOne(g, DimTolUpperLimit, limit); }
  bool getDimTolUpperLimit(int g, double& limit) const { return getDouble(g, DimTolUpperLimit, limit); }
  bool setDimTolLowerLimit(int g, double limit) const { return setOne(g, DimTolLowerLimit, limit); }
  bool getDimTolLowerLimit(int g, double& limit) const { return getDouble(g, DimTolLowerLimit, limit); }
  bool setPrecision(int g, double precision) const { return setOne(g, Precision, precision); }
  bool getPrecision(int g, double& precision) const { return getDouble(g, Precision, precision); }

  bool setAlphaNumTolUpperVal(int g, const ZORQString& text) const { return setTextAt(g, AlphaNumTolUpperVal, text); }
  bool getAlphaNumTolUpperVal(int g, wchar_t*& text) const { return readText(g, AlphaNumTolUpperVal, text); }
  bool getAlphaNumTolUpperVal(int g, ZORQString& text) const { return readText(g, AlphaNumTolUpperVal, text); }
  bool setAlphaNumTolLowerVal(int g, const ZORQString& text) const { return setTextAt(g, AlphaNumTolLowerVal, text); }
  bool getAlphaNumTolLowerVal(int g, wchar_t*& text) const { return readText(g, AlphaNumTolLowerVal, text); }
  bool getAlphaNumTolLowerVal(int g, ZORQString& text) const { return readText(g, AlphaNumTolLowerVal, text); }
  bool setNote(int g, const ZORQString& note) const { return setTextAt(g, Note, note); }
  bool getNote(int g, wchar_t*& note) const { return readText(g, Note, note); }
  bool getNote(int g, ZORQString& note) const { return readText(g, Note, note); }

 private:
  // Only Instance makes one.
  friend class Ps_AttSingleton<Ps_AttPMIDimension>;
  Ps_AttPMIDimension() = default;
  // True when the field could be read; the text is empty (the buffer null) when it holds none.
  bool readText(int g, Field field, ZORQString& text) const;
  bool readText(int g, Field field, wchar_t*& text) const;
};
