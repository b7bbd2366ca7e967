#include "session/ps_attribdefinitions.h"

#include "attributes/ps_attcoordsys.h"
#include "attributes/ps_attent.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attmark.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attpmi.h"

namespace {

constexpr Ps_AttribDefinitionClear clears[] = {
    // Identity and display
    &Ps_AttGSLayer::Clear,
    &Ps_AttGSLineType::Clear,
    &Ps_AttGSPick::Clear,
    &Ps_AttGSShow::Clear,
    &Ps_AttGSThickness::Clear,
    [] { ZORQGenAttCoordinateSystem::Clear(); },
    [] { ZORQGenAttCurrent::Clear(); },
    &ZORQGenericAssemblyCutFeatureAttrib::Clear,
    &ZORQGenericAssemblyCutToolAttrib::Clear,
    &Ps_AttColor::Clear,
    &Ps_AttConvUnit::Clear,
    &Ps_AttFaceID::Clear,
    &Ps_AttGroupType::Clear,
    &Ps_AttLayer::Clear,
    &Ps_AttLineType::Clear,
    &Ps_AttMIPointBody::Clear,
    &Ps_AttMockupSolid::Clear,
    &Ps_AttPick::Clear,
    &Ps_AttPointer::Clear,
    &Ps_AttPsTag::Clear,
    &Ps_AttShow::Clear,
    &Ps_AttSuppressed::Clear,
    &Ps_AttThickness::Clear,
    &Ps_AttUnboundPlane::Clear,
    // Names and texts
    &Ps_AttName::Clear,
    &ZORQGenericAttUnicodeName::Clear,
    &Ps_AttAlias::Clear,
    &Ps_AttUnicodeAlias::Clear,
    &Ps_AttId::Clear,
    &Ps_AttUniCodeId::Clear,
    &ZORQGenericAttLayerName::Clear,
    &ZORQGenericAttLayerUnicodeName::Clear,
    &ZORQGenericAttPartDefinition::Clear,
    &ZORQGenericAttMaterial::Clear,
    &Ps_AttString::Clear,
    &Ps_AttUnicodeString::Clear,
    &Ps_AttStoragePath::Clear,
    // Parameter-space arrays and marks
    &Ps_AttEnt::Clear,
    &Ps_Attmark::Clear,
    // PMI
    &Ps_AttDatum::Clear,
    &Ps_AttDatumReference::Clear,
    &Ps_AttDatumReferenceFrame::Clear,
    &Ps_AttDatumTarget::Clear,
    &Ps_AttPMIDisplay::Clear,
    &Ps_AttLeaderPoints::Clear,
    &ZORQGenericNoteAttrib::Clear,
    &ZORQGenericFlagNotePMIAttrib::Clear,
    &Ps_AttRoughness::Clear,
    &ZORQGenericAttribDimensionExtremities::Clear,
};

constexpr Ps_AttribDefinitionInit inits[] = {
    &Ps_Attmark::init,
    &Ps_AttPointer::init,
    &Ps_AttEnt::init,
};

}  // namespace

std::span<const Ps_AttribDefinitionClear> Ps_AttribDefinitionClears() { return clears; }
std::span<const Ps_AttribDefinitionInit> Ps_AttribDefinitionInits() { return inits; }
