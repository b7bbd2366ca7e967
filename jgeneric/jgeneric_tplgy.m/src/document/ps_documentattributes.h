// The few readings of kernel attributes that the document makes while it sorts and copies parts: the first
// attribute of a definition, found by the definition's name, and one field of it. The attribute classes
// take these over once they exist.
#pragma once

#include "zorqstring.h"

namespace Ps_DocumentAttributes {

inline constexpr const char* Show = "ATTRIB_JGENERIC_SHOW";
inline constexpr const char* PartDefinition = "ATTRIB_JGENERIC_PART_DEFINITION";
inline constexpr const char* ManufacturingPointBody = "ZORATTRIB_MI_BODY";
inline constexpr const char* Layer = "ATTRIB_JGENERIC_LAYER";
inline constexpr const char* GroupType = "ZORATTRIB_GROUP_TYPE";

// The kernel definition of that name; 0 when there is none.
int definition(const char* name);
// The first integer of field 0 of the entity's first attribute of the named definition; false, value
// untouched, when the entity has none.
bool firstInteger(int entity, const char* definitionName, int& value);
// The text of field 0 of the entity's first attribute of the named definition.
bool firstText(int entity, const char* definitionName, ZORQString& text);

// Marks the body as the one under which the manufacturing and PMI groups are made, defining the mark
// when the session has no definition of it.
bool markManufacturingPointBody(int body);

}  // namespace Ps_DocumentAttributes
