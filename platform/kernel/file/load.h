// Reading an Image into the store: everything is checked first, against the Image alone and
// the session's attribute definitions, and only then made, so that a refusal makes nothing.
#pragma once

#include <vector>

#include "file/geometry_nodes.h"
#include "file/image.h"
#include "store/store.h"

namespace kernel::partfile {

// The file is of an older schema version and holds what that version did not record; read it
// again allowing the reader to fill that in.
struct NeedsRetry {};
// A definition of the file has the name of one of the session's but other fields.
struct DefinitionClash {};

struct Checked {
  std::vector<Payload> payloads;  // by node
  std::vector<int> definitions;   // the session's definition for each of the file's, 0: to be made
  bool mend = false;              // fill in what an older schema version did not record
};

// Throws Malformed for anything inconsistent, NeedsRetry or DefinitionClash.
Checked check(const Image& image, const Store& store, bool allowMending);

// Makes the checked Image's definitions and entities in the current partition; gives the new
// tags of its top-level parts. Calls the definitions' receive hooks with the new attributes.
std::vector<int> make(const Image& image, Checked checked, Store& store);

}  // namespace kernel::partfile
