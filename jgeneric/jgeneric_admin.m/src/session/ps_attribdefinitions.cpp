#include "session/ps_attribdefinitions.h"

#include "attributes/ps_attmark.h"
#include "attributes/ps_attpstag.h"

namespace {

constexpr Ps_AttribDefinitionClear clears[] = {
    &Ps_Attmark::Clear,
    &Ps_AttPsTag::Clear,
};

}  // namespace

std::span<const Ps_AttribDefinitionClear> Ps_AttribDefinitionClears() { return clears; }
