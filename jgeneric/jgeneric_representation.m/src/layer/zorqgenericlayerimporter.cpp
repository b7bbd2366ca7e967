/*
 * Keeps the layers known to an import and fills them with name, colour and current flag from an
 * attribute exporter. Layers enter by number through AddLayer or from a source entity through
 * TransferLayer; both set the id before append, so that FindLayer returns the same object for
 * later requests. An optional map, owned elsewhere, records which layers count as filled, which
 * lets TransferLayer complete a layer that AddLayer could only number. Exporters other than the
 * Trevane kind are not asked for these properties.
 */
#include "layer/zorqgenericlayerimporter.h"

#include <vector>

#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "layer/zorqgenericlayer.h"
#include "zorqattributeexporter.h"
#include "zorqidentifier.h"
#include "zorqstring.h"

namespace {

// Nothing to carry: no created entity, no source entity or no attribute exporter.
constexpr int NothingToTransfer = 0x3000006;

ZORQIdentifier identifierOf(void* entity) { return ZORQIdentifier(entity, nullptr, nullptr, nullptr); }

bool setName(ZORQGenericLayer* layer, const ZORQString& name) {
  if (name.IsEmpty()) return false;
  // The buffer is sized by the string itself; if the conversion fails, the layer keeps the name it
  // had.
  std::vector<wchar_t> wide(name.getConvertToWideCharacterSize());
  if (!name.convertToWideCharacter(wide.data(), static_cast<int>(wide.size()))) return false;
  return layer->SetLayerName(wide.data()) == ZORIResult::Success;
}

void setColour(ZORQGenericLayer* layer, const double rgba[4]) {
  // The components are only narrowed from double to float, with no rescaling or clamping.
  const float colour[4] = {static_cast<float>(rgba[0]), static_cast<float>(rgba[1]), static_cast<float>(rgba[2]),
                           static_cast<float>(rgba[3])};
  layer->SetLayerColorRGBA(colour);
}

// Each of name, colour and current flag is taken only when its own query answers; true when any did.
template <class Name, class Colour, class State>
bool fill(ZORQGenericLayer* layer, Name name, Colour colour, State state) {
  ZORQString text;
  const bool named = name(text) == ZORIResult::Success;
  if (named) setName(layer, text);
  double rgba[4] = {0.0, 0.0, 0.0, 0.0};
  const bool coloured = colour(rgba) == ZORIResult::Success;
  if (coloured) setColour(layer, rgba);
  bool current = false;
  const bool stated = state(current) == ZORIResult::Success;
  if (stated && current) layer->SetCurrent(true);
  // Tells whether a query answered, not whether the layer changed: an empty name or a false
  // current flag still counts.
  return named || coloured || stated;
}

}  // namespace

bool ZORQGenericLayerImporter::SetLayers(const ZORQDynamicArray<ZORQGenericLayer*>& layers) {
  layers_ = layers;
  return true;
}

bool ZORQGenericLayerImporter::SetLayerAttMap(ZORQHashMap<ZORQGenericLayer*, bool>* map) {
  // Only the pointer is kept, so the map has to outlive its use here; null turns the tracking off.
  layerAttMap_ = map;
  return true;
}

ZORIResult ZORQGenericLayerImporter::GetNumberOfLayers(int& count) const {
  count = layers_.count();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerImporter::GetLayerAt(int index, ZORQGenericLayer*& layer) const {
  if (index < 0 || index >= layers_.count() || !layers_[index]) return ZORIResult::Failure;
  // The id starts negative, so a layer that reports none is refused like one with a negative id.
  int id = -1;
  layers_[index]->GetLayerId(id);
  if (id < 0) {
    layer = nullptr;
    return ZORIResult::Failure;
  }
  layer = layers_[index];
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerImporter::FindLayer(int number, ZORQGenericLayer*& layer) const {
  layer = nullptr;
  // Linear search in list order; if two layers carry the same number, the first one wins.
  for (ZORQGenericLayer* known : layers_) {
    int id = -1;
    if (known && known->GetLayerId(id) == ZORIResult::Success && id == number) {
      layer = known;
      return ZORIResult::Success;
    }
  }
  return ZORIResult::Failure;
}

// A new layer also joins the process-wide list, or the document would make it again without its name,
// colour and current flag.
void ZORQGenericLayerImporter::append(ZORQGenericLayer* layer) {
  layers_.add(layer);
  Ps_DocumentTag::GetLayers().addUnique(layer);
}

ZORIResult ZORQGenericLayerImporter::AddLayer(ZORQGenericLayer* layer, int number, ZORQAttributeExporter* exporter) {
  if (!layer) return ZORIResult::Failure;
  layer->SetLayerId(number);
  append(layer);
  const bool filled = fillFromNumber(layer, number, exporter);
  // Records false when there was no exporter or no query answered, which leaves the layer open to
  // a later fill by TransferLayer. An entry already in the map is kept.
  if (layerAttMap_ && !layerAttMap_->contains(layer)) layerAttMap_->add(layer, filled);
  return ZORIResult::Success;
}

bool ZORQGenericLayerImporter::fillFromNumber(ZORQGenericLayer* layer, int number, ZORQAttributeExporter* exporter) {
  if (!layer || !exporter) return false;
  // Other exporters have nothing to ask by number, so the layer counts as filled and TransferLayer
  // will not try it again.
  if (!exporter->IsTrevaneExporter()) return true;
  return fill(
      layer, [&](ZORQString& name) { return exporter->GetLayerName(number, name); },
      [&](double* rgba) { return exporter->GetLayerColor(number, rgba); },
      [&](bool& current) { return exporter->GetLayerState(number, current); });
}

ZORIResult ZORQGenericLayerImporter::fillFromEntity(ZORQGenericLayer* layer, void* sourceEntity,
                                                    ZORQAttributeExporter* exporter, int number) {
  if (!layer || !sourceEntity || !exporter) return ZORIResult::Failure;
  // A negative number means the layer keeps the id it already has.
  if (number >= 0) layer->SetLayerId(number);
  if (!exporter->IsTrevaneExporter()) return ZORIResult::Success;
  const ZORQIdentifier source = identifierOf(sourceEntity);
  fill(
      layer, [&](ZORQString& name) { return exporter->GetLayerName(source, name); },
      [&](double* rgba) { return exporter->GetLayerColor(source, rgba); },
      [&](bool& current) { return exporter->GetLayerState(source, current); });
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerImporter::TransferLayer(void* sourceEntity, int created, ZORQAttributeExporter* exporter) {
  if (created == 0 || !sourceEntity || !exporter) return NothingToTransfer;
  const ZORQIdentifier source = identifierOf(sourceEntity);

  int number = -1;
  if (exporter->GetLayer(source, number) == ZORIResult::Success && number >= 0) {
    // The created entity gets its layer number whether the layer is new or already known.
    Ps_AttribTransfer::setAttLayer(created, number);
    ZORQGenericLayer* layer = nullptr;
    if (FindLayer(number, layer) != ZORIResult::Success) {
      layer = new ZORQGenericLayer();
      // Filling comes before append because it also sets the id, so the layer is already numbered
      // when it enters both lists.
      fillFromEntity(layer, sourceEntity, exporter, number);
      append(layer);
      if (layerAttMap_) layerAttMap_->add(layer, true);
    } else if (bool* filled = layerAttMap_ ? layerAttMap_->find(layer) : nullptr; filled && !*filled) {
      // Suppose AddLayer made layer 12 without an exporter and recorded false. The first entity on
      // layer 12 fills it here, with -1 keeping the id at 12, and the entry then turns true, so
      // later entities on that layer skip this step.
      fillFromEntity(layer, sourceEntity, exporter, -1);
      *filled = true;
    }
  }

  // The layer name travels whether or not the number did; its query decides the result.
  ZORIResult result = ZORIResult::MissingInput;
  // With any other exporter the result stays MissingInput, even if the number was set above.
  if (exporter->IsTrevaneExporter()) {
    ZORQString name;
    result = exporter->GetLayerName(source, name);
    if (result == ZORIResult::Success) Ps_AttribTransfer::setAttLayer(created, name);
  }
  return result;
}
