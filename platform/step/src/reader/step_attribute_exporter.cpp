/*
 * Answers questions about colours, names and layers from the model and two tables filled once by
 * the constructor: the distinct layer names, and the definition that holds each listed body. Body
 * lookups try the body's own value first and then that definition's. A layer's number is its place
 * in the name table plus 1, so the table's order must not change once numbers have been handed
 * out.
 */
#include "reader/step_attribute_exporter.h"

#include <algorithm>

#include "plugin/conversions.h"
#include "plugin/identifiers.h"

using namespace step;
using step::plugin::Kind;

namespace {

template <typename T>
const T* entity(const ZORQIdentifier& id, Kind kind, const std::vector<T>& table) {
  // Numbers start at 1, so face 1 is table[0]; another kind, 0 or a number past the end gives
  // null.
  const auto number = plugin::numberOf(id, kind);
  return number && *number >= 1 && *number <= table.size() ? &table[*number - 1] : nullptr;
}

ZORIResult putColour(const std::optional<Colour>& colour, double* rgba) {
  if (!colour || !rgba) return ZORIResult::NotSupported;
  rgba[0] = colour->red;
  rgba[1] = colour->green;
  rgba[2] = colour->blue;
  rgba[3] = colour->alpha;
  return ZORIResult::Success;
}

}  // namespace

// Keeps a reference to the model, which must outlive this exporter.
ZORQStepAttributeExporter::ZORQStepAttributeExporter(const Model& model) : model_(model) {
  auto note = [this](const std::vector<std::string>& names) {
    for (const std::string& name : names)
      if (std::find(layers_.begin(), layers_.end(), name) == layers_.end()) layers_.push_back(name);
  };
  // Definitions are noted before bodies: with a definition on layers A and B and a body on B and
  // C, the numbers are A 1, B 2 and C 3.
  for (Id id = 1; id <= Id(model.definitions.size()); ++id) {
    note(model.definition(id).layers);
    // emplace keeps an entry that is already there, so a body listed by two definitions belongs to
    // the one with the lower number.
    for (Id body : model.definition(id).bodies) parts_.emplace(body, id);
  }
  for (const Body& body : model.bodies) note(body.layers);
}

const Definition* ZORQStepAttributeExporter::PartOf(Id body) const {
  auto found = parts_.find(body);
  return found == parts_.end() ? nullptr : &model_.definition(found->second);
}

ZORIResult ZORQStepAttributeExporter::GetColor(const ZORQIdentifier& id, double* rgba) {
  // A face answers for itself alone: without a colour of its own it reports NotSupported, and its
  // body's colour is not put in its place.
  if (const Face* face = entity(id, Kind::Face, model_.faces)) return putColour(face->colour, rgba);
  const Body* body = entity(id, Kind::Body, model_.bodies);
  if (!body) return ZORIResult::NotSupported;
  if (body->colour) return putColour(body->colour, rgba);
  const Definition* part = PartOf(Id(*plugin::numberOf(id, Kind::Body)));
  return putColour(part ? part->colour : std::nullopt, rgba);
}

const std::vector<std::string>* ZORQStepAttributeExporter::LayersOf(const ZORQIdentifier& id) const {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  if (!body) return nullptr;
  if (!body->layers.empty()) return &body->layers;
  const Definition* part = PartOf(Id(*plugin::numberOf(id, Kind::Body)));
  return part && !part->layers.empty() ? &part->layers : nullptr;
}

// A body on several layers is reported on the first.
ZORIResult ZORQStepAttributeExporter::GetLayer(const ZORQIdentifier& id, int& layer) {
  const std::vector<std::string>* names = LayersOf(id);
  if (!names) return ZORIResult::NotSupported;
  // LayersOf gives null in place of an empty list, so front is valid, and the constructor has
  // noted each name it can return, so the search succeeds.
  layer = static_cast<int>(std::find(layers_.begin(), layers_.end(), names->front()) - layers_.begin()) + 1;
  return ZORIResult::Success;
}

ZORIResult ZORQStepAttributeExporter::GetName(const ZORQIdentifier& id, ZORQString& name) {
  const Body* body = entity(id, Kind::Body, model_.bodies);
  if (!body) return ZORIResult::NotSupported;
  const Definition* part = PartOf(Id(*plugin::numberOf(id, Kind::Body)));
  // The part's name is used only when the body has none and a part is known; if both are empty,
  // the test below reports NotSupported.
  const std::string& text = !body->name.empty() || !part ? body->name : part->name;
  if (text.empty()) return ZORIResult::NotSupported;
  name = plugin::text(text);
  return ZORIResult::Success;
}

ZORIResult ZORQStepAttributeExporter::GetLayerName(int layer, ZORQString& name) {
  if (layer < 1 || layer > static_cast<int>(layers_.size())) return ZORIResult::NotSupported;
  name = plugin::text(layers_[static_cast<std::size_t>(layer - 1)]);
  return ZORIResult::Success;
}

ZORIResult ZORQStepAttributeExporter::GetLayerName(const ZORQIdentifier& id, ZORQString& name) {
  int layer = 0;
  if (GetLayer(id, layer) != ZORIResult::Success) return ZORIResult::NotSupported;
  return GetLayerName(layer, name);
}
