// Small bodies built link by link, for the store's tests.
#pragma once

#include "topology/editor.h"

namespace kernel::testing {

// A unit cube as a solid: outside void and solid region, each with one shell, six faces on
// planes, twelve edges on lines, eight vertices on points. Every geometry entity is its own.
Body makeCube(Store& store);

// One face on a plane with one square loop, held on both sides by one shell of the outside
// region: an open sheet.
Body makeSquareSheet(Store& store);

}  // namespace kernel::testing
