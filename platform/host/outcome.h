// How a conversion's report reads for the user: the one line of a failure, and what was lost or said.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "zorqconverter.h"

struct WrittenBodies;

// The failure line: the file the failing step worked on, the step, and why; when memory ran out during the
// conversion, that is why, whatever the step reported.
std::string failureLine(const ZORQConversionReport& report, const std::filesystem::path& input,
                        const std::filesystem::path& output, bool memoryRanOut);
// Entities that failed, and steps that did only part of their work: what makes a written file incomplete.
bool somethingLost(const ZORQConversionReport& report);
void tellLosses(std::ostream& out, const ZORQConversionReport& report, const std::filesystem::path& output);
// What the writer made, and with `verbose` the warnings and assertions as well.
void tellSummary(std::ostream& out, const ZORQConversionReport& report, const WrittenBodies& written,
                 const std::filesystem::path& output, bool verbose);
