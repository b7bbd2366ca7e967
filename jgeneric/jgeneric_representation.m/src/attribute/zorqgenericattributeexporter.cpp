/*
 * Answers questions about an entity's attributes by looking them up under the entity's tag, and
 * questions about layers either by entity or by layer number. An entity is tied to a layer object
 * through a stored pointer; GetLayer and GetLayerName fall back to the plain layer attribute when
 * there is none. A number is searched for in the process-wide layer list. Old attributes are a
 * second choice for thickness, pick, show and line type, and only when the option asks for them. A
 * missing attribute usually gives MissingInput, an unknown layer number Failure.
 */
#include "attribute/zorqgenericattributeexporter.h"

#include "attributes/ps_attidentity.h"
#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "layer/zorqgenericlayer.h"
#include "options/ps_optiondoc.h"

namespace {

// These values are written to the output before the lookup, so a caller that gets MissingInput
// finds a defined value and not a leftover.
constexpr int NoLayer = -1;
constexpr int NoLineType = -1;
constexpr int PlainFont = 0;
constexpr double NoThickness = -1.0;

// The identifier holds a wider integer; the attribute calls take the tag as an int.
int tagOf(const ZORQIdentifier& entity) { return static_cast<int>(entity.GetEntityValue()); }

bool oldAttributesWanted() { return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TranslateOldTovuGenericAttributes); }

// The current attribute, else, when old attributes are wanted, the old one.
template <class Old>
bool currentOrOld(bool found, int entity, int& value) {
  // A current attribute wins: the option and the old attribute are not even looked at, and value
  // keeps what the caller has already read.
  return found || (oldAttributesWanted() && Old::Instance().get(entity, value));
}

// A flag that is on unless an attribute says 0; always an answer.
ZORIResult flagOnByDefault(bool found, int value, bool& flag) {
  // No attribute gives true, a stored 0 gives false, and a stored 1 or 2 gives true.
  flag = !found || value != 0;
  return ZORIResult::Success;
}

// The entity's layer object, when its attribute names one of this process's layers.
ZORQGenericLayer* layerOf(const ZORQIdentifier& entity) {
  void* address = nullptr;
  if (!Ps_AttPointer::Instance().get(tagOf(entity), address) || !address) return nullptr;
  // The stored address is only compared, never followed, since it may outlive the layer it once
  // pointed to. What is returned comes from the live list.
  for (ZORQGenericLayer* layer : Ps_DocumentTag::_layerVec)
    if (layer == address) return layer;
  return nullptr;
}

// The first layer of the process-wide list with the number.
ZORQGenericLayer* layerNumbered(int number) {
  for (int i = 0; i < Ps_DocumentTag::GetNumberOfLayers(); ++i) {
    ZORQGenericLayer* layer = Ps_DocumentTag::GetLayerAt(i);
    // Reset on each turn, so a layer that cannot tell its number is not matched by the number of
    // the one before it.
    int id = -1;
    if (layer && layer->GetLayerId(id) == ZORIResult::Success && id == number) return layer;
  }
  return nullptr;
}

// rgba needs room for four values. They are widened from float, and left untouched if the layer
// gives no colour.
ZORIResult colourOf(const ZORQGenericLayer& layer, double* rgba) {
  float colour[4];
  const ZORIResult result = layer.GetLayerColorRGBA(colour);
  if (result == ZORIResult::Success)
    for (int i = 0; i < 4; ++i) rgba[i] = colour[i];
  return result;
}

ZORIResult nameOf(const ZORQGenericLayer& layer, ZORQString& name) {
  wchar_t* copy = nullptr;
  const ZORIResult result = layer.GetLayerName(copy);
  if (result == ZORIResult::Success) name = ZORQString(copy);
  // The layer hands over an array that the caller must free. It starts as null, so the delete does
  // no harm when no name came back.
  delete[] copy;
  return result;
}

}  // namespace

ZORIResult ZORQGenericAttributeExporter::GetColor(const ZORQIdentifier& entity, double* rgba) {
  double rgb[3] = {0.0, 0.0, 0.0};
  const bool found = Ps_AttribTransfer::getAttColor(tagOf(entity), rgb);
  for (int i = 0; i < 3; ++i) rgba[i] = found ? rgb[i] : 0.0;
  // The fourth value is 0 whether or not a colour was found, while the layer colours pass on the
  // layer's own fourth value. All four are written even when the result is MissingInput.
  rgba[3] = 0.0;
  return found ? ZORIResult::Success : ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetLayer(const ZORQIdentifier& entity, int& layer) {
  layer = NoLayer;
  // The layer object takes precedence: the number attribute is read only for an entity without
  // one.
  if (ZORQGenericLayer* object = layerOf(entity)) return object->GetLayerId(layer);
  int number = NoLayer;
  if (!Ps_AttribTransfer::getAttLayer(tagOf(entity), number)) return ZORIResult::MissingInput;
  layer = number;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAttributeExporter::GetName(const ZORQIdentifier& entity, ZORQString& name) {
  name = ZORQString();
  ZORQString label;
  if (!Ps_AttribTransfer::getAttLabel(tagOf(entity), label) || label.IsEmpty()) return ZORIResult::MissingInput;
  const int semicolon = label.Find(";");
  // Keeps what follows the semicolon: in "12;Bolt" it is at 2, so the name is "Bolt". A label
  // without one, or with it in first place as in ";Bolt", is returned whole.
  name = semicolon > 0 ? label.Mid(semicolon + 1) : label;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAttributeExporter::GetThickness(const ZORQIdentifier& entity, double& thickness) {
  thickness = NoThickness;
  double current = 0.0;
  if (Ps_AttribTransfer::getAttThickness(tagOf(entity), current)) {
    thickness = current;
    return ZORIResult::Success;
  }
  int old = 0;
  // The old attribute holds a whole number, which is widened to double. If it is missing or not
  // wanted, thickness stays at -1.
  if (!oldAttributesWanted() || !Ps_AttGSThickness::Instance().get(tagOf(entity), old)) return ZORIResult::MissingInput;
  thickness = old;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAttributeExporter::GetPick(const ZORQIdentifier& entity, bool& pickable) {
  int value = 1;
  const int tag = tagOf(entity);
  // value is passed by reference, so currentOrOld sees what getAttPick wrote into it, in whatever
  // order the arguments are evaluated.
  const bool found = currentOrOld<Ps_AttGSPick>(Ps_AttribTransfer::getAttPick(tag, value), tag, value);
  return flagOnByDefault(found, value, pickable);
}

ZORIResult ZORQGenericAttributeExporter::GetShow(const ZORQIdentifier& entity, bool& shown) {
  int value = 1;
  const int tag = tagOf(entity);
  const bool found = currentOrOld<Ps_AttGSShow>(Ps_AttribTransfer::getAttShow(tag, value), tag, value);
  return flagOnByDefault(found, value, shown);
}

// Unlike pick and show, a missing attribute is reported as MissingInput, with the flag set to
// false.
ZORIResult ZORQGenericAttributeExporter::GetSuppressed(const ZORQIdentifier& entity, bool& suppressed) {
  int value = 0;
  const bool found = Ps_AttribTransfer::getAttSuppressed(tagOf(entity), value);
  suppressed = found && value != 0;
  return found ? ZORIResult::Success : ZORIResult::MissingInput;
}

// Leaves id as it was when there is none, whereas GetName clears its output first.
ZORIResult ZORQGenericAttributeExporter::GetId(const ZORQIdentifier& entity, ZORQString& id) {
  ZORQString text;
  if (!Ps_AttribTransfer::getAttId(tagOf(entity), text) || text.IsEmpty()) return ZORIResult::MissingInput;
  id = text;
  return ZORIResult::Success;
}

// Fills in the font alone; the five other outputs are not written.
ZORIResult ZORQGenericAttributeExporter::GetLineStyle(const ZORQIdentifier& entity, int& font, int&, int&, int&, int&,
                                                      int&) {
  return GetLineFont(entity, font);
}

// This and the three queries after it read no attribute: they answer MissingInput for any entity
// and leave the output untouched.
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
  // Tag 0 is turned away before the lookup. A missing attribute is also a Failure here, not
  // MissingInput.
  if (tagOf(entity) == 0) return ZORIResult::Failure;
  return Ps_AttribTransfer::GetPlaneUnboundedness(tagOf(entity), unbounded) ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQGenericAttributeExporter::GetJGenericFaceId(const ZORQIdentifier& entity, int& id) {
  return Ps_AttribTransfer::getAttFaceId(tagOf(entity), id) ? ZORIResult::Success : ZORIResult::MissingInput;
}

// An entity without a known layer object gives MissingInput; there is no fallback to the layer
// number, as there is in GetLayer.
ZORIResult ZORQGenericAttributeExporter::GetLayerColor(const ZORQIdentifier& entity, double* rgba) {
  const ZORQGenericLayer* layer = layerOf(entity);
  return layer ? colourOf(*layer, rgba) : ZORIResult::MissingInput;
}

// If several layers share the number, the first in the list supplies the colour.
ZORIResult ZORQGenericAttributeExporter::GetLayerColor(int number, double* rgba) {
  const ZORQGenericLayer* layer = layerNumbered(number);
  return layer ? colourOf(*layer, rgba) : ZORIResult::Failure;
}

ZORIResult ZORQGenericAttributeExporter::GetLayerName(const ZORQIdentifier& entity, ZORQString& name) {
  // Once a layer object is found it decides the answer: if it cannot give its name, the result is
  // MissingInput and the text attribute is not tried.
  if (const ZORQGenericLayer* layer = layerOf(entity))
    return nameOf(*layer, name) == ZORIResult::Success ? ZORIResult::Success : ZORIResult::MissingInput;
  ZORQString text;
  if (!Ps_AttribTransfer::getAttLayer(tagOf(entity), text) || text.IsEmpty()) return ZORIResult::MissingInput;
  name = text;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAttributeExporter::GetLayerName(int number, ZORQString& name) {
  const ZORQGenericLayer* layer = layerNumbered(number);
  return layer ? nameOf(*layer, name) : ZORIResult::Failure;
}

ZORIResult ZORQGenericAttributeExporter::GetLayerState(const ZORQIdentifier& entity, bool& current) {
  // Set before the lookup, so an entity without a layer reads as not current. The variant by
  // number leaves the flag alone when it finds no layer.
  current = false;
  const ZORQGenericLayer* layer = layerOf(entity);
  return layer ? layer->IsCurrent(current) : ZORIResult::MissingInput;
}

ZORIResult ZORQGenericAttributeExporter::GetLayerState(int number, bool& current) {
  const ZORQGenericLayer* layer = layerNumbered(number);
  return layer ? layer->IsCurrent(current) : ZORIResult::Failure;
}

ZORIResult ZORQGenericAttributeExporter::GetLineType(const ZORQIdentifier& entity, int& type) {
  type = NoLineType;
  int value = NoLineType;
  const int tag = tagOf(entity);
  // Falls back to the old attribute when that is wanted; with neither present, type stays at -1.
  if (!currentOrOld<Ps_AttGSLineType>(Ps_AttribTransfer::getAttLineType(tag, value), tag, value))
    return ZORIResult::MissingInput;
  type = value;
  return ZORIResult::Success;
}

// Reads the same attribute as GetLineType but never the old one, and its default differs: for an
// entity without the attribute the font is 0, where the type would be -1.
ZORIResult ZORQGenericAttributeExporter::GetLineFont(const ZORQIdentifier& entity, int& font) {
  font = PlainFont;
  int value = PlainFont;
  if (!Ps_AttribTransfer::getAttLineType(tagOf(entity), value)) return ZORIResult::MissingInput;
  font = value;
  return ZORIResult::Success;
}
