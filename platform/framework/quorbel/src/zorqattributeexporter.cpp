#include "zorqattributeexporter.h"

ZORQAttributeExporter::~ZORQAttributeExporter() = default;
bool ZORQQRBAttributeExporter::IsTrevaneExporter() const { return true; }

// Nothing is answered until an exporter says otherwise: an answer of success would be taken as data.
bool ZORQAttributeExporter::IsTrevaneExporter() const { return false; }
ZORIResult ZORQAttributeExporter::GetColor(const ZORQIdentifier&, double*) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLayer(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetName(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetThickness(const ZORQIdentifier&, double&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetPick(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetShow(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetSuppressed(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetId(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetId(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetCurrentState(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLineStyle(const ZORQIdentifier&, int&, int&, int&, int&, int&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAttributeExporter::GetLineWeight(const ZORQIdentifier&, double&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetFillPattern(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetPenPattern(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetOverlapControl(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetMaterialProperties(const ZORQIdentifier&, ZORQString&, double&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAttributeExporter::GetPlaneUnboundedness(const ZORQIdentifier&, bool&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAttributeExporter::GetAlias(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::ReleaseAlias(const ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetNativePointer(const ZORQIdentifier&, void*&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetBlink(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLayerColor(const ZORQIdentifier&, double*) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetSetColor(const ZORQIdentifier&, double*) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetJGenericId(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetJGenericFaceId(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetStepProductId(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAttributeExporter::GetMerinV4MockupSolid(const ZORQIdentifier&, bool&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAttributeExporter::GetVdaPSETIdentifier(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAttributeExporter::GetVdaMDIIdentifier(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAttributeExporter::GetPID(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetPName(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetAlias2(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetSurfaceUnboundedness(const ZORQIdentifier&, bool&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAttributeExporter::GetLayerColor(int, double*) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLayerName(int, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLayerName(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLayerState(int, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLayerState(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLineType(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAttributeExporter::GetLineFont(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
