// A geometric tolerance on its PMI group: the toleranced geometry, the kind of tolerance and its modifiers,
// magnitudes and rate units, the zone modifiers, the datum reference frame, the composite tolerance below it,
// and a note. The codes are the callers'; "AllARound" is the file format's spelling.
#pragma once

#include "attributes/ps_attpmi.h"

class Ps_AttGeomTol : public Ps_AttPmi<Ps_AttGeomTol> {
 public:
  enum Field {
    EntityTags,
    TolType,
    ModDiaType,
    TolMagnitude,
    RefinementTol,
    RateUnit1,
    RateUnit2,
    ZoneModifierType1,
    ZoneModifierType2,
    ProjectedMagnitude,
    ProfileShift,
    AllARound,
    DatumReferenceFrame,
    Composite,
    CompositeDiaType,
    CompositeTolMagnitude,
    CompositeTolRateUnit1,
    CompositeTolRateUnit2,
    CompositeZoneModifierType,
    CompositeDatumReferenceFrame,
    Note
  };
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {
      ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,
      ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_DOUBLE,
      ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER,
      ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_DOUBLE,  ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER,
      ZORQMIL_FIELD_UNICODE};
  static constexpr const char* names[] = {"EntityTags",
                                          "TolType",
                                          "ModDiaType",
                                          "TolMagnitude",
                                          "RefinementTol",
                                          "RateUnit1",
                                          "RateUnit2",
                                          "ZoneModifierType1",
                                          "ZoneModifierType2",
                                          "ProjectedMagnitude",
                                          "ProfileShift",
                                          "AllARound",
                                          "DatumReferenceFrame",
                                          "Composite",
                                          "CompositeDiaType",
                                          "CompositeTolMagnitude",
                                          "CompositeTolRateUnit1",
                                          "CompositeTolRateUnit2",
                                          "CompositeZoneModifierType",
                                          "CompositeDatumReferenceFrame",
                                          "Note"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_GEOM_TOL", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Strict, names};

  bool setGeometryTags(int g, int n, const int* tags) const { return setTags(g, EntityTags, n, tags); }
  bool getGeometryTags(int g, int& n, int*& tags) const { return getIntegers(g, EntityTags, n, tags); }
  bool setNote(int g, const ZORQString& note) const { return setTextAt(g, Note, note); }
  bool getNote(int g, wchar_t*& note) const { return getText(g, Note, note); }
  bool getNote(int g, ZORQString& note) const { return getText(g, Note, note); }

  // Flags: set without a value; the output is whether the value read is 1, so false after a failed read.
  bool setAllAround(int g) const { return setFlag(g, AllARound, reuse); }
  bool IsAllAround(int g, bool& on) const { return isOne(g, AllARound, on); }
  bool setComposite(int g) const { return setFlag(g, Composite, reuse); }
  bool IsComposite(int g, bool& on) const { return isOne(g, Composite, on); }

  bool setTolType(int g, int v) const { return setOne(g, TolType, v); }
  bool getTolType(int g, int& v) const { return getInteger(g, TolType, v); }
  bool setModDiaType(int g, int v) const { return setOne(g, ModDiaType, v); }
  bool getModDiaType(int g, int& v) const { return getInteger(g, ModDiaType, v); }
  bool setTolMagnitude(int g, double v) const { return setOne(g, TolMagnitude, v); }
  bool getTolMagnitude(int g, double& v) const { return getDouble(g, TolMagnitude, v); }
  bool setRefinementTol(int g, double v) const { return setOne(g, RefinementTol, v); }
  bool getRefinementTol(int g, double& v) const { return getDouble(g, RefinementTol, v); }
  bool setRateUnit1(int g, double v) const { return setOne(g, RateUnit1, v); }
  bool getRateUnit1(int g, double& v) const { return getDouble(g, RateUnit1, v); }
  bool setRateUnit2(int g, double v) const { return setOne(g, RateUnit2, v); }
  bool getRateUnit2(int g, double& v) const { return getDouble(g, RateUnit2, v); }
  bool setZoneModifierType1(int g, int v) const { return setOne(g, ZoneModifierType1, v); }
  bool getZoneModifierType1(int g, int& v) const { return getInteger(g, ZoneModifierType1, v); }
  bool setZoneModifierType2(int g, int v) const { return setOne(g, ZoneModifierType2, v); }
  bool getZoneModifierType2(int g, int& v) const { return getInteger(g, ZoneModifierType2, v); }
  bool setProjectedMagnitude(int g, double v) const { return setOne(g, ProjectedMagnitude, v); }
  bool getProjectedMagnitude(int g, double& v) const { return getDouble(g, ProjectedMagnitude, v); }
  bool setProfileShift(int g, double v) const { return setOne(g, ProfileShift, v); }
  bool getProfileShift(int g, double& v) const { return getDouble(g, ProfileShift, v); }
  bool setDatumReferenceFrame(int g, int v) const { return setOne(g, DatumReferenceFrame, v); }
  bool getDatumReferenceFrame(int g, int& v) const { return getInteger(g, DatumReferenceFrame, v); }
  bool setCompositeDiaType(int g, int v) const { return setOne(g, CompositeDiaType, v); }
  bool getCompositeDiaType(int g, int& v) const { return getInteger(g, CompositeDiaType, v); }
  bool setCompositeTolMagnitude(int g, double v) const { return setOne(g, CompositeTolMagnitude, v); }
  bool getCompositeTolMagnitude(int g, double& v) const { return getDouble(g, CompositeTolMagnitude, v); }
  bool setCompositeTolRateUnit1(int g, double v) const { return setOne(g, CompositeTolRateUnit1, v); }
  bool getCompositeTolRateUnit1(int g, double& v) const { return getDouble(g, CompositeTolRateUnit1, v); }
  bool setCompositeTolRateUnit2(int g, double v) const { return setOne(g, CompositeTolRateUnit2, v); }
  bool getCompositeTolRateUnit2(int g, double& v) const { return getDouble(g, CompositeTolRateUnit2, v); }
  bool setCompositeZoneModifierType(int g, int v) const { return setOne(g, CompositeZoneModifierType, v); }
  bool getCompositeZoneModifierType(int g, int& v) const { return getInteger(g, CompositeZoneModifierType, v); }
  bool setCompositeDatumReferenceFrame(int g, int v) const { return setOne(g, CompositeDatumReferenceFrame, v); }
  bool getCompositeDatumReferenceFrame(int g, int& v) const { return getInteger(g, CompositeDatumReferenceFrame, v); }

 private:
  // Only Instance makes one.
  friend class Ps_AttSingleton<Ps_AttGeomTol>;
  Ps_AttGeomTol() = default;
  // Without the attribute the output is untouched.
  bool isOne(int g, Field field, bool& on) const {
    const int attribute = toRead(g);
    if (attribute == 0) return false;
    int value = -1;
    const bool read = Ps_AttField::getInteger(attribute, field, value);
    on = value == 1;
    return read;
  }
};
