#include "zorqdocumentutils.h"

#include <cctype>
#include <set>
#include <string>

#include "zorqdocument.h"

namespace {

// Translator types are compared by address-stable text for the whole run: keep each one made.
const char* intern(const std::string& text) {
  static std::set<std::string> texts;
  return texts.insert(text).first->c_str();
}

std::string titleCase(const char* type) {
  std::string result;
  for (const char* c = type; *c; ++c) {
    const auto letter = static_cast<unsigned char>(*c);
    result += static_cast<char>(result.empty() ? std::toupper(letter) : std::tolower(letter));
  }
  return result;
}

}  // namespace

const char* ZORQDocumentUtils::GetXType(const ZORQDocument* document) {
  if (!document) return nullptr;
  ZORQString type;
  if (document->GetType(type) != ZORIResult::Success || type.IsEmpty()) return nullptr;
  ZORQStringAsciiCharUtil ascii(type);
  if (!ascii.get() || !*ascii.get()) return nullptr;
  return intern("J" + titleCase(ascii.get()));
}
