/*
 * Keeps a layer's number, name, colour, current flag and entity tags, and answers through result
 * codes. Names are stored wide: narrow text is converted on its way in and out, and a name handed
 * out is a fresh buffer. The tag list sits behind a pointer that may be null, so the readers test
 * it first, while AddEntity and SetEntities make a list when one is needed.
 */
#include "layer/zorqgenericlayer.h"

#include <algorithm>

#include "layer/zorqgenericlayertext.h"

namespace {

ZORIResult resultOf(bool done) { return done ? ZORIResult::Success : ZORIResult::Failure; }

// A null holder stays null in the copy, so a layer without a list does not turn into one with an
// empty list; GetNumberOfEntities tells the two apart.
std::unique_ptr<ZORQGenericLayerEntitiesHolder> copyOf(const ZORQGenericLayerEntitiesHolder* holder) {
  return holder ? std::make_unique<ZORQGenericLayerEntitiesHolder>(*holder) : nullptr;
}

}  // namespace

ZORQGenericLayer::ZORQGenericLayer() : entities_(std::make_unique<ZORQGenericLayerEntitiesHolder>()) {}

ZORQGenericLayer::ZORQGenericLayer(int id, char* name, float rgba[4], bool current, int n, int* tags)
    : id_(id), current_(current) {
  // Text that cannot be converted leaves the layer nameless, just as a null does.
  if (name) name_ = Ps_LayerText::widened(name);
  std::copy_n(rgba, 4, rgba_);
  // With n = 0 or null tags the pointer stays null: GetNumberOfEntities then fails instead of
  // answering 0, until AddEntity or SetEntities makes a list.
  if (tags && n > 0) {
    entities_ = std::make_unique<ZORQGenericLayerEntitiesHolder>();
    for (int i = 0; i < n; ++i) entities_->Add(tags[i]);
  }
}

ZORQGenericLayer::ZORQGenericLayer(const ZORQGenericLayer& other)
    : id_(other.id_), name_(other.name_), current_(other.current_), entities_(copyOf(other.entities_.get())) {
  std::copy_n(other.rgba_, 4, rgba_);
}

ZORQGenericLayer& ZORQGenericLayer::operator=(const ZORQGenericLayer& other) {
  if (this == &other) return *this;
  id_ = other.id_;
  current_ = other.current_;
  std::copy_n(other.rgba_, 4, rgba_);
  if (other.name_) name_ = other.name_;
  entities_ = copyOf(other.entities_.get());
  return *this;
}

ZORQGenericLayer::~ZORQGenericLayer() {
  id_ = -1;
  std::fill_n(rgba_, 4, -1.0f);
  current_ = false;
}

ZORIResult ZORQGenericLayer::GetEntities(int*& tags) {
  if (!entities_ || entities_->Size() == 0) return ZORIResult::Failure;
  // The pointer leads into the holder, so it must not be used after SetEntities or an assignment
  // has replaced that holder.
  tags = entities_->GetArray();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::GetEntityAt(int i, int& tag) const {
  tag = 0;
  return resultOf(entities_ && entities_->GetEntityAt(i, tag));
}

ZORIResult ZORQGenericLayer::GetNumberOfEntities(int& count) const {
  if (!entities_) return ZORIResult::Failure;
  count = entities_->Size();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::AddEntity(int tag) {
  if (!entities_) entities_ = std::make_unique<ZORQGenericLayerEntitiesHolder>();
  entities_->Add(tag);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetEntities(int n, const int* tags) {
  if (n == 0 || !tags) return ZORIResult::Failure;
  // Copied before the old list goes: the tags may be that list's own.
  auto made = std::make_unique<ZORQGenericLayerEntitiesHolder>();
  for (int i = 0; i < n; ++i) made->Add(tags[i]);
  entities_ = std::move(made);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::GetLayerId(int& id) const {
  id = id_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetLayerId(int id) {
  id_ = id;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::GetLayerName(wchar_t*& name) const {
  name = name_ ? Ps_LayerText::newCopy(*name_) : nullptr;
  return resultOf(name != nullptr);
}

ZORIResult ZORQGenericLayer::GetLayerName(char*& name) const {
  name = name_ ? Ps_LayerText::newNarrowed(*name_) : nullptr;
  return resultOf(name != nullptr);
}

ZORIResult ZORQGenericLayer::SetLayerName(const char* name) {
  if (!name) return ZORIResult::Failure;
  std::optional<std::wstring> wide = Ps_LayerText::widened(name);
  // Tested before the assignment, since moving an empty optional into name_ would erase the name
  // the layer has.
  if (!wide) return ZORIResult::Failure;
  name_ = std::move(wide);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetLayerName(const wchar_t* name) {
  if (!name) return ZORIResult::Failure;
  name_ = std::wstring(name);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::GetLayerColorRGBA(float rgba[4]) const {
  // The negated >= test makes a NaN count as unset too. {0, 0, 0, -1} passes and hands out the
  // alpha of -1; {0.5, -1, 0.2, 1} fails and leaves the caller's array untouched.
  if (!(rgba_[0] >= 0.0f && rgba_[1] >= 0.0f && rgba_[2] >= 0.0f)) return ZORIResult::Failure;
  std::copy_n(rgba_, 4, rgba);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetLayerColorRGBA(const float rgba[4]) {
  std::copy_n(rgba, 4, rgba_);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::IsCurrent(bool& current) const {
  current = current_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayer::SetCurrent(bool current) {
  current_ = current;
  return ZORIResult::Success;
}
