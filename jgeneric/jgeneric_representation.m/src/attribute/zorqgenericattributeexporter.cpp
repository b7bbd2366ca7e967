#include "attribute/zorqgenericattributeexporter.h"

#include "document/ps_documentattributes.h"
#include "options/ps_optiondoc.h"
#include "topology/ps_entitytag.h"
#include "topology/ps_topologyattributes.h"

namespace {

constexpr const char* Layer = "ATTRIB_JGENERIC_LAYER";
constexpr const char* Pick = "ATTRIB_JGENERIC_PICK";
constexpr const char* Show = "ATTRIB_JGENERIC_SHOW";
constexpr const char* Suppressed = "ATTRIB_JGENERIC_SUPPRESSED";
constexpr const char* LineType = "ATTRIB_JGENERIC_LINETYPE";
constexpr const char* FaceId = "ATTRIB_JGENERIC_FACEID";
// Attributes of files written by older versions, read only when the option asks for them.
constexpr const char* OldPick = "AttGS_Mrn_Pick";
constexpr const char* OldShow = "AttGS_Mrn_Show";
constexpr const char* OldLineType = "AttGS_Mrn_LineType";

constexpr int NoLayer = -1;
constexpr int NoLineType = -1;
constexpr int PlainFont = 0;

int tagOf(const ZORQIdentifier& entity) { return static_cast<int>(entity.GetEntityValue()); }

bool integer(const ZORQIdentifier& entity, const char* definition, int& value) {
  return Ps_DocumentAttributes::firstInteger(tagOf(entity), definition, value);
}

// The current attribute, else, when the option asks for old attributes, the old one.
bool integerOrOld(const ZORQIdentifier& entity, const char* definition, const char* old, int& value) {
  if (integer(entity, definition, value)) return true;
  return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TranslateOldTovuGenericAttributes) && integer(entity, old, value);
}

// A flag that is on unless an attribute says 0.
ZORIResult flagOnByDefault(const ZORQIdentifier& entity, const char* definition, const char* old, bool& flag) {
  int value = 1;
  integerOrOld(entity, definition, old, value);
  flag = value != 0;
  return ZORIResult::Success;
}

}  // namespace

ZORIResult ZORQGenericAttributeExporter::GetLayer(const ZORQIdentifier& entity, int& layer) {
  layer = NoLayer;
  return integer(entity, Layer, layer) ? ZORIResult::Success : ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetName(const ZORQIdentifier& entity, ZORQString& name) {
  name = ZORQString();
  ZORQString label;
  if (!Ps_TopologyAttributes::label(tagOf(entity), label) || label.IsEmpty()) return ZORIResult::MissingInput;
  const int semicolon = label.Find(";");
  name = semicolon > 0 ? label.Mid(semicolon + 1) : label;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAttributeExporter::GetPick(const ZORQIdentifier& entity, bool& pickable) {
  return flagOnByDefault(entity, Pick, OldPick, pickable);
}

ZORIResult ZORQGenericAttributeExporter::GetShow(const ZORQIdentifier& entity, bool& shown) {
  return flagOnByDefault(entity, Show, OldShow, shown);
}

ZORIResult ZORQGenericAttributeExporter::GetSuppressed(const ZORQIdentifier& entity, bool& suppressed) {
  int value = 0;
  const bool found = integer(entity, Suppressed, value);
  suppressed = found && value != 0;
  return found ? ZORIResult::Success : ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetId(const ZORQIdentifier& entity, ZORQString& id) {
  ZORQString text;
  if (!Ps_TopologyAttributes::id(tagOf(entity), text) || text.IsEmpty()) return ZORIResult::MissingInput;
  id = text;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAttributeExporter::GetLineStyle(const ZORQIdentifier& entity, int& font, int&, int&, int&, int&,
                                                      int&) {
  return GetLineFont(entity, font);
}

ZORIResult ZORQGenericAttributeExporter::GetLineWeight(const ZORQIdentifier&, double&) {
  return ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetFillPattern(const ZORQIdentifier&, int&) {
  return ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetPenPattern(const ZORQIdentifier&, int&) { return ZORIResult::MissingInput; }

ZORIResult ZORQGenericAttributeExporter::GetOverlapControl(const ZORQIdentifier&, int&) {
  return ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetPlaneUnboundedness(const ZORQIdentifier& entity, bool& unbounded) {
  if (tagOf(entity) == 0) return ZORIResult::Failure;
  return Ps_TopologyAttributes::unboundedPlane(tagOf(entity), unbounded) ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQGenericAttributeExporter::GetJGenericFaceId(const ZORQIdentifier& entity, int& id) {
  return integer(entity, FaceId, id) ? ZORIResult::Success : ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetLineType(const ZORQIdentifier& entity, int& type) {
  type = NoLineType;
  return integerOrOld(entity, LineType, OldLineType, type) ? ZORIResult::Success : ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetLineFont(const ZORQIdentifier& entity, int& font) {
  font = PlainFont;
  return integer(entity, LineType, font) ? ZORIResult::Success : ZORIResult::MissingInput;
}
