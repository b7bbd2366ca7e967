#include "zorqstring.h"

#include "zorqhashing.h"

#include <utf8.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Decodes UTF-16 into code points; a lone surrogate becomes the replacement character.
template <typename Visit>
void forEachCodePoint(const char16_t* text, int length, Visit visit) {
  for (int i = 0; i < length; ++i) {
    char16_t unit = text[i];
    if (isHighSurrogate(unit) && i + 1 < length && isLowSurrogate(text[i + 1])) {
      visit(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      visit(replacementCharacter);
    } else {
      visit(char32_t(unit));
    }
  }
}

void appendCodePoint(std::u16string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacementCharacter;
  if (c >= 0x10000) {
    c -= 0x10000;
    out.push_back(char16_t(0xD800 + (c >> 10)));
    out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(char16_t(c));
  }
}

std::u16string fromEightBit(const char* text, std::size_t bytes) {
  std::u16string out;
  if (utf8::is_valid(text, text + bytes)) {
    utf8::unchecked::utf8to16(text, text + bytes, std::back_inserter(out));
  } else {
    for (std::size_t i = 0; i < bytes; ++i) out.push_back(char16_t(static_cast<unsigned char>(text[i])));
  }
  return out;
}

std::string toUtf8(const char16_t* text, int length) {
  std::string out;
  forEachCodePoint(text, length, [&](char32_t c) { utf8::unchecked::append(c, std::back_inserter(out)); });
  return out;
}

// Copies as much as fits, terminated; true when all of it fitted.
template <typename Unit>
bool copyTerminated(const Unit* source, int length, Unit* buffer, int size) {
  if (!buffer || size < 1) return false;
  int copied = length < size ? length : size - 1;
  for (int i = 0; i < copied; ++i) buffer[i] = source[i];
  buffer[copied] = Unit(0);
  return copied == length;
}

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

}  // namespace

ZORQString::ZORQString(const char* text) {
  if (!text) return;
  std::u16string units = fromEightBit(text, std::strlen(text));
  assign(units.data(), int(units.size()));
}

ZORQString::ZORQString(const char* text, int bytes) {
  if (!text || bytes <= 0) return;
  std::u16string units = fromEightBit(text, std::size_t(bytes));
  assign(units.data(), int(units.size()));
}

ZORQString::ZORQString(const char16_t* text) {
  if (!text) return;
  int units = 0;
  while (text[units]) ++units;
  assign(text, units);
}

ZORQString::ZORQString(const char16_t* text, int units) {
  if (text && units > 0) assign(text, units);
}

ZORQString::ZORQString(const wchar_t* text) {
  if (!text) return;
  std::u16string units;
  for (; *text; ++text) appendCodePoint(units, char32_t(*text));
  assign(units.data(), int(units.size()));
}

ZORQString::ZORQString(const ZORQString& other) { assign(other.text_, other.length_); }

ZORQString::ZORQString(ZORQString&& other) noexcept
    : text_(std::exchange(other.text_, nullptr)), length_(std::exchange(other.length_, 0)) {}

ZORQString& ZORQString::operator=(const ZORQString& other) {
  if (this != &other) assign(other.text_, other.length_);
  return *this;
}

ZORQString& ZORQString::operator=(ZORQString&& other) noexcept {
  std::swap(text_, other.text_);
  std::swap(length_, other.length_);
  return *this;
}

ZORQString::~ZORQString() { delete[] text_; }

void ZORQString::assign(const char16_t* text, int units) {
  char16_t* fresh = nullptr;
  if (units > 0) {
    fresh = new char16_t[units + 1];
    std::memcpy(fresh, text, sizeof(char16_t) * units);
    fresh[units] = 0;
  }
  delete[] text_;
  text_ = fresh;
  length_ = units > 0 ? units : 0;
}

ZORQString& ZORQString::operator+=(const ZORQString& other) {
  if (other.length_ == 0) return *this;
  std::u16string joined(GetUTF16(), length_);
  joined.append(other.GetUTF16(), other.length_);
  assign(joined.data(), int(joined.size()));
  return *this;
}

bool ZORQString::operator==(const ZORQString& other) const {
  return length_ == other.length_ && std::memcmp(GetUTF16(), other.GetUTF16(), sizeof(char16_t) * length_) == 0;
}

bool ZORQString::operator<(const ZORQString& other) const {
  return std::u16string_view(GetUTF16(), length_) < std::u16string_view(other.GetUTF16(), other.length_);
}

int ZORQString::Replace(char16_t from, char16_t to) {
  int replaced = 0;
  for (int i = 0; i < length_; ++i)
    if (text_[i] == from) {
      text_[i] = to;
      ++replaced;
    }
  return replaced;
}

int ZORQString::Replace(const ZORQString& from, const ZORQString& to) {
  if (from.IsEmpty()) return 0;
  std::u16string out;
  int replaced = 0;
  int start = 0;
  for (int at = Find(from); at >= 0; at = Find(from, start)) {
    out.append(GetUTF16() + start, at - start);
    out.append(to.GetUTF16(), to.length_);
    start = at + from.length_;
    ++replaced;
  }
  if (replaced == 0) return 0;
  out.append(GetUTF16() + start, length_ - start);
  assign(out.data(), int(out.size()));
  return replaced;
}

int ZORQString::Find(const ZORQString& part, int start) const {
  if (start < 0) start = 0;
  auto at = std::u16string_view(GetUTF16(), length_)
                .find(std::u16string_view(part.GetUTF16(), part.length_), std::size_t(start));
  return at == std::u16string_view::npos ? -1 : int(at);
}

ZORQString ZORQString::Mid(int start, int count) const {
  if (start < 0) start = 0;
  if (start >= length_) return {};
  if (count < 0 || start + count > length_) count = length_ - start;
  return ZORQString(GetUTF16() + start, count);
}

bool ZORQString::StartsWith(const ZORQString& prefix) const {
  return prefix.length_ <= length_ && Mid(0, prefix.length_) == prefix;
}

ZORQString ZORQString::ToLower() const {
  ZORQString result(*this);
  for (int i = 0; i < result.length_; ++i) result.text_[i] = lower(result.text_[i]);
  return result;
}

bool ZORQString::convertToUTF16(char16_t* buffer, int size) const {
  return copyTerminated(GetUTF16(), length_, buffer, size);
}

int ZORQString::getConvertToWideCharacterSize() const {
  int count = 0;
  forEachCodePoint(GetUTF16(), length_, [&](char32_t) { ++count; });
  return count + 1;
}

bool ZORQString::convertToWideCharacter(wchar_t* buffer, int size) const {
  std::wstring wide;
  forEachCodePoint(GetUTF16(), length_, [&](char32_t c) { wide.push_back(wchar_t(c)); });
  return copyTerminated(wide.data(), int(wide.size()), buffer, size);
}

int ZORQString::getConvertToUTF8Size() const { return int(toUtf8(GetUTF16(), length_).size()) + 1; }

bool ZORQString::convertToUTF8(char* buffer, int size) const {
  std::string text = toUtf8(GetUTF16(), length_);
  if (!buffer || size < int(text.size()) + 1) {
    // Never cut a character in two: write only whole characters that fit.
    if (buffer && size >= 1) {
      int fit = 0;
      for (auto it = text.begin(); it != text.end();) {
        auto next = it;
        utf8::unchecked::next(next);
        if (next - text.begin() > size - 1) break;
        it = next;
        fit = int(it - text.begin());
      }
      std::memcpy(buffer, text.data(), std::size_t(fit));
      buffer[fit] = 0;
    }
    return false;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

bool ZORQString::ToDouble(double& value) const {
  std::string text = toUtf8(GetUTF16(), length_);
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  double parsed = std::strtod(begin, &end);
  if (end == begin || errno == ERANGE) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end) return false;
  value = parsed;
  return true;
}

bool ZORQString::ToInt(int& value) const {
  std::string text = toUtf8(GetUTF16(), length_);
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  long parsed = std::strtol(begin, &end, 10);
  if (end == begin || errno == ERANGE || parsed < -2147483648L || parsed > 2147483647L) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end) return false;
  value = int(parsed);
  return true;
}

ZORQString ZORQString::FromInt(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return ZORQString(text);
}

ZORQString ZORQString::FromDouble(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return ZORQString(text);
}

ZORQStringAsciiCharUtil::ZORQStringAsciiCharUtil(const ZORQString& text, bool /*name*/) {
  std::string bytes = toUtf8(text.GetUTF16(), text.GetLength());
  length_ = int(bytes.size());
  text_ = new char[bytes.size() + 1];
  std::memcpy(text_, bytes.c_str(), bytes.size() + 1);
}

ZORQStringAsciiCharUtil::~ZORQStringAsciiCharUtil() { delete[] text_; }

unsigned ZORQHashTraits<ZORQString>::hash(const ZORQString& key) {
  std::uint32_t h = 0;
  for (int i = 0; i < key.GetLength(); ++i) h = zorqHashMix32(std::int32_t(h * 31u + key[i]));
  return h;
}
