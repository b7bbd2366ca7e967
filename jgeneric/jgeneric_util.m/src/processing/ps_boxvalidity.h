// Whether a model fits the kernel's size box: no coordinate of an entity's box may lie further than 500 units
// from the origin, 500 divided by the caller's unit factor, and an entity all of whose coordinates are nearly
// zero is too small; point bodies are never too small. Answers: 0 the model fits, 0x1000011 too large,
// 0x1000012 too small, 2 nothing to check, 0x100000b a unit factor that is not positive. An entity whose box
// the kernel cannot give is left out of the verdict.
#pragma once

#include "jmil/values.h"
#include "zoriresult.h"
#include "zorqdynamicarray.h"

class Ps_AssemblyTag;
class Ps_BodyTag;
class ZORQDocument;

// The factor maps the tags' length unit to metres; 0 means unscaled.
ZORIResult IsBoxValid(int count, const int* tags, double factor);
ZORIResult IsBoxValid(ZORQDynamicArray<Ps_BodyTag*> bodies, ZORQDynamicArray<Ps_AssemblyTag*> assemblies,
                      double factor);
// Every entity's box, times the factor, must lie within outer and not wholly within inner.
ZORIResult CheckForBoxValidity(int count, const int* tags, const ZORQMILBox& outer, const ZORQMILBox& inner,
                               double factor);
// 0x1000012 when some entity's box, times the factor, lies wholly within the box.
ZORIResult CheckInsideOfBox(int count, const int* tags, const ZORQMILBox& box, double factor);

// The kernel tags that the document carries, solids then assemblies, in a block that the caller frees with
// ZORQMILMemoryRelease (none written when there are no tags). 0x1000002 with count 0 when the document gives
// none or the block cannot be had.
ZORIResult GetNativeEntities(ZORQDocument* document, int* count, int** tags);
