// Attributes: entities that hang on another entity (of any class the definition allows) and
// hold one value per field of their definition. An attribute lives in its owner's partition,
// so that going back there undoes it with its owner.
#pragma once

#include <vector>

#include "store/store.h"

namespace kernel {

// A new attribute with every field empty. A one-per-entity definition refuses a second.
Result<int> createAttribute(Store& store, int definition, int owner);

// Replaces the whole field; the value must have the field's type (vector, position and
// direction fields take vectors; an unknown field takes nothing).
Error setField(Store& store, int attribute, int field, FieldValue value);
Result<const FieldValue*> field(const Store& store, int attribute, int field);

// An owner's attributes in creation order; of one definition when it is not 0.
std::vector<int> attributesOf(const Store& store, int owner, int definition = 0);
// Deletes the owner's attributes of one definition; none is no failure.
Error deleteAttributes(Store& store, int owner, int definition);

// The empty value that a field of this type holds.
FieldValue emptyField(FieldType type);

}  // namespace kernel
