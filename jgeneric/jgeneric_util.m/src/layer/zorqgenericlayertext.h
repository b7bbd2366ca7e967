// Layer and filter names are wide texts; narrow texts cross in the process locale's multibyte encoding.
#pragma once

#include <optional>
#include <string>

namespace Ps_LayerText {

// The wide form of a multibyte text; none when the text cannot be converted.
std::optional<std::wstring> widened(const char* text);
// A new multibyte buffer of the wide text, the caller's to delete[]; null when it cannot be converted.
char* newNarrowed(const std::wstring& text);
// A new wide copy, the caller's to delete[].
wchar_t* newCopy(const std::wstring& text);

}  // namespace Ps_LayerText
