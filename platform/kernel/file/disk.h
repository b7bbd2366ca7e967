// Part files on disk, by path. A save writes a temporary file beside the target, syncs it and
// renames it over the target, so that a failure (a full disk, a file size limit) leaves any
// earlier file whole and no temporary file behind.
#pragma once

#include <optional>
#include <string>

namespace kernel::partfile {

// The UTF-8 path of a NUL-terminated UTF-16 one; none when it is not valid UTF-16 or empty.
std::optional<std::string> pathOf(const char16_t* path);

// The content of a regular file, at most `limit` bytes of it; none when it cannot be opened or read.
std::optional<std::string> readFile(const std::string& path, std::size_t limit = std::string::npos);

bool writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace kernel::partfile
