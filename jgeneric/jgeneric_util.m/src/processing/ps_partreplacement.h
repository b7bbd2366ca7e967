// Re-pointing the instances that place a part when the part is replaced by other bodies: one body takes the
// part's place in every instance; several go into a new assembly, one instance each, which takes its place.
#pragma once

#include "zorqdynamicarray.h"

class Ps_BodyTag;

// False when no instance places the part, when there is no replacement, or when the new assembly could not be
// made; the instances are then left as they were.
bool Ps_ReplacePartInInstances(int part, const ZORQDynamicArray<Ps_BodyTag*>& replacements);

// Deletes a body that the repairs have replaced or discarded. The instances that place it are first pointed at
// its replacements, or, without any, at a new empty assembly that the document's clean-up removes, so that no
// instance is left placing a deleted body.
void Ps_RetireBody(int body, const ZORQDynamicArray<Ps_BodyTag*>& replacements);
