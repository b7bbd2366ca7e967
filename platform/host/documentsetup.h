// What convert and info both do to a document before a conversion drives it.
#pragma once

#include <filesystem>

#include "zorqdocument.h"

// A failure, naming the file and why, when it cannot be read as a file.
void requireReadableInput(const std::filesystem::path& input);
void attachFile(ZORQDocument& document, const std::filesystem::path& file);
