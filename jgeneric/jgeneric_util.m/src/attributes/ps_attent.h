// Parameter-space data kept on entities when faces are rebuilt as trimmed surfaces, in one definition with
// a double array (field 0) and an integer array (field 1). A face holds [sense, replacement surface] and
// the surface's box [u low, v low, u high, v high]; a coedge holds [sense, curve 1 .. curve n] and one
// parameter interval per curve; an instance holds its scale factor in the doubles.
//
// The integers are tags of this session: arrays that arrive with a part file are emptied, so that no reader
// takes a tag of another session for its geometry. An entity carries at most one such attribute; the
// accessors refuse an entity that carries several.
#pragma once

#include "attributes/ps_attribdefinition.h"
#include "zorqdynamicarray.h"

class Ps_AttEnt : public Ps_AttSingleton<Ps_AttEnt> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_EDGE, ZORQMIL_CLASS_INSTANCE,
                                   ZORQMIL_CLASS_COEDGE};
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_DOUBLE, ZORQMIL_FIELD_INTEGER};
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_ENTITY", ZORQMIL_DEFCLASS_PLAIN, owners, fields,
                                               Ps_AttCreation::Strict};
  enum Field : int { Doubles = 0, Integers = 1 };

  // Registers the emptying of received arrays, at every engine start.
  static void init();
  static void receiveCallback(int definition, int count, const int* attributes);

  int getAttributeDefinition() const { return tag_; }
  // Append the field's values to the array.
  bool getDoubleAttribs(int entity, ZORQDynamicArray<double>& values) const;
  bool getIntegerAttribs(int entity, ZORQDynamicArray<int>& values) const;
  // Replace the field's values; the other field stays.
  bool setDoubleAttribs(int entity, ZORQDynamicArray<double> values) const;
  bool setIntegerAttribs(int entity, ZORQDynamicArray<int> values) const;
};

// The entity's recorded arrays, empty when it has none.
inline ZORQDynamicArray<int> Ps_RecordedIntegers(int entity) {
  ZORQDynamicArray<int> values;
  Ps_AttEnt::Instance().getIntegerAttribs(entity, values);
  return values;
}

inline ZORQDynamicArray<double> Ps_RecordedDoubles(int entity) {
  ZORQDynamicArray<double> values;
  Ps_AttEnt::Instance().getDoubleAttribs(entity, values);
  return values;
}
