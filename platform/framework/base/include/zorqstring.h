#pragma once

// Text of the framework, held as UTF-16. It is built from 8-bit text (read as UTF-8; bytes that are not
// UTF-8 are taken one by one as Latin-1), from UTF-16 (char16_t, the kernel's form) or from wide text
// (wchar_t, 32 bits here). The conversion sizes count the terminator, also for empty text. The storage is one
// heap pointer, so a string may live in the framework's bytewise-moved arrays.
class ZORQString {
 public:
  ZORQString() = default;
  ZORQString(const char* text);
  ZORQString(const char* text, int bytes);
  ZORQString(const char16_t* text);
  ZORQString(const char16_t* text, int units);
  ZORQString(const wchar_t* text);
  ZORQString(const ZORQString& other);
  ZORQString(ZORQString&& other) noexcept;
  ZORQString& operator=(const ZORQString& other);
  ZORQString& operator=(ZORQString&& other) noexcept;
  ~ZORQString();

  // Length in UTF-16 units.
  int GetLength() const { return length_; }
  bool IsEmpty() const { return length_ == 0; }
  // The zero-terminated UTF-16 text; never null.
  const char16_t* GetUTF16() const { return text_ ? text_ : u""; }
  char16_t operator[](int index) const { return text_[index]; }

  ZORQString& operator+=(const ZORQString& other);
  friend ZORQString operator+(ZORQString a, const ZORQString& b) { return a += b; }
  bool operator==(const ZORQString& other) const;
  bool operator<(const ZORQString& other) const;
  bool operator==(const char* other) const { return *this == ZORQString(other); }

  // Replaces every occurrence of the character; answers how many were replaced.
  int Replace(char16_t from, char16_t to);
  // Replaces every occurrence of the text (not overlapping, left to right); answers how many.
  int Replace(const ZORQString& from, const ZORQString& to);
  // Index of the first occurrence at or after start, or -1.
  int Find(const ZORQString& part, int start = 0) const;
  ZORQString Mid(int start, int count = -1) const;
  bool StartsWith(const ZORQString& prefix) const;
  ZORQString ToLower() const;  // ASCII letters only

  // UTF-16 units needed by convertToUTF16, the terminator included (1 for empty text).
  int getConvertToUTF16Size() const { return length_ + 1; }
  // Writes the zero-terminated text. When it does not fit, writes as much as fits (terminated, when the
  // buffer has room for the terminator) and answers false; never writes past size units.
  bool convertToUTF16(char16_t* buffer, int size) const;
  // Wide characters needed by convertToWideCharacter, the terminator included.
  int getConvertToWideCharacterSize() const;
  bool convertToWideCharacter(wchar_t* buffer, int size) const;
  // Bytes of the UTF-8 form, the terminator included.
  int getConvertToUTF8Size() const;
  bool convertToUTF8(char* buffer, int size) const;

  // Number parsing of the whole text (blanks around allowed); false and value untouched otherwise.
  bool ToDouble(double& value) const;
  bool ToInt(int& value) const;
  static ZORQString FromInt(int value);
  static ZORQString FromDouble(double value);

 private:
  void assign(const char16_t* text, int units);

  char16_t* text_ = nullptr;
  int length_ = 0;
};

template <typename K>
struct ZORQHashTraits;

// Strings as keys of the hash containers: the integer mix folded over the UTF-16 units.
template <>
struct ZORQHashTraits<ZORQString> {
  static unsigned hash(const ZORQString& key);
  static bool equal(const ZORQString& a, const ZORQString& b) { return a == b; }
};

// A string the framework keeps under its historical name: the same text, the same operations.
class Gk_String : public ZORQString {
 public:
  using ZORQString::ZORQString;
  Gk_String() = default;
  Gk_String(const ZORQString& text) : ZORQString(text) {}
};

// Owns the 8-bit (UTF-8) form of a string for calls that take char const*. The flag marks names (entity and
// layer names); both forms are UTF-8, so either reads back into the same string.
class ZORQStringAsciiCharUtil {
 public:
  ZORQStringAsciiCharUtil(const ZORQString& text, bool name = false);
  ZORQStringAsciiCharUtil(const ZORQStringAsciiCharUtil&) = delete;
  ZORQStringAsciiCharUtil& operator=(const ZORQStringAsciiCharUtil&) = delete;
  ~ZORQStringAsciiCharUtil();

  const char* get() const { return text_; }
  operator const char*() const { return text_; }
  int length() const { return length_; }  // in bytes, without the terminator

 private:
  char* text_ = nullptr;
  int length_ = 0;
};

// Comparison of names such as translator types.
class ZORQCompareUtil {
 public:
  static bool isEqual(const ZORQString& a, const ZORQString& b) { return a == b; }
};
