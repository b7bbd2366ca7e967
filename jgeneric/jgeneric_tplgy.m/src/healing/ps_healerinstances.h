// How the healers keep an assembly whole when they split or delete a body: the instances that placed the body
// are pointed at a new assembly instead, so that none is left placing a body that has gone.
#pragma once

#include "zorqdynamicarray.h"

class Ps_BodyTag;

// Points the instances that place the part at a new assembly holding one instance per body. Nothing changes
// when no instance places the part or there are no bodies.
void Ps_PointInstancesAtBodies(int part, const ZORQDynamicArray<Ps_BodyTag*>& bodies);

// Points the instances that place the body at a new empty assembly, then deletes the body. False, with the body
// kept, when the assembly cannot be made or an instance cannot be moved.
bool Ps_DeleteBodyFromInstances(int body);
