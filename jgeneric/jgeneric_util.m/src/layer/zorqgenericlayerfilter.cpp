/*
 * Groups layers under a name, a current flag and a type. The list holds bare pointers in the order
 * given, so a copied filter refers to the same layers as its source. The list may be absent:
 * GetNumLayers and GetLayerAt then fail, and AddLayer makes one on demand. Wide names are lent out
 * from the filter itself, narrow ones are fresh buffers.
 */
#include "layer/zorqgenericlayerfilter.h"

#include "layer/zorqgenericlayertext.h"

namespace {

ZORIResult resultOf(bool done) { return done ? ZORIResult::Success : ZORIResult::Failure; }

// Entries go in as they come, null and repeated pointers included; a negative n runs no loop and
// gives an empty list.
std::unique_ptr<ZORQGenericLayerFilterEntitiesHolder> listOf(int n, ZORQGenericLayer** layers) {
  auto made = std::make_unique<ZORQGenericLayerFilterEntitiesHolder>();
  for (int i = 0; i < n; ++i) made->Add(layers[i]);
  return made;
}

}  // namespace

ZORQGenericLayerFilter::ZORQGenericLayerFilter() : layers_(std::make_unique<ZORQGenericLayerFilterEntitiesHolder>()) {}

ZORQGenericLayerFilter::ZORQGenericLayerFilter(const char* name, bool current, ZORQGenericLayerFilterType type, int n,
                                               ZORQGenericLayer** layers)
    : current_(current), type_(type) {
  if (name) name_ = Ps_LayerText::widened(name);
  // Otherwise the pointer stays null, so GetNumLayers fails here, whereas after the default
  // constructor it succeeds with 0.
  if (layers && n >= 1) layers_ = listOf(n, layers);
}

ZORQGenericLayerFilter::ZORQGenericLayerFilter(const ZORQGenericLayerFilter& other)
    : name_(other.name_), current_(other.current_), type_(other.type_) {
  if (other.layers_) layers_ = std::make_unique<ZORQGenericLayerFilterEntitiesHolder>(*other.layers_);
}

ZORQGenericLayerFilter& ZORQGenericLayerFilter::operator=(const ZORQGenericLayerFilter& other) {
  if (this == &other) return *this;
  current_ = other.current_;
  type_ = other.type_;
  if (other.name_) name_ = other.name_;
  // A layer's assignment drops its list when the source has none; a filter's keeps the old one.
  if (other.layers_) layers_ = std::make_unique<ZORQGenericLayerFilterEntitiesHolder>(*other.layers_);
  return *this;
}

ZORQGenericLayerFilter::~ZORQGenericLayerFilter() {
  current_ = false;
  type_ = ZORQLayerFilterDefault;
}

ZORIResult ZORQGenericLayerFilter::GetName(wchar_t*& name) const {
  // Handing out writable data from a const method is what name_ is mutable for. A caller writing
  // through the pointer changes the filter's name, and the pointer must not be used after the name
  // is replaced or the filter is gone.
  name = name_ ? name_->data() : nullptr;
  return resultOf(name != nullptr);
}

ZORIResult ZORQGenericLayerFilter::GetName(const wchar_t*& name) const {
  name = name_ ? name_->c_str() : nullptr;
  return resultOf(name != nullptr);
}

ZORIResult ZORQGenericLayerFilter::GetName(char*& name) const {
  name = name_ ? Ps_LayerText::newNarrowed(*name_) : nullptr;
  return resultOf(name != nullptr);
}

ZORIResult ZORQGenericLayerFilter::SetName(const char* name) {
  if (!name) return ZORIResult::Failure;
  std::optional<std::wstring> wide = Ps_LayerText::widened(name);
  if (!wide) return ZORIResult::Failure;
  name_ = std::move(wide);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::SetName(const wchar_t* name) {
  if (!name) return ZORIResult::Failure;
  // Copied before the old name goes: the text may be the filter's own buffer.
  std::wstring copy(name);
  name_ = std::move(copy);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::GetNumLayers(int& count) const {
  if (!layers_) return ZORIResult::Failure;
  count = layers_->Size();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::GetLayerAt(int i, ZORQGenericLayer*& layer) const {
  // On failure the caller's pointer is not reset, unlike the tag in a layer's GetEntityAt, so the
  // result must be checked before the layer is used.
  return resultOf(layers_ && layers_->GetEntityAt(i, layer));
}

ZORIResult ZORQGenericLayerFilter::AddLayer(ZORQGenericLayer* layer) {
  if (!layers_) layers_ = std::make_unique<ZORQGenericLayerFilterEntitiesHolder>();
  layers_->Add(layer);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::SetLayers(int n, ZORQGenericLayer** layers) {
  if (n == 0 || !layers) return ZORIResult::Failure;
  layers_ = listOf(n, layers);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::IsCurrent(bool& current) const {
  current = current_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::SetCurrent(bool current) {
  current_ = current;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::IsALLLayerFilter(bool& all) const {
  // Judged by the type alone: the listed layers play no part, so a filter of this type with an
  // empty list also answers true.
  all = type_ == ZORQLayerFilterAllLayers;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::GetLayerFilterType(ZORQGenericLayerFilterType& type) const {
  type = type_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilter::SetLayerFilterType(ZORQGenericLayerFilterType type) {
  type_ = type;
  return ZORIResult::Success;
}
