// Entities of any class: class queries, deletion, copying, geometry owners and groups.
//
// A dead, zero or never issued tag gives ZORQMIL_ERR_NOT_AN_ENTITY and leaves the outputs alone.
#pragma once

#include "jmil/types.h"

// The entity's class (ZORQMILClassEnm). ZORQMIL_ERR_NOT_AN_ENTITY for a dead tag.
ZORQMILResult ZORQMILEntityGetClass(ZORQMILTag entity, int* entityClass);
// Whether the tag names a live entity: answers 0 for every int, false for 0 and dead tags.
// Partitions, milestones and definitions count as live.
ZORQMILResult ZORQMILIsEntity(ZORQMILTag tag, bool* exists);
// Whether the entity is a curve of any class (class-329 curves included); 0 for every live tag.
ZORQMILResult ZORQMILEntityIsCurve(ZORQMILTag entity, bool* isCurve);
// Whether the entity is a surface of any class.
ZORQMILResult ZORQMILEntityIsSurface(ZORQMILTag entity, bool* isSurface);

// Deletes the entities in one step, so a list may name parts before the assemblies that place
// them. Deleting an assembly removes its instances, never their parts; an attribute's tag removes
// that attribute alone; count 0 succeeds. Pieces of a body are not deleted alone
// (ZORQMIL_ERR_WRONG_CLASS). ZORQMIL_ERR_GEOMETRY_IN_USE: geometry used by topology
// or by other geometry, and a part still placed by an instance of an assembly that stays; nothing
// of the list is deleted then.
ZORQMILResult ZORQMILDeleteEntity(int count, const ZORQMILTag* entities);
// Deep copy into the current partition: a body with its geometry, attributes, and groups with
// their attributes and members; an assembly with new instances sharing the parts; geometry alone.
ZORQMILResult ZORQMILCopyEntity(ZORQMILTag entity, ZORQMILTag* copy);

// Entities that use a curve, surface or point: topology, and geometry built on it (trimmed,
// offset, swept, spun, surface-parameter curves).
ZORQMILResult ZORQMILGetGeometryOwners(ZORQMILTag geometry, int* count, ZORQMILTag** owners);
// Whether two geometric entities of one class coincide within the session precision: points by
// position; curves and surfaces when they share a payload (one tag, copies of one another) or
// when samples over each one's range lie on the other, both ways round.
ZORQMILResult ZORQMILGeometryIsCoincident(ZORQMILTag first, ZORQMILTag second, bool* coincident);

// Makes a group of the part (a body or assembly); kind ZORQMIL_CLASS_ANY takes members of any
// class, otherwise the members' class. A group may be empty; members must belong to the part:
// pieces of the body, instances of the assembly, or geometry of the part's partition
// (ZORQMIL_ERR_BAD_VALUE otherwise, and no group is made).
ZORQMILResult ZORQMILGroupCreateFromEntities(ZORQMILTag part, int kind, int count, const ZORQMILTag* members,
                                             ZORQMILTag* group);
// Groups of a part, in creation order.
ZORQMILResult ZORQMILPartGetGroups(ZORQMILTag part, int* count, ZORQMILTag** groups);
