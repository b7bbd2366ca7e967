// Copies of kernel attributes from one entity to another, field by field, as they are stored.
#pragma once

class Ps_AttribTransfer {
 public:
  // Every attribute of the source whose definition the target may own is made again on the target with the
  // same fields. False when the kernel refused a step; what was copied before stays.
  static bool transferAttribs(int source, int target);
  // The same for the attributes of one definition, found by name; true when the source has none.
  static bool transferAttribs(int source, int target, const char* definitionName);
};
