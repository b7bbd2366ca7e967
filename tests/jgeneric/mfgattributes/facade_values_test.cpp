// Every pair of facade members writes its definition's field and reads it back: in the same session, after a
// second write (which a plain setter refuses and a reusing one takes), on an entity of a class the
// definition does not own, and from a part file in a session that never knew the tags.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "attributes/zorqgenericmfgattributetransfer.h"
#include "entry/entrypoints.h"
#include "jmil/topology.h"
#include "mfgmodel.h"
#include "support/jgeneric/shapes.h"

namespace {

using F = ZORQGenericMfgAttributeTransfer;
using mfg_test::attributeCount;
using mfg_test::longText;

// What a second write to the same entity does: plain refuses it and keeps the first value, reusing
// overwrites the field in the existing attribute.
enum Kind { plain, reusing };

// A row writes variant 0 or 1 of a value and reads back which variant is stored: -1 for none, -2 for a
// value that is neither.
struct Row {
  // Names the test of this row and appears in failure messages, so it must be unique and consist
  // of letters and digits.
  std::string label;
  // Looked up to count the attributes on an entity. Several rows may name the same definition,
  // since one PMI attribute holds many members.
  const char* definition;
  Kind kind;
  // Calls the facade setter with the value of the variant and returns the setter's own result, so
  // a refusal shows up as false.
  std::function<bool(int entity, int variant)> write;
  // Calls the matching getter and translates the value back into a variant, so the tests never
  // need to know the type of the value.
  std::function<int(int entity)> read;
  // Flags carry no variant: a second write stores the same mark again.
  bool variants = true;
  // Whether faces are refused.
  bool groupsOnly = true;
};

// The value of each kind that a variant stands for, and the variant of a value read.
bool write(bool (*set)(int, double), int e, int v) { return set(e, 0.25 + v); }
// The setter's signature selects the overload. Integers are 10 for variant 0 and 11 for variant 1,
// the two values the integer reader accepts.
bool write(bool (*set)(int, int), int e, int v) { return set(e, 10 + v); }
// Only x depends on the variant: (1, -2, 3.5) or (2, -2, 3.5). The three components differ from
// each other, so exchanged ones are noticed on reading.
bool write(bool (*set)(int, ZORQMILVector), int e, int v) { return set(e, ZORQMILVector{1.0 + v, -2.0, 3.5}); }
// The temporary string lives until the end of this statement, so the pointer is valid only while
// the setter runs.
bool write(bool (*set)(int, const wchar_t*), int e, int v) { return set(e, longText(v).c_str()); }
// A mark has no value to choose, so the variant is ignored and both variants store the same thing.
bool write(bool (*set)(int), int e, int) { return set(e); }
// Variant 0 is true and variant 1 is false, matching the reader of flags below.
bool write(bool (*set)(int, bool), int e, int v) { return set(e, v == 0); }
// Lists are {100, 200} or {101, 200}. The numbers are plain integers here and need not be tags of
// existing entities.
bool write(bool (*set)(int, int, const int*), int e, int v) {
  const int tags[] = {100 + v, 200};
  return set(e, 2, tags);
}
// Colours are (0.125, 0.5, 0.75) or (1.125, 0.5, 0.75); the first component carries the variant.
bool write(bool (*set)(int, const double*), int e, int v) {
  const double rgb[] = {0.125 + v, 0.5, 0.75};
  return set(e, rgb);
}

// Gives 0 for the first value, 1 for the one exactly 1 higher and -2 otherwise: with first = 0.25,
// 0.25 gives 0, 1.25 gives 1 and -7 gives -2. Comparing with == is sound because the values used
// here are exact in binary; a value such as 0.1 would rest on rounding.
int variantOf(double value, double first) { return value == first ? 0 : value == first + 1 ? 1 : -2; }

// The start value -7 belongs to neither variant, so a getter that returns true without writing
// yields -2 and not a false match.
int read(bool (*get)(int, double&), int e) {
  double value = -7.0;
  return get(e, value) ? variantOf(value, 0.25) : -1;
}
// Maps 10 to 0 and 11 to 1. The unwritten -7 and any other number become -2.
int read(bool (*get)(int, int&), int e) {
  int value = -7;
  return get(e, value) ? (value == 10 || value == 11 ? value - 10 : -2) : -1;
}
// Checks the two fixed components before x decides the variant. A vector left at zero fails on y
// and gives -2.
int read(bool (*get)(int, ZORQMILVector&), int e) {
  ZORQMILVector value{0.0, 0.0, 0.0};
  if (!get(e, value)) return -1;
  return value.y == -2.0 && value.z == 3.5 ? variantOf(value.x, 1.0) : -2;
}
// The text is copied and the buffer released before the result is looked at, because the getters
// hand out a buffer on failure too. The null check comes first since a std::wstring cannot be
// built from a null pointer; a successful read of null would give -2.
int read(bool (*get)(int, wchar_t*&), int e) {
  wchar_t* text = nullptr;
  const bool found = get(e, text);
  const std::wstring value = text ? text : L"<null>";
  F::ReleaseMemoryOf(text);
  if (!found) return -1;
  return value == longText(0) ? 0 : value == longText(1) ? 1 : -2;
}
// Flags and mapped flags alike: variant 0 is true.
int read(bool (*get)(int, bool&), int e) {
  // Starts as variant 1, so a getter that claims success without writing fails wherever variant 0
  // is expected.
  bool flag = false;
  if (!get(e, flag)) return -1;
  return flag ? 0 : 1;
}
// The length is tested before the elements, so a shorter list gives -2 without being read past its
// end. The variant is worked out before the array is released, and after a failed read there is
// nothing to release.
int read(bool (*get)(int, int&, int*&), int e) {
  int count = 0;
  int* tags = nullptr;
  if (!get(e, count, tags)) return -1;
  const int variant = count == 2 && tags[1] == 200 && (tags[0] == 100 || tags[0] == 101) ? tags[0] - 100 : -2;
  ZORQMILMemoryRelease(tags);
  return variant;
}
// Starts from -1 in all three places, so a colour only partly written gives -2.
int read(bool (*get)(int, double*), int e) {
  double rgb[] = {-1.0, -1.0, -1.0};
  if (!get(e, rgb)) return -1;
  return rgb[1] == 0.5 && rgb[2] == 0.75 ? variantOf(rgb[0], 0.125) : -2;
}

// Binds one setter and one getter at compile time. Their types are deduced from the functions, so
// the lambdas capture nothing and the overloads of write and read above are chosen by signature. A
// pair with a new signature needs an overload of each before its row compiles.
template <auto set, auto get>
Row row(const char* label, const char* definition, Kind kind) {
  // The last value fills variants: it is false exactly for setters that take nothing but the
  // entity, such as SetAttHoleHasThread. The field after it is not listed and keeps its default,
  // so a row is refused on faces unless anyOwner changes it.
  return {label,
          definition,
          kind,
          [](int e, int v) { return write(set, e, v); },
          [](int e) { return read(get, e); },
          !std::is_same_v<decltype(set), bool (*)(int)>};
}

// Takes the row by value and returns the changed copy, which lets it wrap an entry inside the
// table. Only the label row uses it.
Row anyOwner(Row row) {
  row.groupsOnly = false;
  return row;
}

// clang-format off
const Row rows[] = {
    row<F::SetAttHoleDiameter, F::GetAttHoleDiameter>("HoleDiameter", "ZORATTRIB_HLDIA", plain),
    row<F::SetAttHoleDepth, F::GetAttHoleDepth>("HoleDepth", "ZORATTRIB_HLDPTH", plain),
    row<F::SetAttHoleTipAngle, F::GetAttHoleTipAngle>("HoleTipAngle", "ZORATTRIB_HLTIPANG", plain),
    row<F::SetAttHoleDiaMaxTol, F::GetAttHoleDiaMaxTol>("HoleDiaMaxTol", "ZORATTRIB_HLDIAMXTL", plain),
    row<F::SetAttHoleDiaMinTol, F::GetAttHoleDiaMinTol>("HoleDiaMinTol", "ZORATTRIB_HLDIAMNTL", plain),
    row<F::SetAttHoleTaperAngle, F::GetAttHoleTaperAngle>("HoleTaperAngle", "ZORATTRIB_HLTAPANG", plain),
    row<F::SetAttHoleCBDiameter, F::GetAttHoleCBDiameter>("HoleCBDiameter", "ZORATTRIB_HLCBDIA", plain),
    row<F::SetAttHoleCBDepth, F::GetAttHoleCBDepth>("HoleCBDepth", "ZORATTRIB_HLCBDPTH", plain),
    row<F::SetAttHoleCBDiaMaxTol, F::GetAttHoleCBDiaMaxTol>("HoleCBDiaMaxTol", "ZORATTRIB_HLCBDIAMXTL", plain),
    row<F::SetAttHoleCBDiaMinTol, F::GetAttHoleCBDiaMinTol>("HoleCBDiaMinTol", "ZORATTRIB_HLCBDIAMNTL", plain),
    row<F::SetAttHoleCSDiameter, F::GetAttHoleCSDiameter>("HoleCSDiameter", "ZORATTRIB_HLCSDIA", plain),
    row<F::SetAttHoleCSTaperAngle, F::GetAttHoleCSTaperAngle>("HoleCSTaperAngle", "ZORATTRIB_HLCSTAPANG", plain),
    row<F::SetAttHoleCSDiaMaxTol, F::GetAttHoleCSDiaMaxTol>("HoleCSDiaMaxTol", "ZORATTRIB_HLCSDIAMXTL", plain),
    row<F::SetAttHoleCSDiaMinTol, F::GetAttHoleCSDiaMinTol>("HoleCSDiaMinTol", "ZORATTRIB_HLCSDIAMNTL", plain),
    row<F::SetAttHoleCDDiameter1, F::GetAttHoleCDDiameter1>("HoleCDDiameter1", "ZORATTRIB_HLCDDIA1", plain),
    row<F::SetAttHoleCDDiameter2, F::GetAttHoleCDDiameter2>("HoleCDDiameter2", "ZORATTRIB_HLCDDIA2", plain),
    row<F::SetAttHoleCDDepth, F::GetAttHoleCDDepth>("HoleCDDepth", "ZORATTRIB_HLCDDPTH", plain),
    row<F::SetAttHoleCDTaperAngle, F::GetAttHoleCDTaperAngle>("HoleCDTaperAngle", "ZORATTRIB_HLCDTAPANG", plain),
    row<F::SetAttHoleCDDiaMaxTol, F::GetAttHoleCDDiaMaxTol>("HoleCDDiaMaxTol", "ZORATTRIB_HLCDDIAMXTL", plain),
    row<F::SetAttHoleCDDiaMinTol, F::GetAttHoleCDDiaMinTol>("HoleCDDiaMinTol", "ZORATTRIB_HLCDDIAMNTL", plain),
    row<F::SetAttHoleThreadDiameter, F::GetAttHoleThreadDiameter>("HoleThreadDiameter", "ZORATTRIB_HLTHRDDIA", plain),
    row<F::SetAttHoleThreadPitch, F::GetAttHoleThreadPitch>("HoleThreadPitch", "ZORATTRIB_HLTHRDPTCH", plain),
    row<F::SetAttHoleThreadDepth, F::GetAttHoleThreadDepth>("HoleThreadDepth", "ZORATTRIB_HLTHRDDPTH", plain),
    row<F::SetAttHoleThreadMaxTol, F::GetAttHoleThreadMaxTol>("HoleThreadMaxTol", "ZORATTRIB_HLTHRDMXTL", plain),
    row<F::SetAttHoleThreadMinTol, F::GetAttHoleThreadMinTol>("HoleThreadMinTol", "ZORATTRIB_HLTHRDMNTL", plain),
    row<F::SetAttHolePosition, F::GetAttHolePosition>("HolePosition", "ZORATTRIB_HLPOS", plain),
    row<F::SetAttHoleDirection, F::GetAttHoleDirection>("HoleDirection", "ZORATTRIB_HLDIR", plain),
    row<F::SetAttHoleHasThread, F::GetAttHoleHasThread>("HoleHasThread", "ZORATTRIB_HASTHREAD", plain),
    row<F::SetAttHoleThreadType, F::GetAttHoleThreadType>("HoleThreadType", "ZORATTRIB_HLTHRDTYPE", plain),
    row<F::SetAttMfgType, F::GetAttMfgType>("MfgType", "ZORATTRIB_MFGTYPE", plain),
    row<F::SetAttPatternOriginalPosInFirstDir, F::GetAttPatternOriginalPosInFirstDir>("PatternOriginalPosInFirstDir", "ZORATTRIB_PATFDIRPOS", plain),
    row<F::SetAttPatternOriginalPosInSecondDir, F::GetAttPatternOriginalPosInSecondDir>("PatternOriginalPosInSecondDir", "ZORATTRIB_PATSDIRPOS", plain),
    row<F::SetAttPatternNumberOfDuplicationsInFirstDir, F::GetAttPatternNumberOfDuplicationsInFirstDir>("PatternNumberOfDuplicationsInFirstDir", "ZORATTRIB_PATFDIRCNT", plain),
    row<F::SetAttPatternNumberOfDuplicationsInSecondDir, F::GetAttPatternNumberOfDuplicationsInSecondDir>("PatternNumberOfDuplicationsInSecondDir", "ZORATTRIB_PATSDIRCNT", plain),
    row<F::SetAttPatternFeatureOriginalHole, F::GetAttPatternFeatureOriginalHole>("PatternFeatureOriginalHole", "ZORATTRIB_PATRTHL", plain),
    row<F::SetAttPatternStepInFirstDir, F::GetAttPatternStepInFirstDir>("PatternStepInFirstDir", "ZORATTRIB_PATFDIRSTP", plain),
    row<F::SetAttPatternStepInSecondDir, F::GetAttPatternStepInSecondDir>("PatternStepInSecondDir", "ZORATTRIB_PATSDIRSTP", plain),
    row<F::SetAttPatternAnchorPoint, F::GetAttPatternAnchorPoint>("PatternAnchorPoint", "ZORATTRIB_PATANCHPT", plain),
    row<F::SetAttRectangularPatternFirstDir, F::GetAttRectangularPatternFirstDir>("RectangularPatternFirstDir", "ZORATTRIB_RECPATFDIR", plain),
    row<F::SetAttRectangularPatternSecondDir, F::GetAttRectangularPatternSecondDir>("RectangularPatternSecondDir", "ZORATTRIB_RECPATSDIR", plain),
    row<F::SetAttCircularPatternCenterOfRotation, F::GetAttCircularPatternCenterOfRotation>("CircularPatternCenterOfRotation", "ZORATTRIB_CIRPATCENOFROT", plain),
    row<F::SetAttCircularPatternAxisOfRotation, F::GetAttCircularPatternAxisOfRotation>("CircularPatternAxisOfRotation", "ZORATTRIB_CIRPATAXSOFROT", plain),
    row<F::SetAttPMITextString, F::GetAttPMITextString>("PMITextString", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextFontType, F::GetAttPMITextFontType>("PMITextFontType", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextFixedPitch, F::IsAttPMITextFixedPitch>("PMITextFixedPitch", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextTextBold, F::IsAttPMITextBold>("PMITextTextBold", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextTextItalic, F::IsAttPMITextItalic>("PMITextTextItalic", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextTextUnderLine, F::IsAttPMITextUnderLine>("PMITextTextUnderLine", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextTextStrikeThru, F::IsAttPMITextStrikeThru>("PMITextTextStrikeThru", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextTextOverLine, F::IsAttPMITextOverLine>("PMITextTextOverLine", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextRatio, F::GetAttPMITextRatio>("PMITextRatio", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextSlant, F::GetAttPMITextSlant>("PMITextSlant", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextHeight, F::GetAttPMITextHeight>("PMITextHeight", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMITextColorRGB, F::GetAttPMITextColorRGB>("PMITextColorRGB", "ZORATTRIB_PMI_TEXT", reusing),
    row<F::SetAttPMIDimensionFirstEntityTag, F::GetAttPMIDimensionFirstEntityTag>("PMIDimensionFirstEntityTag", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionSecondEntityTag, F::GetAttPMIDimensionSecondEntityTag>("PMIDimensionSecondEntityTag", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionDimensionType, F::GetAttPMIDimensionDimensionType>("PMIDimensionDimensionType", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionSubDimensionType, F::GetAttPMIDimensionSubDimensionType>("PMIDimensionSubDimensionType", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionDimensionValue, F::GetAttPMIDimensionDimensionValue>("PMIDimensionDimensionValue", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionDimTolUpperLimit, F::GetAttPMIDimensionDimTolUpperLimit>("PMIDimensionDimTolUpperLimit", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionDimTolLowerLimit, F::GetAttPMIDimensionDimTolLowerLimit>("PMIDimensionDimTolLowerLimit", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionPrecision, F::GetAttPMIDimensionPrecision>("PMIDimensionPrecision", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionAlphaNumTolUpperVal, F::GetAttPMIDimensionAlphaNumTolUpperVal>("PMIDimensionAlphaNumTolUpperVal", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionAlphaNumTolLowerVal, F::GetAttPMIDimensionAlphaNumTolLowerVal>("PMIDimensionAlphaNumTolLowerVal", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttPMIDimensionNote, F::GetAttPMIDimensionNote>("PMIDimensionNote", "ZORATTRIB_PMI_DIMENSION", reusing),
    row<F::SetAttGeomTolTolType, F::GetAttGeomTolTolType>("GeomTolTolType", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolModDiaType, F::GetAttGeomTolModDiaType>("GeomTolModDiaType", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolZoneModifierType1, F::GetAttGeomTolZoneModifierType1>("GeomTolZoneModifierType1", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolZoneModifierType2, F::GetAttGeomTolZoneModifierType2>("GeomTolZoneModifierType2", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolDatumReferenceFrame, F::GetAttGeomTolDatumReferenceFrame>("GeomTolDatumReferenceFrame", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolCompositeDiaType, F::GetAttGeomTolCompositeDiaType>("GeomTolCompositeDiaType", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolCompositeZoneModifierType, F::GetAttGeomTolCompositeZoneModifierType>("GeomTolCompositeZoneModifierType", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolCompositeDatumReferenceFrame, F::GetAttGeomTolCompositeDatumReferenceFrame>("GeomTolCompositeDatumReferenceFrame", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolTolMagnitude, F::GetAttGeomTolTolMagnitude>("GeomTolTolMagnitude", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolRefinementTol, F::GetAttGeomTolRefinementTol>("GeomTolRefinementTol", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolRateUnit1, F::GetAttGeomTolRateUnit1>("GeomTolRateUnit1", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolRateUnit2, F::GetAttGeomTolRateUnit2>("GeomTolRateUnit2", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolProjectedMagnitude, F::GetAttGeomTolProjectedMagnitude>("GeomTolProjectedMagnitude", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolProfileShift, F::GetAttGeomTolProfileShift>("GeomTolProfileShift", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolCompositeTolMagnitude, F::GetAttGeomTolCompositeTolMagnitude>("GeomTolCompositeTolMagnitude", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolCompositeTolRateUnit1, F::GetAttGeomTolCompositeTolRateUnit1>("GeomTolCompositeTolRateUnit1", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolCompositeTolRateUnit2, F::GetAttGeomTolCompositeTolRateUnit2>("GeomTolCompositeTolRateUnit2", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolAllAround, F::IsAttGeomTolAllAround>("GeomTolAllAround", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolComposite, F::IsAttGeomTolComposite>("GeomTolComposite", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttGeomTolNote, F::GetAttGeomTolNote>("GeomTolNote", "ZORATTRIB_PMI_GEOM_TOL", reusing),
    row<F::SetAttDatumTargetType, F::GetAttDatumTargetType>("DatumTargetType", "ZORATTRIB_PMI_DATUMTGT", reusing),
    row<F::SetAttDatumTargetName, F::GetAttDatumTargetName>("DatumTargetName", "ZORATTRIB_PMI_DATUMTGT", reusing),
    row<F::SetAttDatumTargetNote, F::GetAttDatumTargetNote>("DatumTargetNote", "ZORATTRIB_PMI_DATUMTGT", reusing),
    row<F::SetDatumTargetPostion1, F::GetDatumTargetPostion1>("DatumTargetPostion1", "ZORATTRIB_PMI_DATUMTGT", reusing),
    row<F::SetDatumTargetPostion2, F::GetDatumTargetPostion2>("DatumTargetPostion2", "ZORATTRIB_PMI_DATUMTGT", reusing),
    row<F::SetAttDatumLabel, F::GetAttDatumLabel>("DatumLabel", "ZORATTRIB_PMI_DATUM", reusing),
    row<F::SetAttDatumTargets, F::GetAttDatumTargets>("DatumTargets", "ZORATTRIB_PMI_DATUM", reusing),
    row<F::SetAttDatumRefDatumAnnotTags, F::GetAttDatumRefDatumAnnotTags>("DatumRefDatumAnnotTags", "ZORATTRIB_PMI_DREF", reusing),
    row<F::SetAttDatumRefDatumModifiers, F::GetAttDatumRefDatumModifiers>("DatumRefDatumModifiers", "ZORATTRIB_PMI_DREF", reusing),
    row<F::SetAttDatumRefLabel, F::GetAttDatumRefLabel>("DatumRefLabel", "ZORATTRIB_PMI_DREF", reusing),
    row<F::SetAttDatumRefFrameDatumReferenceTags, F::GetAttDatumRefFrameDatumReferenceTags>("DatumRefFrameDatumReferenceTags", "ZORATTRIB_PMI_DRF", reusing),
    row<F::SetAttDatumRefFrameNote, F::GetAttDatumRefFrameNote>("DatumRefFrameNote", "ZORATTRIB_PMI_DRF", reusing),
    row<F::SetAttRoughnessObtentionType, F::GetAttRoughnessObtentionType>("RoughnessObtentionType", "ZORATTRIB_PMI_ROUGHNESS", reusing),
    row<F::SetAttRoughnessApplicabilityType, F::GetAttRoughnessApplicabilityType>("RoughnessApplicabilityType", "ZORATTRIB_PMI_ROUGHNESS", reusing),
    row<F::SetAttRoughnessFieldCount, F::GetAttRoughnessFieldCount>("RoughnessFieldCount", "ZORATTRIB_PMI_ROUGHNESS", reusing),
    row<F::SetAttRoughnessScaleFactor, F::GetAttRoughnessScaleFactor>("RoughnessScaleFactor", "ZORATTRIB_PMI_ROUGHNESS", reusing),
    row<F::SetAttLeaderHeadPoint, F::GetAttLeaderHeadPoint>("LeaderHeadPoint", "ZORATTRIB_PMI_LEADER_POINTS", reusing),
    row<F::SetAttLeaderTailPoint, F::GetAttLeaderTailPoint>("LeaderTailPoint", "ZORATTRIB_PMI_LEADER_POINTS", reusing),
    row<F::SetAttPMIDisplayPoint, F::GetAttPMIDisplayPoint>("PMIDisplayPoint", "ZORATTRIB_PMI_DISPLAY", reusing),
    row<F::SetAttPMIDisplayPlaneNormal, F::GetAttPMIDisplayPlaneNormal>("PMIDisplayPlaneNormal", "ZORATTRIB_PMI_DISPLAY", reusing),
    row<F::SetAttPMIPrimaryDirection, F::GetAttPMIPrimaryDirection>("PMIPrimaryDirection", "ZORATTRIB_PMI_DISPLAY", reusing),
    row<F::SetAttPMILeaderTags, F::GetAttPMILeaderTags>("PMILeaderTags", "ZORATTRIB_PMI_DISPLAY", reusing),
    row<F::SetAttPMIFlagNoteTextString, F::GetAttPMIFlagNoteTextString>("PMIFlagNoteTextString", "ZORATTRIB_PMI_FLAGNOTE", reusing),
    row<F::SetAttHoleThreadDirection, F::GetAttHoleThreadDirection>("HoleThreadDirection", "ZORATTRIB_HLTHRDDIR", plain),
    row<F::SetAttCircularPatternInstRot, F::GetAttCircularPatternInstRot>("CircularPatternInstRot", "ZORATTRIB_CIRPATINSTROT", plain),
    row<F::SetAttGroupType, F::GetAttGroupType>("GroupType", "ZORATTRIB_GROUP_TYPE", plain),
    anyOwner(row<F::SetAttLabel, F::GetAttLabel>("Label", "ZORATTRIB_UNICODENAME", reusing)),
};
// clang-format on

class EveryPair : public mfg_test::MfgTest, public ::testing::WithParamInterface<Row> {};

// Each test starts with a group that has no attributes, which the first expectation depends on.
TEST_P(EveryPair, ReadsBackWhatItWroteInOneAttribute) {
  const Row& row = GetParam();
  const int group = model->group;
  // -1 is the reader's answer to a getter that returned false, as opposed to -2 for a wrong value.
  EXPECT_EQ(row.read(group), -1) << "nothing before the first write";
  ASSERT_TRUE(row.write(group, 0));
  EXPECT_EQ(row.read(group), 0);
  // Counts by definition, so it shows that the setter made one attribute of the expected
  // definition and not of another.
  EXPECT_EQ(attributeCount(group, row.definition), 1);
}

// Writes variant 0 and then variant 1 to the same group, and judges the second write by its
// result, by the value left behind and by the number of attributes.
TEST_P(EveryPair, TakesASecondValueOnlyWhenItReusesTheAttribute) {
  const Row& row = GetParam();
  const int group = model->group;
  ASSERT_TRUE(row.write(group, 0));
  const bool replaced = row.kind == reusing;
  // For a plain row the expected result is false: refusing is the right behaviour here, not an
  // error of the test.
  EXPECT_EQ(row.write(group, 1), replaced);
  // Variant 1 is expected only if the write was taken and the setter carries a value. A reusing
  // mark such as PMITextTextBold takes the write but still reads 0, and a plain row such as
  // HoleDiameter still reads 0 because 0.25 was not replaced by 1.25.
  EXPECT_EQ(row.read(group), replaced && row.variants ? 1 : 0);
  // Holds for both kinds: a refused write adds no attribute, and a taken one changes the attribute
  // already there.
  EXPECT_EQ(attributeCount(group, row.definition), 1);
}

// The kernel accepts an attribute only on the classes its definition owns, and most rows own
// groups alone. Only the label is expected to be written to a face and read back.
TEST_P(EveryPair, IsRefusedOnAFaceUnlessTheDefinitionOwnsFaces) {
  const Row& row = GetParam();
  const int face = model->solid.faces[0];
  EXPECT_EQ(row.write(face, 0), !row.groupsOnly);
  // The refused write must leave nothing readable on the face, hence -1; for the label the value
  // written reads back as variant 0.
  EXPECT_EQ(row.read(face), row.groupsOnly ? -1 : 0);
}

// The label names the test, not the definition, because many rows share a definition and
// GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(Facade, EveryPair, ::testing::ValuesIn(rows),
                         [](const auto& info) { return info.param.label; });

// Every value travels with its definition through a part file, the long texts whole; the members of one
// definition fill one attribute of the group.
TEST(EveryPairInAFile, ReadsBackInTheNextSession) {
  // Declared outside the block, since both sessions need the path: the first to save, the second
  // to load and remove the file.
  const std::u16string path = mfg_test::partFile("mfgattributes");
  {
    // Starts the first session. Nothing below can work without it, so a failure ends the test at
    // once.
    ASSERT_EQ(ZORQGenericLoader(), 0);
    // The block ends the life of this model before the second session starts, so no tag of the
    // first session can be used there by mistake.
    mfg_test::FeatureModel model;
    // All rows write to the same group. Each plain row has a definition to itself, so none of
    // these writes is refused as a second one, while the reusing rows fill further fields of an
    // attribute that an earlier row may have made.
    for (const Row& row : rows) EXPECT_TRUE(row.write(model.group, 0)) << row.label;
    // A loop of its own, run after all the writes, so that a later row that made a second
    // attribute of a shared definition is also caught.
    for (const Row& row : rows)
      EXPECT_EQ(attributeCount(model.group, row.definition), 1) << "the fields of one object fill one attribute";
    // Two calls leave a count of 2, the number by which the face is found again after loading.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(F::SetAttHoleTopFace(model.solid.faces[2]));
    const int entities[] = {model.solid.faces[2], model.solid.edges[1]};
    // Like the top face, this list is written apart from the table, as its setter appends and so
    // fits neither kind of row.
    EXPECT_TRUE(F::SetAttManfEntity(model.group, 2, entities));
    // Only the body is saved. The group is expected to travel with it, as the check on the loaded
    // groups confirms.
    mfg_test::save(model.solid.body, path);
    // Ends the first session, so that what is read below can come from the file only.
    EXPECT_EQ(ZORQGenericUnloader(), 0);
  }
  // The second session must find the definitions by their names, since the tags known to the first
  // one no longer hold.
  ASSERT_EQ(ZORQGenericLoader(), 0);
  const int body = mfg_test::load(path);
  // Entities are reached again from the loaded body, because tags are not kept from one session to
  // the next.
  const std::vector<ZORQMILTag> groups = jgeneric::testing::listOf(ZORQMILPartGetGroups, body);
  // Has to hold before groups[0] is used below; with no group that access would be out of range.
  ASSERT_EQ(groups.size(), 1u);
  // Every row was written as variant 0, so each must read 0; -1 would mean a lost value and -2 a
  // changed one, for instance a shortened text.
  for (const Row& row : rows) EXPECT_EQ(row.read(groups[0]), 0) << row.label;
  // Both live outside the loop. holes is compared only after a successful read, so a number left
  // from an earlier face is not counted twice.
  int topFaces = 0, holes = 0;
  // The marked face is sought by its count of 2, as its old tag says nothing here. Exactly one
  // face may match, so a count that spread to others or was lost would fail.
  for (const int face : jgeneric::testing::listOf(ZORQMILBodyGetFaces, body))
    if (F::GetAttHoleTopFace(face, holes) && holes == 2) ++topFaces;
  EXPECT_EQ(topFaces, 1) << "the top face keeps its count";
  int count = 0;
  int* entities = nullptr;
  // The length and the array are used and released only if this read succeeds.
  ASSERT_TRUE(F::GetAttManfEntity(groups[0], count, entities));
  EXPECT_EQ(count, 2) << "the feature's entity tags are kept as they were written";
  // The array came from the getter and belongs to the test, so it is given back while the session
  // still runs.
  ZORQMILMemoryRelease(entities);
  EXPECT_EQ(ZORQGenericUnloader(), 0);
  // Comes after the session has ended, when the kernel no longer needs the file.
  std::filesystem::remove(std::filesystem::path(path));
}

}  // namespace
