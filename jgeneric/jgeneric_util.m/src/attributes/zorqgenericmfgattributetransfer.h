// The exported entry to the attributes of kernel entities for other components: manufacturing features
// (holes, patterns), PMI (texts, dimensions, tolerances, datums, roughness, leaders, display, flag notes)
// and identity (label, name, group type, own tag, point-body and cut marks), without knowing the definitions.
// Each member takes the entity's tag and forwards to one definition's accessor; failure is a false result.
// What getters hand out is the caller's: wide texts go back through ReleaseMemoryOf (a buffer is handed out
// even on false), tag arrays and the 8-bit name are kernel buffers released with ZORQMILMemoryRelease.
#pragma once

#include "attributes/ps_atthole.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attpattern.h"
#include "attributes/ps_attpmi.h"
#include "attributes/ps_attpmidim.h"
#include "attributes/ps_attpmigeomtol.h"
#include "attributes/ps_attpmitext.h"
#include "attributes/zorqgenericmfgattributeforward.h"

class ZORQGenericMfgAttributeTransfer {
  template <auto accessor>
  static constexpr auto forward = Ps_AttFacade::forward<accessor>;
  template <auto accessor>
  static constexpr auto vector = Ps_AttFacade::forwardVector<accessor>;
  template <class Att, bool (Att::*get)(int, ZORQString&) const>
  static constexpr auto getWide = &Ps_AttFacade::getWide<Att, get>;
  template <class Att, bool (Att::*set)(int, const ZORQString&) const>
  static constexpr auto setWide = &Ps_AttFacade::setWide<Att, set>;

 public:
  ZORQGenericMfgAttributeTransfer& operator=(const ZORQGenericMfgAttributeTransfer&) { return *this; }

  // clang-format off
  // Holes.
  static constexpr auto SetAttHoleDiameter = forward<&Ps_AttHoleDiameter::set>;
  static constexpr auto GetAttHoleDiameter = forward<&Ps_AttHoleDiameter::get>;
  static constexpr auto SetAttHoleDepth = forward<&Ps_AttHoleDepth::set>;
  static constexpr auto GetAttHoleDepth = forward<&Ps_AttHoleDepth::get>;
  static constexpr auto SetAttHoleTipAngle = forward<&Ps_AttHoleTipAngle::set>;
  static constexpr auto GetAttHoleTipAngle = forward<&Ps_AttHoleTipAngle::get>;
  static constexpr auto SetAttHoleDiaMaxTol = forward<&Ps_AttHoleDiaMaxTol::set>;
  static constexpr auto GetAttHoleDiaMaxTol = forward<&Ps_AttHoleDiaMaxTol::get>;
  static constexpr auto SetAttHoleDiaMinTol = forward<&Ps_AttHoleDiaMinTol::set>;
  static constexpr auto GetAttHoleDiaMinTol = forward<&Ps_AttHoleDiaMinTol::get>;
  static constexpr auto SetAttHoleTaperAngle = forward<&Ps_AttHoleTaperAngle::set>;
  static constexpr auto GetAttHoleTaperAngle = forward<&Ps_AttHoleTaperAngle::get>;
  static constexpr auto SetAttHoleCBDiameter = forward<&Ps_AttHoleCBDiameter::set>;
  static constexpr auto GetAttHoleCBDiameter = forward<&Ps_AttHoleCBDiameter::get>;
  static constexpr auto SetAttHoleCBDepth = forward<&Ps_AttHoleCBDepth::set>;
  static constexpr auto GetAttHoleCBDepth = forward<&Ps_AttHoleCBDepth::get>;
  static constexpr auto SetAttHoleCBDiaMaxTol = forward<&Ps_AttHoleCBDiaMaxTol::set>;
  static constexpr auto GetAttHoleCBDiaMaxTol = forward<&Ps_AttHoleCBDiaMaxTol::get>;
  static constexpr auto SetAttHoleCBDiaMinTol = forward<&Ps_AttHoleCBDiaMinTol::set>;
  static constexpr auto GetAttHoleCBDiaMinTol = forward<&Ps_AttHoleCBDiaMinTol::get>;
  static constexpr auto SetAttHoleCSDiameter = forward<&Ps_AttHoleCSDiameter::set>;
  static constexpr auto GetAttHoleCSDiameter = forward<&Ps_AttHoleCSDiameter::get>;
  static constexpr auto SetAttHoleCSTaperAngle = forward<&Ps_AttHoleCSTaperAngle::set>;
  static constexpr auto GetAttHoleCSTaperAngle = forward<&Ps_AttHoleCSTaperAngle::get>;
  static constexpr auto SetAttHoleCSDiaMaxTol = forward<&Ps_AttHoleCSDiaMaxTol::set>;
  static constexpr auto GetAttHoleCSDiaMaxTol = forward<&Ps_AttHoleCSDiaMaxTol::get>;
  static constexpr auto SetAttHoleCSDiaMinTol = forward<&Ps_AttHoleCSDiaMinTol::set>;
  static constexpr auto GetAttHoleCSDiaMinTol = forward<&Ps_AttHoleCSDiaMinTol::get>;
  static constexpr auto SetAttHoleCDDiameter1 = forward<&Ps_AttHoleCDDiameter1::set>;
  static constexpr auto GetAttHoleCDDiameter1 = forward<&Ps_AttHoleCDDiameter1::get>;
  static constexpr auto SetAttHoleCDDiameter2 = forward<&Ps_AttHoleCDDiameter2::set>;
  static constexpr auto GetAttHoleCDDiameter2 = forward<&Ps_AttHoleCDDiameter2::get>;
  static constexpr auto SetAttHoleCDDepth = forward<&Ps_AttHoleCDDepth::set>;
  static constexpr auto GetAttHoleCDDepth = forward<&Ps_AttHoleCDDepth::get>;
  static constexpr auto SetAttHoleCDTaperAngle = forward<&Ps_AttHoleCDTaperAngle::set>;
  static constexpr auto GetAttHoleCDTaperAngle = forward<&Ps_AttHoleCDTaperAngle::get>;
  static constexpr auto SetAttHoleCDDiaMaxTol = forward<&Ps_AttHoleCDDiaMaxTol::set>;
  static constexpr auto GetAttHoleCDDiaMaxTol = forward<&Ps_AttHoleCDDiaMaxTol::get>;
  static constexpr auto SetAttHoleCDDiaMinTol = forward<&Ps_AttHoleCDDiaMinTol::set>;
  static constexpr auto GetAttHoleCDDiaMinTol = forward<&Ps_AttHoleCDDiaMinTol::get>;
  static constexpr auto SetAttHoleThreadDiameter = forward<&Ps_AttHoleThreadDiameter::set>;
  static constexpr auto GetAttHoleThreadDiameter = forward<&Ps_AttHoleThreadDiameter::get>;
  static constexpr auto SetAttHoleThreadPitch = forward<&Ps_AttHoleThreadPitch::set>;
  static constexpr auto GetAttHoleThreadPitch = forward<&Ps_AttHoleThreadPitch::get>;
  static constexpr auto SetAttHoleThreadDepth = forward<&Ps_AttHoleThreadDepth::set>;
  static constexpr auto GetAttHoleThreadDepth = forward<&Ps_AttHoleThreadDepth::get>;
  static constexpr auto SetAttHoleThreadMaxTol = forward<&Ps_AttHoleThreadMaxTol::set>;
  static constexpr auto GetAttHoleThreadMaxTol = forward<&Ps_AttHoleThreadMaxTol::get>;
  static constexpr auto SetAttHoleThreadMinTol = forward<&Ps_AttHoleThreadMinTol::set>;
  static constexpr auto GetAttHoleThreadMinTol = forward<&Ps_AttHoleThreadMinTol::get>;
  static constexpr auto SetAttHolePosition = vector<&Ps_AttHolePosition::set>;
  static constexpr auto GetAttHolePosition = forward<&Ps_AttHolePosition::get>;
  static constexpr auto SetAttHoleDirection = vector<&Ps_AttHoleDirection::set>;
  static constexpr auto GetAttHoleDirection = forward<&Ps_AttHoleDirection::get>;
  static constexpr auto SetAttHoleHasThread = forward<&Ps_AttHoleThreaded::set>;
  static constexpr auto GetAttHoleHasThread = forward<&Ps_AttHoleThreaded::get>;
  static constexpr auto SetAttHoleThreadDirection = &Ps_AttFacade::setMapped<Ps_AttHoleThreadDirection>;
  static constexpr auto GetAttHoleThreadDirection = &Ps_AttFacade::getMapped<Ps_AttHoleThreadDirection, true>;
  static constexpr auto SetAttHoleThreadType = setWide<Ps_AttHoleThreadType, &Ps_AttHoleThreadType::set>;
  static constexpr auto GetAttHoleThreadType = getWide<Ps_AttHoleThreadType, &Ps_AttHoleThreadType::get>;
  // One more hole on this top face.
  static bool SetAttHoleTopFace(int entity);
  static constexpr auto GetAttHoleTopFace = forward<&Ps_AttHoleTopFace::get>;

  // Features and patterns.
  static constexpr auto SetAttMfgType = forward<&Ps_AttMfgType::set>;
  static constexpr auto GetAttMfgType = forward<&Ps_AttMfgType::get>;
  static constexpr auto SetAttPatternOriginalPosInFirstDir = forward<&Ps_AttPatternOriginalPosInFirstDir::set>;
  static constexpr auto GetAttPatternOriginalPosInFirstDir = forward<&Ps_AttPatternOriginalPosInFirstDir::get>;
  static constexpr auto SetAttPatternOriginalPosInSecondDir = forward<&Ps_AttPatternOriginalPosInSecondDir::set>;
  static constexpr auto GetAttPatternOriginalPosInSecondDir = forward<&Ps_AttPatternOriginalPosInSecondDir::get>;
  static constexpr auto SetAttPatternNumberOfDuplicationsInFirstDir = forward<&Ps_AttPatternNumberOfDuplicationsInFirstDir::set>;
  static constexpr auto GetAttPatternNumberOfDuplicationsInFirstDir = forward<&Ps_AttPatternNumberOfDuplicationsInFirstDir::get>;
  static constexpr auto SetAttPatternNumberOfDuplicationsInSecondDir = forward<&Ps_AttPatternNumberOfDuplicationsInSecondDir::set>;
  static constexpr auto GetAttPatternNumberOfDuplicationsInSecondDir = forward<&Ps_AttPatternNumberOfDuplicationsInSecondDir::get>;
  static constexpr auto SetAttPatternFeatureOriginalHole = forward<&Ps_AttPatternFeatureOriginalHole::set>;
  static constexpr auto GetAttPatternFeatureOriginalHole = forward<&Ps_AttPatternFeatureOriginalHole::get>;
  static constexpr auto SetAttPatternStepInFirstDir = forward<&Ps_AttPatternStepInFirstDir::set>;
  static constexpr auto GetAttPatternStepInFirstDir = forward<&Ps_AttPatternStepInFirstDir::get>;
  static constexpr auto SetAttPatternStepInSecondDir = forward<&Ps_AttPatternStepInSecondDir::set>;
  static constexpr auto GetAttPatternStepInSecondDir = forward<&Ps_AttPatternStepInSecondDir::get>;
  static constexpr auto SetAttPatternAnchorPoint = vector<&Ps_AttPatternAnchorPoint::set>;
  static constexpr auto GetAttPatternAnchorPoint = forward<&Ps_AttPatternAnchorPoint::get>;
  static constexpr auto SetAttRectangularPatternFirstDir = vector<&Ps_AttRectangularPatternFirstDir::set>;
  static constexpr auto GetAttRectangularPatternFirstDir = forward<&Ps_AttRectangularPatternFirstDir::get>;
  static constexpr auto SetAttRectangularPatternSecondDir = vector<&Ps_AttRectangularPatternSecondDir::set>;
  static constexpr auto GetAttRectangularPatternSecondDir = forward<&Ps_AttRectangularPatternSecondDir::get>;
  static constexpr auto SetAttCircularPatternCenterOfRotation = vector<&Ps_AttCircularPatternCenterOfRotation::set>;
  static constexpr auto GetAttCircularPatternCenterOfRotation = forward<&Ps_AttCircularPatternCenterOfRotation::get>;
  static constexpr auto SetAttCircularPatternAxisOfRotation = vector<&Ps_AttCircularPatternAxisOfRotation::set>;
  static constexpr auto GetAttCircularPatternAxisOfRotation = forward<&Ps_AttCircularPatternAxisOfRotation::get>;
  static constexpr auto SetAttCircularPatternInstRot = &Ps_AttFacade::setMapped<Ps_AttCircularPatternInstRot>;
  static constexpr auto GetAttCircularPatternInstRot = &Ps_AttFacade::getMapped<Ps_AttCircularPatternInstRot, false>;
  // Appends to the entities stored; a tag given twice is kept twice.
  static constexpr auto SetAttManfEntity = forward<&Ps_AttManfEntity::append>;
  static constexpr auto GetAttManfEntity = forward<&Ps_AttManfEntity::get>;

  // PMI text.
  static constexpr auto SetAttPMITextString = setWide<Ps_AttPMIText, &Ps_AttPMIText::setString>;
  static constexpr auto GetAttPMITextString = getWide<Ps_AttPMIText, &Ps_AttPMIText::getString>;
  static constexpr auto SetAttPMITextFontType = forward<&Ps_AttPMIText::setFontType>;
  static constexpr auto GetAttPMITextFontType = forward<&Ps_AttPMIText::getFontType>;
  static constexpr auto SetAttPMITextFixedPitch = forward<&Ps_AttPMIText::setFixedPitch>;
  static constexpr auto IsAttPMITextFixedPitch = forward<&Ps_AttPMIText::IsFixedPitch>;
  static constexpr auto SetAttPMITextTextBold = forward<&Ps_AttPMIText::setTextBold>;
  static constexpr auto IsAttPMITextBold = forward<&Ps_AttPMIText::IsTextBold>;
  static constexpr auto SetAttPMITextTextItalic = forward<&Ps_AttPMIText::setTextItalic>;
  static constexpr auto IsAttPMITextItalic = forward<&Ps_AttPMIText::IsTextItalic>;
  static constexpr auto SetAttPMITextTextUnderLine = forward<&Ps_AttPMIText::setTextUnderLine>;
  static constexpr auto IsAttPMITextUnderLine = forward<&Ps_AttPMIText::IsTextUnderLine>;
  static constexpr auto SetAttPMITextTextStrikeThru = forward<&Ps_AttPMIText::setTextStrikeThru>;
  static constexpr auto IsAttPMITextStrikeThru = forward<&Ps_AttPMIText::IsTextStrikeThru>;
  static constexpr auto SetAttPMITextTextOverLine = forward<&Ps_AttPMIText::setTextOverLine>;
  static constexpr auto IsAttPMITextOverLine = forward<&Ps_AttPMIText::IsTextOverLine>;
  static constexpr auto SetAttPMITextRatio = forward<&Ps_AttPMIText::setRatio>;
  static constexpr auto GetAttPMITextRatio = forward<&Ps_AttPMIText::getRatio>;
  static constexpr auto SetAttPMITextSlant = forward<&Ps_AttPMIText::setSlant>;
  static constexpr auto GetAttPMITextSlant = forward<&Ps_AttPMIText::getSlant>;
  static constexpr auto SetAttPMITextHeight = forward<&Ps_AttPMIText::setHeight>;
  static constexpr auto GetAttPMITextHeight = forward<&Ps_AttPMIText::getHeight>;
  static constexpr auto SetAttPMITextColorRGB = forward<&Ps_AttPMIText::setColorRGB>;
  static constexpr auto GetAttPMITextColorRGB = forward<&Ps_AttPMIText::getColorRGB>;

  // PMI dimension.
  static constexpr auto SetAttPMIDimensionFirstEntityTag = forward<&Ps_AttPMIDimension::setFirstEntityTag>;
  static constexpr auto GetAttPMIDimensionFirstEntityTag = forward<&Ps_AttPMIDimension::getFirstEntityTag>;
  static constexpr auto SetAttPMIDimensionSecondEntityTag = forward<&Ps_AttPMIDimension::setSecondEntityTag>;
  static constexpr auto GetAttPMIDimensionSecondEntityTag = forward<&Ps_AttPMIDimension::getSecondEntityTag>;
  static constexpr auto SetAttPMIDimensionDimensionType = forward<&Ps_AttPMIDimension::setDimensionType>;
  static constexpr auto GetAttPMIDimensionDimensionType = forward<&Ps_AttPMIDimension::getDimensionType>;
  static constexpr auto SetAttPMIDimensionSubDimensionType = forward<&Ps_AttPMIDimension::setSubDimensionType>;
  static constexpr auto GetAttPMIDimensionSubDimensionType = forward<&Ps_AttPMIDimension::getSubDimensionType>;
  static constexpr auto SetAttPMIDimensionDimensionValue = forward<&Ps_AttPMIDimension::setDimensionValue>;
  static constexpr auto GetAttPMIDimensionDimensionValue = forward<&Ps_AttPMIDimension::getDimensionValue>;
  static constexpr auto SetAttPMIDimensionDimTolUpperLimit = forward<&Ps_AttPMIDimension::setDimTolUpperLimit>;
  static constexpr auto GetAttPMIDimensionDimTolUpperLimit = forward<&Ps_AttPMIDimension::getDimTolUpperLimit>;
  static constexpr auto SetAttPMIDimensionDimTolLowerLimit = forward<&Ps_AttPMIDimension::setDimTolLowerLimit>;
  static constexpr auto GetAttPMIDimensionDimTolLowerLimit = forward<&Ps_AttPMIDimension::getDimTolLowerLimit>;
  static constexpr auto SetAttPMIDimensionPrecision = forward<&Ps_AttPMIDimension::setPrecision>;
  static constexpr auto GetAttPMIDimensionPrecision = forward<&Ps_AttPMIDimension::getPrecision>;
  static constexpr auto SetAttPMIDimensionAlphaNumTolUpperVal = setWide<Ps_AttPMIDimension, &Ps_AttPMIDimension::setAlphaNumTolUpperVal>;
  static constexpr auto GetAttPMIDimensionAlphaNumTolUpperVal = getWide<Ps_AttPMIDimension, &Ps_AttPMIDimension::getAlphaNumTolUpperVal>;
  static constexpr auto SetAttPMIDimensionAlphaNumTolLowerVal = setWide<Ps_AttPMIDimension, &Ps_AttPMIDimension::setAlphaNumTolLowerVal>;
  static constexpr auto GetAttPMIDimensionAlphaNumTolLowerVal = getWide<Ps_AttPMIDimension, &Ps_AttPMIDimension::getAlphaNumTolLowerVal>;
  static constexpr auto SetAttPMIDimensionNote = setWide<Ps_AttPMIDimension, &Ps_AttPMIDimension::setNote>;
  static constexpr auto GetAttPMIDimensionNote = getWide<Ps_AttPMIDimension, &Ps_AttPMIDimension::getNote>;

  // Geometric tolerance.
  static constexpr auto SetAttGeomTolTolType = forward<&Ps_AttGeomTol::setTolType>;
  static constexpr auto GetAttGeomTolTolType = forward<&Ps_AttGeomTol::getTolType>;
  static constexpr auto SetAttGeomTolModDiaType = forward<&Ps_AttGeomTol::setModDiaType>;
  static constexpr auto GetAttGeomTolModDiaType = forward<&Ps_AttGeomTol::getModDiaType>;
  static constexpr auto SetAttGeomTolZoneModifierType1 = forward<&Ps_AttGeomTol::setZoneModifierType1>;
  static constexpr auto GetAttGeomTolZoneModifierType1 = forward<&Ps_AttGeomTol::getZoneModifierType1>;
  static constexpr auto SetAttGeomTolZoneModifierType2 = forward<&Ps_AttGeomTol::setZoneModifierType2>;
  static constexpr auto GetAttGeomTolZoneModifierType2 = forward<&Ps_AttGeomTol::getZoneModifierType2>;
  static constexpr auto SetAttGeomTolDatumReferenceFrame = forward<&Ps_AttGeomTol::setDatumReferenceFrame>;
  static constexpr auto GetAttGeomTolDatumReferenceFrame = forward<&Ps_AttGeomTol::getDatumReferenceFrame>;
  static constexpr auto SetAttGeomTolCompositeDiaType = forward<&Ps_AttGeomTol::setCompositeDiaType>;
  static constexpr auto GetAttGeomTolCompositeDiaType = forward<&Ps_AttGeomTol::getCompositeDiaType>;
  static constexpr auto SetAttGeomTolCompositeZoneModifierType = forward<&Ps_AttGeomTol::setCompositeZoneModifierType>;
  static constexpr auto GetAttGeomTolCompositeZoneModifierType = forward<&Ps_AttGeomTol::getCompositeZoneModifierType>;
  static constexpr auto SetAttGeomTolCompositeDatumReferenceFrame = forward<&Ps_AttGeomTol::setCompositeDatumReferenceFrame>;
  static constexpr auto GetAttGeomTolCompositeDatumReferenceFrame = forward<&Ps_AttGeomTol::getCompositeDatumReferenceFrame>;
  static constexpr auto SetAttGeomTolTolMagnitude = forward<&Ps_AttGeomTol::setTolMagnitude>;
  static constexpr auto GetAttGeomTolTolMagnitude = forward<&Ps_AttGeomTol::getTolMagnitude>;
  static constexpr auto SetAttGeomTolRefinementTol = forward<&Ps_AttGeomTol::setRefinementTol>;
  static constexpr auto GetAttGeomTolRefinementTol = forward<&Ps_AttGeomTol::getRefinementTol>;
  static constexpr auto SetAttGeomTolRateUnit1 = forward<&Ps_AttGeomTol::setRateUnit1>;
  static constexpr auto GetAttGeomTolRateUnit1 = forward<&Ps_AttGeomTol::getRateUnit1>;
  static constexpr auto SetAttGeomTolRateUnit2 = forward<&Ps_AttGeomTol::setRateUnit2>;
  static constexpr auto GetAttGeomTolRateUnit2 = forward<&Ps_AttGeomTol::getRateUnit2>;
  static constexpr auto SetAttGeomTolProjectedMagnitude = forward<&Ps_AttGeomTol::setProjectedMagnitude>;
  static constexpr auto GetAttGeomTolProjectedMagnitude = forward<&Ps_AttGeomTol::getProjectedMagnitude>;
  static constexpr auto SetAttGeomTolProfileShift = forward<&Ps_AttGeomTol::setProfileShift>;
  static constexpr auto GetAttGeomTolProfileShift = forward<&Ps_AttGeomTol::getProfileShift>;
  static constexpr auto SetAttGeomTolCompositeTolMagnitude = forward<&Ps_AttGeomTol::setCompositeTolMagnitude>;
  static constexpr auto GetAttGeomTolCompositeTolMagnitude = forward<&Ps_AttGeomTol::getCompositeTolMagnitude>;
  static constexpr auto SetAttGeomTolCompositeTolRateUnit1 = forward<&Ps_AttGeomTol::setCompositeTolRateUnit1>;
  static constexpr auto GetAttGeomTolCompositeTolRateUnit1 = forward<&Ps_AttGeomTol::getCompositeTolRateUnit1>;
  static constexpr auto SetAttGeomTolCompositeTolRateUnit2 = forward<&Ps_AttGeomTol::setCompositeTolRateUnit2>;
  static constexpr auto GetAttGeomTolCompositeTolRateUnit2 = forward<&Ps_AttGeomTol::getCompositeTolRateUnit2>;
  static constexpr auto SetAttGeomTolAllAround = forward<&Ps_AttGeomTol::setAllAround>;
  static constexpr auto IsAttGeomTolAllAround = forward<&Ps_AttGeomTol::IsAllAround>;
  static constexpr auto SetAttGeomTolComposite = forward<&Ps_AttGeomTol::setComposite>;
  static constexpr auto IsAttGeomTolComposite = forward<&Ps_AttGeomTol::IsComposite>;
  static constexpr auto SetAttGeomTolNote = setWide<Ps_AttGeomTol, &Ps_AttGeomTol::setNote>;
  static constexpr auto GetAttGeomTolNote = getWide<Ps_AttGeomTol, &Ps_AttGeomTol::getNote>;

  // Datums, datum targets, datum references and frames.
  static constexpr auto SetAttDatumTargetType = forward<&Ps_AttDatumTarget::setDatumTargetType>;
  static constexpr auto GetAttDatumTargetType = forward<&Ps_AttDatumTarget::getDatumTargetType>;
  static constexpr auto SetAttDatumTargetName = setWide<Ps_AttDatumTarget, &Ps_AttDatumTarget::setDatumTargetName>;
  static constexpr auto GetAttDatumTargetName = getWide<Ps_AttDatumTarget, &Ps_AttDatumTarget::getDatumTargetName>;
  static constexpr auto SetAttDatumTargetNote = setWide<Ps_AttDatumTarget, &Ps_AttDatumTarget::setDatumTargetNote>;
  static constexpr auto GetAttDatumTargetNote = getWide<Ps_AttDatumTarget, &Ps_AttDatumTarget::getDatumTargetNote>;
  static constexpr auto SetDatumTargetPostion1 = vector<&Ps_AttDatumTarget::setDatumTargetPostion1>;
  static constexpr auto GetDatumTargetPostion1 = forward<&Ps_AttDatumTarget::getDatumTargetPostion1>;
  static constexpr auto SetDatumTargetPostion2 = vector<&Ps_AttDatumTarget::setDatumTargetPostion2>;
  static constexpr auto GetDatumTargetPostion2 = forward<&Ps_AttDatumTarget::getDatumTargetPostion2>;
  static constexpr auto SetAttDatumLabel = setWide<Ps_AttDatum, &Ps_AttDatum::setDatumLabel>;
  static constexpr auto GetAttDatumLabel = getWide<Ps_AttDatum, &Ps_AttDatum::getDatumLabel>;
  static constexpr auto SetAttDatumTargets = forward<&Ps_AttDatum::setDatumTargets>;
  static constexpr auto GetAttDatumTargets = forward<&Ps_AttDatum::getDatumTargets>;
  static constexpr auto SetAttDatumRefDatumAnnotTags = forward<&Ps_AttDatumReference::setDatumTags>;
  static constexpr auto GetAttDatumRefDatumAnnotTags = forward<&Ps_AttDatumReference::getDatumTags>;
  static constexpr auto SetAttDatumRefDatumModifiers = forward<&Ps_AttDatumReference::setDatumModifiers>;
  static constexpr auto GetAttDatumRefDatumModifiers = forward<&Ps_AttDatumReference::getDatumModifiers>;
  static constexpr auto SetAttDatumRefLabel = setWide<Ps_AttDatumReference, &Ps_AttDatumReference::setLabel>;
  static constexpr auto GetAttDatumRefLabel = getWide<Ps_AttDatumReference, &Ps_AttDatumReference::getLabel>;
  static constexpr auto SetAttDatumRefFrameDatumReferenceTags = forward<&Ps_AttDatumReferenceFrame::setDatumReferenceTags>;
  static constexpr auto GetAttDatumRefFrameDatumReferenceTags = forward<&Ps_AttDatumReferenceFrame::getDatumReferenceTags>;
  static constexpr auto SetAttDatumRefFrameNote = setWide<Ps_AttDatumReferenceFrame, &Ps_AttDatumReferenceFrame::setNote>;
  static constexpr auto GetAttDatumRefFrameNote = getWide<Ps_AttDatumReferenceFrame, &Ps_AttDatumReferenceFrame::getNote>;

  // Roughness, leaders, display, flag notes, dimension lines.
  static constexpr auto SetAttRoughnessObtentionType = forward<&Ps_AttRoughness::setObtentionType>;
  static constexpr auto GetAttRoughnessObtentionType = forward<&Ps_AttRoughness::getObtentionType>;
  static constexpr auto SetAttRoughnessApplicabilityType = forward<&Ps_AttRoughness::setApplicabilityType>;
  static constexpr auto GetAttRoughnessApplicabilityType = forward<&Ps_AttRoughness::getApplicabilityType>;
  static constexpr auto SetAttRoughnessFieldCount = forward<&Ps_AttRoughness::setFieldCount>;
  static constexpr auto GetAttRoughnessFieldCount = forward<&Ps_AttRoughness::getFieldCount>;
  // Roughness texts 0 to 8; any other index is refused.
  static bool SetAttRoughnessFieldAt(int entity, int index, const wchar_t* text);
  static bool GetAttRoughnessFieldAt(int entity, int index, wchar_t*& text);
  static constexpr auto SetAttRoughnessScaleFactor = forward<&Ps_AttRoughness::setScaleFactor>;
  static constexpr auto GetAttRoughnessScaleFactor = forward<&Ps_AttRoughness::getScaleFactor>;
  static constexpr auto SetAttLeaderHeadPoint = vector<&Ps_AttLeaderPoints::setHeadPoint>;
  static constexpr auto GetAttLeaderHeadPoint = forward<&Ps_AttLeaderPoints::getHeadPoint>;
  static constexpr auto SetAttLeaderTailPoint = vector<&Ps_AttLeaderPoints::setTailPoint>;
  static constexpr auto GetAttLeaderTailPoint = forward<&Ps_AttLeaderPoints::getTailPoint>;
  static constexpr auto SetAttPMIDisplayPoint = vector<&Ps_AttPMIDisplay::setDisplayPoint>;
  static constexpr auto GetAttPMIDisplayPoint = forward<&Ps_AttPMIDisplay::getDisplayPoint>;
  static constexpr auto SetAttPMIDisplayPlaneNormal = vector<&Ps_AttPMIDisplay::setDisplayPlaneNormal>;
  static constexpr auto GetAttPMIDisplayPlaneNormal = forward<&Ps_AttPMIDisplay::getDisplayPlaneNormal>;
  static constexpr auto SetAttPMIPrimaryDirection = vector<&Ps_AttPMIDisplay::setPrimaryDirection>;
  static constexpr auto GetAttPMIPrimaryDirection = forward<&Ps_AttPMIDisplay::getPrimaryDirection>;
  static constexpr auto SetAttPMILeaderTags = forward<&Ps_AttPMIDisplay::setLeaderTags>;
  static constexpr auto GetAttPMILeaderTags = forward<&Ps_AttPMIDisplay::getLeaderTags>;
  static constexpr auto SetAttPMIFlagNoteTextString = setWide<ZORQGenericFlagNotePMIAttrib, &ZORQGenericFlagNotePMIAttrib::SetText>;
  static constexpr auto GetAttPMIFlagNoteTextString = getWide<ZORQGenericFlagNotePMIAttrib, &ZORQGenericFlagNotePMIAttrib::GetText>;
  static constexpr auto GetAttDimensionLineExtremities = forward<&ZORQGenericAttribDimensionExtremities::GetDimensionLineExtremities>;

  // Identity.
  static bool SetAttLabel(int entity, const wchar_t* label);
  static bool GetAttLabel(int entity, wchar_t*& label);
  // The kernel's 8-bit name buffer, or null.
  static bool GetAttName(int entity, char*& name);
  static bool SetAttGroupType(int group, int type);
  // Without the attribute the caller's value stays.
  static bool GetAttGroupType(int group, int& type);
  static constexpr auto SetAttTag = forward<&Ps_AttPsTag::set>;
  static constexpr auto GetAttTag = forward<&Ps_AttPsTag::get>;
  static constexpr auto SetAttMIPointBody = forward<&Ps_AttMIPointBody::set>;
  static constexpr auto GetAttMIPointBody = forward<&Ps_AttMIPointBody::get>;
  static bool IsAssemblyCutFeature(int assembly);
  static bool IsAssemblyCutTool(int body);
  // Frees a wide text handed out by a getter, and nulls the pointer.
  static bool ReleaseMemoryOf(wchar_t*& text);
  // clang-format on
};
