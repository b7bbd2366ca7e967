// The attributes that the topology tags read: labels, ids and marks of parts and instances, and the
// unbounded-plane flag of a one-face sheet. They are read here, in one place, by the definitions' names,
// so that the attribute classes can take them over without the tags changing.
#pragma once

#include "zorqstring.h"

namespace Ps_TopologyAttributes {

// The label: the wide name when it is there and not empty, else the 8-bit name. False, text untouched,
// when the entity has neither.
bool label(int entity, ZORQString& text);
// The id text: the 8-bit id when not empty, else the wide id.
bool id(int entity, ZORQString& text);
// The part-definition text ("true" marks the free-parts node of a file).
bool partDefinition(int entity, ZORQString& text);
// The storage path of a component definition.
bool storagePath(int entity, ZORQString& text);
// Whether the part is the point body that carries the manufacturing and PMI groups.
bool isManufacturingPointBody(int part);
// The unbounded-plane flag of a face: false when the face has none, else whether it reads 1.
bool unboundedPlane(int face, bool& unbounded);

}  // namespace Ps_TopologyAttributes
