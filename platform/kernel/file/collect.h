// What a save writes: the parts given and everything they reach, as an Image.
//
// A body brings its topology, the geometry that uses (and the geometry that geometry is built
// on), its groups and the attributes of all of these. An assembly brings its instances, their
// parts and transforms, and its groups. A group keeps only the members the save reaches.
#pragma once

#include <vector>

#include "file/image.h"
#include "store/store.h"

namespace kernel::partfile {

// The model cannot be written in the schema version asked for.
struct CannotWrite {};

// `parts` are live bodies and assemblies. Throws CannotWrite, or NotWritable for geometry of a
// class the file cannot hold.
Image collect(const Store& store, const std::vector<int>& parts, int schema);

}  // namespace kernel::partfile
