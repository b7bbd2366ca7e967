// An attribute definition: the session-wide description of a kind of attribute. Definitions
// are not entities of a partition: they outlive partition losses and going back to milestones,
// because callers cache their tags once per session.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/classes.h"

namespace kernel {

using FieldType = ZORQMILAttbFieldTypeEnm;

// Hooks the interface layer may hang on a definition. The store calls `deleted` when an
// attribute is deleted (not when going back undoes its creation) and `copied` when one is
// copied; the others are for the operations that merge, split, transform or read entities.
struct AttributeCallbacks {
  std::function<void(int survivor, int a, int b, int dying)> merged;
  std::function<void(int original, int a, int b, int piece)> split;
  std::function<void(int count, const int* attributes)> transformed;
  std::function<void(int attribute)> deleted;
  std::function<void(int original, int copy)> copied;
  std::function<void(int count, const int* attributes)> received;
};

struct AttributeDefinition {
  std::string name;
  int definitionClass = 0;        // kept and passed on, never interpreted
  std::vector<ClassCode> owners;  // classes that may carry it; abstract curve and surface allowed
  std::vector<FieldType> fieldTypes;
  std::vector<std::string> fieldNames;  // empty, or one per field
  bool severalPerEntity = false;        // else one per entity
  AttributeCallbacks callbacks;

  bool allowsOwner(ClassCode c) const {
    for (ClassCode owner : owners)
      if (classMatches(owner, c)) return true;
    return false;
  }
};

}  // namespace kernel
