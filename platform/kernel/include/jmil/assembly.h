// Assemblies, instances and transforms.
//
// An assembly places parts (bodies or other assemblies) through instances, each with an optional
// transform (tag 0 is the identity). A part may be placed in several assemblies; instances come
// back in creation order. Assembly cycles are refused.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// An instance: the part it places, its transform (0 for none) and the assembly that owns it.
struct ZORQMILInstanceDef {
  ZORQMILTag part = ZORQMIL_NO_TAG;
  ZORQMILTag transform = ZORQMIL_NO_TAG;
  ZORQMILTag assembly = ZORQMIL_NO_TAG;
};
static_assert(offsetof(ZORQMILInstanceDef, part) == 0 && offsetof(ZORQMILInstanceDef, transform) == 4 &&
              offsetof(ZORQMILInstanceDef, assembly) == 8);

// Makes a transform entity from the matrix, which acts on a position p as (A·p + t) / m[15] (A the
// upper 3 x 3 part, t the fourth column), so that composing is the matrix product.
// ZORQMIL_ERR_BAD_VALUE for a non-finite entry, a non-zero projective row or m[15] = 0.
ZORQMILResult ZORQMILCreateTransform(const ZORQMILMorphDef* matrix, ZORQMILTag* transform);
// The matrix of a transform entity.
ZORQMILResult ZORQMILTransformGetData(ZORQMILTag transform, ZORQMILMorphDef* matrix);

// Makes an assembly without instances in the current partition.
ZORQMILResult ZORQMILCreateEmptyAssembly(ZORQMILTag* assembly);
// Places def.part in def.assembly. ZORQMIL_ERR_NOT_RIGID when the transform scales, shears or
// mirrors, beyond 1e-6 on the entries of its rotation and on m[15] (no instance made);
// ZORQMIL_ERR_BAD_VALUE when it would close an assembly cycle.
ZORQMILResult ZORQMILInstanceCreate(const ZORQMILInstanceDef* def, ZORQMILTag* instance);
// The instance's record.
ZORQMILResult ZORQMILInstanceGetData(ZORQMILTag instance, ZORQMILInstanceDef* def);
// Makes the instance place another part (a body or an assembly), keeping its transform; refuses a
// cycle like ZORQMILInstanceCreate.
ZORQMILResult ZORQMILInstanceReplacePart(ZORQMILTag instance, ZORQMILTag part);
// The assembly's instances, in creation order.
ZORQMILResult ZORQMILAssemblyGetInstances(ZORQMILTag assembly, int* count, ZORQMILTag** instances);
// The parts the assembly places directly, bodies and sub-assemblies, each once, in the order of
// their first instance; an empty assembly answers 0 with count 0. ZORQMIL_ERR_NOT_AN_ENTITY for
// a deleted assembly.
ZORQMILResult ZORQMILAssemblyGetParts(ZORQMILTag assembly, int* count, ZORQMILTag** parts);
// The instances, in any assembly, that place the part.
ZORQMILResult ZORQMILPartGetReferringInstances(ZORQMILTag part, int* count, ZORQMILTag** instances);
// Makes a new one-level assembly that places every body reached from the assembly with the
// composed transform, sharing the bodies; the original is left alone. One instance per path to a
// body, with a new transform (0 when no level had one) and copies of the attributes of the
// instance that placed the body; the result outlives the original.
ZORQMILResult ZORQMILFlattenAssembly(ZORQMILTag assembly, ZORQMILTag* flat);
// Composes the transform (applied after theirs) into the transforms of the assembly's own
// instances, each of which gets a new transform entity: shared parts and transforms are not
// touched. Any transform that ZORQMILCreateTransform accepts; tag 0 is refused.
ZORQMILResult ZORQMILTransformAssembly(ZORQMILTag assembly, ZORQMILTag transform);
