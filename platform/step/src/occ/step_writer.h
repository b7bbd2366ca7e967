// Writes a model as a STEP file (AP214): the assembly tree with shared definitions, names, colours and layers. The
// model's lengths are in its own unit; the file states the unit asked for. The file is written beside its target
// and renamed over it, so that a failure leaves an earlier file whole and no stray file behind.
#pragma once

#include <filesystem>

#include "occ/model.h"
#include "occ/outcome.h"

namespace step {

struct WriteOptions {
  LengthUnit unit;  // of the file; millimetres unless told
};

Outcome writeStep(const Model& model, const std::filesystem::path& file, const WriteOptions& options = {});

}  // namespace step
