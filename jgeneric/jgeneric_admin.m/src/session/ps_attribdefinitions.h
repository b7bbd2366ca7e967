// The attribute-definition singletons that cache a kernel definition tag, and those whose attributes must
// be mended as they arrive from a part file. The last engine stop makes each singleton forget its tag, so
// that the next session looks every definition up again by name; a definition left cached would name a dead
// tag in that session. The first engine start registers the receive callbacks, before any part is read.
#pragma once

#include <span>

using Ps_AttribDefinitionClear = void (*)();
using Ps_AttribDefinitionInit = void (*)();

// Each caching class's Clear, once, in the order they are cleared.
std::span<const Ps_AttribDefinitionClear> Ps_AttribDefinitionClears();
// The registrations of receive callbacks, in the order they run.
std::span<const Ps_AttribDefinitionInit> Ps_AttribDefinitionInits();
