// PMI kept on kernel groups: datums, datum references and frames, datum targets, the display placement of a
// PMI object, leader points, notes, flag notes, surface roughness and dimension-line extremities. Fields
// carry names, which the part files keep. Every setter writes into the group's attribute of the definition,
// made on first use, so that the fields of one object fill one attribute and a field set again is replaced.
// Tag lists come back as kernel arrays that the caller releases with ZORQMILMemoryRelease, and wide texts as
// kernel buffers released the same way.
#pragma once

#include "attributes/ps_attribdefinition.h"

inline constexpr const auto& Ps_PmiOwners = Ps_GroupOwner;

// Field access of the PMI definitions, all reusing.
template <class Derived>
class Ps_AttPmi : public Ps_AttSingleton<Derived> {
 protected:
  static constexpr Ps_AttSetter reuse = Ps_AttSetter::Reusing;
  bool setTags(int group, int field, int count, const int* const tags) const {
    return this->setIntegers(group, field, count, tags, reuse);
  }
  bool setOne(int group, int field, int value) const { return this->setInteger(group, field, value, reuse); }
  bool setOne(int group, int field, double value) const { return this->setDouble(group, field, value, reuse); }
  bool setOne(int group, int field, const ZORQMILVector& value) const {
    return this->setVector(group, field, value, reuse);
  }
  bool setTextAt(int group, int field, const ZORQString& text) const {
    return this->setText(group, field, text, reuse);
  }
};

class Ps_AttDatum : public Ps_AttPmi<Ps_AttDatum> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER,
                                                       ZORQMIL_FIELD_UNICODE};
  static constexpr const char* names[] = {"DatumGeometryTags", "DatumTargetTags", "DatumLabel"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_DATUM", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Strict, names};

  bool setDatumGeometryTags(int g, int n, const int* const tags) const { return setTags(g, 0, n, tags); }
  bool getDatumGeometryTags(int g, int& n, int*& tags) const { return getIntegers(g, 0, n, tags); }
  bool setDatumTargets(int g, int n, const int* const tags) const { return setTags(g, 1, n, tags); }
  bool getDatumTargets(int g, int& n, int*& tags) const { return getIntegers(g, 1, n, tags); }
  bool setDatumLabel(int g, const ZORQString& label) const { return setTextAt(g, 2, label); }
  bool getDatumLabel(int g, wchar_t*& label) const { return getText(g, 2, label); }
  bool getDatumLabel(int g, ZORQString& label) const { return getText(g, 2, label); }
};

class Ps_AttDatumReference : public Ps_AttPmi<Ps_AttDatumReference> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER,
                                                       ZORQMIL_FIELD_UNICODE};
  static constexpr const char* names[] = {"DatumTagArray", "DatumModifierArray", "Label"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_DREF", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Strict, names};

  bool setDatumTags(int g, int n, const int* const tags) const { return setTags(g, 0, n, tags); }
  bool getDatumTags(int g, int& n, int*& tags) const { return getIntegers(g, 0, n, tags); }
  bool setDatumModifiers(int g, int n, const int* const modifiers) const { return setTags(g, 1, n, modifiers); }
  bool getDatumModifiers(int g, int& n, int*& modifiers) const { return getIntegers(g, 1, n, modifiers); }
  bool setLabel(int g, const ZORQString& label) const { return setTextAt(g, 2, label); }
  bool getLabel(int g, wchar_t*& label) const { return getText(g, 2, label); }
  bool getLabel(int g, ZORQString& label) const { return getText(g, 2, label); }
};

class Ps_AttDatumReferenceFrame : public Ps_AttPmi<Ps_AttDatumReferenceFrame> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_UNICODE};
  static constexpr const char* names[] = {"DatumReferenceTagArray", "DatumReferenceFramNote"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_DRF", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Strict, names};

  bool setDatumReferenceTags(int g, int n, const int* const tags) const { return setTags(g, 0, n, tags); }
  bool getDatumReferenceTags(int g, int& n, int*& tags) const { return getIntegers(g, 0, n, tags); }
  bool setNote(int g, const ZORQString& note) const { return setTextAt(g, 1, note); }
  bool getNote(int g, wchar_t*& note) const { return getText(g, 1, note); }
  bool getNote(int g, ZORQString& note) const { return getText(g, 1, note); }
};

class Ps_AttDatumTarget : public Ps_AttPmi<Ps_AttDatumTarget> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_INTEGER,  ZORQMIL_FIELD_INTEGER,
                                                       ZORQMIL_FIELD_POSITION, ZORQMIL_FIELD_POSITION,
                                                       ZORQMIL_FIELD_UNICODE,  ZORQMIL_FIELD_UNICODE};
  static constexpr const char* names[] = {
      "DatumTargetGeometryTag", "DatumTargetType", "Position1", "Position2", "TargetName", "TargetNote"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_DATUMTGT", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Strict, names};

  bool setDatumTargetGeometryTags(int g, int n, const int* const tags) const { return setTags(g, 0, n, tags); }
  bool getDatumTargetGeometryTags(int g, int& n, int*& tags) const { return getIntegers(g, 0, n, tags); }
  bool setDatumTargetType(int g, int type) const { return setOne(g, 1, type); }
  bool getDatumTargetType(int g, int& type) const { return getInteger(g, 1, type); }
  bool setDatumTargetPostion1(int g, ZORQMILVector p) const { return setOne(g, 2, p); }
  bool getDatumTargetPostion1(int g, ZORQMILVector& p) const { return getVector(g, 2, p); }
  bool setDatumTargetPostion2(int g, ZORQMILVector p) const { return setOne(g, 3, p); }
  bool getDatumTargetPostion2(int g, ZORQMILVector& p) const { return getVector(g, 3, p); }
  bool setDatumTargetName(int g, const ZORQString& name) const { return setTextAt(g, 4, name); }
  bool getDatumTargetName(int g, wchar_t*& name) const { return getText(g, 4, name); }
  bool getDatumTargetName(int g, ZORQString& name) const { return getText(g, 4, name); }
  bool setDatumTargetNote(int g, const ZORQString& note) const { return setTextAt(g, 5, note); }
  bool getDatumTargetNote(int g, wchar_t*& note) const { return getText(g, 5, note); }
  bool getDatumTargetNote(int g, ZORQString& note) const { return getText(g, 5, note); }
};

// Field 4, the text height, is defined but neither written nor read.
class Ps_AttPMIDisplay : public Ps_AttPmi<Ps_AttPMIDisplay> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_POSITION, ZORQMIL_FIELD_DIRECTION,
                                                       ZORQMIL_FIELD_DIRECTION, ZORQMIL_FIELD_INTEGER,
                                                       ZORQMIL_FIELD_DOUBLE};
  static constexpr const char* names[] = {"Display Point", "Display Plane Normal", "Primary Direction", "Leaders",
                                          "Text Height"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_DISPLAY", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Lenient, names};

  bool setDisplayPoint(int g, const ZORQMILVector& p) const { return setOne(g, 0, p); }
  bool getDisplayPoint(int g, ZORQMILVector& p) const { return getVector(g, 0, p); }
  bool setDisplayPlaneNormal(int g, const ZORQMILVector& d) const { return setOne(g, 1, d); }
  bool getDisplayPlaneNormal(int g, ZORQMILVector& d) const { return getVector(g, 1, d); }
  bool setPrimaryDirection(int g, const ZORQMILVector& d) const { return setOne(g, 2, d); }
  bool getPrimaryDirection(int g, ZORQMILVector& d) const { return getVector(g, 2, d); }
  // The leader groups.
  bool setLeaderTags(int g, int n, const int* const tags) const { return setTags(g, 3, n, tags); }
  bool getLeaderTags(int g, int& n, int*& tags) const { return getIntegers(g, 3, n, tags); }
};

class Ps_AttLeaderPoints : public Ps_AttPmi<Ps_AttLeaderPoints> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_POSITION, ZORQMIL_FIELD_POSITION};
  static constexpr const char* names[] = {"Head Point", "Tail Point"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_LEADER_POINTS", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Lenient, names};

  bool setHeadPoint(int g, const ZORQMILVector& p) const { return setOne(g, 0, p); }
  bool getHeadPoint(int g, ZORQMILVector& p) const { return getVector(g, 0, p); }
  bool setTailPoint(int g, const ZORQMILVector& p) const { return setOne(g, 1, p); }
  bool getTailPoint(int g, ZORQMILVector& p) const { return getVector(g, 1, p); }
};

// One parameter of a note per attribute, where the kernel allows several on a group.
class ZORQGenericNoteAttrib : public Ps_AttPmi<ZORQGenericNoteAttrib> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE,
                                                       ZORQMIL_FIELD_INTEGER};
  static constexpr const char* names[] = {"Param Name", "Param Value", "Param Value Type"};
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_NOTE", ZORQMIL_DEFCLASS_5,      Ps_PmiOwners,
                                               fields,           Ps_AttCreation::Lenient, names};

  // False when any of the three writes failed.
  bool Set(int group, const ZORQString& name, const ZORQString& value, const int& type) const;
};

// Only the text, field 0, is used.
class ZORQGenericFlagNotePMIAttrib : public Ps_AttPmi<ZORQGenericFlagNotePMIAttrib> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE,
                                                       ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_UNICODE};
  static constexpr const char* names[] = {"Text", "Flag Text", "Number Of URLs", "URL Array"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_FLAGNOTE", ZORQMIL_DEFCLASS_5, Ps_PmiOwners, fields, Ps_AttCreation::Lenient, names};

  bool SetText(int g, const ZORQString& text) const { return setTextAt(g, 0, text); }
  bool GetText(int g, wchar_t*& text) const { return getText(g, 0, text); }
  bool GetText(int g, ZORQString& text) const { return getText(g, 0, text); }
};

// Roughness texts are addressed by index 0 to 8 (fields 4 to 12); other indexes are refused.
class Ps_AttRoughness : public Ps_AttPmi<Ps_AttRoughness> {
 public:
  static constexpr int textCount = 9;
  static constexpr int firstTextField = 4;
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {
      ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_UNICODE,
      ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE,
      ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_DOUBLE};
  static constexpr const char* names[] = {"EntityTags",
                                          "RoughnessObtentionType",
                                          "RoughnessApplicabilityType",
                                          "RoughnessFieldsCount",
                                          "RoughnessField0",
                                          "RoughnessField1",
                                          "RoughnessField2",
                                          "RoughnessField3",
                                          "RoughnessField4",
                                          "RoughnessField5",
                                          "RoughnessField6",
                                          "RoughnessField7",
                                          "RoughnessField8",
                                          "ScaleFactor"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_PMI_ROUGHNESS", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Strict, names};

  bool setGeometryTags(int g, int n, const int* const tags) const { return setTags(g, 0, n, tags); }
  bool getGeometryTags(int g, int& n, int*& tags) const { return getIntegers(g, 0, n, tags); }
  bool setObtentionType(int g, int type) const { return setOne(g, 1, type); }
  bool getObtentionType(int g, int& type) const { return getInteger(g, 1, type); }
  bool setApplicabilityType(int g, int type) const { return setOne(g, 2, type); }
  bool getApplicabilityType(int g, int& type) const { return getInteger(g, 2, type); }
  bool setFieldCount(int g, int count) const { return setOne(g, 3, count); }
  bool getFieldCount(int g, int& count) const { return getInteger(g, 3, count); }
  bool setFieldAt(int g, int index, const ZORQString& text) const {
    return isText(index) && setTextAt(g, firstTextField + index, text);
  }
  bool getFieldAt(int g, int index, wchar_t*& text) const {
    return isText(index) && getText(g, firstTextField + index, text);
  }
  bool getFieldAt(int g, int index, ZORQString& text) const {
    return isText(index) && getText(g, firstTextField + index, text);
  }
  bool setScaleFactor(int g, double factor) const { return setOne(g, 13, factor); }
  bool getScaleFactor(int g, double& factor) const { return getDouble(g, 13, factor); }

 private:
  static bool isText(int index) { return index >= 0 && index < textCount; }
};

class ZORQGenericAttribDimensionExtremities : public Ps_AttPmi<ZORQGenericAttribDimensionExtremities> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_POSITION};
  static constexpr const char* names[] = {"Dimension Line Extremities"};
  static constexpr Ps_AttDefinition definition{
      "ZORATTRIB_DIMENSION_EXTREMITIES", ZORQMIL_DEFCLASS_PLAIN, Ps_PmiOwners, fields, Ps_AttCreation::Lenient, names};

  bool SetDimensionLineExtremities(int g, const ZORQMILVector& first, const ZORQMILVector& second) const;
  // False, outputs untouched, when the attribute holds fewer than two ends.
  bool GetDimensionLineExtremities(int g, ZORQMILVector& first, ZORQMILVector& second) const;
};
