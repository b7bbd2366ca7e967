/*
 * Converts names between wide and multibyte text with the C library, measuring first and then
 * converting into storage of that length plus a terminator.
 */
#include "layer/zorqgenericlayertext.h"

#include <cstdlib>
#include <cwchar>

namespace {

constexpr std::size_t unconvertible = static_cast<std::size_t>(-1);

}  // namespace

std::optional<std::wstring> Ps_LayerText::widened(const char* text) {
  const std::size_t length = std::mbstowcs(nullptr, text, 0);
  if (length == unconvertible) return std::nullopt;
  std::wstring wide(length, L'\0');
  // The limit includes the terminator: "abc" measures 3, and the fourth character written is a
  // null over the string's own terminator.
  std::mbstowcs(wide.data(), text, length + 1);
  return wide;
}

char* Ps_LayerText::newNarrowed(const std::wstring& text) {
  const std::size_t length = std::wcstombs(nullptr, text.c_str(), 0);
  if (length == unconvertible) return nullptr;
  // The length is in bytes, as one wide character may need several.
  auto* narrow = new char[length + 1];
  std::wcstombs(narrow, text.c_str(), length + 1);
  narrow[length] = '\0';
  return narrow;
}

wchar_t* Ps_LayerText::newCopy(const std::wstring& text) {
  auto* copy = new wchar_t[text.size() + 1];
  std::wmemcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}
