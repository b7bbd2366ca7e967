// The one schema of the part file: the order of the values that make up an Image, written and
// read by the same code for every encoding. Reading checks the form of each value (ranges of
// counts, ids and codes); what the values mean together is checked by the validation.
#pragma once

#include <string>
#include <string_view>

#include "file/image.h"

namespace kernel::partfile {

std::string encode(const Image& image, bool binary);
// Throws Malformed. The schema version comes from the file's header.
Image decode(std::string_view body, bool binary, int schema);

}  // namespace kernel::partfile
