// Reads a STEP file into a model: the assembly tree with shared definitions, the bodies of every part with their
// topology and geometry, names, colours and layers. Lengths stay in the file's unit, which the model records.
#pragma once

#include <filesystem>

#include "occ/model.h"
#include "occ/outcome.h"

namespace step {

// On failure the model is left as it was.
Outcome readStep(const std::filesystem::path& file, Model& model);

}  // namespace step
