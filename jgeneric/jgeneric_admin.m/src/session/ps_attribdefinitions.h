// The attribute-definition singletons that cache a kernel definition tag. The last engine stop makes each
// forget its tag, so that the next session looks every definition up again by name; a definition left
// cached would name a dead tag in that session.
#pragma once

#include <span>

using Ps_AttribDefinitionClear = void (*)();

// Each caching class's Clear, once, in the order they are cleared.
std::span<const Ps_AttribDefinitionClear> Ps_AttribDefinitionClears();
