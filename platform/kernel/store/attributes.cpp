/*
 * Creates, fills, reads and deletes the attributes hung on an entity. A new field holds the empty
 * value of its type, and that value decides which type the field accepts from then on. The link to
 * the owner is kept on both sides: the attribute's data names the owner, and the owner's list
 * names the attribute. Deletion goes through discardEntity, which undoes both.
 */
#include "store/attributes.h"

#include <algorithm>

#include "store/deletion.h"

namespace kernel {

FieldValue emptyField(FieldType type) {
  switch (type) {
    case ZORQMIL_FIELD_INTEGER: return std::vector<int>{};
    case ZORQMIL_FIELD_DOUBLE: return std::vector<double>{};
    case ZORQMIL_FIELD_STRING: return std::string{};
    case ZORQMIL_FIELD_VECTOR:
    case ZORQMIL_FIELD_POSITION:
    case ZORQMIL_FIELD_DIRECTION: return std::vector<Coords3>{};
    case ZORQMIL_FIELD_AXES: return std::vector<Axis>{};
    case ZORQMIL_FIELD_POINTER: return std::vector<std::uintptr_t>{};
    case ZORQMIL_FIELD_UNICODE: return std::u16string{};
    case ZORQMIL_FIELD_UNKNOWN: break;
  }
  return std::monostate{};
}

Result<int> createAttribute(Store& store, int definition, int owner) {
  const AttributeDefinition* def = store.definition(definition);
  // A live tag that is no definition gives WrongClass; a tag that is neither gives NotAnEntity.
  if (!def) return store.alive(definition) ? Error::WrongClass : Error::NotAnEntity;
  const Entity* target = store.find(owner);
  if (!target) return Error::NotAnEntity;
  if (target->cls == ZORQMIL_CLASS_ATTRIBUTE || !def->allowsOwner(target->cls)) return Error::NotOwnerClass;
  if (!def->severalPerEntity && !attributesOf(store, owner, definition).empty()) return Error::AttributeExists;

  AttributeData data{definition, owner, {}};
  for (FieldType t : def->fieldTypes) data.fields.push_back(emptyField(t));
  int tag = store.create(ZORQMIL_CLASS_ATTRIBUTE, std::move(data), target->partition);
  // Appending keeps the owner's list in creation order, which attributesOf passes on.
  store.modifyLinks(owner, [&](Entity& e) { e.attributes.push_back(tag); });
  return tag;
}

Error setField(Store& store, int attribute, int index, FieldValue value) {
  auto attr = store.need<AttributeData>(attribute);
  if (!attr) return attr.error;
  if (index < 0 || index >= static_cast<int>(attr.value->fields.size())) return Error::BadField;
  // Compares variant alternatives: a list of doubles is refused for an integer field, while
  // vector, position and direction fields share one alternative and take each other's values.
  if (value.index() != attr.value->fields[index].index()) return Error::BadField;
  store.modifyData<AttributeData>(attribute, [&](AttributeData& d) { d.fields[index] = std::move(value); });
  return Error::None;
}

// The pointer leads into the attribute's stored data, not to a copy, so use it before changing the
// store.
Result<const FieldValue*> field(const Store& store, int attribute, int index) {
  auto attr = store.need<AttributeData>(attribute);
  if (!attr) return attr.error;
  if (index < 0 || index >= static_cast<int>(attr.value->fields.size())) return Error::BadField;
  return &attr.value->fields[index];
}

std::vector<int> attributesOf(const Store& store, int owner, int definition) {
  std::vector<int> out;
  const Entity* e = store.find(owner);
  if (!e) return out;
  for (int a : e->attributes)
    if (!definition || store.get<AttributeData>(a)->definition == definition) out.push_back(a);
  return out;
}

Error deleteAttributes(Store& store, int owner, int definition) {
  if (!store.alive(owner)) return Error::NotAnEntity;
  // attributesOf returns a list of its own, so discardEntity can shrink the owner's list during
  // the loop.
  for (int a : attributesOf(store, owner, definition)) discardEntity(store, a);
  return Error::None;
}

}  // namespace kernel
