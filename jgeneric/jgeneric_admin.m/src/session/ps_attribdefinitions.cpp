#include "session/ps_attribdefinitions.h"

#include "attributes/ps_attcoordsys.h"
#include "attributes/ps_attent.h"
#include "attributes/ps_atthole.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attmark.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attpattern.h"
#include "attributes/ps_attpmi.h"
#include "attributes/ps_attpmidim.h"
#include "attributes/ps_attpmigeomtol.h"
#include "attributes/ps_attpmitext.h"

namespace {

constexpr Ps_AttribDefinitionClear clears[] = {
    &Ps_AttEnt::Clear,
    &Ps_AttColor::Clear,
    &Ps_AttConvUnit::Clear,
    &Ps_AttFaceID::Clear,
    &Ps_AttId::Clear,
    &Ps_AttLayer::Clear,
    &Ps_AttLineType::Clear,
    &Ps_Attmark::Clear,
    &Ps_AttName::Clear,
    &Ps_AttPick::Clear,
    &Ps_AttPointer::Clear,
    &Ps_AttShow::Clear,
    &Ps_AttSuppressed::Clear,
    &Ps_AttThickness::Clear,
    &Ps_AttGSLayer::Clear,
    &Ps_AttGSLineType::Clear,
    &Ps_AttGSPick::Clear,
    &Ps_AttGSShow::Clear,
    &Ps_AttGSThickness::Clear,
    &Ps_AttMockupSolid::Clear,
    &Ps_AttAlias::Clear,
    &ZORQGenericAttPartDefinition::Clear,
    &Ps_AttString::Clear,
    &ZORQGenericAttUnicodeName::Clear,
    &Ps_AttMfgType::Clear,
    &Ps_AttGroupType::Clear,
    &Ps_AttPsTag::Clear,
    &Ps_AttHoleTopFace::Clear,
    &Ps_AttManfEntity::Clear,
    &Ps_AttHoleDiameter::Clear,
    &Ps_AttHoleTipAngle::Clear,
    &Ps_AttHoleDiaMaxTol::Clear,
    &Ps_AttHoleDiaMinTol::Clear,
    &Ps_AttHolePosition::Clear,
    &Ps_AttHoleDirection::Clear,
    &Ps_AttHoleTaperAngle::Clear,
    &Ps_AttHoleDepth::Clear,
    &Ps_AttHoleCBDiameter::Clear,
    &Ps_AttHoleCBDepth::Clear,
    &Ps_AttHoleCBDiaMaxTol::Clear,
    &Ps_AttHoleCBDiaMinTol::Clear,
    &Ps_AttHoleCSDiameter::Clear,
    &Ps_AttHoleCSTaperAngle::Clear,
    &Ps_AttHoleCSDiaMaxTol::Clear,
    &Ps_AttHoleCSDiaMinTol::Clear,
    &Ps_AttHoleCDDiameter1::Clear,
    &Ps_AttHoleCDDiameter2::Clear,
    &Ps_AttHoleCDDepth::Clear,
    &Ps_AttHoleCDTaperAngle::Clear,
    &Ps_AttHoleCDDiaMaxTol::Clear,
    &Ps_AttHoleCDDiaMinTol::Clear,
    &Ps_AttHoleThreadType::Clear,
    &Ps_AttHoleThreadDiameter::Clear,
    &Ps_AttHoleThreadPitch::Clear,
    &Ps_AttHoleThreadDepth::Clear,
    &Ps_AttHoleThreadMaxTol::Clear,
    &Ps_AttHoleThreadMinTol::Clear,
    &Ps_AttHoleThreadDirection::Clear,
    &Ps_AttPatternAnchorPoint::Clear,
    &Ps_AttRectangularPatternFirstDir::Clear,
    &Ps_AttRectangularPatternSecondDir::Clear,
    &Ps_AttPatternOriginalPosInFirstDir::Clear,
    &Ps_AttPatternOriginalPosInSecondDir::Clear,
    &Ps_AttPatternNumberOfDuplicationsInFirstDir::Clear,
    &Ps_AttPatternNumberOfDuplicationsInSecondDir::Clear,
    &Ps_AttPatternStepInFirstDir::Clear,
    &Ps_AttPatternStepInSecondDir::Clear,
    &Ps_AttCircularPatternCenterOfRotation::Clear,
    &Ps_AttCircularPatternAxisOfRotation::Clear,
    &Ps_AttCircularPatternInstRot::Clear,
    &Ps_AttPatternFeatureOriginalHole::Clear,
    &Ps_AttDatumTarget::Clear,
    &Ps_AttDatum::Clear,
    &Ps_AttPMIText::Clear,
    &Ps_AttRoughness::Clear,
    &Ps_AttDatumReference::Clear,
    &Ps_AttDatumReferenceFrame::Clear,
    &Ps_AttGeomTol::Clear,
    &Ps_AttPMIDimension::Clear,
    &Ps_AttLeaderPoints::Clear,
    &Ps_AttPMIDisplay::Clear,
    &ZORQGenericAssemblyCutToolAttrib::Clear,
    &ZORQGenericAssemblyCutFeatureAttrib::Clear,
    &ZORQGenericNoteAttrib::Clear,
    &ZORQGenericFlagNotePMIAttrib::Clear,
    &Ps_AttStoragePath::Clear,
    &Ps_AttUnicodeAlias::Clear,
    &Ps_AttUnicodeString::Clear,
    &Ps_AttUniCodeId::Clear,
    &ZORQGenericAttribDimensionExtremities::Clear,
    // Also caching a definition tag here, so a second session would otherwise write materials, layer
    // names, point-body, unbounded-plane and thread marks through a dead tag.
    &Ps_AttMIPointBody::Clear,
    &Ps_AttUnboundPlane::Clear,
    &ZORQGenericAttLayerName::Clear,
    &ZORQGenericAttLayerUnicodeName::Clear,
    &ZORQGenericAttMaterial::Clear,
    &Ps_AttHoleThreaded::Clear,
};

constexpr Ps_AttribDefinitionInit inits[] = {
    &Ps_Attmark::init,
    &Ps_AttPointer::init,
    &Ps_AttEnt::init,
};

}  // namespace

std::span<const Ps_AttribDefinitionClear> Ps_AttribDefinitionClears() { return clears; }
std::span<const Ps_AttribDefinitionInit> Ps_AttribDefinitionInits() { return inits; }
